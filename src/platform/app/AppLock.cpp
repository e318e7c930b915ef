/*
 * Builds a recursive lock out of a mutex, a condition variable, an owner id and a depth. The mutex
 * is held only while that record is read or changed; a thread that must wait for the lock sleeps
 * on the condition variable until the depth is back at 0.
 */
#include "platform/app/AppLock.h"

#include <chrono>

#include "platform/base/PlatformLog.h"

void AppLock::Lock() {
    std::unique_lock<std::mutex> lock(mutex_);
    auto me = std::this_thread::get_id();
    if (depth_ > 0 && owner_ == me) {
        ++depth_;
        return;
    }
    released_.wait(lock, [this] { return depth_ == 0; });
    owner_ = me;
    depth_ = 1;
}

bool AppLock::TryLockFor(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto me = std::this_thread::get_id();
    if (depth_ > 0 && owner_ == me) {
        ++depth_;
        return true;
    }
    // On a timeout neither owner nor depth has changed.
    if (!released_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return depth_ == 0; }))
        return false;
    owner_ = me;
    depth_ = 1;
    return true;
}

bool AppLock::Unlock() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (depth_ == 0 || owner_ != std::this_thread::get_id()) {
        lock.unlock();
        PlatformLog("application lock released by a thread that does not hold it; ignored");
        return false;
    }
    // After two Locks the depth is 2; the first Unlock leaves 1 and wakes nobody.
    if (--depth_ == 0) {
        owner_ = std::thread::id();
        lock.unlock();
        released_.notify_all();
    }
    return true;
}

bool AppLock::HeldByCaller() {
    std::lock_guard<std::mutex> lock(mutex_);
    return depth_ > 0 && owner_ == std::this_thread::get_id();
}

bool AppLock::IsHeld() {
    std::lock_guard<std::mutex> lock(mutex_);
    return depth_ > 0;
}

int AppLock::Depth() {
    std::lock_guard<std::mutex> lock(mutex_);
    return depth_;
}
