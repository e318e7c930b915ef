// The window controller: screen states applied through the host on the main
// thread, the temporary windowed mode's stack, and failures of the host.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/PlatformLog.h"
#include "test_thread_support.h"

namespace {

// Sets only what a caller asks for. The display, the full-screen mode and mSWide are left alone,
// and the first test checks that the controller fills them in.
ScreenState State(bool full, int wide = 640, int high = 480) {
    ScreenState s;
    s.mFullscreen = full;
    s.mWide = wide;
    s.mHigh = high;
    s.mColorBits = 24;
    return s;
}

// Notes the thread each change ran on and can be told to fail.
class RecordingDisplay : public HeadlessDisplay {
public:
    // The attempt is noted even when it fails, but the throw comes before the base class is
    // reached, so a failed attempt makes no window and does not raise MakeCount().
    void MakeWindow(const ScreenState& s) override {
        Note();
        if (failNext) {
            // Cleared before the throw, so exactly one call fails and a later MakeWindow works
            // again.
            failNext = false;
            throw osExcept("Unable to create the game window.", -1, __FILE__, __LINE__);
        }
        HeadlessDisplay::MakeWindow(s);
    }
    void ChangeWindow(const ScreenState& s) override {
        Note();
        HeadlessDisplay::ChangeWindow(s);
    }
    void Recover() override { ++recovered; }
    void Note() {
        std::lock_guard<std::mutex> lock(mutex);
        threads.push_back(std::this_thread::get_id());
        // Makes every change slow, and before the base class counts it. A reset that did not wait
        // for the main thread would return while MakeCount() is still 0, which the last test would
        // see.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    bool failNext = false;
    int recovered = 0;
};

class WindowControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformGlobals();
        controller.SetDisplayHost(&display);
        SetPlatformLogSink([this](const char* line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink holds `this`, so it is taken out before the fixture and its log go away.
        SetPlatformLogSink(nullptr);
        ResetPlatformGlobals();
    }
    bool Logged(const std::string& line) {
        for (const std::string& l : log)
            if (l == line) return true;
        return false;
    }

    // The one controller of the process, not a fresh one: without the resets in SetUp and TearDown
    // a test would start from the window and stack of the test before.
    GameWindowController& controller = TheGameWindowController();
    RecordingDisplay display;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(WindowControllerTest, SameKindResetsAdaptTheWindowOtherKindsRebuildIt) {
    controller.resetToState(State(false));
    controller.resetToState(State(false));
    EXPECT_EQ(display.MakeCount(), 1);
    EXPECT_EQ(display.ChangeCount(), 1);
    controller.resetToState(State(true));
    EXPECT_EQ(display.MakeCount(), 2);
    ScreenState now;
    controller.state(&now);
    EXPECT_TRUE(now.mFullscreen);
    EXPECT_EQ(now.mDisplay, 1);  // the main display, filled in
    EXPECT_EQ(now.mFullMode, display.desktop);
    EXPECT_EQ(now.mSWide, display.desktop.width);
}

TEST_F(WindowControllerTest, PushingWhileWindowedChangesNothingOnScreen) {
    controller.resetToState(State(false));
    // Makes and changes are added up, so that neither way of touching the window goes unnoticed.
    int resets = display.MakeCount() + display.ChangeCount();
    controller.startTemporaryWindowedMode();
    controller.doneTemporaryWindowedMode();
    EXPECT_EQ(display.MakeCount() + display.ChangeCount(), resets);
    EXPECT_EQ(controller.StackDepth(), 0);
}

TEST_F(WindowControllerTest, PushingWhileFullScreenGivesAWindowOfTheSameSizeUntilThePop) {
    controller.resetToState(State(true, 800, 600));
    ScreenState saved;
    // Read back after the reset, so it also holds the fields the controller filled in; the pop
    // must restore those too, not just the size asked for.
    controller.state(&saved);
    controller.startTemporaryWindowedMode();
    ScreenState now;
    controller.state(&now);
    EXPECT_FALSE(now.mFullscreen);
    EXPECT_EQ(now.mWide, 800);
    EXPECT_EQ(now.mHigh, 600);
    controller.doneTemporaryWindowedMode();
    controller.state(&now);
    EXPECT_EQ(now, saved);
}

// Each push saves the state on screen: 100, 200 and 300 wide. The fourth, at 400, is refused, so
// 400 is never saved and the pops bring back 300, 200 and 100 in turn.
TEST_F(WindowControllerTest, TheStackHoldsThreeAndSaysSoWhenMisused) {
    controller.resetToState(State(false, 100, 100));
    controller.startTemporaryWindowedMode();
    controller.resetToState(State(false, 200, 200));
    controller.startTemporaryWindowedMode();
    controller.resetToState(State(false, 300, 300));
    controller.startTemporaryWindowedMode();
    controller.resetToState(State(false, 400, 400));
    controller.startTemporaryWindowedMode();  // a fourth: ignored
    EXPECT_TRUE(Logged("push() called when stack full"));
    EXPECT_EQ(controller.StackDepth(), 3);
    ScreenState now;
    controller.doneTemporaryWindowedMode();
    controller.state(&now);
    EXPECT_EQ(now.mWide, 300);  // the third saved state
    controller.doneTemporaryWindowedMode();
    controller.doneTemporaryWindowedMode();
    controller.state(&now);
    EXPECT_EQ(now.mWide, 100);
    EXPECT_FALSE(Logged("pop() called on empty stack"));
    // One pop more than there were pushes: it is logged and the screen state stays as the last
    // good pop left it.
    controller.doneTemporaryWindowedMode();
    EXPECT_TRUE(Logged("pop() called on empty stack"));
    controller.state(&now);
    EXPECT_EQ(now.mWide, 100);
}

TEST_F(WindowControllerTest, AFailedResetKeepsThePreviousStateAndGivesBackWhatItTook) {
    controller.resetToState(State(false));
    display.failNext = true;
    // Full screen is another kind than the window shown, so this reset has to go through
    // MakeWindow, the call that was told to fail. The exception must stay inside the controller.
    controller.resetToState(State(true));
    ScreenState now;
    controller.state(&now);
    EXPECT_FALSE(now.mFullscreen);
    EXPECT_EQ(display.recovered, 1);
    EXPECT_TRUE(Logged("reset failed; keeping the previous screen state"));

    controller.resetToState(State(false, 0, 480));  // cannot be shown: said, then tried as it stands
    EXPECT_TRUE(Logged("screen state cannot be used as asked; trying it as it stands"));
}

TEST_F(WindowControllerTest, AResetFromTheGameThreadRunsOnTheMainThreadAndIsWaitedFor) {
    ThreadedApp t;
    // Must come after ThreadedApp is built, as its constructor resets the controller and sets its
    // own display, and before Start, as the body resets the window at once.
    TheGameWindowController().SetDisplayHost(&display);
    std::atomic<bool> doneWhenReturned{false};
    std::thread::id gameThread;
    t.Start([&] {
        gameThread = std::this_thread::get_id();
        resetGameWindowToState(State(false));
        doneWhenReturned = display.MakeCount() == 1;
        ScreenState s;
        currentGameWindowState(&s);
        doneWhenReturned = doneWhenReturned && s.mWide == 640;
    });
    // The status starts at -1, so 0 shows that the run really came to its end. The plain
    // gameThread is read only after this join.
    EXPECT_EQ(t.Join(), 0);
    EXPECT_TRUE(doneWhenReturned);
    // Stops the test here if nothing was noted, since the next line reads the first element.
    ASSERT_EQ(display.threads.size(), 1u);
    EXPECT_NE(display.threads[0], gameThread);
    EXPECT_TRUE(display.Closed());  // the game's end closed the window on the main thread
}
