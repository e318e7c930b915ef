// The Royal Match room's stage: the finished-betting dialog where the room
// puts it, the intermission only while the continue button is on, and
// Royal Match's own tutorial pages.

#include <cstring>

#include "RoyalMatchRoomTestSupport.h"
#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedBettingDialog.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "games/royalmatch/RoyalMatchRoomStage.h"
#include "games/royalmatch/RoyalMatchTutorialPages.h"

namespace {

class RmStageTest : public RmRoomFixture {};

TEST_F(RmStageTest, FinishedBettingDialogOpensBesideSeatZero) {
    Enter();
    RoyalMatchRoomStage stage(*rm);
    ASSERT_EQ(finishedBettingDialog, nullptr);
    // The room's own call with no offset gives the centred position to measure from, so the test
    // needs no screen or dialog size. That dialog is closed again so that the stage has to open
    // its own.
    rm->ShowFinishedBettingDialog(0, 0);
    ASSERT_NE(finishedBettingDialog, nullptr);
    const int centredX = finishedBettingDialog->GetX(), centredY = finishedBettingDialog->GetY();
    rm->CloseFinishedBettingDialog();
    ASSERT_EQ(finishedBettingDialog, nullptr);
    // Centred, 175 pixels down.
    stage.ShowFinishedBettingDialog();
    ASSERT_NE(finishedBettingDialog, nullptr);
    EXPECT_EQ(finishedBettingDialog->GetX(), centredX);
    EXPECT_EQ(finishedBettingDialog->GetY(), centredY + 175);
}

TEST_F(RmStageTest, IntermissionStopsOnlyWithTheContinueButtonOn) {
    // The button is on in the first pass, which leaves a dialog open. The second pass expects
    // none, so it also relies on the new Enter having cleared the first one away.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        BlackjackOptions o = NewPlayerRoyalMatchOptions();
        o.showContinue = on;
        SetOptions(o);
        Enter();
        // With the button off the state already stands at 1 after entering, before the stage is
        // asked for a dialog.
        EXPECT_EQ(royalMatchState->intermission, on ? 0 : 1);
        RoyalMatchRoomStage stage(*rm);
        stage.ShowIntermissionDialog();
        EXPECT_EQ(finishedViewingDialog != nullptr, on);
    }
}

TEST_F(RmStageTest, TutorialPagesAreRoyalMatchs) {
    Enter();
    // The tutorial dialog is a global that entering the room may not have created, and the checks
    // below read the pages through it.
    if (!tutorialDialog) {
        tutorialDialog = new CasinoTutorialDialog;
        tutorialDialog->Init();
    }
    RoyalMatchRoomStage stage(*rm);
    // The same dialog takes both pages in turn, so page 2 must replace the title and all 11 items
    // that page 0 left.
    for (int page : {0, 2}) {
        SCOPED_TRACE(page);
        stage.SetTutorialPage(page);
        const CasinoTutorialInfo& expected = RoyalMatchTutorialPage(page);
        ASSERT_EQ(tutorialDialog->GetItemCount(), 11);
        EXPECT_STREQ(tutorialDialog->GetPageHeader().title, expected.title);
        for (int i = 0; i < 11; ++i) {
            EXPECT_STREQ(tutorialDialog->GetItem(i)->title, expected.items[i].title) << i;
            EXPECT_STREQ(tutorialDialog->GetItem(i)->info, expected.items[i].info) << i;
        }
    }
    // If both games had the same text, the comparisons above would pass with blackjack's pages
    // too.
    EXPECT_NE(std::strcmp(RoyalMatchTutorialPage(0).items[0].info, BlackjackTutorialPage(0).items[0].info), 0);
}

}  // namespace
