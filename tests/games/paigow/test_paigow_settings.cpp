// Pai Gow's page of the settings dialog at both tables: the five boxes and
// their help, what a tournament, a $100 table or the Fortune table fixes,
// what confirming writes into the host's block of that table, the done
// prompt's box kept in step, and a change of players restarting the round.

#include <gtest/gtest.h>

#include "PaiGowRoomSupport.h"
#include "casino_settings_page.h"
#include "engine/text/zebStrings.h"
#include "games/paigow/PaiGowDoneDialog.h"
#include "games/paigow/PaiGowSettings.h"
#include "games/studtable/rules/StudOptions.h"

namespace {

class PaiGowSettingsTest : public ::testing::TestWithParam<int>,
                           protected PaiGowSeatedCasino,
                           protected RoomSettingsPageDriver {
protected:
    PaiGowSettingsTest() : PaiGowSeatedCasino(GetParam()) {}
    ~PaiGowSettingsTest() override { CloseDialog(); }
    ::Room& SettingsPageRoom() override { return *Room(); }

    StudBlock HostBlock() { return State().GetSettings(-1); }
    void Enter() {
        h.EnterRoom(spec_.game);
        ASSERT_NE(Room(), nullptr);
    }
    // Runs to the human's turn and stakes $10 on the main circle; the
    // Fortune table's button then ends the turn.
    void BetTen() {
        ASSERT_TRUE(ToTheHumansBet());
        Money ten{10, 0};
        State().GetBet(0, kPaiGowMainBet).AddToBet(ten, 0, true);
        if (Fortune()) finishedBettingDialog->DoClick(0);
        ASSERT_TRUE(h.RunUntil([&] { return Host()->bHasBet != 0; }, 200));
    }
};

TEST_P(PaiGowSettingsTest, FiveBoxesWithTheirHelp) {
    Enter();
    if (HasFatalFailure()) return;
    // A new player's block: every option on but human bankers.
    EXPECT_EQ(Host()->GetGameSpecificSettingsSize(spec_.game), 36);
    OpenDialog();
    const char* texts[kPaiGowSettingsBoxes] = {"SID_PAIGOWPOKER_OPTION_1", "SID_PAIGOWPOKER_OPTION_2",
                                               "SID_PAIGOWPOKER_OPTION_3", "SID_PAIGOWPOKER_OPTION_4",
                                               "SID_PAIGOWPOKER_OPTION_5"};
    const char* help[kPaiGowSettingsBoxes] = {"SID_PAIGOWPOKER_ROLLOVER1", "SID_PAIGOWPOKER_ROLLOVER2",
                                              "SID_PAIGOWPOKER_ROLLOVER3", "SID_PAIGOWPOKER_ROLLOVER4",
                                              "SID_PAIGOWPOKER_ROLLOVER5"};
    const bool selected[kPaiGowSettingsBoxes] = {true, true, true, false, true};
    for (int i = 0; i < kPaiGowSettingsBoxes; ++i) {
        SCOPED_TRACE(i);
        zebCheckBox* box = Box(kPaiGowLowStraightBox + i);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetX(), 20);
        EXPECT_EQ(box->GetY(), 85 + 20 * i);
        EXPECT_STREQ(box->GetText(), GSS(texts[i]));
        EXPECT_NE(std::string(GSS(texts[i])), texts[i]) << "the text table has it";
        EXPECT_EQ(box->IsSelected(), selected[i]);
        EXPECT_TRUE(box->IsEnabled());
        EXPECT_EQ(box->IsHidden(), Fortune() && i == 3);
        if (!box->IsHidden()) {
            EXPECT_EQ(HelpTextAfter(kEventMouseMove, box), GSS(help[i]));
        }
    }
    ASSERT_NE(dialog->GetGroupBox(10), nullptr);
    EXPECT_EQ(dialog->GetGroupBox(10)->GetX(), 262);
    EXPECT_EQ(dialog->GetGroupBox(10)->GetY(), 280);
    EXPECT_EQ(HelpTextAfter(kEventMouseMove, nullptr), "");
}

