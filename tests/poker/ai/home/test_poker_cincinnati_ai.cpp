// Cincinnati decisions: the locked split and the nearly sure high hand, the
// betting chance by widow size, bluffs facing a bet, the fold test on the
// pot's odds, the expectation with nobody left to beat, seats the table
// cannot name, and legal actions in random positions at every widow size.

#include <gtest/gtest.h>

#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/home/PokerCincinnatiAI.h"
#include "poker/ai/home/PokerCincinnatiPlay.h"
#include "support/scripted_random.h"
#include "test_poker_cincinnati_table.h"

using namespace pokertest;

namespace {
using State = PokerHoldemDecisionState;
namespace S = PokerWidowSplitStrategy;

WidowTable CincinnatiSeats() {
    return WidowTable(kCincinnatiRules, {"As Kd 7h 2c", "Qs Qd 9c 4h", "Js Td 8d 3c"}, "9s 5d Kh 2s");
}
}  // namespace

// The split won for certain with the widow all out: bet big, and check one
// time in eight when first with nobody having bet.
TEST(CincinnatiAITest, LockedSplitChecksOneTimeInEight) {
    for (const int roll : {0, 5}) {
        WidowTable t = CincinnatiSeats();
        t.StartRound(0);
        t.Evaluated(0, 4, 3, S::kSplitLockedLastCard, 0.5, 1.0);
        CheckedScriptedRandom script;
        script.Expect(8, roll);
        EXPECT_EQ(UseCincinnatiAI(t.scenario, 4, 3, 3), roll == 0 ? POKER_CHECK : POKER_BET) << roll;
        EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), 3);
    }
}

// Holding the ace of a high split's suit wins the split for certain: with
// the widow out the seat plays it as locked.
TEST(CincinnatiAITest, TheSplitAceLocksTheSplit) {
    for (const bool ace : {true, false}) {
        TheRandomGenerator().Seed(3);
        WidowTable t(kCincinnatiRules, {ace ? "As Kd 7h 2c" : "Qs Kd 7h 2c", "Ks Qd 9c 4h", "Js Td 8d 3c"}, "9s 5d Kh 2s");
        t.scenario.splitPosition = 1;  // the nine of spades: spades split high
        t.StartRound(0);
        UseCincinnatiAI(t.scenario, 4, 3, 3);
        EXPECT_EQ(t.State(0).expectationLow == 1.0, ace) << ace;
        EXPECT_EQ(t.State(0).roundStrategy == S::kSplitLockedLastCard, ace) << ace;
    }
}

// The nearly sure high hand with the widow out always raises a bet it can
// raise; only its plan may ease to a value bet.
TEST(CincinnatiAITest, NearlySureHighHandAlwaysRaises) {
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        TheRandomGenerator().Seed(seed);
        WidowTable t = CincinnatiSeats();
        t.FaceABet();
        ASSERT_EQ(t.Current(), 0);
        t.Evaluated(0, 4, 3, S::kHighLockedLastCard, 0.995, 0.1);
        EXPECT_EQ(UseCincinnatiAI(t.scenario, 4, 3, 3), POKER_RAISE) << seed;
        const short s = t.State(0).roundStrategy;
        EXPECT_TRUE(s == S::kHighLockedLastCard || s == State::VALUE_BET_3) << s;
    }
}

// Halfway to 100 on the last widow card while nobody has bet; halved
// facing a bet early unless the seat holds the split for certain.
TEST(CincinnatiAITest, FudgedBettingChance) {
    WidowTable t = CincinnatiSeats();
    const int c = t.Personality(0).GetCincinnatiBettingChance(2);
    t.StartRound(0);
    EXPECT_EQ(GetFudgedCincinnatiBettingChance(t.scenario, 4, 2), c + (100 - c) / 2);
    EXPECT_EQ(GetFudgedCincinnatiBettingChance(t.scenario, 2, 2), c);

    WidowTable facing = CincinnatiSeats();
    facing.FaceABet();
    ASSERT_EQ(facing.Current(), 0);
    EXPECT_EQ(GetFudgedCincinnatiBettingChance(facing.scenario, 2, 2), c / 2);
    EXPECT_EQ(GetFudgedCincinnatiBettingChance(facing.scenario, 3, 2), c);
    facing.State(0).roundStrategy = S::kSplitLocked;
    EXPECT_EQ(GetFudgedCincinnatiBettingChance(facing.scenario, 2, 2), c);
}

