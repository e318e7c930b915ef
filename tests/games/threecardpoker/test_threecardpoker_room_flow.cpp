// Three Card Poker rounds through the real room: one human and three
// computer players from the opening to the continue button with every bank
// and net as the rules say, the automatic restart, a whole tournament, and
// the human's keys and menu items.

#include "ThreeCardPokerRoomSupport.h"

namespace {

class TcpRoomFlowTest : public TcpRoomFixture {};

TEST_F(TcpRoomFlowTest, RoundsFromOpeningToContinuePayAsTheRulesSay) {
    FillTable(5000);
    Enter();
    EXPECT_EQ(threeCardPokerRoom, &Room());
    ASSERT_TRUE(PlayRounds(6, TcpPlan(10, 5)));
    EXPECT_EQ(moneyFaults, 0);
    // Every seat took part in every round.
    EXPECT_EQ(seatsSettled, 24);
    Leave();
    EXPECT_EQ(threeCardPokerRoom, nullptr);
    EXPECT_EQ(threeCardPokerState, nullptr);
}

TEST_F(TcpRoomFlowTest, WithTheContinueOptionOffTheNextRoundStartsFiftyTicksLater) {
    FillTable(5000);
    Enter();
    State().SetShouldShowContinueButton(false);
    ASSERT_TRUE(PlayRounds(1, TcpPlan(10)));
    // The table cleared without a dialog; the round after it runs too.
    EXPECT_EQ(finishedViewingDialog, nullptr);
    ASSERT_TRUE(PlayRounds(1, TcpPlan(10)));
    EXPECT_EQ(moneyFaults, 0);
}

// The restart's pause: from the round's end (the dealer's hand face up,
// every seat resolved, nothing left to say) to the reset.
TEST_F(TcpRoomFlowTest, RestartWaitsFiftyTicksAfterTheLastComment) {
    FillTable(5000);
    Enter();
    State().SetShouldShowContinueButton(false);
    const StudHumanPlan plan = TcpPlan(10);
    ASSERT_TRUE(RunUntil([&] {
        PlayHumansPart(plan);
        return State().GetNumCardsOnTable() > 0 && State().IsHandFaceUp(kStudDealerSeat) &&
               State().GetNextPlayerToResolveBetsFor() == -1 && State().lineEvent == -1 &&
               Room().GetRoomScript()->GetScript() == nullptr && State().GetCurPlayerIndex() == -1;
    }));
    int ticks = 0;
    while (State().GetNumCardsOnTable() > 0 && ticks < 200) {
        h.RunTicks(1);
        ++ticks;
    }
    EXPECT_GE(ticks, 45);
    EXPECT_LE(ticks, 55);
    EXPECT_EQ(finishedViewingDialog, nullptr);
}

// A whole tournament runs under the slow label.
class TcpRoomFlowSlow : public TcpRoomFlowTest {};

TEST_F(TcpRoomFlowSlow, TwentyFiveHandTournamentEndsWithTheWinnerAndNoContinueDialog) {
    Seat(0)->GetCasinoSettings().SetBank(Money{30000, 0});
    EnterTournament();
    if (HasFatalFailure()) return;
    EXPECT_EQ(h.Shell().state.tournamentLength, 25);
    std::string winner;
    int handAtWinner = 0;
    SetMessageBoxStep([this, &winner, &handAtWinner] {
        auto* dialog = dynamic_cast<TournamentWinnerDialog*>(h.Shell().GetModalPlane());
        if (!dialog) return false;
        handAtWinner = h.Shell().state.tournamentHand;
        if (zebText* t = dialog->GetTextItem(TournamentWinnerDialog::kNameText)) winner = t->GetText();
        ZEBHandleMouse(nullptr, 320, 240, 0, false);
        return true;
    });
    const StudHumanPlan plan = TcpPlan(10);
    int lastHand = 0;
    int continueDialogs = 0;
    int handAtLastContinue = 0;
    for (int tick = 0; tick < 2000000 && winner.empty() && h.Shell().GetNextRoom() == -1; ++tick) {
        if (finishedViewingDialog) {
            ++continueDialogs;
            handAtLastContinue = h.Shell().state.tournamentHand;
        }
        if (RoomPtr()) PlayHumansPart(plan);
        lastHand = std::max(lastHand, static_cast<int>(h.Shell().state.tournamentHand));
        h.RunTicks(1);
    }
    EXPECT_FALSE(winner.empty());
    EXPECT_GE(lastHand, 25);
    // Each hand but the last waits for the continue button (a tie for the
    // lead plays on); the last hand goes to the winner at once.
    EXPECT_GE(continueDialogs, 24);
    EXPECT_EQ(handAtLastContinue + 1, handAtWinner);
    EXPECT_EQ(finishedViewingDialog, nullptr);
    for (int tick = 0; tick < 1000 && h.Shell().GetNextRoom() == -1; ++tick) h.RunTicks(1);
    EXPECT_EQ(h.Shell().GetNextRoom(), CasinoShell::kMainNavigationRoom);
    h.RunTicks(1);
    EXPECT_EQ(threeCardPokerRoom, nullptr);
    EXPECT_FALSE(h.Shell().state.bInTournament);
}

}  // namespace
