/*
 * Drives the engine's main loop by hand and checks what one step of the clock does. The fixture's
 * tests enter a room, hand the shell a clock reading through DoitAt, then compare counters, logs
 * and plane lists that the test room and shell keep. Requests such as a room switch, an exit or a
 * plane's deletion are only noted when made and take effect in a later pass, so many tests check
 * the state both before and after the DoitAt. The last test builds its own engine, because its
 * settings must exist before start-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebText.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSFunctions.h"
#include "support/temp_dir.h"
#include "engine_support.h"
#include "platform/base/SysInfo.h"

namespace {

class MainLoopTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with its own shell,
    // clock and rooms.
    EngineHarness engine;
};

// Counts how often the shell runs it: once per pass.
class PassCounter : public zebScript {
public:
    // The counter is borrowed, not owned: the int must outlive the last run of the script.
    explicit PassCounter(int* passes) : passes_(passes) {}
    void HandleStateChange() override {
        ++*passes_;
        SetNextStateTicks(0, 0);  // cued again at the next pass
    }

private:
    int* passes_;
};

}  // namespace

TEST_F(MainLoopTest, ElapsedTicksGiveOneOrTwoPassesAndGameTimeFollowsTheClock) {
    TestRoom* room = engine.EnterRoom();
    ASSERT_NE(room, nullptr);
    struct Case {
        int elapsed;
        int passes;
    };
    // One tick gives one pass and 2 to 60 give two, so a slow machine catches up by at most one
    // extra pass. A gap of 61 counts as a break and gives a single pass.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 2}, {60, 2}, {61, 1}};
    for (const Case& c : cases) {
        int before = room->doits;
        // Measured from the current reading, so the cases chain: from a start of T the calls come
        // at T+1, T+3, T+6, T+66 and T+127.
        int now = engine.Ticks() + c.elapsed;
        engine.DoitAt(now);
        EXPECT_EQ(room->doits - before, c.passes) << "elapsed " << c.elapsed;
        // Game time jumps to the reading even when fewer passes ran: 60 ticks cost two passes but
        // still move the time on by 60.
        EXPECT_EQ(engine.shell->GetTime(), now) << "elapsed " << c.elapsed;
    }
}

TEST_F(MainLoopTest, NoTickOnlyIdlesUnlessRunningFullSpeed) {
    TestRoom* room = engine.EnterRoom();
    int now = engine.Ticks();
    int before = room->doits;
    engine.DoitAt(now);
    EXPECT_EQ(room->doits, before);

    // Full speed lifts the wait for a tick: the same reading now gives a pass, while game time
    // stands still.
    sysInfo.runFullSpeed = 1;
    engine.DoitAt(now);
    EXPECT_EQ(room->doits, before + 1);
    EXPECT_EQ(engine.shell->GetTime(), now);
}

TEST_F(MainLoopTest, AClockThatRunsBackwardsGivesOnePassOrNone) {
    TestRoom* room = engine.EnterRoom();
    engine.DoitAt(100);
    int before = room->doits;
    // 50 ticks back: one pass runs and game time follows the clock down to 50 instead of staying
    // at 100.
    engine.DoitAt(50);
    EXPECT_EQ(room->doits, before + 1);
    EXPECT_EQ(engine.shell->GetTime(), 50);

    before = room->doits;
    engine.DoitAt(0);  // both readings become 0: no pass
    EXPECT_EQ(room->doits, before);
}

TEST_F(MainLoopTest, TheShellScriptRunsOncePerPass) {
    engine.EnterRoom();
    int passes = 0;
    engine.shell->SetScript(new PassCounter(&passes));
    engine.DoitAt(engine.Ticks() + 1);
    // Three elapsed ticks are worth two passes, so with the one before the script has run 1 + 2 =
    // 3 times.
    engine.DoitAt(engine.Ticks() + 3);
    EXPECT_EQ(passes, 3);
}

TEST_F(MainLoopTest, RoomSwitchesRunAtTheNextPassInOrder) {
    engine.DoitAt(1);  // the first room queued by Init
    EXPECT_EQ(engine.shell->GetCurrentRoomNum(), TestShell::kMainScreenRoom);
    // Drops the entries of the first room's entry, so that the comparison below sees the switch
    // alone.
    engine.shell->log.clear();

    engine.shell->SetNextRoom(5);
    engine.shell->SetNextRoom(6);  // only the last one is loaded
    // SetNextRoom only queues: the current room stays until the next pass.
    EXPECT_EQ(engine.shell->GetCurrentRoomNum(), TestShell::kMainScreenRoom);
    engine.DoitAt(2);
    // The new room is loaded while the old one still exists, and is initialised only after the old
    // one is deleted. No "load 5" appears, as the second request replaced the first.
    EXPECT_EQ(engine.shell->log, (std::vector<std::string>{"load 6", "delete 1000", "init 6"}));
    EXPECT_EQ(engine.shell->GetCurrentRoomNum(), 6);
    EXPECT_EQ(engine.shell->GetPreviousRoomNum(), TestShell::kMainScreenRoom);

    engine.shell->SetNextRoom(7);
    engine.shell->SetNextRoom(-1);  // cancelled
    engine.DoitAt(3);
    EXPECT_EQ(engine.shell->GetCurrentRoomNum(), 6);
}

TEST_F(MainLoopTest, ARoomChangeEmptiesTheMainPlaneAndDropsUninitialisedFeatures) {
    TestRoom* room = engine.EnterRoom([](TestRoom&) {
        ZEBshell->pMainPlane->AddRect(nullptr, 1, 10, 10, 0, 0, 1, RGB{}, RGB{1, 2, 3});
    });
    ASSERT_NE(room, nullptr);
    zebPlane* dialog = new zebPlane(false, engine.MainPlane(), 100, 100);
    dialog->Show();
    // The pointer is not kept: the engine lists the rectangle in unInitedFeatures and the room
    // change clears it from there.
    new zebRect;  // never initialised
    EXPECT_EQ(unInitedFeatures.Size(), 1);
    EXPECT_EQ(engine.MainPlane()->GetCastSize(), 1);

    engine.shell->SetNextRoom(2);
    engine.DoitAt(engine.Ticks() + 1);
    EXPECT_EQ(unInitedFeatures.Size(), 0);
    EXPECT_EQ(engine.MainPlane()->GetCastSize(), 0);
    // The one plane left is the main plane, which outlives its rooms and is only emptied.
    EXPECT_EQ(engine.shell->planes.Size(), 1);  // the dialog went with its room
}

TEST_F(MainLoopTest, TheExitRoomEndsPlayAfterThatDoit) {
    engine.DoitAt(1);
    engine.shell->SetNextRoom(zebShell::kExitRoom);
    // Quitting is reported as soon as the exit room is queued, but IsDone turns true only once the
    // loop has acted on it.
    EXPECT_TRUE(engine.shell->IsQuitting());
    engine.shell->Play();  // the fake clock moves on the frame limiter's sleeps
    EXPECT_TRUE(engine.shell->IsDone());
    EXPECT_EQ(ZEBroom, nullptr);
}

TEST_F(MainLoopTest, QuitGameAsksAndActsOnTheAnswer) {
    // The first pass enters the room queued by Init; ZEBroom is read only after it.
    engine.DoitAt(1);
    auto* room = static_cast<TestRoom*>(ZEBroom);
    room->messageBoxAnswer = zebMessageBox::kNo;
    EXPECT_FALSE(engine.shell->QuitGame(false));
    // -1 means that no room is queued: the answer No leaves play as it was.
    EXPECT_EQ(engine.shell->GetNextRoom(), -1);
    ASSERT_EQ(room->messageBoxes.size(), 1u);
    EXPECT_EQ(room->messageBoxes[0], "Quitting|Quit " + std::string(sysInfo.applicationName) + "?|4");

    room->messageBoxAnswer = zebMessageBox::kYes;
    EXPECT_TRUE(engine.shell->QuitGame(false));
    EXPECT_EQ(engine.shell->GetNextRoom(), zebShell::kExitRoom);
    // Yes only queues the exit room, so the game is not done until a pass handles it.
    EXPECT_FALSE(engine.shell->IsDone());

    // Takes back the queued exit, so that the forced quit below is seen to end the game by itself,
    // without a pass.
    engine.shell->SetNextRoom(-1);
    EXPECT_TRUE(engine.shell->QuitGame(true));
    EXPECT_TRUE(engine.shell->IsDone());
}

TEST_F(MainLoopTest, InDemoModeTheFirstClickOnlyInterruptsTheDemo) {
    engine.DoitAt(1);
    auto* room = static_cast<TestRoom*>(ZEBroom);
    engine.shell->SetDemoMode(true);
    engine.MainPlane()->AddRect(nullptr, 9, 50, 50, 0, 0, 1, RGB{}, RGB{9, 9, 9});
    engine.Click(10, 10);
    EXPECT_TRUE(engine.shell->IsDemoInterrupted());
    EXPECT_TRUE(room->clicks.empty());
    // Returns true although the game goes on: no question is asked and IsDone stays false.
    EXPECT_TRUE(engine.shell->QuitGame(false));  // only interrupts
    EXPECT_FALSE(engine.shell->IsDone());
    EXPECT_TRUE(room->messageBoxes.empty());
}

TEST_F(MainLoopTest, PlanesMarkedDuringAPassAreDeletedAtItsEnd) {
    engine.EnterRoom();
    zebPlane* a = new zebPlane(false, engine.MainPlane(), 10, 10);
    zebPlane* b = new zebPlane(false, engine.MainPlane(), 10, 10);
    zebPlane* keep = new zebPlane(false, engine.MainPlane(), 10, 10);
    a->Show();
    b->Show();
    keep->Show();
    a->Delete();
    b->Delete();
    // Delete only marks a plane, so the main plane and the three new ones are still listed. After
    // the pass a and b are gone and their pointers must not be used.
    EXPECT_EQ(engine.shell->planes.Size(), 4);
    engine.DoitAt(engine.Ticks() + 1);
    EXPECT_EQ(engine.shell->planes.Size(), 2);
    EXPECT_TRUE(engine.shell->planes.Contains(keep));
}

TEST_F(MainLoopTest, FindTruePlaneFallsBackToTheMainPlane) {
    engine.EnterRoom();
    zebPlane* dialog = new zebPlane(false, engine.MainPlane(), 100, 50);
    dialog->Posn(200, 200);
    dialog->Show();
    VWindow* window = engine.Window();
    // The dialog covers x 200 to 300 and y 200 to 250, so this point already lies on its bottom
    // edge, which counts as inside like the right one.
    EXPECT_EQ(engine.shell->FindTruePlane(250, 250, window), dialog);
    EXPECT_EQ(engine.shell->FindTruePlane(300, 250, window), dialog);  // right edge included
    EXPECT_EQ(engine.shell->FindTruePlane(301, 250, window), engine.MainPlane());
    EXPECT_EQ(engine.shell->FindTruePlane(900, 900, window), engine.MainPlane());
    // Without a window the dialog is not found, though the point lies on it.
    EXPECT_EQ(engine.shell->FindTruePlane(250, 250, nullptr), engine.MainPlane());
}

TEST_F(MainLoopTest, DirtyRectanglesArePaintedOncePerPass) {
    engine.EnterRoom();
    engine.MainPlane()->SetBackgroundColor(10, 20, 30);
    engine.MainPlane()->MarkAsUpdated();
    // Clears the count of earlier presents, so that the 1 below belongs to this pass.
    engine.Window()->ResetPresented();
    engine.DoitAt(engine.Ticks() + 1);
    EXPECT_EQ(engine.Window()->PresentCount(), 1);
    // The last pixel of the 640 by 480 frame shows that the repaint reached the far corner.
    EXPECT_EQ(PixelAt(engine.Frame(), 639, 479), (Pixel{10, 20, 30}));
    engine.DoitAt(engine.Ticks() + 1);
    EXPECT_EQ(engine.Window()->PresentCount(), 1);  // nothing new to paint
}

TEST(ShellSettingsTest, InitReadsTheEngineSwitchesAndRoomsMakeTheDebugTexts) {
    TempDir dir;
    // Written before the harness is built, because the switches are read during its start-up.
    WriteTestFile("Casino.ini",
                  "[Settings]\nRunFullSpeed=1\nShowFrameRate=1\nShowMousePosition=1\nFullScreenRedraw=1\n"
                  "DirectDrawRefreshRate=75\n");
    EngineHarness engine([&](EngineTestApplication& app) { app.iniFile = new IniFile("Casino.ini", "Settings"); });
    EXPECT_EQ(sysInfo.runFullSpeed, 1);
    EXPECT_EQ(sysInfo.fullScreenRedraw, 1);
    // The file has no entry for this switch, so it stays 0 and the room makes no build version
    // text further down.
    EXPECT_EQ(sysInfo.showBuildVersion, 0);
    EXPECT_EQ(sysInfo.directDrawRefreshRate, 75);

    engine.EnterRoom();
    ASSERT_NE(frameRate, nullptr);
    EXPECT_EQ(buildVersion, nullptr);
    ASSERT_NE(mousePositionDialog, nullptr);
    EXPECT_EQ(frameRate->GetPri(), 9999);
    // Placed from the bottom right corner of the 640 by 480 screen: 370, 465.
    EXPECT_EQ(mousePositionScreen->GetX(), 640 - 270);
    EXPECT_EQ(mousePositionScreen->GetY(), 480 - 15);

    OSSetMousePosition(sPOINT{123, 45});
    engine.RunTicks(61);
    EXPECT_STREQ(mousePositionScreen->GetText(), " Screen: 123,45");
    EXPECT_STREQ(mousePositionDialog->GetText(), " Dialog: 123,45");
    std::string rate = frameRate->GetText();
    // Only the start of the text is compared, since find must return 0; the whole text is printed
    // on failure.
    EXPECT_EQ(rate.find("60 doits.   OD"), 0u) << rate;
    EXPECT_EQ(rate.find("ODDR"), std::string::npos);  // the full-screen-redraw marker

    // The switch replaces the text behind the global frameRate, so it has to be read again
    // afterwards. One tick is too short for a new count, which leaves the fresh text empty.
    engine.shell->SetNextRoom(5);
    engine.RunTicks(1);
    // The old room deleted its texts; the new one made fresh ones.
    ASSERT_NE(frameRate, nullptr);
    EXPECT_STREQ(frameRate->GetText(), "");
}
