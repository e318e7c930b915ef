// The baccarat room's stage: the room script's cues, the deal as the room
// script's sub-script (dropped by a change of players), the tutorial page,
// and a human who cannot reach the table minimum.

#include "BaccaratRoomFlowSupport.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratRoomStage.h"
#include "games/baccarat/BaccaratTutorialPages.h"

namespace {

class BacStageTest : public BacRoomFlowFixture {};

TEST_F(BacStageTest, CuesArmTheRoomScript) {
    Enter();
    BaccaratRoomStage stage(Room());
    BaccaratRoomScript* script = Room().GetRoomScript();
    stage.StartGameAfter(50);
    EXPECT_EQ(script->GetNextState(), 500);
    stage.Cue();
    EXPECT_EQ(script->GetNextState(), 1);
    script->UnSetNextState();
    stage.ArmNextTick();
    EXPECT_EQ(script->GetNextState(), 1);
    stage.ContinueTick(7);
    EXPECT_EQ(script->GetNextState(), 1);
}

// The deal runs as the room script's sub-script; a change of players drops
// it and starts the game again from the bets.
TEST_F(BacStageTest, DealRunsUnderTheRoomScriptAndAPlayerChangeDropsIt) {
    Enter();
    BaccaratRoomScript* script = Room().GetRoomScript();
    ASSERT_TRUE(RunUntil([&] {
        PlayHumansPart();
        return dynamic_cast<BaccaratDealScript*>(script->GetScript()) != nullptr;
    }));
    ASSERT_TRUE(RunUntil([] { return baccaratState->GetNumCardsPlayerHasInHand(kBaccaratPlayerHand) > 0; }));
    Room().HandlePlayerChange(false, NOBODY);
    EXPECT_EQ(script->GetScript(), nullptr);
    EXPECT_EQ(baccaratState->GetNumCardsPlayerHasInHand(kBaccaratPlayerHand), 0);
    EXPECT_TRUE(baccaratState->PreGame());
    // The game goes on from the bets to a new deal.
    EXPECT_TRUE(RunUntil([this] { return HumanToBet() == 0 && finishedBettingDialog; }));
}

TEST_F(BacStageTest, TutorialPageIsBaccaratsFirstSixItems) {
    Enter();
    if (!tutorialDialog) {
        tutorialDialog = new CasinoTutorialDialog;
        tutorialDialog->Init();
    }
    BaccaratRoomStage stage(Room());
    stage.SetTutorialPage(kBaccaratTutorialItems, 0);
    const CasinoTutorialInfo& expected = BaccaratTutorialPage(0);
    ASSERT_EQ(tutorialDialog->GetItemCount(), kBaccaratTutorialItems);
    EXPECT_STREQ(tutorialDialog->GetPageHeader().title, expected.title);
    for (int i = 0; i < kBaccaratTutorialItems; ++i) {
        EXPECT_STREQ(tutorialDialog->GetItem(i)->title, expected.items[i].title) << i;
        EXPECT_STREQ(tutorialDialog->GetItem(i)->info, expected.items[i].info) << i;
    }
    stage.ClearTutorial();
    EXPECT_EQ(tutorialDialog->GetItemCount(), 0);
}

TEST_F(BacStageTest, HumanShortOfTheMinimumSeesTheOutOfMoneyDialog) {
    Seat(0)->GetCasinoSettings().SetBank(Money{2, 0});
    Enter();
    ASSERT_TRUE(RunUntil([] { return outOfMoneyDialog != nullptr; }));
    EXPECT_EQ(baccaratState->GetCurPlayerIndex(), 0);
    EXPECT_EQ(finishedBettingDialog, nullptr);
}

}  // namespace
