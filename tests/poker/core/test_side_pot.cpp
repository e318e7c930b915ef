/*
 * Checks how bets of unequal size are cut into side pots, refunds and bonus pots. Each test plays
 * betting rounds seat by seat, checks the ENDOFROUND or REFUND result of closing actions, then
 * settles the hands listed by seat. Settlement runs from the highest level down, and a seat
 * competes only for levels its own chips reach. Folded chips stay in the pots they reach, but the
 * folded hand cannot win them.
 */
#include <gtest/gtest.h>

#include "test_pot_support.h"

using namespace pokertest;
using namespace pottest;

TEST(PokerSidePot, AllInFor150Against300) {
    PokerPot pot;
    pot.Initialize(2);
    pot.StartBettingRound(0, 3);
    pot.BetAllIn(300);
    // Seat 0's 300 is matched only up to 150. The unmatched 150 goes back before the showdown,
    // leaving a single pot of 300.
    EXPECT_EQ(pot.CallAllIn(150), PokerPot::REFUND);
    EXPECT_EQ(pot.GetRefundPlayer(), 0);
    EXPECT_EQ(pot.GetRefundChips(), 150);

    // The short stack wins: it can only take what it matched.
    const Showdown sd = SettleAll(pot, {Pair(3), Pair(10)}, true);
    ASSERT_EQ(sd.pots.size(), 1u);
    EXPECT_EQ(sd.pots[0].level, 150);
    EXPECT_EQ(sd.total, (std::vector<int64_t>{0, 300}));
    EXPECT_EQ(pot.GetTotalChipsInPot(), 0);
    // Paying out the last pot also ends the hand, so the pot needs initializing before it is used
    // again.
    EXPECT_FALSE(pot.IsInitialized());
}

TEST(PokerSidePot, ShortStackOf60AgainstTwoOf120) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(120);
    pot.CallAllIn(60);
    EXPECT_EQ(pot.Call(), PokerPot::ENDOFROUND);

    // Best hand at the short stack, second best at seat 2.
    const Showdown sd = SettleAll(pot, {Pair(2), Pair(12), Pair(8)}, true);
    ASSERT_EQ(sd.pots.size(), 2u);
    EXPECT_EQ(sd.pots[0].level, 120);
    EXPECT_EQ(sd.pots[0].showOrder, (std::vector<short>{0, 2}));  // seat 0 bet last
    EXPECT_EQ(sd.pots[0].result, 2);
    // Seats 0 and 2 each have 60 above the short stack's level, and the short stack's better hand
    // has no claim on it.
    EXPECT_EQ(sd.pots[0].paid, (std::vector<int64_t>{0, 0, 120}));
    EXPECT_EQ(sd.pots[1].level, 60);
    EXPECT_EQ(sd.pots[1].showOrder, (std::vector<short>{1}));  // the others compete with what they showed
    // The lower pot takes 60 from each of the three seats.
    EXPECT_EQ(sd.pots[1].paid, (std::vector<int64_t>{0, 180, 0}));
    EXPECT_EQ(sd.total, (std::vector<int64_t>{0, 180, 120}));
}

TEST(PokerSidePot, AllInFor50AgainstTwoOf200) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(1, 3);
    pot.Bet(50);
    pot.Call();
    // An amount of 0 matches the whole bet here: seat 0 ends up with 50 in, the level checked
    // below.
    EXPECT_EQ(pot.CallAllIn(0), PokerPot::ENDOFROUND);  // seat 0 all-in for exactly the bet
    pot.StartBettingRound(1, 3);
    pot.Bet(150);
    // Seat 0 is all-in and is not asked again, so one call closes the round.
    EXPECT_EQ(pot.Call(), PokerPot::ENDOFROUND);

    const Showdown sd = SettleAll(pot, {Pair(14), Pair(4), Pair(6)}, true);
    ASSERT_EQ(sd.pots.size(), 2u);
    EXPECT_EQ(sd.pots[0].level, 200);
    EXPECT_EQ(sd.pots[0].paid, (std::vector<int64_t>{0, 0, 300}));
    EXPECT_EQ(sd.pots[1].level, 50);
    EXPECT_EQ(sd.pots[1].showOrder, (std::vector<short>{0}));
    EXPECT_EQ(sd.pots[1].paid, (std::vector<int64_t>{150, 0, 0}));
}

