/*
 * Checks tick and millisecond readings, the time base and the frame limiter on a fake clock that
 * the tests move by hand, so weeks of running take no real time. The fixture puts the clock in
 * place and starts the time base afresh around each test; the limiter's sleeps are counted and
 * measured on that clock. The last test stands apart: it checks a key mapping and needs no clock.
 */
#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/base/Timer.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetTimeBaseForTests(); }
    void TearDown() override { ResetTimeBaseForTests(); }
    FakeClock clock{0};
    ScopedClock use{&clock};
};

}  // namespace

TEST_F(TimerTest, TicksAndMillisecondsFollowTheClock) {
    Timer timer;
    clock.SetMicroseconds(1000000);
    EXPECT_EQ(timer.Get60ths(), 60u);
    EXPECT_EQ(timer.Get1000ths(), 1000u);
    clock.SetMicroseconds(1016000);  // 16 ms: 0.96 of a tick, truncated
    EXPECT_EQ(timer.Get60ths(), 60u);
    clock.SetMicroseconds(1017000);
    EXPECT_EQ(timer.Get60ths(), 61u);
    // Both wrap at 2^32, with no sign trouble after months of running.
    clock.SetMicroseconds(4294967296ull * 1000 + 5000);
    EXPECT_EQ(timer.Get1000ths(), 5u);
    // The tick count passes 2^32 at 2^32 * 1000 / 60 ms. 100 ms later it is 2^32 + 5 after
    // truncation, so 32 bits keep 5.
    uint64_t ms = 4294967296ull * 1000 / 60 + 100;
    clock.SetMicroseconds(ms * 1000);
    EXPECT_EQ(timer.Get60ths(), static_cast<uint32_t>(ms * 3 / 50));
}

TEST_F(TimerTest, TimeBaseStartsAtOne) {
    clock.SetMicroseconds(5000000);
    EXPECT_DOUBLE_EQ(timeBase(), 1.0);
    clock.Advance(2500000);
    EXPECT_DOUBLE_EQ(timeBase(), 3.5);
}

TEST_F(TimerTest, FrameLimiterSleepsOutTheFrame) {
    FramerateManager limiter;
    EXPECT_EQ(limiter.maxFPS, 30);
    limiter.setMaxFPS(60);
    limiter.yield();  // the first frame is long over: no sleep
    EXPECT_EQ(clock.SleepCount(), 0);

    clock.Advance(5000);  // 5 ms into the frame: sleeps the rest, about 11.7 ms
    limiter.yield();
    EXPECT_EQ(clock.SleepCount(), 1);
    EXPECT_NEAR(static_cast<double>(clock.LastSleep()), 1e6 / 60 - 5000, 2.0);
    EXPECT_DOUBLE_EQ(limiter.lastFrameTime, timeBase());

    clock.Advance(20000);  // a frame that took 20 ms is not made up for
    limiter.yield();
    EXPECT_EQ(clock.SleepCount(), 1);
    // The next frame counts from now, not from the missed deadline.
    EXPECT_DOUBLE_EQ(limiter.lastFrameTime, timeBase());
}

TEST_F(TimerTest, FrameLimiterStaysExactAfterWeeksOfRunning) {
    FramerateManager limiter;
    limiter.setMaxFPS(60);
    // Fixes the start of the time base before the jump, so that the 40 days really stand in it. At
    // 3,456,000 seconds a float could no longer hold 5 ms.
    timeBase();
    clock.Advance(40ull * 24 * 3600 * 1000000);  // 40 days
    limiter.yield();
    clock.Advance(5000);
    limiter.yield();
    EXPECT_NEAR(static_cast<double>(clock.LastSleep()), 1e6 / 60 - 5000, 2.0);
}

TEST(TranslateMacKeysTest, MapsOnlyEnterAndArrows) {
    for (int v = -128; v < 128; ++v) {
        char c = static_cast<char>(v);
        TranslateMacKeys(c);
        int expected = v;
        switch (v) {
        case 3: expected = 13; break;
        case 28: expected = 37; break;
        case 29: expected = 39; break;
        case 30: expected = 38; break;
        case 31: expected = 40; break;
        }
        EXPECT_EQ(c, static_cast<char>(expected)) << v;
    }
}