// What each kind of table shows, locks and keeps. Every box is flipped
// and confirmed: a fixed rule keeps the host's own choice for other tables.
TEST_P(PaiGowSettingsTest, WhatATournamentAndTheTableFix) {
    struct Case {
        bool inTournament, entering;
        int minimum;
    };
    const Case cases[] = {{false, false, 5}, {false, false, 25}, {false, false, 100}, {true, false, 5},
                          {false, true, 10}, {true, false, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tournament " << c.inTournament << " entering " << c.entering
                                        << " minimum " << c.minimum);
        Enter();
        if (HasFatalFailure()) return;
        h.Shell().state.bInTournament = c.inTournament;
        h.Shell().state.bEnteringTournament = c.entering;
        h.Shell().state.tableMinimum = c.minimum;
        const bool tournament = c.inTournament || c.entering;
        // A tournament plays its own limits.
        if (!tournament) {
            ASSERT_EQ(Room()->GetMinDollarBet(), c.minimum);
        }
        const bool bankersFixed = tournament || c.minimum == 100;
        // The host's own choices: the low straight off, human bankers on.
        State().SetShouldConsiderLowStraightAsSecondHighest(false);
        State().SetShouldAllowHumanBankers(true);
        State().SetShouldUseDealerVoice(true);

        OpenDialog();
        EXPECT_EQ(Box(kPaiGowLowStraightBox)->IsSelected(), tournament) << "the rule in force";
        EXPECT_EQ(Box(kPaiGowLowStraightBox)->IsEnabled(), !tournament);
        EXPECT_EQ(Box(kPaiGowHumanBankersBox)->IsSelected(), !bankersFixed && !Fortune());
        EXPECT_EQ(Box(kPaiGowHumanBankersBox)->IsEnabled(), !bankersFixed);
        EXPECT_EQ(Box(kPaiGowHumanBankersBox)->IsHidden(), Fortune());
        for (int id : {kPaiGowDoneDialogBox, kPaiGowContinueBox, kPaiGowDealerVoiceBox})
            EXPECT_TRUE(Box(id)->IsEnabled()) << id;

        // Flip every box, as clicks on them would (a locked one included).
        for (int id = kPaiGowLowStraightBox; id < kPaiGowLowStraightBox + kPaiGowSettingsBoxes; ++id) {
            if (Box(id)->IsSelected())
                Box(id)->Unselect();
            else
                Box(id)->Select();
        }
        Confirm();
        const StudBlock b = HostBlock();
        EXPECT_EQ(b.options[kPaiGowDoneDialogOption], 0);
        EXPECT_EQ(b.options[kStudContinueOption], 0);
        EXPECT_EQ(b.options[kStudDealerVoiceOption], 0);
        EXPECT_EQ(b.options[kPaiGowLowStraightOption], tournament ? 0 : 1);
        // Only where the box counts does it change the host's choice.
        const bool bankersCount = !bankersFixed && !Fortune();
        EXPECT_EQ(b.options[kPaiGowHumanBankersOption], bankersCount ? 0 : 1);
        EXPECT_FALSE(State().ShouldAllowHumanBankers());
        EXPECT_EQ(State().ShouldConsiderLowStraightAsSecondHighest(), true);

        CloseDialog();
        h.Shell().state.bInTournament = 0;
        h.Shell().state.bEnteringTournament = 0;
        h.Shell().state.tableMinimum = 5;
        // Back to the defaults for the next case.
        State().SetShouldShowDoneWithLowHandButton(true);
        State().SetShouldShowContinueButton(true);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
}

// The two tables are two game numbers: a choice made at one leaves the
// other's block alone.
TEST_P(PaiGowSettingsTest, EachTableKeepsItsOwnOptions) {
    Enter();
    if (HasFatalFailure()) return;
    OpenDialog();
    Box(kPaiGowDoneDialogBox)->Unselect();
    Box(kPaiGowDealerVoiceBox)->Unselect();
    Confirm();
    CloseDialog();
    const int other = Fortune() ? kPaiGowGame : kFortunePaiGowGame;
    const char* block = Host()->GetGameSpecificSettings(other);
    ASSERT_NE(block, nullptr);
    const StudBlock o = ReadStudBlock(PaiGowSetup(Fortune() ? kPaiGowPlainVariation : kPaiGowFortuneVariation),
                                      reinterpret_cast<const uint8_t*>(block),
                                      static_cast<size_t>(Host()->GetGameSpecificSettingsSize(other)));
    EXPECT_EQ(o.options[kPaiGowDoneDialogOption], 1);
    EXPECT_EQ(o.options[kStudDealerVoiceOption], 1);
    EXPECT_EQ(HostBlock().options[kPaiGowDoneDialogOption], 0);
    EXPECT_EQ(HostBlock().options[kStudDealerVoiceOption], 0);
}

// The done prompt's own box and the page's box say the same thing.
TEST_P(PaiGowSettingsTest, TheDonePromptsBoxFollowsThePage) {
    Enter();
    if (HasFatalFailure()) return;
    BetTen();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h.RunUntil([&] {
        return State().GetNextPlayerToSplitTheirHand() == 0 && State().IsHandFaceUp(0) &&
               State().GetNumCardsPlayerHasInHand(0) == 7;
    }));
    Room()->ClickCard(0);
    Room()->ClickCard(1);
    PaiGowDoneDialog* done = Room()->GetDoneDialog();
    ASSERT_NE(done, nullptr);
    done->SelectDontAskAgainCheckbox(true);
    OpenDialog();
    EXPECT_FALSE(Box(kPaiGowDoneDialogBox)->IsSelected()) << "the open prompt's box has the last word";
    Box(kPaiGowDoneDialogBox)->Select();
    Confirm();
    EXPECT_FALSE(done->IsDontAskAgainChecked());
    EXPECT_TRUE(State().ShouldShowDoneWithLowHandButton());
    OpenDialog();
    Box(kPaiGowDoneDialogBox)->Unselect();
    Confirm();
    EXPECT_TRUE(done->IsDontAskAgainChecked());
    EXPECT_FALSE(State().ShouldShowDoneWithLowHandButton());
}