TEST(PokerSidePot, FoldedChipsSpanningSeveralLevels) {
    // X (0) all-in at 60, Y (1) and Z (2) at 150, F (3) folded at 100,
    // G (4) folded at 20.
    PokerPot pot;
    pot.Initialize(5);
    pot.StartAnteRound(20, 0);
    for (int i = 0; i < 5; ++i) pot.Ante();
    pot.StartBettingRound(1, 3);
    pot.Bet(80);
    pot.Call();                          // Z
    pot.Call();                          // F
    EXPECT_EQ(pot.Fold(), 0);            // G
    EXPECT_EQ(pot.CallAllIn(40), PokerPot::ENDOFROUND);  // X; Y bet and is matched
    // After antes of 20 and the bet of 80, seats 1 to 3 have 100 in, seat 0 has 60 and seat 4 has
    // 20.
    EXPECT_EQ(pot.GetTotalChipsInPot(), 100 * 3 + 60 + 20);
    pot.StartBettingRound(1, 3);
    pot.Bet(50);
    pot.Call();
    EXPECT_EQ(pot.Fold(), PokerPot::ENDOFROUND);

    const Showdown sd = SettleAll(pot, {Pair(13), Pair(9), Pair(4), Pair(14), Pair(14)}, true);
    ASSERT_EQ(sd.pots.size(), 2u);
    EXPECT_EQ(sd.pots[0].level, 150);
    // Above level 60, seats 1 and 2 have 90 each and the folded seat 3 has 40, making 220.
    EXPECT_EQ(sd.pots[0].paid, (std::vector<int64_t>{0, 90 + 90 + 40, 0, 0, 0}));
    EXPECT_EQ(sd.pots[1].level, 60);
    // Four seats reach 60 and seat 4 adds its 20, making 260. With the 220 above, that accounts
    // for all 480 chips.
    EXPECT_EQ(sd.pots[1].paid, (std::vector<int64_t>{60 * 4 + 20, 0, 0, 0, 0}));
    EXPECT_EQ(pot.GetTotalChipsInPot(), 0);
}

TEST(PokerSidePot, RefundTakesAFoldedSeatsChipsThatOnlyTheBettorCouldWin) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(100);
    pot.CallAllIn(60);
    pot.Call();
    pot.StartBettingRound(0, 3);
    pot.Bet(50);
    EXPECT_EQ(pot.Fold(), PokerPot::REFUND);
    EXPECT_EQ(pot.GetRefundPlayer(), 0);
    // With seat 2 gone, nobody can contest anything above seat 1's 60. Seat 0 gets back its own 90
    // over that mark and seat 2's 40, which leaves 3 * 60 = 180 to play for.
    EXPECT_EQ(pot.GetRefundChips(), 90 + 40);

    const Showdown sd = SettleAll(pot, {Pair(2), Pair(3), Pair(14)}, true);
    ASSERT_EQ(sd.pots.size(), 1u);
    EXPECT_EQ(sd.total, (std::vector<int64_t>{0, 180, 0}));
}

TEST(PokerSidePot, ASeatAllInBeforeAMatchOfThePotHasNoClaimOnIt) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    pot.Call();
    pot.Call();
    pot.AllIn(0);
    pot.AddBonusChips(30);
    // Three bets of 10 plus the bonus of 30; the all-in itself adds no chips.
    EXPECT_EQ(pot.GetTotalChipsInPot(), 60);

    const Showdown sd = SettleAll(pot, {Pair(14), Pair(3), Pair(5)}, true);
    ASSERT_EQ(sd.pots.size(), 2u);
    EXPECT_EQ(sd.pots[0].showOrder, (std::vector<short>{2, 1}));  // nobody here bet: highest seat first
    // The bonus forms a pot of its own for seats 1 and 2. Seat 0's better hand wins only the 30
    // bet before it.
    EXPECT_EQ(sd.pots[0].paid, (std::vector<int64_t>{0, 0, 30}));
    EXPECT_EQ(sd.pots[1].paid, (std::vector<int64_t>{30, 0, 0}));
    EXPECT_EQ(pot.GetTotalBonusChips(), 0);
}

TEST(PokerSidePot, ABonusOnlyTheBettorCouldWinComesBackWithTheRefund) {
    PokerPot pot;
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    pot.Call();
    pot.Call();
    pot.AllIn(0);
    pot.AddBonusChips(30);
    pot.StartBettingRound(1, 3);
    pot.Bet(20);
    EXPECT_EQ(pot.Fold(), PokerPot::REFUND);
    EXPECT_EQ(pot.GetRefundPlayer(), 1);
    // Seat 2's fold leaves seat 1 as the only seat with a claim on the bonus, so it comes back
    // along with the unmatched bet of 20. The first 30 chips are still contested with seat 0.
    EXPECT_EQ(pot.GetRefundChips(), 20 + 30);
    EXPECT_EQ(pot.GetTotalBonusChips(), 0);
    const Showdown sd = SettleAll(pot, {Pair(3), Pair(14), Pair(5)}, true);
    EXPECT_EQ(sd.total, (std::vector<int64_t>{0, 30, 0}));
}
