#include "engine/controls/zebTimer.h"

#include "engine/core/zebShell.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"

bool bAppActive = true;

namespace {

bool ModalPlaneUp() { return ZEBshell && ZEBshell->GetModalPlane() != nullptr; }

}  // namespace

// ---- zebTimer ---------------------------------------------------------------------

void zebTimer::Init(bool paused) {
    zebProp::Init();
    ZeroTimer();
    UpdateTimeDisplay(0);
    running_ = !paused;
}

void zebTimer::CountUpFrom(unsigned int seconds) {
    CountUp();
    SetTime(seconds);
}

void zebTimer::CountDownFrom(unsigned int seconds) {
    CountDown();
    SetTime(seconds);
}

void zebTimer::ZeroTimer() {
    count_ = 0;
    UpdateTimeDisplay(0);
}

void zebTimer::SetTime(unsigned int seconds) {
    count_ = static_cast<int32_t>(seconds * 60);
    UpdateTimeDisplay(0);
}

void zebTimer::SetTicks(unsigned int ticks) {
    count_ = static_cast<int32_t>(ticks);
    UpdateTimeDisplay(0);
}

int zebTimer::GetSeconds() { return countingUp_ ? count_ / 60 : (count_ + 59) / 60; }

void zebTimer::Doit() {
    if (!running_) return;
    count_ += countingUp_ ? 1 : -1;
    UpdateTimeDisplay(0);
    if (count_ == 0) ReachedZero();
}

void zebTimer::ReachedZero() {
    if (stopAtZero_) Pause();
}

// ---- zebSystemTimer -----------------------------------------------------------------

int zebSystemTimer::GetSystemTime() { return pApp ? static_cast<int>(pApp->Get60ths()) : 0; }

void zebSystemTimer::Init(bool) {
    zebProp::Init();
    ZeroTimer();
    UpdateTimeDisplay(0);
    running_ = 0;
}

void zebSystemTimer::StartTimer() {
    timerOn_ = 1;
    Resume();
}

void zebSystemTimer::Resume() {
    running_ = 1;
    int now = GetSystemTime();
    if (startTime_ == 0)
        startTime_ = now;
    else if (pauseStart_ != 0)
        pausedTotal_ += now - pauseStart_;
    pauseStart_ = 0;
}

void zebSystemTimer::Pause() {
    running_ = 0;
    if (pauseStart_ == 0) pauseStart_ = GetSystemTime();
}

void zebSystemTimer::ResetTimer(unsigned int seconds) {
    CountDownFrom(seconds);
    StopAtZero(true);
    Pause();
    startTime_ = 0;
    pauseStart_ = 0;
    pausedTotal_ = 0;
}

int zebSystemTimer::GetTickCount() {
    int elapsed = (running_ && timerActive_) ? GetSystemTime() - (startTime_ + pausedTotal_)
                                             : pauseStart_ - (startTime_ + pausedTotal_);
    if (elapsed < 0) elapsed = 0;
    if (countingUp_) return count_ + elapsed;
    int left = count_ - elapsed;
    return left < 0 ? 0 : left;
}

int zebSystemTimer::GetSeconds() {
    int t = GetTickCount();
    return countingUp_ ? t / 60 : (t + 59) / 60;
}

void zebSystemTimer::SetIsTimerActive(bool active) {
    bool wasActive = timerActive_ != 0;
    timerActive_ = active;
    if (!running_ || wasActive == active) return;
    int now = GetSystemTime();
    if (!active) {
        pauseStart_ = now;
        DebugString("SetIsTimerActive(false): pauseStart = %d\n", pauseStart_);
    } else if (pauseStart_ != 0) {
        pausedTotal_ += now - pauseStart_;
        DebugString("SetIsTimerActive(true): pauseElapsed = %d\n", pausedTotal_);
        pauseStart_ = 0;
    }
}

void zebSystemTimer::Doit() {
    if (!timerOn_) return;
    const bool backgroundStops = !bAppActive && !timedInBackground_;
    const bool modalStops = ModalPlaneUp() && !timedUnderModal_;
    if (timerActive_) {
        if (backgroundStops || modalStops) {
            SetIsTimerActive(false);
            return;
        }
        if (running_) {
            UpdateTimeDisplay(0);
            if (GetTickCount() == 0 && stopAtZero_) ReachedZero();
        }
    } else if ((bAppActive || timedInBackground_) && (!ModalPlaneUp() || timedUnderModal_)) {
        SetIsTimerActive(true);
    }
}
