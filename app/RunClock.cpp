#include "RunClock.h"

#include "platform/app/GameThread.h"

RunClock::RunClock(bool counted, std::function<void()> afterGameSleep)
    : counted_(counted), afterGameSleep_(std::move(afterGameSleep)) {}

bool RunClock::OnGameThread() {
    AppDelegate* app = AppDelegate::getMain();
    return app && app->IsGameThread();
}

uint64_t RunClock::Microseconds() {
    if (counted_ && OnGameThread()) return gameNow_.load();
    return real_.Microseconds();
}

int64_t RunClock::CalendarSeconds() { return real_.CalendarSeconds(); }

void RunClock::SleepMicroseconds(uint64_t us) {
    if (!OnGameThread()) {
        real_.SleepMicroseconds(us);
        return;
    }
    if (counted_)
        gameNow_.fetch_add(us);
    else
        real_.SleepMicroseconds(us);
    // A sleep inside the hook's own work does not run it again.
    if (inHook_ || !afterGameSleep_) return;
    inHook_ = true;
    afterGameSleep_();
    inHook_ = false;
}
