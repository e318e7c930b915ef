// A whole blackjack tournament through the real room, headless: the set-up
// dialog's buy-ins, the opponents question, the status panel hand by hand,
// a tie that plays on, the winner's dialog and the money on the way out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/dialogs/TournamentDialogs.h"
#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/blackjack/display/BlackjackDisplay.h"
#include "games/blackjack/room/BlackjackGlobals.h"
#include "games/blackjack/display/BlackjackPanels.h"
#include "games/blackjack/room/BlackjackRoomInterface.h"
#include "games/blackjack/rules/BlackjackState.h"
#include "shell/rooms/MessageBox.h"
#include "shell/settings/SettingsDialog.h"

namespace {

constexpr int kBjTourneyGame = 2;
constexpr int kBjTourneyLength = 25;
constexpr int kBjTourneyStandItem = 3201003;
constexpr int kBjTourneyActionMenu = 3201001;
constexpr int kBjTourneyInsuranceNo = 1;

class BjTournamentRun : public ::testing::Test {
protected:
    BjTournamentRun() {
        h.Shell().Registry().Replace(kBjTourneyGame, std::make_unique<BlackjackRoomInterface>());
        // Seated again so that his blocks have blackjack's size.
        Host()->Init(0, PLAYER_HUMAN_SHADOW);
        Host()->SetName("Host");
        Host()->GetCommonSettings().speed = 0;
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
    }
    ~BjTournamentRun() override {
        // Any loop still to come ends unanswered, as the harness's would.
        SetMessageBoxStep([] { return false; });
    }

    CasinoPlayer* Host() { return static_cast<CasinoPlayer*>(h.Shell().Shell::GetPlayer(0)); }
    CasinoStateWords& Words() { return h.Shell().state; }
    void SetHostBank(Money bank) { Host()->GetCasinoSettings().SetBank(bank); }

    bool BuyInEnabled(int index) {
        zebRadioButtonGroup* group = tournamentDialog->GetRadioGroup(TournamentDialog::kBuyInGroup);
        zebRadioButton* button = group ? group->GetButtonByID(TournamentDialog::kFirstBuyInButton + index) : nullptr;
        return button && button->IsEnabled();
    }
    std::string StatusText() {
        zebText* t = tournamentStatusDialog ? tournamentStatusDialog->GetTextItem(TournamentStatusDialog::kStatusText)
                                            : nullptr;
        return t && t->GetText() ? t->GetText() : "";
    }

    // Sets up a $1,000 tournament from the main screen and enters its room.
    void EnterTournament(char opponentsAnswer) {
        ASSERT_NE(epoProductRoom, nullptr);
        epoProductRoom->ShowTournamentDialog(kBjTourneyGame, -1);
        ASSERT_NE(tournamentDialog, nullptr);
        h.AnswerWithKey(opponentsAnswer);
        tournamentDialog->DoClick(TournamentDialog::kOKButton);
        EXPECT_EQ(tournamentDialog, nullptr);
        h.RunTicks(1);
        ASSERT_NE(blackjackRoom, nullptr);
        ASSERT_TRUE(epoProductRoom->InATournament());
    }

    // The human's part of a hand: the table minimum, stand, no insurance,
    // go on after the results.
    // False while the human is to bet: he has not yet.
    bool PlayHostsPart(bool bet = true) {
        if (!blackjackState || !blackjackDisplay || !blackjackRoom) return true;
        BlackjackState& state = *blackjackState;
        const bool toBet = state.GetNextPlayerToBet() == 0 && state.GetCurPlayerIndex() == 0;
        if (toBet && !bet) return false;
        if (toBet && Host()->CanPlaceMinBet()) {
            Host()->SetBetToBePlaced(Money{epoProductRoom->GetMinDollarBet(), 0});
            state.GetBet(0).LeftClickedBet();
        }
        if (blackjackDisplay->GetActionDialog() && state.GetCurPlayerIndex() == 0)
            blackjackRoom->HandleMenuItemSelection(kBjTourneyStandItem, kBjTourneyActionMenu);
        if (BlackjackInsuranceDialog* insurance = blackjackDisplay->GetInsuranceDialog())
            insurance->DoClick(kBjTourneyInsuranceNo);
        if (finishedViewingDialog) blackjackRoom->FinishedViewing(false);
        return true;
    }

