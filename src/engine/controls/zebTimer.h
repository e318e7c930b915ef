#pragma once
// Timer props for on-screen clocks and countdowns. zebTimer counts engine
// passes up or down and can stop itself at zero; zebSystemTimer measures
// elapsed time on the application timer instead and can leave out the time
// the application spends in the background or under a modal plane. Both
// leave showing the time to a subclass (UpdateTimeDisplay).

#include <cstdint>

#include "engine/core/zebView.h"

// Whether the application is in the foreground; system timers stop counting
// while it is not, unless told otherwise.
extern bool bAppActive;

class zebTimer : public zebProp {
public:
    zebTimer() = default;

    using zebProp::Init;
    // Counts one pass while running; a count that reaches 0 calls ReachedZero.
    void Doit() override;
    virtual void Init(bool paused);
    virtual void Resume() { running_ = 1; }
    virtual void Pause() { running_ = 0; }
    virtual bool IsPaused() { return running_ == 0; }
    virtual void CountUp() { countingUp_ = 1; }
    virtual void CountUpFrom(unsigned int seconds);
    virtual void CountDown() { countingUp_ = 0; }
    virtual void CountDownFrom(unsigned int seconds);
    virtual void StopAtZero(bool on) { stopAtZero_ = on; }
    virtual void ZeroTimer();
    virtual void SetTime(unsigned int seconds);
    virtual void SetTicks(unsigned int ticks);
    // A countdown shows a started second as a whole one.
    virtual int GetSeconds();
    virtual void UpdateTimeDisplay(int) = 0;
    // Pauses when told to stop at zero; otherwise a countdown goes on below it.
    virtual void ReachedZero();

    int GetTickCount() const { return count_; }
    bool IsCountingUp() const { return countingUp_ != 0; }
    bool StopsAtZero() const { return stopAtZero_ != 0; }

protected:
    int32_t running_ = 0;
    int32_t count_ = 0;
    int32_t countingUp_ = 1;
    int32_t stopAtZero_ = 0;
};

class zebSystemTimer : public zebTimer {
public:
    zebSystemTimer() = default;

    using zebTimer::Init;
    void Doit() override;
    // Stays paused whatever the argument, until StartTimer or Resume.
    void Init(bool paused) override;
    void Resume() override;
    void Pause() override;
    int GetSeconds() override;
    // The starting count moved by the elapsed application time, never below 0
    // for a countdown.
    virtual int GetTickCount();

    void StartTimer();
    // A paused countdown from `seconds` that stops at zero, not yet started.
    void ResetTimer(unsigned int seconds);
    void SetIsTimerActive(bool active);
    bool GetIsTimerActive() const { return timerActive_ != 0; }
    bool GetIsTimerOn() const { return timerOn_ != 0; }
    void SetIsTimerOn(bool on) { timerOn_ = on; }
    bool GetTimedWhenAppIsInBackground() const { return timedInBackground_ != 0; }
    void SetTimedWhenAppIsInBackground(bool on) { timedInBackground_ = on; }
    bool GetTimedWhenModalPlaneIsUp() const { return timedUnderModal_ != 0; }
    void SetTimedWhenModalPlaneIsUp(bool on) { timedUnderModal_ = on; }

protected:
    // Ticks of the application timer.
    static int GetSystemTime();

    int32_t startTime_ = 0;
    int32_t pauseStart_ = 0;
    int32_t pausedTotal_ = 0;
    int32_t timerOn_ = 0;
    int32_t timerActive_ = 1;
    int32_t timedInBackground_ = 0;
    int32_t timedUnderModal_ = 0;
};
