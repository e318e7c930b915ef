#pragma once
// The real-window tests run the built casino program as a child process:
// on the X display the tests run under, with leak checks off (SDL and the
// GL driver keep allocations until the process ends) and silent sound.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

// Whether there is an X display to open a window on.
inline bool GuiHasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// Spawn attributes for a child program: SIGHUP at its default action, so a
// test run under nohup still sees the program take that signal.
class ChildSpawnAttributes {
public:
    ChildSpawnAttributes() {
        posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGHUP);
        posix_spawnattr_setsigdefault(&attributes_, &defaults);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
    }
    ~ChildSpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    ChildSpawnAttributes(const ChildSpawnAttributes&) = delete;
    ChildSpawnAttributes& operator=(const ChildSpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

// Runs the casino program with `args` to its end; its exit status, or -1.
inline int RunCasinoProgram(const std::vector<std::string>& args) {
    std::vector<std::string> copies = {CASINO_EXE};
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0 && std::strncmp(*e, "ALSOFT_DRIVERS=", 15) != 0) env.push_back(*e);
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    env.push_back("ALSOFT_DRIVERS=null");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, copies[0].c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
