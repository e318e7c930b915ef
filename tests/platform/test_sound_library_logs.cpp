// The sound libraries keep their own messages off standard error (the
// casino's log), unless the user asks for them. The device is opened in a
// fresh run of this program: the libraries read their settings once per
// process.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/linux/OpenALDevice.h"

namespace {

constexpr const char* kChildSwitch = "CASINO_SOUND_LOG_CHILD";

// This program again, running only `test` with the child switch on and
// ALSA as OpenAL's only backend (on a machine without a sound card both
// libraries complain when they may); its standard error, and whether it
// passed.
std::string RunChild(const char* test, bool* passed) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const std::string filter = std::string("--gtest_filter=") + test;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        if (FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
        // The one test runs whole, whatever shard this run is.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        setenv(kChildSwitch, "1", 1);
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        execl("/proc/self/exe", "test", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string written;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) written.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    *passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return written;
}

bool InChild() { return std::getenv(kChildSwitch) != nullptr; }

}  // namespace

TEST(SoundLibraryLogs, OpeningTheDeviceWritesNothingToStandardError) {
    unsetenv(openal::kLogLevelVariable);
    bool passed = false;
    const std::string written = RunChild("SoundLibraryLogsChild.OpensTheDefaultDevice", &passed);
    EXPECT_TRUE(passed);
    EXPECT_EQ(written, "");
}

TEST(SoundLibraryLogs, AUsersOwnLevelIsKept) {
    setenv(openal::kLogLevelVariable, "2", 1);
    bool passed = false;
    RunChild("SoundLibraryLogsChild.KeepsTheUsersLevel", &passed);
    EXPECT_TRUE(passed);
    unsetenv(openal::kLogLevelVariable);
}

// The children's halves: nothing outside a child run.
TEST(SoundLibraryLogsChild, OpensTheDefaultDevice) {
    if (!InChild()) GTEST_SKIP();
    unsigned int sources[1], buffers[1];
    std::string whyNot;
    openal::Open(1, sources, 1, buffers, whyNot);
    openal::Close();
    EXPECT_NE(std::getenv(openal::kLogLevelVariable), nullptr);
}

TEST(SoundLibraryLogsChild, KeepsTheUsersLevel) {
    if (!InChild()) GTEST_SKIP();
    openal::QuietSoundLibraryLogs();
    const char* level = std::getenv(openal::kLogLevelVariable);
    ASSERT_NE(level, nullptr);
    EXPECT_STREQ(level, "2");
}
