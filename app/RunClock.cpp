#include "RunClock.h"

#include "platform/app/GameThread.h"

RunClock::RunClock(bool counted, std::function<void()> afterGameSleep)
    : counted_(counted), calendarAtStart_(real_.CalendarSeconds()), afterGameSleep_(std::move(afterGameSleep)) {}

bool RunClock::OnGameThread() {
    AppDelegate* app = AppDelegate::getMain();
    return app && app->IsGameThread();
}

uint64_t RunClock::Microseconds() {
    if (counted_ && OnGameThread()) return gameNow_.load();
    return real_.Microseconds();
}

int64_t RunClock::CalendarSeconds() {
    // Whatever the game does by the calendar (its purges, the music's
    // restarts) comes after as many counted seconds as it would have waited.
    if (counted_ && OnGameThread()) return calendarAtStart_ + static_cast<int64_t>(gameNow_.load() / 1000000);
    return real_.CalendarSeconds();
}

bool RunClock::CountsTime() { return counted_ && OnGameThread(); }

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
