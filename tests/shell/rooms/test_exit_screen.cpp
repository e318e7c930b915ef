// The closing picture of the tests' product: it quits after the product's
// seconds, or on the pass after a click or a key, and nothing else cuts it.

#include <gtest/gtest.h>

#include "engine/core/zebEntry.h"
#include "engine/core/zebPlane.h"
#include "platform/app/Application.h"
#include "shell/screens/ExitScreenRoom.h"
#include "shell/shell_harness.h"
#include "support/log_capture.h"

namespace {

using namespace testproduct;

ExitScreenRoom* Exit(ShellHarness& h) { return dynamic_cast<ExitScreenRoom*>(h.CurrentRoom()); }

}  // namespace

TEST(ExitScreen, ShowsTheClosingPictureAndQuitsAfterItsSeconds) {
    for (int seconds : {1, 3}) {
        SCOPED_TRACE(seconds);
        ShellHarness h({kSkipIntro});
        h.Shell().exitScreenSeconds = seconds;
        h.EnterRoom(kExitScreenRoom);
        ASSERT_NE(Exit(h), nullptr);
        EXPECT_EQ(h.Shell().GetMainPlane()->GetBackgroundViewNumber(), 2500001);
        h.RunTicks(60 * seconds - 3);
        EXPECT_FALSE(h.Shell().IsDone());
        h.RunTicks(6);
        EXPECT_TRUE(h.Shell().IsDone());
        // Quitting from here asks nothing.
        EXPECT_TRUE(h.Boxes().empty());
    }
}

// The exit room ends the program; it has no room to make, and that is no
// fault to log (every quit logged "Assert: room").
TEST(ExitScreen, TheExitRoomQuitsWithoutAnAssertion) {
    ShellHarness h({kSkipIntro});
    LogCapture log;
    h.Shell().LoadTheRoom(zebShell::kExitRoom);
    EXPECT_TRUE(h.Shell().IsDone());
    EXPECT_EQ(log.text.find("Assert"), std::string::npos) << log.text;
}

TEST(ExitScreen, APressOfAButtonOrAKeyQuitsOnTheNextPassAndNothingElseDoes) {
    const struct {
        const char* name;
        void (*input)(ShellHarness&);
        bool quits;
    } cases[] = {
        {"click", [](ShellHarness& h) { h.Click(320, 240); }, true},
        {"right click", [](ShellHarness& h) { h.Click(10, 10, 1); }, true},
        {"key", [](ShellHarness& h) { h.Key('q'); }, true},
        {"move", [](ShellHarness&) { ZEBHandleMouseMove(200, 200); }, false},
        {"release", [](ShellHarness&) { ZEBHandleMouse(pApp->mainWindow, 320, 240, 0, false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellHarness h({kSkipIntro});
        h.Shell().exitScreenSeconds = 5;
        h.EnterRoom(kExitScreenRoom);
        h.RunTicks(10);
        c.input(h);
        EXPECT_FALSE(h.Shell().IsDone());
        h.RunTicks(1);
        EXPECT_EQ(h.Shell().IsDone(), c.quits);
        EXPECT_TRUE(h.Boxes().empty());
    }
}

TEST(ExitScreen, WithoutItsPictureTheScreenStaysEmptyAndStillQuits) {
    ShellHarness h({kSkipIntro});
    h.Shell().exitScreenView = 3201199;
    h.Shell().exitScreenSeconds = 1;
    h.EnterRoom(kExitScreenRoom);
    ASSERT_NE(Exit(h), nullptr);
    EXPECT_EQ(h.Shell().GetMainPlane()->GetBackgroundView(), nullptr);
    h.RunTicks(65);
    EXPECT_TRUE(h.Shell().IsDone());
}
