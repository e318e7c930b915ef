/*
 * Hands out the current time source through a replaceable pointer, with a static real clock as the
 * fallback. Real elapsed time comes from a steady clock, so setting the host's calendar does not
 * disturb it.
 */
#include "platform/base/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {

// Captured during static initialisation, so "process start" is close enough
// to the real start for every caller.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

RealClock realClock;
Clock* currentClock = nullptr;

}  // namespace

uint64_t RealClock::Microseconds() {
    auto elapsed = std::chrono::steady_clock::now() - processStart;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

int64_t RealClock::CalendarSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

void RealClock::SleepMicroseconds(uint64_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }

// Moves time forward without waiting.
void FakeClock::SleepMicroseconds(uint64_t us) {
    now_ += us;
    slept_ += us;
    lastSleep_ = us;
    ++sleeps_;
}

Clock& TheClock() { return currentClock ? *currentClock : realClock; }

// Only the pointer is kept, so the clock must outlive its installation.
void SetClock(Clock* clock) { currentClock = clock; }