// Players changed while the page was open: the stakes go back once and
// the round starts over; without a change the round goes on.
TEST_P(PaiGowSettingsTest, AChangeOfPlayersRestartsTheRound) {
    Enter();
    if (HasFatalFailure()) return;
    BetTen();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Host()->GetBank().Cents(), 99000);
    OpenDialog();
    Confirm();
    EXPECT_EQ(Host()->GetBank().Cents(), 99000) << "nothing changed: the bet stands";
    EXPECT_NE(Host()->bHasBet, 0);

    OpenDialog();
    SeatCasinoComputer(h, 2, static_cast<CIDEnum>(20), 500);
    Room()->HandlePrePlayerChange(2, nullptr, true);
    ASSERT_TRUE(Room()->PlayersChanged());
    Confirm();
    EXPECT_FALSE(Room()->PlayersChanged());
    EXPECT_EQ(Host()->GetBank().Cents(), 100000) << "the stake back, once";
    EXPECT_EQ(Host()->bHasBet, 0);
    EXPECT_EQ(State().GetNumCardsPlayerHasInHand(0), 0);
    BetTen();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Host()->GetBank().Cents(), 99000);
}

// In a tournament only the table is redrawn: the round and the flag stay.
TEST_P(PaiGowSettingsTest, InATournamentTheRoundGoesOn) {
    Enter();
    if (HasFatalFailure()) return;
    BetTen();
    if (HasFatalFailure()) return;
    h.Shell().state.bInTournament = 1;
    OpenDialog();
    Room()->HandlePrePlayerChange(2, nullptr, true);
    Box(kPaiGowContinueBox)->Unselect();
    Confirm();
    EXPECT_FALSE(State().ShouldShowContinueButton());
    EXPECT_TRUE(Room()->PlayersChanged());
    EXPECT_NE(Host()->bHasBet, 0);
    h.Shell().state.bInTournament = 0;
}

INSTANTIATE_TEST_SUITE_P(BothTables, PaiGowSettingsTest,
                         ::testing::Values(kPaiGowPlainVariation, kPaiGowFortuneVariation),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == kPaiGowFortuneVariation ? "Fortune" : "Plain";
                         });

}  // namespace
