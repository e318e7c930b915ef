// Criss-cross decisions: the locked hand at the last widow card, the
// nearly sure hand raising, the betting chance, the expectation by the
// number of opponents and going both ways, the declaration (ties declare
// low, the line always written), seats the table cannot name, and legal
// actions in random positions at every widow size.

#include <gtest/gtest.h>

#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/home/PokerCincinnatiPlay.h"
#include "poker/ai/home/PokerCrissCrossAI.h"
#include "support/scripted_random.h"
#include "test_poker_cincinnati_table.h"

using namespace pokertest;

namespace {
using State = PokerHoldemDecisionState;
namespace S = PokerWidowSplitStrategy;

WidowTable CrissCrossSeats() {
    return WidowTable(kCrissCrossRules, {"As Kd 7h 2c", "Qs Qd 9c 4h", "Js Td 8d 3c"}, "9s 5d Kh 2s 6c");
}
}  // namespace

TEST(CrissCrossAITest, LockedHandChecksOneTimeInEight) {
    for (const int roll : {0, 3}) {
        WidowTable t = CrissCrossSeats();
        t.StartRound(0);
        t.Evaluated(0, 5, 3, S::kSplitLockedLastCard, 1.0, 0.2);
        CheckedScriptedRandom script;
        script.Expect(8, roll);
        EXPECT_EQ(UseCrissCrossAI(t.scenario, 5, 3, 3), roll == 0 ? POKER_CHECK : POKER_BET) << roll;
        EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), 3);
    }
}

// Strategy 9 facing a bet, past its betting roll and the downgrade and
// re-evaluation rolls, raises whenever it can.
TEST(CrissCrossAITest, NearlySureEarlyHandRaises) {
    WidowTable t = CrissCrossSeats();
    t.FaceABet();
    ASSERT_EQ(t.Current(), 0);
    t.Evaluated(0, 3, 3, S::kHighLockedEarly, 0.995, 0.1);
    const PokerPersonality& p = t.Personality(0);
    ASSERT_GT(p.GetCrissCrossBettingChance(3), 0);
    ASSERT_LT(p.GetCrissCrossDowngradeChance(), 100);
    ASSERT_LT(p.GetCrissCrossReevalChance(), 100);
    CheckedScriptedRandom script;
    script.Expect({{100, 0}, {100, 99}, {100, 99}, {2, 0}});
    EXPECT_EQ(UseCrissCrossAI(t.scenario, 3, 3, 3), POKER_RAISE);
}

// However deep the caution's draws, the fold line stays at 0.05 of the pot's odds.
TEST(CrissCrossAITest, FoldLineNeverBelowOneTwentieth) {
    for (const double mood : {0.009, 0.012}) {
        WidowTable t(kCrissCrossRules, {"As Kd 7h 2c", "Qs Qd 9c 4h", "Js Td 8d 3c", "5s 5c 6h 6d", "Ac Ad 3s 3h", "Kc Ks 4c 4d"},
                     "9s 5d Kh 2s 6c");
        t.StartRound(1);
        t.Act(POKER_BET);
        for (int caller = 2; caller <= 5; ++caller) t.Act(POKER_CALL);
        ASSERT_EQ(t.Current(), 0);
        // Sure of both halves, so the expectation is the mood alone; the pot gives 5 to 1.
        t.Evaluated(0, 2, 6, State::DECIDE_AFRESH, 1.0, 1.0);
        t.State(0).randomizer1 = mood;
        const PokerPersonality& p = t.Personality(0);
        const int m = p.GetCrissCrossCallCaution() * 5;
        ASSERT_GE(m, 21) << "the caution must be able to reach below -19";
        CheckedScriptedRandom script;
        script.Expect({{5, 4}, {m, 0}, {m, 0}, {m, m - 1}});
        if (mood > 0.01) {
            script.Expect({{p.GetCrissCrossBluffAgainstCheck() + 1, 0}});
            script.Expect({{p.GetCrissCrossBetVariation(), 0}, {p.GetCrissCrossBetVariation(), 0}, {100, 99}});
        }
        EXPECT_EQ(UseCrissCrossAI(t.scenario, 2, 6, 6), mood > 0.01 ? POKER_CALL : POKER_FOLD) << mood;
    }
}

TEST(CrissCrossAITest, FudgedBettingChance) {
    WidowTable t = CrissCrossSeats();
    const int c = t.Personality(0).GetCrissCrossBettingChance(1);
    t.StartRound(0);
    EXPECT_EQ(GetFudgedCrissCrossBettingChance(t.scenario, 5, 1), c + (100 - c) / 2);
    EXPECT_EQ(GetFudgedCrissCrossBettingChance(t.scenario, 4, 1), c);
    t.Act(POKER_BET);
    EXPECT_EQ(GetFudgedCrissCrossBettingChance(t.scenario, 5, 1), c);
}

