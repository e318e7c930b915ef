#pragma once
// The application lock: recursive, with a known owner, so that only the
// thread that holds it can release it (a release by any other thread is
// refused and logged instead of corrupting the lock).

#include <condition_variable>
#include <mutex>
#include <thread>

class AppLock {
public:
    void Lock();
    // Waits at most `seconds`; true when the lock was taken.
    bool TryLockFor(double seconds);
    // Releases one level; false (nothing changes) when the caller does not hold it.
    bool Unlock();
    bool HeldByCaller();
    bool IsHeld();
    int Depth();

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::thread::id owner_;
    int depth_ = 0;
};
