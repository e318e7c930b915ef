/*
 * Drives a PokerPot through antes, blinds, bets, raises, folds and all-ins, checking what each
 * action returns and what the pot then counts. A test calls Initialize, opens an ante or betting
 * round, and then acts in turn order. Betting actions name no seat: they apply to the seat whose
 * turn it is and return the next seat to act, or an end state such as ENDOFROUND, REFUND or
 * ONEPLAYERLEFT. The order of calls therefore decides who pays. Pots without a table work too;
 * FakeTable is attached where the tournament answer or the round-start callback matters.
 */
#include <gtest/gtest.h>

#include "test_pot_support.h"

using namespace pokertest;
using namespace pottest;

TEST(PokerBetting, CheckingAroundEndsTheRound) {
    FakeTable table;
    PokerPot pot;
    pot.SetTable(&table);
    pot.Initialize(3);
    // Seat 1 opens, so the turns run 1, 2, 0, and the round closes when nobody has bet by the time
    // the turn would return to seat 1.
    pot.StartBettingRound(1, 3);
    EXPECT_EQ(table.roundsStarted, 1);
    EXPECT_TRUE(pot.IsCheckOrBetPossible());
    EXPECT_FALSE(pot.IsCallPossible());
    EXPECT_FALSE(pot.IsRaisePossible());  // nothing to raise over
    EXPECT_EQ(pot.Check(), 2);
    EXPECT_EQ(pot.Check(), 0);
    EXPECT_EQ(pot.GetChecksThisRound(2), 1);
    EXPECT_EQ(pot.Check(), PokerPot::ENDOFROUND);
    EXPECT_FALSE(pot.IsBettingRoundInProgress());
    EXPECT_EQ(pot.GetTotalChecks(0), 1);
}

TEST(PokerBetting, BetCallRaiseAndWhatACallCosts) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.Bet(10), 1);
    EXPECT_EQ(pot.GetChipsNeededToCall(), 10);
    EXPECT_TRUE(pot.IsRaisePossible());
    // Raise takes only the amount above the call: 10 to match plus 20 on top, so seat 2, with
    // nothing in yet, owes 30.
    EXPECT_EQ(pot.Raise(20), 2);  // puts in 30
    EXPECT_EQ(pot.GetChipsNeededToCall(), 30);
    EXPECT_EQ(pot.Call(), 0);
    // Seat 0 already has its opening 10 in, so it owes 30 - 10 = 20.
    EXPECT_EQ(pot.GetChipsNeededToCall(), 20);
    EXPECT_EQ(pot.GetPlayerChipsInPot(1), 30);
    EXPECT_EQ(pot.Call(), PokerPot::ENDOFROUND);  // seat 1 raised and is matched
    EXPECT_EQ(pot.GetTotalChipsInPot(), 90);
    EXPECT_EQ(pot.GetTotalBetsOrRaises(0), 1);
    EXPECT_EQ(pot.GetTotalBetsOrRaises(1), 1);
    EXPECT_EQ(pot.GetTotalCalls(0), 1);
    EXPECT_EQ(pot.GetTotalCalls(2), 1);
}

TEST(PokerBetting, SeatChipsAreReportedOnlyDuringABettingRound) {
    PokerPot pot;
    pot.Initialize(2);
    pot.StartBettingRound(0, 3);
    pot.Bet(25);
    EXPECT_EQ(pot.GetPlayerChipsInPot(0), 25);
    pot.Call();
    // The call closed the round, so the per-seat figure drops to 0 while the pot total still holds
    // both bets of 25.
    EXPECT_EQ(pot.GetPlayerChipsInPot(0), 0);
    EXPECT_EQ(pot.GetTotalChipsInPot(), 50);
}

TEST(PokerBetting, CallingAllInShortAfterAFoldRefundsTheUncalledExcess) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.Bet(100), 1);
    EXPECT_EQ(pot.CallAllIn(60), 2);
    // The fold leaves seat 0 as the one seat able to act, and nobody matched more than 60 of its
    // 100. The excess of 40 is already out of the total, which is 60 + 60 = 120.
    EXPECT_EQ(pot.Fold(), PokerPot::REFUND);
    EXPECT_EQ(pot.GetRefundPlayer(), 0);
    EXPECT_EQ(pot.GetRefundChips(), 40);
    EXPECT_EQ(pot.GetTotalChipsInPot(), 120);
}

