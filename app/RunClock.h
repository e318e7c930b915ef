#pragma once
// The time of one run of the program. The game thread sleeps once a frame,
// in the frame limiter, right after the event pump: every sleep of the game
// thread ends with `afterGameSleep`, where the run hands the pump the input
// that has come due. Counted time (headless runs that end by themselves):
// the game thread's clock moves by exactly what it sleeps and never waits,
// so a run gives the same frames on any machine, loaded or not; its calendar
// is the real one at the start moved on by the counted time, and the sound
// manager ends its sounds by the counted clock, not the audio device's.
// Other threads keep real time.

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/base/Clock.h"

class RunClock : public Clock {
public:
    RunClock(bool counted, std::function<void()> afterGameSleep);

    uint64_t Microseconds() override;
    int64_t CalendarSeconds() override;
    void SleepMicroseconds(uint64_t us) override;
    bool CountsTime() override;

    bool Counted() const { return counted_; }

private:
    static bool OnGameThread();

    RealClock real_;
    const bool counted_;
    const int64_t calendarAtStart_;
    std::function<void()> afterGameSleep_;
    std::atomic<uint64_t> gameNow_{0};
    bool inHook_ = false;  // game thread only
};
