#pragma once
// The one source of time for the whole program. Everything that needs "now"
// or a sleep asks TheClock(), so tests can swap in a FakeClock and make
// ticks, frame limiting, purges and delays deterministic.

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic microseconds counted from process start (never from host boot).
    virtual uint64_t Microseconds() = 0;
    // Calendar time in whole seconds since the Unix epoch.
    virtual int64_t CalendarSeconds() = 0;
    virtual void SleepMicroseconds(uint64_t us) = 0;
    // True where this thread's time is counted rather than waited for (a
    // headless run that ends by itself): whatever else keeps real time, the
    // audio device's mixer among them, must not decide what the game does
    // next; the sound manager then ends each sound by this clock.
    virtual bool CountsTime() { return false; }
};

// Steady clock with its origin at process start.
class RealClock : public Clock {
public:
    uint64_t Microseconds() override;
    int64_t CalendarSeconds() override;
    void SleepMicroseconds(uint64_t us) override;
};

// A clock that only moves when told to, or when something sleeps on it.
class FakeClock : public Clock {
public:
    explicit FakeClock(uint64_t startMicroseconds = 0, int64_t calendarSeconds = 1000000000)
        : now_(startMicroseconds), calendar_(calendarSeconds) {}
    uint64_t Microseconds() override { return now_; }
    int64_t CalendarSeconds() override { return calendar_ + static_cast<int64_t>(now_ / 1000000); }
    void SleepMicroseconds(uint64_t us) override;

    void Advance(uint64_t us) { now_ += us; }
    void SetMicroseconds(uint64_t us) { now_ = us; }
    void SetCalendarSeconds(int64_t s) { calendar_ = s - static_cast<int64_t>(now_ / 1000000); }
    // Makes the clock count time, as a headless run's game thread does.
    void SetCounting(bool counting) { counting_ = counting; }
    bool CountsTime() override { return counting_; }
    uint64_t TotalSlept() const { return slept_; }
    uint64_t LastSleep() const { return lastSleep_; }
    int SleepCount() const { return sleeps_; }

private:
    uint64_t now_;
    int64_t calendar_;
    uint64_t slept_ = 0;
    uint64_t lastSleep_ = 0;
    int sleeps_ = 0;
    bool counting_ = false;
};

// The clock in use: the real one unless a test installed another.
Clock& TheClock();
// Installs a clock (not owned); null puts the real clock back.
void SetClock(Clock* clock);

// Installs a clock for the lifetime of the object (tests).
class ScopedClock {
public:
    explicit ScopedClock(Clock* clock) { SetClock(clock); }
    ~ScopedClock() { SetClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};
