#pragma once
// One copy of the program per user-data folder. Two copies on one folder
// would each save over the other's bank and give back stakes the other is
// still playing. The lock is an flock on a file in the folder, held open
// (and not inherited by programs started from here) until the process ends:
// the kernel lets go of it however the process ends, so a killed copy never
// blocks the next one, and nothing left behind can go stale.

#include <string>

// The lock file's name in the user-data folder. It is made once and then
// reused: a copy turned away writes nothing at all in the folder.
inline constexpr const char* kUserFolderLockName = "Casino.lock";

class UserFolderLock {
public:
    enum class Result {
        kHeld,           // this process holds the folder
        kHeldByAnother,  // another copy runs on the folder
        kNotAvailable,   // no lock could be taken (a read-only folder, a file system without locks)
    };

    UserFolderLock() = default;
    ~UserFolderLock();
    UserFolderLock(const UserFolderLock&) = delete;
    UserFolderLock& operator=(const UserFolderLock&) = delete;

    // Takes the lock of `folder` (which exists), without waiting. On
    // kNotAvailable `why` says why; nothing can then keep a second copy out.
    Result Take(const std::string& folder, std::string* why = nullptr);
    // Lets go of the lock (the destructor does too).
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
