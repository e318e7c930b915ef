// The baccarat page of the settings dialog: its two boxes and help box,
// what they show, what confirming them writes, and the game restarted only
// outside a tournament after a change of players.

#include "BaccaratRoomSupport.h"
#include "engine/controls/zebGroupBox.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"

namespace {

class BacSettingsTest : public BacRoomFixture {
protected:
    // The options as the host's file holds them.
    BaccaratOptions StoredOptions() {
        CasinoPlayer fromFile;
        EXPECT_TRUE(fromFile.LoadSettingsFromFile(Seat(0)->GetFileName()));
        return ReadBaccaratBlock(reinterpret_cast<const uint8_t*>(fromFile.GetGameSpecificSettings(kBacRoomGame)),
                                 static_cast<size_t>(fromFile.GetGameSpecificSettingsSize(kBacRoomGame)));
    }
};

TEST_F(BacSettingsTest, PageHasTwoBoxesAndAHelpBoxInPlace) {
    Enter();
    baccaratState->SetShouldUseDealerVoice(false);
    OpenDialog();
    ExpectTwoBoxPageInPlace();
    if (HasFatalFailure()) return;
    EXPECT_EQ(dialog->GetGroupBox(10)->GetWidth(), 240);
    EXPECT_EQ(dialog->GetTextItem(50)->GetWidth(), 230);
    EXPECT_FALSE(Box(50)->IsSelected());
    EXPECT_TRUE(Box(51)->IsSelected());
    EXPECT_TRUE(Box(50)->IsEnabled());
}

TEST_F(BacSettingsTest, OpenResultsDialogDecidesTheContinueBox) {
    Enter();
    Room().ShowFinishedViewingResultsDialog(0, 170);
    ASSERT_NE(finishedViewingDialog, nullptr);
    finishedViewingDialog->SelectDontAskAgainCheckbox(true);
    OpenDialog();
    EXPECT_FALSE(Box(51)->IsSelected());
    // Confirming with the box on clears the results dialog's own box.
    Box(51)->Select();
    Confirm();
    EXPECT_FALSE(finishedViewingDialog->IsDontAskAgainChecked());
    EXPECT_TRUE(baccaratState->ShouldShowContinueButton());
}

TEST_F(BacSettingsTest, HelpBoxFollowsTheMouse) {
    Enter();
    OpenDialog();
    ASSERT_NE(dialog->GetTextItem(50), nullptr);
    auto at = [&](int type, zebFeature* over) { return HelpTextAfter(type, over); };
    EXPECT_EQ(at(kEventMouseMove, Box(50)), GSS("SID_CASINO_HELP_DEALERVOICE"));
    EXPECT_EQ(at(kEventMouseDown, nullptr), GSS("SID_CASINO_HELP_DEALERVOICE"));
    EXPECT_EQ(at(kEventMouseMove, Box(51)), GSS("SID_CASINO_HELP_CONTINUEBUTTON"));
    EXPECT_EQ(at(kEventMouseMove, nullptr), "");
    EXPECT_NE(std::string(GSS("SID_CASINO_HELP_CONTINUEBUTTON")), "");
}

TEST_F(BacSettingsTest, ConfirmingWritesBothOptionsAndRestartsAfterAPlayerChange) {
    ASSERT_TRUE(Seat(0)->SaveAsNewPlayerFile());
    Enter();
    Seat(0)->bHasBet = 1;
    OpenDialog();
    Box(50)->Unselect();
    Box(51)->Unselect();
    Confirm();
    EXPECT_FALSE(Block(0).dealerVoice);
    EXPECT_FALSE(Block(0).showContinue);
    EXPECT_FALSE(StoredOptions().dealerVoice);
    EXPECT_FALSE(StoredOptions().showContinue);
    EXPECT_EQ(Seat(0)->bHasBet, 1);  // the players stayed: no restart

    OpenDialog();
    Computer(2, static_cast<CIDEnum>(20), 500);
    Room().HandlePrePlayerChange(2, nullptr, true);
    ASSERT_TRUE(Room().PlayersChanged());
    Box(50)->Select();
    Confirm();
    EXPECT_TRUE(Block(0).dealerVoice);
    EXPECT_FALSE(Room().PlayersChanged());
    EXPECT_EQ(Seat(0)->bHasBet, 0);
}

// In a tournament the options change and reach the host's file, but the
// game is not restarted even after a change of players.
TEST_F(BacSettingsTest, TournamentChangesTheOptionsWithoutARestart) {
    ASSERT_TRUE(Seat(0)->SaveAsNewPlayerFile());
    Enter();
    h.Shell().state.bInTournament = 1;
    Seat(0)->bHasBet = 1;
    OpenDialog();
    EXPECT_TRUE(Box(50)->IsEnabled());
    EXPECT_TRUE(Box(51)->IsEnabled());
    Room().HandlePrePlayerChange(2, nullptr, true);
    Box(50)->Unselect();
    Box(51)->Unselect();
    Confirm();
    EXPECT_FALSE(baccaratState->IsDealerVoiceOptionOn());
    EXPECT_FALSE(baccaratState->ShouldShowContinueButton());
    EXPECT_FALSE(StoredOptions().showContinue);
    EXPECT_EQ(Seat(0)->bHasBet, 1);
    EXPECT_TRUE(Room().PlayersChanged());
    h.Shell().state.bInTournament = 0;
}

}  // namespace