// A big bluff facing a bet raises one time in two and otherwise calls; the
// smaller bluffs raise one time in two and otherwise fold.
TEST(CincinnatiAITest, BluffsFacingABet) {
    const struct {
        short strategy;
        int roll;  // random(2)
        int expected;
    } cases[] = {{12, 1, POKER_RAISE}, {12, 0, POKER_CALL}, {11, 1, POKER_RAISE},
                 {11, 0, POKER_FOLD},  {10, 1, POKER_RAISE}, {10, 0, POKER_FOLD}};
    for (const auto& c : cases) {
        WidowTable t = CincinnatiSeats();
        t.FaceABet();
        ASSERT_EQ(t.Current(), 0);
        t.Evaluated(0, 3, 3, c.strategy, 0.5, 0.5);
        const PokerPersonality& p = t.Personality(0);
        ASSERT_LT(p.GetCincinnatiDowngradeChance(), 100);
        ASSERT_LT(p.GetCincinnatiReevalChance(), 100);
        ASSERT_GT(p.GetCincinnatiBettingChance(static_cast<short>(c.strategy - 9)), 0);
        CheckedScriptedRandom script;
        script.Expect({{100, 0}, {100, 99}, {100, 99}, {2, c.roll}});
        EXPECT_EQ(UseCincinnatiAI(t.scenario, 3, 3, 3), c.expected) << c.strategy << " " << c.roll;
        EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), c.strategy - 9);
    }
}

// The pot's odds are the expectation times the pot over the call, in
// double: a call half the pot with a tiny expectation folds (whole chips
// would make the odds a division by zero and the seat would always call).
TEST(CincinnatiAITest, FoldTestInDouble) {
    for (const int seed : {1, 2, 3, 4}) {
        TheRandomGenerator().Seed(seed);
        WidowTable t = CincinnatiSeats();
        t.FaceABet();
        ASSERT_EQ(t.Current(), 0);
        t.Evaluated(0, 1, 3, State::DECIDE_AFRESH, 0.001, 0.0);
        t.State(0).randomizer1 = 0.01;
        EXPECT_EQ(UseCincinnatiAI(t.scenario, 1, 3, 3), POKER_FOLD) << seed;
    }
}

// Alone in the pot the seat's chance is its improvement, weighed by its
// drawing aggressiveness, plus one, times its mood.
TEST(CincinnatiAITest, ExpectationWithNobodyToBeat) {
    WidowTable t = CincinnatiSeats();
    t.scenario.Seat(1).SetPlayerStatus(PokerSeatView::FOLDED);
    t.scenario.Seat(2).SetPlayerStatus(PokerSeatView::FOLDED);
    t.StartRound(0);
    t.Evaluated(0, 2, 1, State::DECIDE_AFRESH, 0.3, 0.2);
    t.State(0).improveToMonster = 0.5;
    t.State(0).randomizer1 = 1.2;
    const double a = t.Personality(0).GetCincinnatiDrawingHandAggressiveness();
    EXPECT_DOUBLE_EQ(GetCincinnatiExpectationOfWinning(t.scenario, 2, 3), (a / 100 * 0.5 + 1) * 1.2);
}

// A current seat the table does not have decides nothing: check if free,
// else fold, and no seat's state changes.
TEST(CincinnatiAITest, StrayCurrentSeatAbstains) {
    for (const int stray : {-1, 8, 3}) {
        for (const bool facing : {false, true}) {
            WidowTable t = CincinnatiSeats();
            t.StartRound(facing ? 1 : 0);
            if (facing) t.Act(POKER_BET);
            for (int s = 0; s < 3; ++s) t.State(s).roundStrategy = 9;
            t.scenario.namesNoSeat = true;
            t.scenario.strayCurrent = stray;
            EXPECT_EQ(UseCincinnatiAI(t.scenario, 1, 3, 3), facing ? POKER_FOLD : POKER_CHECK) << stray;
            for (int s = 0; s < 3; ++s) EXPECT_EQ(t.State(s).roundStrategy, 9) << stray;
        }
    }
}

TEST(CincinnatiAITest, RandomPositionsGiveLegalActions) { ExpectLegalDecisions(&CincinnatiSeats, 4, &UseCincinnatiAI); }
