// Timer props: pass counters that count up or down and can stop at zero,
// and application-time timers that leave out background and modal time.

#include <gtest/gtest.h>

#include "engine/core/zebPlane.h"
#include "engine/controls/zebTimer.h"
#include "engine_support.h"

namespace {

// Counts the callbacks. ReachedZero passes the call on, so the base class still does its own work
// at zero.
class CountingTimer : public zebTimer {
public:
    void UpdateTimeDisplay(int) override { ++updates; }
    void ReachedZero() override {
        ++zeros;
        zebTimer::ReachedZero();
    }
    int updates = 0;
    int zeros = 0;
};

class CountingSystemTimer : public zebSystemTimer {
public:
    void UpdateTimeDisplay(int) override { ++updates; }
    void ReachedZero() override {
        ++zeros;
        zebSystemTimer::ReachedZero();
    }
    int updates = 0;
    int zeros = 0;
};

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        room = engine.EnterRoom();
        ASSERT_NE(room, nullptr);
        bAppActive = true;
    }
    // One test clears this global, which outlives the fixture, so it is set back even when an
    // assertion ends the test early.
    void TearDown() override { bAppActive = true; }

    // The caller borrows the pointer: it must not delete the timer or use it after the plane is
    // gone.
    template <class T>
    T* Make() {
        auto* timer = new T;
        timer->SetPlane(engine.MainPlane());
        engine.MainPlane()->views.AddToBack(timer);  // the plane deletes it
        return timer;
    }

    EngineHarness engine;
    TestRoom* room = nullptr;
};

}  // namespace

TEST_F(TimerTest, CountdownStopsAtZeroOnlyWhenTold) {
    for (bool stop : {true, false}) {
        auto* timer = Make<CountingTimer>();
        timer->Init(false);
        timer->CountDownFrom(2);
        timer->StopAtZero(stop);
        EXPECT_EQ(timer->GetTickCount(), 120);
        // Two seconds are 120 ticks, so 119 passes leave 1 and the next one reaches zero.
        // ReachedZero is called with either setting; the setting decides whether the pass after
        // that stays at 0 or goes on to -1.
        engine.RunTicks(119);
        EXPECT_EQ(timer->GetTickCount(), 1);
        EXPECT_EQ(timer->zeros, 0);
        engine.RunTicks(1);
        EXPECT_EQ(timer->GetTickCount(), 0);
        EXPECT_EQ(timer->zeros, 1);
        engine.RunTicks(1);
        EXPECT_EQ(timer->GetTickCount(), stop ? 0 : -1) << stop;
        EXPECT_EQ(timer->IsPaused(), stop);
    }
}

TEST_F(TimerTest, PausedTimerDoesNotCountAndSecondsRoundByDirection) {
    auto* timer = Make<CountingTimer>();
    timer->Init(true);
    EXPECT_TRUE(timer->IsPaused());
    engine.RunTicks(10);
    EXPECT_EQ(timer->GetTickCount(), 0);
    timer->Resume();
    engine.RunTicks(61);
    EXPECT_EQ(timer->GetTickCount(), 61);
    // 61 ticks are one second and a tick: counting up rounds down to 1, counting down rounds up to
    // 2.
    EXPECT_EQ(timer->GetSeconds(), 1);
    timer->CountDown();
    EXPECT_EQ(timer->GetSeconds(), 2);  // a started second counts whole
    EXPECT_GT(timer->updates, 60);
}

TEST_F(TimerTest, SystemTimerLeavesOutItsPauses) {
    auto* timer = Make<CountingSystemTimer>();
    engine.SetTicks(100);
    timer->Init(false);
    EXPECT_TRUE(timer->IsPaused());  // whatever the argument
    timer->ResetTimer(10);
    EXPECT_EQ(timer->GetTickCount(), 600);
    timer->StartTimer();
    // SetTicks moves the clock without running a pass, so the count must come from the clock: 600
    // - (400 - 100) = 300.
    engine.SetTicks(400);
    EXPECT_EQ(timer->GetTickCount(), 300);
    timer->Pause();
    engine.SetTicks(500);
    EXPECT_EQ(timer->GetTickCount(), 300);
    timer->Resume();
    // 699 ticks since the start less 100 paused make 599, which leaves 1 of the 600.
    engine.SetTicks(799);
    EXPECT_EQ(timer->GetTickCount(), 1);
    EXPECT_EQ(timer->GetSeconds(), 1);
    engine.SetTicks(800);  // 700 ticks since the start, 100 of them paused
    EXPECT_EQ(timer->GetTickCount(), 0);
    engine.SetTicks(900);
    EXPECT_EQ(timer->GetTickCount(), 0);  // never below zero
}

TEST_F(TimerTest, SystemTimerStopsUnderAModalPlaneAndInTheBackground) {
    auto* timer = Make<CountingSystemTimer>();
    // The timer's own per-pass step at a given tick (under a modal plane the
    // room decides whose steps run, so the test runs it itself).
    auto runTo = [&](int tick) {
        // Goes tick by tick because Doit is where the timer notices a change of its active state.
        // Starting after the current tick keeps successive calls from repeating one.
        for (int t = engine.Ticks() + 1; t <= tick; ++t) {
            engine.SetTicks(t);
            timer->Doit();
        }
    };
    engine.SetTicks(100);
    timer->Init(false);
    timer->CountUp();
    timer->StartTimer();
    runTo(150);
    EXPECT_EQ(timer->GetTickCount(), 50);

    auto* modal = new ReportingPlane(100, 100, true);
    modal->Show();
    // The change is noticed at tick 151 itself, so that tick still counts and the total stops at
    // 51.
    runTo(151);  // goes inactive
    EXPECT_FALSE(timer->GetIsTimerActive());
    ASSERT_FALSE(engine.debugLog.empty());
    EXPECT_EQ(engine.debugLog.back(), "SetIsTimerActive(false): pauseStart = 151\n");
    runTo(251);
    EXPECT_EQ(timer->GetTickCount(), 51);
    modal->Hide();
    // The pause lasted 252 - 151 = 101 ticks, so the count is 252 - 100 - 101 = 51.
    runTo(252);  // active again
    EXPECT_TRUE(timer->GetIsTimerActive());
    EXPECT_EQ(engine.debugLog.back(), "SetIsTimerActive(true): pauseElapsed = 101\n");
    EXPECT_EQ(timer->GetTickCount(), 51);

    bAppActive = false;
    // Tick 253 still counts before the timer goes inactive, which gives 52.
    runTo(282);
    EXPECT_EQ(timer->GetTickCount(), 52);
    timer->SetTimedWhenAppIsInBackground(true);
    // The timer resumes at 283 after 30 more paused ticks: 292 - 100 - 131 = 61.
    runTo(292);
    EXPECT_TRUE(timer->GetIsTimerActive());
    EXPECT_EQ(timer->GetTickCount(), 61);
    // This plane was not made through Make, so the test deletes it itself.
    delete modal;
}

TEST_F(TimerTest, SystemTimerReachesZeroOnItsOwn) {
    auto* timer = Make<CountingSystemTimer>();
    engine.SetTicks(100);
    timer->Init(false);
    timer->ResetTimer(1);
    timer->StartTimer();
    engine.RunTicks(59);
    EXPECT_EQ(timer->zeros, 0);
    engine.RunTicks(1);
    EXPECT_EQ(timer->zeros, 1);
    // The timer pauses at zero although the test makes no StopAtZero call.
    EXPECT_TRUE(timer->IsPaused());
}