TEST(PokerBetting, CallingAnAllInBetLeavesNothingToRefund) {
    PokerPot pot;
    pot.Initialize(2);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.BetAllIn(100), 1);
    // REFUND also reports that betting is over for the hand, so it can arrive with an amount of 0.
    // Callers have to read GetRefundChips rather than assume chips are due.
    EXPECT_EQ(pot.Call(), PokerPot::REFUND);
    EXPECT_EQ(pot.GetRefundChips(), 0);
    EXPECT_EQ(pot.GetTotalChipsInPot(), 200);
}

TEST(PokerBetting, ShortAllInCallHeadsUpEndsTheBettingWithARefund) {
    PokerPot pot;
    pot.Initialize(2);
    pot.StartBettingRound(0, 3);
    pot.Bet(300);
    EXPECT_EQ(pot.CallAllIn(150), PokerPot::REFUND);
    EXPECT_EQ(pot.GetRefundPlayer(), 0);
    EXPECT_EQ(pot.GetRefundChips(), 150);
    EXPECT_EQ(pot.GetTotalChipsInPot(), 300);
}

TEST(PokerBetting, FoldingToOneSeatLeavesItThePotWithoutAShowdown) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    EXPECT_EQ(pot.Fold(), 2);
    EXPECT_EQ(pot.Fold(), PokerPot::ONEPLAYERLEFT);
    EXPECT_EQ(pot.GetNoShowdownWinningPlayer(), 0);
    EXPECT_EQ(pot.TotalPlayersLeft(), 1);
}

TEST(PokerBetting, TheLastActiveSeatMustStillCallOrFoldAfterAFold) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Check();                       // seat 0
    pot.BetAllIn(50);                  // seat 1
    EXPECT_EQ(pot.Fold(), 0);          // seat 2 folds; seat 0 owes 50
    EXPECT_EQ(pot.GetChipsNeededToCall(), 50);
    // Seat 0 was already the last seat able to act after the fold, but betting could not end while
    // it owed 50. Its call matches the all-in exactly, so the refund is 0.
    EXPECT_EQ(pot.Call(), PokerPot::REFUND);
    EXPECT_EQ(pot.GetRefundChips(), 0);
}

TEST(PokerBetting, RaiseCapHoldsAtThreeSeatsButNotHeadsUp) {
    FakeTable table;
    PokerPot pot;
    pot.SetTable(&table);
    pot.Initialize(3);
    // The opening bet does not use up a raise: with a cap of 3, one bet and three raises bring the
    // count to exactly 0.
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    pot.Raise(10);
    pot.Raise(10);
    pot.Raise(10);  // seat 0 takes the last raise
    EXPECT_EQ(pot.GetRaisesLeft(), 0);
    EXPECT_EQ(pot.GetCurrentPlayer(), 1);
    EXPECT_FALSE(pot.IsRaisePossible());
    EXPECT_TRUE(pot.IsCallPossible());

    // Heads-up the cap goes away outside a tournament...
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    pot.Raise(10);
    EXPECT_EQ(pot.Fold(), 0);
    // Seat 1 made the first raise; seat 0 and then seat 1 make the next two, which spends the cap
    // of 3 with two seats left.
    pot.Raise(10);
    pot.Raise(10);
    EXPECT_EQ(pot.GetRaisesLeft(), 0);
    EXPECT_TRUE(pot.IsRaisePossible());
    // ...and holds in one.
    table.tournament = true;
    // The pot asks the table each time, so flipping the flag changes the answer in the middle of a
    // round.
    EXPECT_FALSE(pot.IsRaisePossible());
    table.tournament = false;
    EXPECT_EQ(pot.Raise(10), 1);
    // The count keeps falling past the cap, so a negative value is valid heads-up and must not be
    // read as an error.
    EXPECT_EQ(pot.GetRaisesLeft(), -1);
    EXPECT_TRUE(pot.IsRaisePossible());
}