// With k opponents who have not bet: (M + P1) / 2^k + (1 - 1/2^(k-1)) (M + P2) / 2 + 1/2^(k+1);
// going both ways takes P3 when it is larger and above 0.1.
TEST(CrissCrossAITest, ExpectationByOpponentsAndBothWays) {
    const struct {
        const char* name;
        int opponents;
        double high, low;
        double expected;
        bool bothWays;
    } cases[] = {
        {"one opponent", 1, 0.6, 0.0, 0.6 * 0.5 + 0.25, false},
        {"two opponents", 2, 0.6, 0.0, 0.36 * 0.25 + 0.64 * 0.25 + 0.125, false},
        {"both ways", 1, 0.9, 0.9, 0.9, true},
    };
    for (const auto& c : cases) {
        WidowTable t = CrissCrossSeats();
        if (c.opponents < 2) t.scenario.Seat(2).SetPlayerStatus(PokerSeatView::FOLDED);
        t.StartRound(0);
        t.Evaluated(0, 2, static_cast<short>(c.opponents + 1), State::DECIDE_AFRESH, c.high, c.low);
        EXPECT_NEAR(GetCrissCrossExpectationOfWinning(t.scenario, 2, 3), c.expected, 1e-12) << c.name;
        EXPECT_EQ(t.State(0).goingBothWays, c.bothWays) << c.name;
    }
}

// Evaluated with the whole widow: one way by the larger chance, a tie low;
// both ways on the line that carries the high hand. The line is always written.
TEST(CrissCrossAITest, Declarations) {
    const struct {
        const char* name;
        double high, low;
        bool bothWays;
        PokerPot::Declaration expected;
        bool horizontal;
    } cases[] = {
        {"high", 0.7, 0.3, false, PokerPot::DECLAREHIGH, false},
        {"low", 0.3, 0.7, false, PokerPot::DECLARELOW, false},
        {"a tie declares low", 0.5, 0.5, false, PokerPot::DECLARELOW, false},
        {"both ways", 0.9, 0.9, true, PokerPot::DECLAREHIGHLOW, false},
    };
    for (const auto& c : cases) {
        WidowTable t = CrissCrossSeats();
        t.StartRound(0);
        t.Evaluated(0, 5, 3, State::DECIDE_AFRESH, c.high, c.low);
        t.State(0).goingBothWays = c.bothWays;
        PokerPot::Declaration declaration = PokerPot::CARDSSPEAK;
        bool horizontal = true;
        UseCrissCrossDeclareAI(t.scenario, &declaration, &horizontal);
        EXPECT_EQ(declaration, c.expected) << c.name;
        EXPECT_EQ(horizontal, c.horizontal) << c.name;
    }
}

// A seat valued before the last widow card is valued afresh with all five to declare.
TEST(CrissCrossAITest, DeclarationValuesTheWholeWidow) {
    WidowTable t = CrissCrossSeats();
    t.StartRound(0);
    t.Evaluated(0, 3, 3, State::DECIDE_AFRESH, 0.0, 0.0);
    PokerPot::Declaration declaration = PokerPot::CARDSSPEAK;
    bool horizontal = true;
    UseCrissCrossDeclareAI(t.scenario, &declaration, &horizontal);
    EXPECT_NE(declaration, PokerPot::CARDSSPEAK);
    EXPECT_GT(t.State(0).expectationHigh, 0.0);
    EXPECT_TRUE(t.State(0).highVerticalOK || t.State(0).highHorizontalOK);
    EXPECT_EQ(t.State(0).widowCardsEvaluated, 3) << "the betting's evaluation is kept";
}

TEST(CrissCrossAITest, StrayCurrentSeatAbstains) {
    for (const int stray : {-1, 3, 8}) {
        for (const bool facing : {false, true}) {
            WidowTable t = CrissCrossSeats();
            t.StartRound(facing ? 1 : 0);
            if (facing) t.Act(POKER_BET);
            for (int s = 0; s < 3; ++s) t.State(s).roundStrategy = 9;
            t.scenario.namesNoSeat = true;
            t.scenario.strayCurrent = stray;
            EXPECT_EQ(UseCrissCrossAI(t.scenario, 2, 3, 3), facing ? POKER_FOLD : POKER_CHECK) << stray;
            PokerPot::Declaration declaration = PokerPot::DECLAREHIGH;
            bool horizontal = true;
            UseCrissCrossDeclareAI(t.scenario, &declaration, &horizontal);
            EXPECT_EQ(declaration, PokerPot::CARDSSPEAK);
            EXPECT_FALSE(horizontal);
            for (int s = 0; s < 3; ++s) EXPECT_EQ(t.State(s).roundStrategy, 9) << stray;
        }
    }
}

TEST(CrissCrossAITest, RandomPositionsGiveLegalActions) { ExpectLegalDecisions(&CrissCrossSeats, 5, &UseCrissCrossAI); }
