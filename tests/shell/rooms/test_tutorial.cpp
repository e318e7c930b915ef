// The tutorial player at the tests' product's solo table: started from
// getting started and from the help menu, stepped with its controls on the
// fake clock, and ended from its own End button.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/controls/zebButton.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "platform/base/OSFunctions.h"
#include "shell/Player.h"
#include "shell/dialogs/GettingStartedDialog.h"
#include "shell/figures/Character.h"
#include "shell/rooms/Tutorial.h"
#include "shell/rooms/TutorialButton.h"
#include "shell/shell_harness.h"
#include "support/golden_image.h"

namespace {

using namespace testproduct;

// Plays the tutorial at the solo table on a harness with a fake clock and checks where the player
// stands after each step. The fixture enters the solo room with a row table chosen by the test;
// Start then creates the player, Press clicks its controls and RunTicks lets timed rows pass.
// Results come from the player's item index and flashes, from the lists the table keeps of states
// shown, waited for and animated to, and from the harness's debug log. The rows have to be in
// place before Start, which refuses a table without a topic.
struct TutorialAtSolo {
    // With speech off, the default, a say row passes after a fixed number of ticks, so tests can
    // count their way through the table.
    explicit TutorialAtSolo(std::vector<TutorialRow> rows = PlaceholderTableRoom::SoloTutorialRows(),
                            bool speech = false)
        : h({kSkipIntro}) {
        h.Shell().soloTutorial = true;
        h.Shell().GetHost()->GetCommonSettings().speech = speech ? 1 : 0;
        h.EnterRoom(kSoloGame);
        // Table() casts the current room, so the rows can only be swapped in once EnterRoom has
        // made the solo room current.
        Table().tutorialRows = std::move(rows);
    }
    PlaceholderTableRoom& Table() { return *static_cast<PlaceholderTableRoom*>(h.CurrentRoom()); }
    // Null until a start succeeds and null again once the tutorial has ended. Press and Flashing
    // dereference it unchecked, so they belong between those two points.
    Tutorial* T() { return h.CurrentRoom()->GetTutorial(); }
    bool Start() { return h.CurrentRoom()->StartTutorial(); }
    void Press(int control) { T()->GetControlButton(control)->DoClick(); }
    bool Flashing(int control) { return !T()->GetControlFlash(control)->IsHidden(); }
    // Counts the log lines that contain the text, each line once. Tests compare exact counts, so a
    // message logged twice fails just as a missing one does.
    int Logged(const std::string& part) {
        return static_cast<int>(std::count_if(h.debugLog.begin(), h.debugLog.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    ShellHarness h;
};

// Rows of one topic: two playable ones and the last.
std::vector<TutorialRow> Rows(std::initializer_list<TutorialRow> rows) {
    std::vector<TutorialRow> out(rows);
    // The row with topic 0 ends the table. The row just before it is the resting place at the end
    // and is not played, which is why many tables here close with a kTutorialNothing row.
    out.push_back({0, 0, 0, 0, 0});
    return out;
}

}  // namespace

TEST(TutorialTest, StartsFromGettingStartedAndTheHelpMenu) {
    for (bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu);
        TutorialAtSolo s;
        Room* room = s.h.CurrentRoom();
        if (fromMenu) {
            // The menu route starts the tutorial inside the call and answers 1 for a handled
            // command.
            EXPECT_EQ(room->HandleMenuCommand(100059, Room::kGameHelpMenu), 1);
        } else {
            // The dialog route goes through button 2, which has to be visible, and needs one tick
            // after the click before the dialog is gone and the tutorial stands.
            ASSERT_TRUE(room->ShowGettingStartedDialog(true, true));
            zebButton* tutorial = gettingStartedDialog->GetButton(2);
            ASSERT_NE(tutorial, nullptr);
            EXPECT_FALSE(tutorial->IsHidden());
            ASSERT_TRUE(s.h.ClickModalControl(2));
            s.h.RunTicks(1);
            EXPECT_EQ(gettingStartedDialog, nullptr);
        }
        ASSERT_NE(s.T(), nullptr);
        EXPECT_TRUE(room->IsTutorialInProgress());
        EXPECT_EQ(room->GetBackgroundView(), Tutorial::kBackgroundView);
        // The pairs are topic and state: the first thing the table is asked to show is state 0 of
        // topic 1.
        EXPECT_EQ(s.Table().shownStates.front(), (std::pair<int, int>{1, 0}));
        EXPECT_EQ(room->GetTopicForTutorialState(20), 3);
    }
}

TEST(TutorialTest, RefusedWithoutATutorialOrATopic) {
    struct Case {
        const char* what;
        bool flag;
        std::vector<TutorialRow> rows;
        const char* log;
    };
    const Case cases[] = {
        {"no tutorial", false, PlaceholderTableRoom::SoloTutorialRows(), "has no tutorial"},
        {"no topic", true, {{0, 0, 0, 0, 0}}, "has no topic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialAtSolo s(c.rows);
        // The fixture has already switched the tutorial on to enter the room, so the flag of the
        // case is applied afterwards and only affects Start.
        s.h.Shell().soloTutorial = c.flag;
        // Taking the difference keeps any earlier line that mentions StartTutorial out of the
        // count, so exactly one line must come from the refused start.
        const int before = s.Logged("StartTutorial");
        EXPECT_FALSE(s.Start());
        EXPECT_EQ(s.T(), nullptr);
        EXPECT_FALSE(s.h.CurrentRoom()->IsTutorialInProgress());
        EXPECT_EQ(s.Logged("StartTutorial") - before, 1);
        EXPECT_EQ(s.Logged(c.log), 1);
    }
}

TEST(TutorialTest, APlayerOverATableWithoutTopicsStandsStill) {
    TutorialAtSolo s({{0, 0, 0, 0, 0}});
    {
        // Built directly on the room, because StartTutorial would refuse this table and the
        // player's own handling of zero topics would never be reached.
        Tutorial player(s.h.CurrentRoom());
        EXPECT_EQ(s.Logged("the table has no topic"), 1);
        EXPECT_EQ(player.GetNumTopicButtons(), 0);
        // With no topics there is nothing to divide the bar by, so the width stays at the full
        // 630.
        EXPECT_EQ(player.GetTopicWidth(), 630);
        // Ticking, stepping either way and jumping to a topic must all leave the index at 0, since
        // there is no row to move to.
        player.Tick();
        player.StepForward();
        player.StepBackward();
        player.GotoTopic(0);
        EXPECT_EQ(player.GetItemIndex(), 0);
        // An empty table looks like a finished one: full bar and a flashing End.
        EXPECT_EQ(player.GetProgressBar()->GetWidth(), 630);
        EXPECT_FALSE(player.GetControlFlash(TutorialButton::kEnd)->IsHidden());
    }
    // The player was destroyed at the end of the block while its room lives on; these ticks would
    // reach anything it had left registered there.
    s.h.RunTicks(2);
}

TEST(TutorialTest, TheBarStandsInsideTheScene) {
    // Covers a single topic, a middling number, the most that fit, and one too many.
    for (int topics : {1, 3, 6, 7}) {
        SCOPED_TRACE(topics);
        std::vector<TutorialRow> rows;
        for (int t = 1; t <= topics; ++t) {
            // Two rows for each topic, so that the first row of even the last topic is followed by
            // another real row and can be played.
            rows.push_back({t, 0, kTutorialStep, 0, 0});
            rows.push_back({t, 1, kTutorialStep, 0, 0});
        }
        rows.push_back({0, 0, 0, 0, 0});
        TutorialAtSolo s(rows);
        ASSERT_TRUE(s.Start());
        // Seven topics are cut to six buttons of 630 / 6 = 105 pixels; three topics give 210
        // pixels each.
        const int shown = std::min(topics, Tutorial::kMaxTopics);
        EXPECT_EQ(s.T()->GetNumTopicButtons(), shown);
        EXPECT_EQ(s.T()->GetTopicWidth(), 630 / shown);
        // An index just past the last button answers null instead of reading beyond the array.
        EXPECT_EQ(s.T()->GetTopicButton(shown), nullptr);
        EXPECT_EQ(s.Logged("only the first"), topics > 6 ? 1 : 0);
        for (int i = 0; i < shown; ++i) {
            TutorialButton* b = s.T()->GetTopicButton(i);
            EXPECT_EQ(b->GetY(), 455);
            // With six topics the last button starts at 4 + 5 * 105 = 529, and the checks below
            // keep its right edge within 640.
            EXPECT_EQ(b->GetX(), 4 + i * (630 / shown));
            EXPECT_LE(b->GetX() + b->GetWidth(), 640);
            EXPECT_LE(b->GetY() + b->GetHeight(), 480);
        }
        zebRect* bar = s.T()->GetProgressBar();
        EXPECT_EQ(bar->GetX(), 5);
        EXPECT_EQ(bar->GetY(), 456);
        EXPECT_EQ(bar->GetWidth(), 0);
        // Every topic's first row puts the bar at its start, never past 630.
        for (int i = 0; i < shown; ++i) {
            // For three topics the bar reads 0, 210 and 420 at the three first rows, so a topic's
            // share is only filled by playing through it.
            s.T()->GotoTopic(i);
            EXPECT_EQ(bar->GetWidth(), i * (630 / shown));
        }
    }
}

TEST(TutorialTest, ControlsAndTheirFlashesStandAboveTheBar) {
    TutorialAtSolo s;
    ASSERT_TRUE(s.Start());
    // An empty rectangle at the origin lets the first control pass the overlap check; after that
    // each control is compared with the one before it in id order.
    sRECT previous{0, 0, 0, 0};
    for (int id = TutorialButton::kNext; id <= TutorialButton::kEnd; ++id) {
        SCOPED_TRACE(id);
        const sRECT r = s.T()->GetControlButton(id)->GetRect();
        EXPECT_GT(r.right - r.left, 20);
        EXPECT_GT(r.bottom - r.top, 10);
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, 640);
        EXPECT_LE(r.bottom, Tutorial::kBarTop);
        EXPECT_TRUE(r.right <= previous.left || r.left >= previous.right);  // no two overlap
        previous = r;
        // The flash rings its own control.
        const sRECT f = s.T()->GetControlFlash(id)->GetRect();
        EXPECT_LE(f.left, r.left);
        EXPECT_GE(f.right, r.right);
        EXPECT_LE(f.top, r.top);
        EXPECT_GE(f.bottom, r.bottom);
    }
}

TEST(TutorialTest, OneSayRowFillsTheBarAndFlashesEnd) {
    // This one row stands directly before the terminator, so the player treats the table as
    // already finished: there is no current topic (-1) and the index stays at 0.
    TutorialAtSolo s(Rows({{1, 0, kTutorialSay, PlaceholderTableRoom::TutorLine(0), 0}}));
    ASSERT_TRUE(s.Start());
    EXPECT_EQ(s.T()->GetProgressBar()->GetWidth(), 630);
    EXPECT_TRUE(s.Flashing(TutorialButton::kEnd));
    EXPECT_FALSE(s.Flashing(TutorialButton::kNext));
    EXPECT_EQ(s.T()->GetCurrentTopicID(), -1);
    EXPECT_EQ(s.T()->GetItemIndex(), 0);
}

TEST(TutorialTest, PlaysTheSoloTableThroughToTheEnd) {
    TutorialAtSolo s;
    PlaceholderTableRoom& table = s.Table();
    ASSERT_TRUE(s.Start());
    // Speech is off: the say row goes on 60 ticks later; the delay of 30
    // ticks the tutorial 30 times more; the step row waits for Next.
    s.h.RunTicks(120);
    EXPECT_EQ(s.T()->GetItemIndex(), 2);
    EXPECT_TRUE(s.Flashing(TutorialButton::kNext));
    s.Press(TutorialButton::kNext);
    // The bet topic: the ring on the bet circle, then the wait row.
    EXPECT_EQ(s.T()->GetCurrentTopicID(), 2);
    zebProp* ring = s.T()->GetHighlight(0);
    EXPECT_FALSE(ring->IsHidden());
    EXPECT_EQ(ring->GetView(), Tutorial::kRingViews);
    // The say row of this topic takes its 60 ticks first; only then is the table asked to wait for
    // state 11 of topic 2.
    s.h.RunTicks(70);
    EXPECT_EQ(table.waitedFor, (std::vector<std::pair<int, int>>{{2, 11}}));
    EXPECT_TRUE(s.Flashing(TutorialButton::kNext));
    // The player bets.
    table.TutorialPlayerInitiatedExpectedAction();
    table.TutorialPlayerDidExpectedAction(true);
    s.h.RunTicks(70);
    // Row 6 is the next step row, so the table stops again until Next is pressed.
    EXPECT_EQ(s.T()->GetItemIndex(), 6);
    s.Press(TutorialButton::kNext);
    // The deal animates, then the last line; End flashes.
    s.h.RunTicks(70);
    // The animation is recorded by its target, state 21 of topic 3, not by the state it leaves.
    EXPECT_EQ(table.animatedTo, (std::vector<std::pair<int, int>>{{3, 21}}));
    s.h.RunTicks(100);
    EXPECT_EQ(s.T()->GetProgressBar()->GetWidth(), 630);
    EXPECT_TRUE(s.Flashing(TutorialButton::kEnd));
}

TEST(TutorialTest, NextDuringSpeechOrAnAnimationCutsItAndReplaysTheRow) {
    for (bool speech : {true, false}) {
        SCOPED_TRACE(speech);
        // Row 0 holds the player until Next, row 1 is the one that gets interrupted, and row 2 is
        // where the interruption must leave it. The animation needs row 2 to have another state
        // than row 1, or it would lead nowhere.
        std::vector<TutorialRow> rows = Rows({
            {1, 0, kTutorialStep, 0, 0},
            {1, 0, speech ? kTutorialSay : kTutorialAnimate, PlaceholderTableRoom::TutorLine(1), 0},
            {1, 1, kTutorialStep, 0, 0},
            {1, 1, kTutorialNothing, 0, 0},
        });
        TutorialAtSolo s(rows, speech);
        ASSERT_TRUE(s.Start());
        s.Press(TutorialButton::kNext);
        Character* tutor = s.Table().GetTutor();
        ASSERT_NE(tutor, nullptr);
        s.h.RunTicks(2);
        if (speech) {
            EXPECT_TRUE(tutor->IsTalking());
        } else {
            // The animation runs as a script nested inside the room's script, so the inner one
            // tells whether it is still going.
            ASSERT_NE(s.h.CurrentRoom()->GetScript(), nullptr);
            EXPECT_NE(s.h.CurrentRoom()->GetScript()->GetScript(), nullptr);
        }
        // A say or animate row moves the index on as soon as it starts: row 1 is still being
        // performed while the index already reads 2.
        EXPECT_EQ(s.T()->GetItemIndex(), 2);
        // Busy: the row is not left; the speech or animation is cut and the
        // row plays again.
        s.Press(TutorialButton::kNext);
        EXPECT_EQ(s.T()->GetItemIndex(), 2);
        EXPECT_FALSE(tutor->IsTalking());
        // Only the nested script goes; the room's own script has to survive the cut, as it is
        // dereferenced here.
        EXPECT_EQ(s.h.CurrentRoom()->GetScript()->GetScript(), nullptr);
        EXPECT_TRUE(s.Flashing(TutorialButton::kNext));
        // The row that plays again is the step row at index 2, so the animation is not started a
        // second time.
        EXPECT_EQ(s.Table().animatedTo.size(), speech ? 0u : 1u);
        // One more tick shows that the cut left nothing pending that would move the player past
        // the step row.
        s.h.RunTicks(1);
        EXPECT_EQ(s.T()->GetItemIndex(), 2);
    }
}

TEST(TutorialTest, BackSkipsRecentDelayAndStepRows) {
    std::vector<TutorialRow> rows = Rows({
        {1, 0, kTutorialNothing, 0, 0},  // 0
        {1, 1, kTutorialWait, 0, 0},     // 1
        {1, 2, kTutorialDelay, 5, 0},    // 2
        {1, 2, kTutorialStep, 0, 0},     // 3
        {1, 3, kTutorialNothing, 0, 0},  // 4
        {1, 4, kTutorialNothing, 0, 0},  // 5
        {1, 5, kTutorialNothing, 0, 0},
    });
    struct Case {
        const char* what;
        int from;
        std::vector<int> recent;  // rows reached just now
        int to;
    };
    // From row 4 Back passes the step row 3 and the delay row 2 and lands on 1, because stopping
    // on either would only carry the player forward again or make it wait. From row 5 with rows 4
    // to 1 just reached it goes to 0, and with none recent to 4.
    const Case cases[] = {
        {"over a step and a delay row", 4, {}, 1},
        {"over rows just played", 5, {4, 3, 2, 1}, 0},
        {"one row back", 5, {}, 4},
        {"not before the first row", 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialAtSolo s(rows);
        ASSERT_TRUE(s.Start());
        // Moves the clock far from zero, so that a row whose tick is 0 counts as reached long ago
        // and the subtraction below stays positive.
        s.h.clock.Advance(10'000'000);
        s.T()->GotoTopic(0);
        // Each call moves the player one row on whatever the row's action, which reaches the
        // starting row without waiting for delays.
        for (int i = 0; i < c.from; ++i) s.T()->PlayerInitiatedExpectedAction();
        // Wipes the stamps left by the walk, so that only the ones written below decide which rows
        // are recent.
        s.T()->ClearClickTimers();
        // This is the live table the player reads, so stamping it here changes what Back does.
        TutorialRow* table = s.Table().GetTutorialTable();
        for (int r : c.recent) table[r].tick = static_cast<int32_t>(GetTickCount());
        // A row reached 2.5 s ago no longer counts as recent.
        table[0].tick = static_cast<int32_t>(GetTickCount() - 2500);
        s.Press(TutorialButton::kBack);
        EXPECT_EQ(s.T()->GetItemIndex(), c.to);
        // Landing by Back must not leave a delay counting that would move the player on by itself.
        EXPECT_EQ(s.T()->GetDelayCount(), 0);
    }
}

TEST(TutorialTest, PauseWithNothingPlayingDoesNothing) {
    TutorialAtSolo s;
    ASSERT_TRUE(s.Start());
    // Enough ticks to come to rest on the step row, where no speech, delay or animation is
    // running.
    s.h.RunTicks(120);
    const int row = s.T()->GetItemIndex();
    // An unchanged number of shown states proves that Pause did not quietly redraw the table.
    const size_t shown = s.Table().shownStates.size();
    s.Press(TutorialButton::kPause);
    EXPECT_FALSE(s.T()->IsPaused());
    EXPECT_EQ(s.T()->GetItemIndex(), row);
    EXPECT_EQ(s.Table().shownStates.size(), shown);
}

TEST(TutorialTest, PauseDuringAnAnimationStepsBackUntilNext) {
    TutorialAtSolo s(Rows({
        {1, 0, kTutorialAnimate, 0, 0},
        {1, 1, kTutorialStep, 0, 0},
        {1, 1, kTutorialNothing, 0, 0},
    }));
    ASSERT_TRUE(s.Start());
    s.h.RunTicks(2);
    // The index already stood at 1 while row 0 was animating, so pausing takes it back to 0 and
    // Next can run the animation from its start.
    s.Press(TutorialButton::kPause);
    EXPECT_TRUE(s.T()->IsPaused());
    EXPECT_EQ(s.T()->GetItemIndex(), 0);
    EXPECT_TRUE(s.Flashing(TutorialButton::kNext));
    s.h.RunTicks(60);
    EXPECT_EQ(s.Table().animatedTo.size(), 1u);  // nothing runs while paused
    s.Press(TutorialButton::kNext);
    EXPECT_FALSE(s.T()->IsPaused());
    EXPECT_EQ(s.Table().animatedTo.size(), 2u);  // the interrupted row again
}

TEST(TutorialTest, ADelayOfZeroWaitsOneTick) {
    // The parameters 0, 1 and 3 must give delays of 1, 1 and 3 ticks, so a zero does not skip the
    // row or count down past zero.
    for (int param : {0, 1, 3}) {
        SCOPED_TRACE(param);
        TutorialAtSolo s(Rows({
            {1, 0, kTutorialDelay, param, 0},
            {1, 1, kTutorialStep, 0, 0},
            {1, 1, kTutorialNothing, 0, 0},
        }));
        ASSERT_TRUE(s.Start());
        EXPECT_EQ(s.T()->GetDelayCount(), std::max(param, 1));
        s.h.RunTicks(std::max(param, 1));
        EXPECT_EQ(s.T()->GetItemIndex(), 1);
    }
}

TEST(TutorialTest, TopicButtonsShowWhereThePlayerIs) {
    TutorialAtSolo s;
    ASSERT_TRUE(s.Start());
    // The middle topic is chosen so that one button lies behind the player, one under it and one
    // ahead, giving styles 3, 1 and 0.
    s.T()->GotoTopic(1);
    EXPECT_EQ(s.T()->GetTopicButton(0)->GetStyle(), 3);
    EXPECT_EQ(s.T()->GetTopicButton(1)->GetStyle(), 1);
    EXPECT_EQ(s.T()->GetTopicButton(2)->GetStyle(), 0);
    RGB outline{};
    ASSERT_TRUE(s.T()->GetTopicButton(1)->GetFrame(1)->GetOutlineColor(&outline));
    EXPECT_EQ(outline, (RGB{45, 45, 70}));
    EXPECT_FALSE(s.T()->GetTopicButton(1)->GetFrame(0)->HasOutline());
    // Being highlighted overrides the style that the topic's position would give.
    s.T()->GetTopicButton(2)->SetState(zebButton::kHighlighted);
    EXPECT_EQ(s.T()->GetTopicButton(2)->GetStyle(), 2);
    EXPECT_TRUE(s.T()->GetTopicButton(2)->GetFrame(4)->IsFilled());
    // A topic button goes to its topic's first row.
    s.T()->GetTopicButton(2)->DoClick();
    // Button index 2 stands for topic id 3; the ids in this table start at 1.
    EXPECT_EQ(s.T()->GetCurrentTopicID(), 3);
}

TEST(TutorialTest, MalformedRowsLogAndGoOn) {
    struct Case {
        const char* what;
        std::vector<TutorialRow> rows;
        const char* log;
        int rowAfter;  // where the player stands after the first tick
    };
    // A wait row needs a next row in its own topic and an animate row needs one with a different
    // state. The bad wait row and the unknown action stay at row 0, while the bad animate row is
    // passed over to row 1.
    const Case cases[] = {
        {"a wait row into another topic", Rows({{1, 0, kTutorialWait, 0, 0}, {2, 1, kTutorialStep, 0, 0},
                                                {2, 1, kTutorialNothing, 0, 0}}),
         "does not lead", 0},
        {"an animate row into the same state", Rows({{1, 0, kTutorialAnimate, 0, 0}, {1, 0, kTutorialStep, 0, 0},
                                                     {1, 0, kTutorialNothing, 0, 0}}),
         "does not lead", 1},
        {"an action out of range", Rows({{1, 0, 9, 0, 0}, {1, 1, kTutorialNothing, 0, 0}}), "has action 9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialAtSolo s(c.rows);
        ASSERT_TRUE(s.Start());
        EXPECT_EQ(s.Logged(c.log), 1);
        EXPECT_EQ(s.T()->GetItemIndex(), c.rowAfter);
        // Next still leads on.
        s.h.RunTicks(40);
        s.Press(TutorialButton::kNext);
        EXPECT_GT(s.T()->GetItemIndex(), 0);
    }
}

TEST(TutorialTest, ASayRowWithoutATutorLogsAndGoesOn) {
    TutorialAtSolo s(Rows({{1, 0, kTutorialSay, 1, 0}, {1, 1, kTutorialStep, 0, 0}, {1, 1, kTutorialNothing, 0, 0}}));
    ASSERT_TRUE(s.Start());
    // The tutor goes: the room has nobody to speak.
    s.h.Shell().soloTutorial = false;  // GetTutor answers null now
    s.T()->GotoTopic(0);
    EXPECT_EQ(s.Logged("without a tutor"), 1);
    EXPECT_EQ(s.T()->GetItemIndex(), 1);
    s.h.Shell().soloTutorial = true;
    // The unspoken row still takes the 60 ticks of a silent one; one tick more and the step row is
    // asking for Next.
    s.h.RunTicks(61);
    EXPECT_TRUE(s.Flashing(TutorialButton::kNext));
}

TEST(TutorialTest, EndFromItsOwnButtonIsClean) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        TutorialAtSolo s;
        ASSERT_TRUE(s.Start());
        Room* room = s.h.CurrentRoom();
        // The rectangle is copied before the click, because the button goes away together with the
        // tutorial.
        const sRECT end = s.T()->GetControlButton(TutorialButton::kEnd)->GetRect();
        if (byKey)
            s.h.Key(27);
        else
            s.h.Click((end.left + end.right) / 2, (end.top + end.bottom) / 2);
        EXPECT_EQ(room->GetTutorial(), nullptr);
        EXPECT_FALSE(room->IsTutorialInProgress());
        EXPECT_EQ(room->GetBackgroundView(), kit::kPlaceholderTables[kSoloGame]);
        // Ending asks the table for one new game, with false, and returns it to topic 0, state 0.
        EXPECT_EQ(s.Table().newGames, (std::vector<bool>{false}));
        EXPECT_EQ(s.Table().shownStates.back(), (std::pair<int, int>{0, 0}));
        EXPECT_NE(gettingStartedDialog, nullptr);
        s.h.RunTicks(3);
        // And again: a second tutorial from the same room.
        room->DeleteGettingStartedDialog();
        s.h.RunTicks(1);
        ASSERT_TRUE(s.Start());
        room->EndTutorial();
        s.h.RunTicks(1);
    }
}

TEST(TutorialGolden, TheBarAtASayRowWithAHighlight) {
    TutorialAtSolo s;
    ASSERT_TRUE(s.Start());
    s.T()->GotoTopic(1);  // the tutor speaks of the bet circle, ringed
    // The fake clock makes this the same frame on every run, which an image comparison depends on.
    s.h.RunTicks(4);
    EXPECT_FALSE(s.T()->GetHighlight(0)->IsHidden());
    EXPECT_EQ(CompareFrameWithGolden(s.h.Frame(), std::string(CASINO_SHELL_GOLDEN_DIR) + "/tutorial_say_row.tga"), "");
}
