// One copy of the program per user folder: the folder's lock is refused to
// a second taker while it is held, comes free when its holder lets go or
// ends (however it ends), and is never held by a program started from the
// holder.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "platform/base/UserFolderLock.h"
#include "support/temp_dir.h"

extern char** environ;

using Result = UserFolderLock::Result;

TEST(UserFolderLock, ASecondTakerIsRefusedUntilTheFirstLetsGo) {
    TempDir dir(false);
    {
        UserFolderLock first;
        ASSERT_EQ(first.Take(dir.path()), Result::kHeld);
        EXPECT_TRUE(first.Held());
        UserFolderLock second;
        EXPECT_EQ(second.Take(dir.path()), Result::kHeldByAnother);
        EXPECT_FALSE(second.Held());
        first.Release();
        EXPECT_EQ(second.Take(dir.path()), Result::kHeld);
    }
    // Let go of at the end of its holder.
    UserFolderLock third;
    EXPECT_EQ(third.Take(dir.path() + "/"), Result::kHeld);
}

// The lock file, once there, is taken as it is: a copy turned away (and
// one that runs) leaves it byte for byte.
TEST(UserFolderLock, TheLockFileIsReusedAsItIs) {
    TempDir dir(false);
    const std::string file = dir.Path(kUserFolderLockName);
    WriteTestFile(file, "left by an earlier run");
    UserFolderLock held;
    ASSERT_EQ(held.Take(dir.path()), Result::kHeld);
    UserFolderLock refused;
    ASSERT_EQ(refused.Take(dir.path()), Result::kHeldByAnother);
    EXPECT_EQ(ReadTestFile(file), "left by an earlier run");
}

// A program the holder starts (a help browser, say) must not keep the
// folder after the holder is gone.
TEST(UserFolderLock, AProgramStartedByTheHolderNeverHoldsTheLock) {
    TempDir dir(false);
    UserFolderLock held;
    ASSERT_EQ(held.Take(dir.path()), Result::kHeld);
    char sleepName[] = "sleep";
    char seconds[] = "30";
    char* argv[] = {sleepName, seconds, nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
    held.Release();
    UserFolderLock next;
    EXPECT_EQ(next.Take(dir.path()), Result::kHeld);
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(UserFolderLock, AFolderThatIsNotThereCannotBeLocked) {
    TempDir dir(false);
    UserFolderLock lock;
    std::string why;
    EXPECT_EQ(lock.Take(dir.Path("missing"), &why), Result::kNotAvailable);
    EXPECT_FALSE(lock.Held());
    EXPECT_NE(why.find(dir.Path("missing/") + kUserFolderLockName), std::string::npos) << why;
}