TEST(PokerBetting, TournamentCapHoldsAtAnyNumberOfSeats) {
    FakeTable table;
    table.tournament = true;
    PokerPot pot;
    pot.SetTable(&table);
    for (short seats : {2, 5}) {
        pot.Initialize(seats);
        // With a cap of 1 the bet leaves the raise available and the first raise spends it,
        // heads-up as well as with five seats.
        pot.StartBettingRound(0, 1);
        pot.Bet(10);
        EXPECT_TRUE(pot.IsRaisePossible());
        pot.Raise(10);
        EXPECT_FALSE(pot.IsRaisePossible()) << seats;
    }
}

TEST(PokerBetting, BigBlindKeepsItsOptionWhenEveryoneCalls) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 4);
    EXPECT_EQ(pot.BlindBet(10, true), 1);
    EXPECT_EQ(pot.GetBetsOrRaisesThisRound(0), 0);  // a forced bet is no choice
    EXPECT_EQ(pot.Call(), 2);
    EXPECT_EQ(pot.Call(), 0);  // back to the blind instead of the end of the round
    EXPECT_TRUE(pot.IsCheckOrBetPossible());
    EXPECT_EQ(pot.Check(), PokerPot::ENDOFROUND);

    pot.Initialize(3);
    pot.StartBettingRound(0, 4);
    // With false as the second argument the blind gets no further turn, so the second call ends
    // the round.
    pot.BlindBet(10, false);
    pot.Call();
    EXPECT_EQ(pot.Call(), PokerPot::ENDOFROUND);
}

TEST(PokerBetting, BlindRaiseUsesARaiseAndHeadsUpRaisingGoesPastTheCap) {
    PokerPot pot;
    pot.Initialize(2);
    pot.StartBettingRound(0, PokerPot::MaxRaisesForRound(true));
    pot.BlindBet(5, false);
    EXPECT_EQ(pot.BlindRaise(5, true), 0);
    // The round started with 4 raises and the blind raise took one, although line by line it adds
    // nothing to the seat's own count of raises.
    EXPECT_EQ(pot.GetRaisesLeft(), 3);
    EXPECT_EQ(pot.GetBetsOrRaisesThisRound(1), 0);
    for (int i = 0; i < 3; ++i) pot.Raise(10);
    EXPECT_EQ(pot.GetRaisesLeft(), 0);
    EXPECT_TRUE(pot.IsRaisePossible());
    pot.Raise(10);
    EXPECT_EQ(pot.GetRaisesLeft(), -1);
    EXPECT_TRUE(pot.IsRaisePossible());
    EXPECT_EQ(PokerPot::MaxRaisesForRound(false), 3);
}

TEST(PokerBetting, AnteRoundAndAShortAnte) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartAnteRound(5, 1);
    EXPECT_EQ(pot.Ante(), 2);
    // Seat 2 can pay only 3 of the 5, which makes the pot 5 + 3 + 5 = 13. Two seats can still act,
    // so the round ends normally instead of with a refund.
    EXPECT_EQ(pot.AnteAllIn(3), 0);
    EXPECT_EQ(pot.Ante(), PokerPot::ENDOFROUND);
    EXPECT_EQ(pot.GetTotalChipsInPot(), 13);
    EXPECT_TRUE(pot.IsAllIn(2));
    EXPECT_EQ(pot.ActivePlayersLeft(), 2);

    // Heads-up, a short ante leaves one seat able to act: its excess comes back.
    pot.Initialize(2);
    pot.StartAnteRound(5, 0);
    EXPECT_EQ(pot.AnteAllIn(3), 1);
    // Seat 1 paid 5 against an all-in of 3, so 2 come back and 3 + 3 = 6 stay.
    EXPECT_EQ(pot.Ante(), PokerPot::REFUND);
    EXPECT_EQ(pot.GetRefundPlayer(), 1);
    EXPECT_EQ(pot.GetRefundChips(), 2);
    EXPECT_EQ(pot.GetTotalChipsInPot(), 6);

    // An all-in of the whole ante.
    pot.Initialize(3);
    pot.StartAnteRound(5, 0);
    // Zero stands for the full ante, so the pot grows by 5.
    pot.AnteAllIn(0);
    EXPECT_EQ(pot.GetTotalChipsInPot(), 5);
}

