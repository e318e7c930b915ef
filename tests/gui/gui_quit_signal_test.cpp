// SIGTERM, SIGINT and SIGHUP (a closed terminal) end the real program the
// way its own quit does, with or without a display: exit status 0, the screenshot written, and the sound
// device closed (OpenAL's wave-file backend finishes its file only then).
// Each run is the built program in a child process.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "casino_program_run.h"
#include "platform/pixels/Tga.h"
#include "program_support.h"

extern char** environ;

namespace {

uint32_t Le32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
           uint32_t(uint8_t(s[at + 3])) << 24;
}

struct SignalledRun {
    bool exited = false;
    int status = -1;  // exit status, or the signal that ended it
    std::string output;
};

// Starts the program, waits until its sound device plays (so start-up is
// well under way), sends `signal` and waits for it to end.
SignalledRun RunAndSignal(const TempDir& dir, bool headless, int signal) {
    SignalledRun run;
    const std::string wave = dir.Path("sound.wav");
    WriteTestFile(dir.Path("user/Casino.ini"), "[Settings]\nFullScreen=0\n");
    WriteTestFile(dir.Path("alsoft.conf"), "[general]\nfrequency = 22050\nchannels = stereo\nsample-type = int16\n"
                                           "[wave]\nfile = " + wave + "\n");
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "ALSOFT_", 7) == 0) continue;
        if (!headless && std::strncmp(*e, "ASAN_OPTIONS=", 13) == 0) continue;
        env.emplace_back(*e);
    }
    // SDL, D-Bus and the GL driver keep allocations of their own until the
    // process ends; the headless runs check the program's own memory.
    if (!headless) env.push_back("ASAN_OPTIONS=detect_leaks=0");
    env.push_back("ALSOFT_DRIVERS=wave");
    env.push_back("ALSOFT_CONF=" + dir.Path("alsoft.conf"));
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<std::string> args = {CASINO_EXE, "--data", CASINO_PACK_DIR, "--user", dir.Path("user"),
                                     "--screenshot", dir.Path("shot.tga")};
    // A headless run needs an end of its own: one far beyond the signal.
    if (headless) args.insert(args.end(), {"--headless", "--ticks", "100000000"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string outputPath = dir.Path("output.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const ChildSpawnAttributes attributes;
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, attributes.get(), argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.output = "cannot start " + args[0];
        return run;
    }

    auto ended = [&](int* status) { return waitpid(child, status, WNOHANG) == child; };
    int status = 0;
    bool gone = false;
    std::error_code ec;
    // The device opens during start-up, after the handlers are in place;
    // then a moment for the room to be shown.
    // (A file not made yet has no size: file_size answers -1 with an error.)
    WaitFor([&] {
        if ((gone = ended(&status))) return true;
        const auto size = std::filesystem::file_size(wave, ec);
        return !ec && size > 4096;
    }, 30.0);
    if (!gone) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::kill(child, signal);
        if (!WaitFor([&] { return ended(&status); }, 30.0)) {
            ::kill(child, SIGKILL);
            waitpid(child, &status, 0);
            run.output = "did not end after the signal\n";
        }
    }
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : (WIFSIGNALED(status) ? WTERMSIG(status) : -1);
    run.output += ReadTestFile(outputPath);
    return run;
}

void ExpectAQuitLikeTheGamesOwn(int signal, bool headless) {
    TempDir dir(false);
    SignalledRun run = RunAndSignal(dir, headless, signal);
    ASSERT_TRUE(run.exited) << "ended by signal " << run.status << "\n" << run.output;
    EXPECT_EQ(run.status, 0) << run.output;

    std::ifstream shot(dir.Path("shot.tga"), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(shot)), std::istreambuf_iterator<char>());
    int width = 0, height = 0;
    std::vector<RGBA> pixels;
    ASSERT_TRUE(loadImage(bytes.data(), bytes.size(), &width, &height, &pixels)) << "no screenshot\n" << run.output;
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    // The wave file's sizes are written when the device closes.
    std::ifstream in(dir.Path("sound.wav"), std::ios::binary);
    std::string wave((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(wave.size(), 44u);
    ASSERT_EQ(wave.compare(0, 4, "RIFF"), 0);
    EXPECT_EQ(Le32(wave, 4), wave.size() - 8) << "the sound device was not closed";
}

}  // namespace

TEST(QuitSignals, TermEndsAHeadlessRunAsItsOwnQuitDoes) { ExpectAQuitLikeTheGamesOwn(SIGTERM, true); }

TEST(QuitSignals, InterruptEndsAHeadlessRunAsItsOwnQuitDoes) { ExpectAQuitLikeTheGamesOwn(SIGINT, true); }

TEST(QuitSignals, HangupEndsAHeadlessRunAsItsOwnQuitDoes) { ExpectAQuitLikeTheGamesOwn(SIGHUP, true); }

TEST(QuitSignals, HangupEndsAWindowedRunAsItsOwnQuitDoes) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (run under xvfb-run)";
    ExpectAQuitLikeTheGamesOwn(SIGHUP, false);
}

TEST(QuitSignals, TermEndsAWindowedRunAsItsOwnQuitDoes) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (run under xvfb-run)";
    ExpectAQuitLikeTheGamesOwn(SIGTERM, false);
}