    CasinoShellHarness h;
};

TEST_F(BjTournamentRun, SetUpNeedsAThousandAndOffersWhatTheBankAllows) {
    struct Case {
        Money bank;
        bool opens;
        bool enabled[5];
    };
    const Case cases[] = {
        {Money{999, 99}, false, {}},
        {Money{1000, 0}, true, {true, false, false, false, false}},
        {Money{30000, 0}, true, {true, true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank.dollars);
        SetHostBank(c.bank);
        const size_t boxes = h.Boxes().size();
        h.AnswerWithKey('\r');
        epoProductRoom->ShowTournamentDialog(kBjTourneyGame, -1);
        if (!c.opens) {
            EXPECT_EQ(tournamentDialog, nullptr);
            ASSERT_EQ(h.Boxes().size(), boxes + 1);
            EXPECT_EQ(h.Boxes().back().caption, GSS("SID_CASINO_TOURNAMENTPLAY"));
            EXPECT_EQ(h.Boxes().back().text, GSS("SID_CASINO_TOURNAMENT_NEEDMONEYTOPLAY"));
            continue;
        }
        h.Key('x');  // the unused answer goes
        ASSERT_NE(tournamentDialog, nullptr);
        EXPECT_EQ(h.Boxes().size(), boxes);
        for (int i = 0; i < TournamentDialog::kNumBuyIns; ++i) EXPECT_EQ(BuyInEnabled(i), c.enabled[i]) << i;
        zebRadioButtonGroup* group = tournamentDialog->GetRadioGroup(TournamentDialog::kBuyInGroup);
        EXPECT_EQ(group->GetSelectedButtonID(), TournamentDialog::kFirstBuyInButton);
        // Blackjack's deck choice is on the dialog too.
        EXPECT_NE(tournamentDialog->GetRadioGroup(1), nullptr);
        tournamentDialog->DoClick(TournamentDialog::kCancelButton);
        EXPECT_EQ(tournamentDialog, nullptr);
        EXPECT_EQ(Words().bEnteringTournament, 0);
        h.RunTicks(1);
    }
}

// A whole tournament runs under the slow label.
class BjTournamentRunSlow : public BjTournamentRun {};

TEST_F(BjTournamentRunSlow, TwentyFiveHandsATieThatPlaysOnAndTheWinner) {
    SetHostBank(Money{30000, 0});
    EnterTournament('y');
    EXPECT_EQ(Words().tournamentLength, kBjTourneyLength);
    EXPECT_EQ(Words().tournamentBuyIn, 1000);
    // Yes to the opponents question: the players tab.
    ASSERT_NE(settingsDialog, nullptr);
    EXPECT_TRUE(settingsDialog->GetPlayersTab()->IsSelected());
    settingsDialog->DoClick(SettingsDialog::kOkButton);
    h.RunTicks(1);
    EXPECT_EQ(Host()->GetBank(), (Money{1000, 0}));
    EXPECT_EQ(Host()->tournamentSetAside, (Money{29000, 0}));
    int computers = 0;
    for (int seat = 1; seat < 4; ++seat) {
        CasinoPlayer* p = static_cast<CasinoPlayer*>(h.Shell().Shell::GetPlayer(seat));
        if (p && p->GetCommonSettings().type == PLAYER_AI) {
            ++computers;
            EXPECT_EQ(p->GetBank(), (Money{1000, 0})) << seat;
        }
    }
    EXPECT_EQ(computers, 3);

    // The winner's dialog is held: mouse-down and Return leave it up, a
    // mouse-up ends it. The prize is in the bank before it shows.
    struct Held {
        std::vector<bool> upAfter;
        bool bankBusy = true;
        std::string name, won;
        int steps = 0;
    } held;
    SetMessageBoxStep([this, &held] {
        auto* winner = dynamic_cast<TournamentWinnerDialog*>(h.Shell().GetModalPlane());
        if (!winner) return false;
        if (held.steps == 0) {
            held.bankBusy = BankOperation::InProgress();
            if (zebText* t = winner->GetTextItem(TournamentWinnerDialog::kNameText)) held.name = t->GetText();
            if (zebText* t = winner->GetTextItem(TournamentWinnerDialog::kPrizeText)) held.won = t->GetText();
        }
        switch (held.steps++) {
            case 0: ZEBHandleMouse(nullptr, 320, 240, 0, true); break;
            case 1: h.Key('\r'); break;
            case 2: h.Key('\r'); break;  // not yet
            default: ZEBHandleMouse(nullptr, 320, 240, 0, false); break;
        }
        held.upAfter.push_back(!winner->IsDone());
        return true;
    });

    std::vector<std::string> statuses;
    bool tieForced = false;
    int tiedHands = 0;
    for (int tick = 0; tick < 200000 && !tournamentWinnerDialog && h.Shell().GetNextRoom() == -1; ++tick) {
        PlayHostsPart();
        // Before the last hand is counted the lead is made a tie.
        if (!tieForced && Words().tournamentHand == kBjTourneyLength && blackjackState &&
            blackjackState->GetNumCardsPlayerHasInHand(kBlackjackDealer, 0) >= 2 &&
            blackjackState->IsDealerDoneWithOwnHand() && blackjackState->GetNextPlayerToResolveBetsFor() == -1) {
            tieForced = true;
            for (int seat = 0; seat < 4; ++seat)
                if (CasinoPlayer* p = static_cast<CasinoPlayer*>(h.Shell().Shell::GetPlayer(seat)))
                    if (!p->IsEmpty()) p->GetCasinoSettings().SetBank(Money{1500, 0});
        }
        if (Words().tournamentHand > kBjTourneyLength) tiedHands = Words().tournamentHand - kBjTourneyLength;
        const std::string now = StatusText();
        if (!now.empty() && (statuses.empty() || statuses.back() != now)) statuses.push_back(now);
        h.RunTicks(1);
    }
    ASSERT_TRUE(tieForced);
    ASSERT_GE(tiedHands, 1);
    std::vector<std::string> expected;
    for (int hand = 1; hand <= kBjTourneyLength + tiedHands; ++hand)
        expected.push_back(std::to_string(hand) + "/" + std::to_string(kBjTourneyLength));
    EXPECT_EQ(statuses, expected);

    EXPECT_EQ(held.upAfter, (std::vector<bool>{true, true, true, false}));
    EXPECT_FALSE(held.bankBusy);
    EXPECT_FALSE(held.name.empty());
    EXPECT_EQ(held.won, "won $1,000!");
    EXPECT_EQ(tournamentWinnerDialog, nullptr);
    EXPECT_EQ(tournamentStatusDialog, nullptr);
    EXPECT_EQ(h.Shell().GetNextRoom(), CasinoShell::kMainNavigationRoom);
    const Money tournamentBank = Host()->GetBank();
    if (held.name == "Host") { EXPECT_GE(tournamentBank.dollars, 1000); }
    h.RunTicks(1);
    EXPECT_EQ(blackjackRoom, nullptr);
    EXPECT_FALSE(Words().bInTournament);
    EXPECT_EQ(Host()->GetBank(), (tournamentBank + Money{29000, 0}));
}

}  // namespace

namespace {

TEST_F(BjTournamentRun, LeavingMidWayReturnsTheMoneySetAsideAndPaysNoPrize) {
    SetHostBank(Money{30000, 0});
    EnterTournament('n');
    EXPECT_EQ(settingsDialog, nullptr);
    // Three hands played, the fourth's betting begun.
    for (int tick = 0; tick < 100000; ++tick) {
        if (!PlayHostsPart(Words().tournamentHand < 4)) break;
        h.RunTicks(1);
    }
    ASSERT_EQ(Words().tournamentHand, 4);
    ASSERT_TRUE(blackjackRoom->PreGame());
    EXPECT_EQ(StatusText(), "4/25");
    const Money tournamentBank = Host()->GetBank();
    EXPECT_NE(tournamentBank, (Money{1000, 0}));  // the host played
    h.Shell().SetNextRoom(CasinoShell::kMainNavigationRoom);
    h.RunTicks(1);
    EXPECT_EQ(blackjackRoom, nullptr);
    EXPECT_EQ(tournamentWinnerDialog, nullptr);
    EXPECT_EQ(tournamentStatusDialog, nullptr);
    EXPECT_FALSE(Words().bInTournament);
    EXPECT_EQ(Host()->GetBank(), (tournamentBank + Money{29000, 0}));
    EXPECT_EQ(Host()->tournamentSetAside, (Money{0, 0}));
}

}  // namespace