TEST(PokerBetting, AllInBetweenRoundsRefundsWhenOneSeatCanStillAct) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    pot.Call();
    pot.Call();
    EXPECT_EQ(pot.AllIn(0), PokerPot::ENDOFROUND);
    pot.AddBonusChips(30);
    // Seat 0 was all-in before the bonus came in. This second all-in leaves only seat 2 able to
    // act, which is what turns the answer into REFUND.
    EXPECT_EQ(pot.AllIn(1), PokerPot::REFUND);
    // Seat 2's claim on the bonus matches seat 1's: nothing to give back.
    EXPECT_EQ(pot.GetRefundChips(), 0);
    // The total includes the bonus: three bets of 10 plus 30.
    EXPECT_EQ(pot.GetTotalChipsInPot(), 60);
    EXPECT_EQ(pot.GetTotalBonusChips(), 30);
}

TEST(PokerBetting, BadRequestsAreLoggedAndRefused) {
    AssertLog log;
    PokerPot pot;
    // The answer is an end state and not a seat, so a loop that runs while it gets a seat number
    // stops at once.
    EXPECT_EQ(pot.Check(), PokerPot::ENDOFROUND);  // never initialised
    EXPECT_FALSE(pot.GenerateNextShowdown());
    pot.Initialize(1);
    EXPECT_TRUE(log.Contains("n >= 2"));
    EXPECT_FALSE(pot.IsInitialized());

    pot.Initialize(2);
    pot.StartBettingRound(5, 3);
    EXPECT_TRUE(log.Contains("shInitialPlayer < shTotalPlayers"));
    EXPECT_FALSE(pot.IsBettingRoundInProgress());

    pot.StartBettingRound(0, 3);
    // Emptied here so that the text found below can only come from the refused bet.
    log.Clear();
    EXPECT_EQ(pot.Bet(-50), 0);  // refused: still seat 0's turn
    EXPECT_TRUE(log.Contains("lBetChips > 0"));
    EXPECT_EQ(pot.GetTotalChipsInPot(), 0);
    pot.Bet(20);
    // A refused action returns the seat whose turn it still is and moves no chips, so seat 1 stays
    // to act and the total stays at 20.
    EXPECT_EQ(pot.Raise(-5), 1);
    EXPECT_EQ(pot.CallAllIn(-5), 1);
    EXPECT_EQ(pot.GetTotalChipsInPot(), 20);

    log.Clear();
    // Seat queries outside the range answer 0 or false, and the log names whichever bound was
    // broken.
    EXPECT_EQ(pot.GetTotalCalls(9), 0);
    EXPECT_EQ(pot.GetCallsThisRound(-1), 0);
    EXPECT_FALSE(pot.IsFolded(40));
    EXPECT_TRUE(log.Contains("shPlayer < shTotalPlayers"));
    EXPECT_TRUE(log.Contains("shPlayer >= 0"));
    EXPECT_EQ(pot.AllIn(7), PokerPot::ENDOFROUND);
    pot.AddBonusChips(-3);
    EXPECT_TRUE(log.Contains("lBonusChips > 0"));
    EXPECT_EQ(pot.GetTotalChipsInPot(), 20);
}

TEST(PokerBetting, TotalsAreKeptBeyondThirtyTwoBits) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    // Each bet fits in 32 bits, but three of them make 6,000,000,000, which is more than even an
    // unsigned 32-bit total can hold.
    pot.Bet(2'000'000'000);
    pot.Call();
    pot.Call();
    EXPECT_EQ(pot.GetTotalChipsInPot(), 6'000'000'000LL);
    const Showdown sd = SettleAll(pot, {Pair(5), Pair(9), Pair(7)}, true);
    EXPECT_EQ(sd.total, (std::vector<int64_t>{0, 6'000'000'000LL, 0}));
    EXPECT_EQ(pot.GetTotalChipsInPot(), 0);
}

TEST(PokerBetting, ResetTotalsClearsTheHandCounts) {
    PokerPot pot;
    pot.Initialize(2);
    pot.StartBettingRound(0, 3);
    pot.Bet(5);
    pot.Call();
    pot.ResetCheckBetRaiseTotals();
    EXPECT_EQ(pot.GetTotalBetsOrRaises(0), 0);
    EXPECT_EQ(pot.GetTotalCalls(1), 0);
}
