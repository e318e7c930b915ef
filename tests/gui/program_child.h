#pragma once
// The real program as a child process: started headless on an input script
// in a test's folders, run to its end, stalled or signalled once a mark file
// appears.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "casino_program_run.h"
#include "program_support.h"

extern char** environ;

class ChildProgram {
public:
    // A second program on the same folders is given a `name` of its own,
    // which keeps its script and output apart.
    explicit ChildProgram(const ProgramFolders& folders, std::string name = "")
        : folders_(folders), suffix_(name.empty() ? "" : "-" + name) {}

    // Starts the program on `script` (with `extraArgs` after the others);
    // its standard error goes to Output().
    pid_t Start(const std::string& script, const std::vector<std::string>& extraArgs = {}) const {
        const std::string scriptPath = folders_.dir.Path("script" + suffix_ + ".txt");
        WriteTestFile(scriptPath, script);
        std::vector<std::string> args = {CASINO_EXE, "--headless", "--data", ProgramFolders::PackDir(),
                                         "--user", folders_.dir.Path("user"), "--seed", "7", "--input", scriptPath};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "ALSOFT_DRIVERS=", 15) != 0) env.emplace_back(*e);
        env.push_back("ALSOFT_DRIVERS=null");
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string output = OutputPath();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const ChildSpawnAttributes attributes;
        pid_t child = 0;
        const int spawned = posix_spawn(&child, argv[0], &actions, attributes.get(), argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return spawned == 0 ? child : -1;
    }

    // Runs a script that quits by itself; its exit status, -1 for any other end.
    int RunToItsEnd(const std::string& script) const {
        const pid_t child = Start(script);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    // Runs the script until the file `mark` exists, then sends `signal` (0
    // sends none, for a script that signals the program itself); a run
    // still going 30 s later is killed. The signal that ended the run, else
    // its exit status (-1 for neither). The script need not quit: the run is
    // given ticks enough to be signalled.
    int RunAndSignal(const std::string& script, const std::string& mark, int signal, int delayMs = 0,
                     std::vector<std::string> extraArgs = {}) const {
        extraArgs.insert(extraArgs.end(), {"--ticks", std::to_string(kTicksToBeSignalled)});
        const pid_t child = Start(script, extraArgs);
        if (child < 0) return -1;
        int status = 0;
        bool gone = false;
        WaitFor([&] { return (gone = waitpid(child, &status, WNOHANG) == child) || TestFileExists(mark); }, 90.0);
        if (!gone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            ::kill(child, signal);
            if (!WaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 30.0)) {
                ::kill(child, SIGKILL);
                waitpid(child, &status, 0);
            }
        }
        if (WIFSIGNALED(status)) return WTERMSIG(status);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs a script that quits by itself, holding the program stopped for
    // `stallMs` once the file `mark` exists, as a busy machine may (the
    // audio device's mixer, a thread of the program, catches up in real
    // time when it goes on). Its exit status, -1 for any other end.
    int RunStalledAtMark(const std::string& script, const std::string& mark, int stallMs) const {
        const pid_t child = Start(script);
        if (child < 0) return -1;
        int status = 0;
        auto ended = [&] { return waitpid(child, &status, WNOHANG) == child; };
        bool gone = false;
        WaitFor([&] { return (gone = ended()) || TestFileExists(mark); }, 90.0);
        if (!gone) {
            ::kill(child, SIGSTOP);
            std::this_thread::sleep_for(std::chrono::milliseconds(stallMs));
            ::kill(child, SIGCONT);
            if (!WaitFor(ended, 90.0)) {
                ::kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return -1;
            }
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const { return ReadTestFile(OutputPath()); }

private:
    static constexpr int kTicksToBeSignalled = 100000000;

    std::string OutputPath() const { return folders_.dir.Path("output" + suffix_ + ".txt"); }

    const ProgramFolders& folders_;
    std::string suffix_;
};
