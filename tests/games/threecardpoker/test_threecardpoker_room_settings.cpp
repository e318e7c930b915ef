// The Three Card Poker page of the settings dialog: its boxes and help box,
// what confirming writes, and a change of players that restarts the round
// with the stakes given back.

#include "ThreeCardPokerRoomSupport.h"
#include "casino_settings_page.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDialog.h"
#include "engine/controls/zebGroupBox.h"
#include "engine/controls/zebTab.h"
#include "engine/text/zebStrings.h"
#include "games/studtable/rules/StudOptions.h"

namespace {

class TcpSettingsTest : public TcpRoomFixture, protected RoomSettingsPageDriver {
protected:
    ~TcpSettingsTest() override { CloseDialog(); }
    ::Room& SettingsPageRoom() override { return Room(); }
    StudBlock HostBlock() {
        return ReadStudBlock(spec_, reinterpret_cast<const uint8_t*>(Seat(0)->GetGameSpecificSettings(spec_.game)),
                             static_cast<size_t>(Seat(0)->GetGameSpecificSettingsSize(spec_.game)));
    }
};

TEST_F(TcpSettingsTest, PageHasTwoBoxesAndAHelpBoxThatFollowsTheMouse) {
    Enter();
    State().SetShouldUseDealerVoice(false);
    OpenDialog();
    ExpectTwoBoxPageInPlace();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Box(50)->IsSelected());
    EXPECT_TRUE(Box(51)->IsSelected());

    auto at = [&](zebFeature* over) { return HelpTextAfter(kEventMouseMove, over); };
    EXPECT_EQ(at(Box(50)), GSS("SID_CASINO_HELP_DEALERVOICE"));
    EXPECT_EQ(at(Box(51)), GSS("SID_CASINO_HELP_CONTINUEBUTTON"));
    EXPECT_EQ(at(nullptr), "");
}

TEST_F(TcpSettingsTest, ConfirmingStoresTheOptionsAndAPlayerChangeRestartsTheRound) {
    FillTable(5000);
    Enter();
    // Betting closed: the host's stakes are out of his bank.
    ASSERT_TRUE(PlayUntil(TcpPlan(40, 10), [this] { return HumanToDecide() == 0; }));
    EXPECT_EQ(Seat(0)->GetBankDollars(), 950);

    OpenDialog();
    Box(50)->Unselect();
    Box(51)->Unselect();
    Confirm();
    EXPECT_EQ(HostBlock().options[kStudDealerVoiceOption], 0);
    EXPECT_EQ(HostBlock().options[kStudContinueOption], 0);
    // The players stayed: the round goes on.
    EXPECT_NE(ActionDialog(), nullptr);
    EXPECT_EQ(Seat(0)->GetBankDollars(), 950);

    OpenDialog();
    Computer(2, static_cast<CIDEnum>(20), 500);
    Room().HandlePrePlayerChange(2, nullptr, true);
    ASSERT_TRUE(Room().PlayersChanged());
    Box(50)->Select();
    Confirm();
    ForgetRound();
    EXPECT_EQ(HostBlock().options[kStudDealerVoiceOption], 1);
    EXPECT_FALSE(Room().PlayersChanged());
    // The round starts over with the host's stakes back, and no decision
    // left waiting.
    EXPECT_EQ(Seat(0)->GetBankDollars(), 1000);
    EXPECT_EQ(ActionDialog(), nullptr);
    EXPECT_EQ(State().GetNumCardsOnTable(), 0);
    ASSERT_TRUE(PlayRounds(1, TcpPlan(10)));
    EXPECT_EQ(moneyFaults, 0);
}

TEST_F(TcpSettingsTest, InATournamentOnlyTheOptionsChange) {
    FillTable(5000);
    Seat(0)->GetCasinoSettings().SetBank(Money{30000, 0});
    EnterTournament();
    if (HasFatalFailure()) return;
    Seat(0)->bHasBet = 1;
    OpenDialog();
    Room().HandlePrePlayerChange(2, nullptr, true);
    Box(51)->Unselect();
    Confirm();
    EXPECT_FALSE(State().ShouldShowContinueButton());
    EXPECT_EQ(Seat(0)->bHasBet, 1);
    EXPECT_TRUE(Room().PlayersChanged());
}

}  // namespace
