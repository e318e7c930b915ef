// Lowball decisions: the best lows played hard, the choice between a made
// low and a draw to a better one, how opponents' betting and draws are
// respected, the betting chances and raises, and a discard that forgets a
// five-card draw hand's bluff.

#include <gtest/gtest.h>

#include "DrawAITestSupport.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/draw/PokerLowballAI.h"

using namespace pokertest;

namespace {
using DrawState = PokerDrawDecisionState;
const char* const kKingHigh = "Kc Qd 9h 8s 2c";
const char* const kPairOfNines = "9c 9d 6h 4s 2c";
}  // namespace

TEST(LowballAITest, AWheelRaisesWhileItCanAndThenCalls) {
    for (const short cap : {3, 1}) {
        DrawTable t(kLowball, {"As 2d 3c 4h 5s", kKingHigh, kPairOfNines});
        t.AfterTheDraw(1, cap);
        t.Acts({2, 4});
        CheckedScriptedRandom script;
        t.ExpectRoundEvaluation(script, 0);
        EXPECT_EQ(UseLowballAI(t.table, 3, 3), cap == 3 ? POKER_RAISE : POKER_CALL) << cap;
        EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), 3);
    }
}

// DetermineLowballHandStrategy before the draw against opponents who have
// done nothing yet: their stand-pat respect counts as if they had drawn.
TEST(LowballAITest, AWeakMadeLowTakesItsBestDrawAndATieDrawsFewerCards) {
    const struct {
        const char* name;
        const char* hand;
        int strategy;  // the seat's lowball profile
        int opponents;
        short handClass;
        bool drawing;
    } cases[] = {
        {"a seven low stands pat", "7c 5d 4h 3s 2c", 1, 1, 37, false},
        {"below 0.2 a poor draw is still better", "Kc Qd Jh 9s 8c", 1, 1, 66, true},
        {"a draw of one that promises more", "Kc 6d 4h 3s 2c", 1, 1, 44, true},
        {"a tie between one card and two draws one", "Kc 9d 5h 3s 2c", 6, 2, 47, true},
        {"two pair draws three to its two lowest", "9c 9d 4h 4s 2c", 1, 1, 61, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> hands = {c.hand, kKingHigh, kPairOfNines};
        hands.resize(static_cast<size_t>(c.opponents + 1));
        DrawTable t(kLowball, hands);
        t.Personality(0).SetLowballStrategy(static_cast<short>(c.strategy));
        t.Evaluated(0, DrawState::DECIDE_AFRESH, 0, c.opponents + 1);
        CheckedScriptedRandom none;
        DetermineLowballHandStrategy(t.table, true, c.opponents + 1);
        EXPECT_EQ(t.State(0).handStrength, c.handClass) << c.name;
        EXPECT_EQ(t.State(0).drawingHand, c.drawing) << c.name;
    }
}

// Seat 1's betting as seat 0 weighs it, with a made hand of class 30.
TEST(LowballAITest, OpponentsAreRespectedForTheirBetsChecksAndDraws) {
    const struct {
        const char* name;
        bool afterDraw;
        int cardsDrawn;
        std::vector<int> before;  // actions from seat 1 before the draw, seat 0 answering
        std::vector<int> after;   // after it, likewise
        bool asEarlier;
        double old, current, checks;  // seat 1's bets of earlier rounds and this one, its checks
        int drawRespect;              // 0 none, 1 stand pat, 2 one card, 3 two or more
    } cases[] = {
        {"a check lowers the respect", false, -1, {1}, {}, false, 0, 0, 1, 0},
        {"a bet before the draw", false, -1, {2}, {}, false, 0, 1, 0, 0},
        {"stood pat, then checked", true, 0, {2, 3}, {1}, false, 1, 0, 1, 1},
        {"drew one, then bet", true, 1, {2, 3}, {2}, false, 1, 1, 0, 2},
        {"drew three, then bet", true, 3, {2, 3}, {2}, false, 1, 1, 0, 3},
        {"the hand strategy's view", false, -1, {2}, {}, true, 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        DrawTable t(kLowball, {"Kc 9d 8h 7s 6c", kKingHigh});
        t.table.StartBettingRound(1);
        for (const int a : c.before) t.table.Act(a);
        if (c.afterDraw) {
            t.Seat(1).SetCardsDrawn(c.cardsDrawn);
            t.AfterTheDraw(1);
            for (const int a : c.after) t.table.Act(a);
        }
        ASSERT_EQ(t.table.GetCurrentPlayer(), 0) << c.name;
        t.Evaluated(0, DrawState::DECIDE_AFRESH, 30, 2);
        const PokerPersonality& p = t.Personality(0);
        const double win = p.GetLowballExpectedWin(30) / 1000.0;
        const double drawn[] = {0, p.GetLowballStandPatRespect(), p.GetLowballDraw1Respect(),
                                p.GetLowballDraw2Respect()};
        const double respect = 1 + p.GetLowballPreviousRoundRaiseRespect() * c.old +
                               p.GetLowballCurrentRoundRaiseRespect() * c.current -
                               p.GetLowballPreDrawAggressiveness() / 35.0 * c.checks + drawn[c.drawRespect];
        double expected = 1 - respect * (1 - win);
        if (expected < 0) expected = 0;
        CheckedScriptedRandom none;
        EXPECT_NEAR(GetLowballExpectationOfWinning(t.table, !c.afterDraw, 2, c.asEarlier), expected, 1e-12)
            << c.name;
    }
}

TEST(LowballAITest, BettingChancesDoNotShrinkButAnUnbetLastRoundRaisesThem) {
    for (const bool afterDraw : {false, true})
        for (const bool betFacing : {false, true})
            for (short m = 1; m <= 3; ++m) {
                DrawTable t(kLowball, {kKingHigh, kPairOfNines, "As 2d 3c 4h 5s"});
                if (afterDraw) t.AfterTheDraw(0);
                if (betFacing) t.Acts({2, 4, 3});
                const int c = t.Personality(0).GetLowballBettingChance(m);
                const int expected = afterDraw && !betFacing ? c + (100 - c) / 2 : c;
                EXPECT_EQ(GetFudgedLowballBettingChance(t.table, !afterDraw, m), expected)
                    << afterDraw << betFacing << m;
            }
}

// A value bet of size 1 or a bluff of size 1 facing a bet it may raise:
// lowball raises on 22 rolls of 30, else calls a value bet and gives up a bluff.
TEST(LowballAITest, AValueBetOrBluffFacingABetRaisesTwentyTwoTimesInThirty) {
    const struct {
        short strategy;
        int roll;  // random(30)
        int expected;
    } cases[] = {{DrawState::VALUE_BET_1, 8, POKER_RAISE},
                 {DrawState::VALUE_BET_1, 7, POKER_CALL},
                 {DrawState::BLUFF_1, 29, POKER_RAISE},
                 {DrawState::BLUFF_1, 0, POKER_FOLD}};
    for (const auto& c : cases) {
        DrawTable t(kLowball, {kKingHigh, kPairOfNines, "As 2d 3c 4h 5s"});
        t.AfterTheDraw(1);
        t.Acts({2, 3});
        t.Evaluated(0, c.strategy, 20, 3);
        const PokerPersonality& p = t.Personality(0);
        const bool bluff = c.strategy == DrawState::BLUFF_1;
        const int threshold = bluff ? p.GetBluffThreshold() : p.GetRaiseThreshold(true, kLowball);
        CheckedScriptedRandom script{{100 - threshold, 0}, {100, 99}, {100, 99}, {30, c.roll}};
        EXPECT_EQ(UseLowballAI(t.table, 3, 3), c.expected) << c.strategy << " " << c.roll;
        EXPECT_EQ(p.GetLimitBetOrRaiseAggressiveness(), 1);
    }
}

// A five-card draw hand left the seat snow-bluffing; lowball's discard
// must not carry that into its betting after the draw.
TEST(LowballAITest, TheDiscardClearsBothSnowBluffsAndKeepsTheLowCards) {
    const struct {
        const char* hand;
        const char* flags;
    } cases[] = {{"7c 5d 4h 3s 2c", "....."}, {"Kc 6d 4h 3s 2c", "x...."}, {"9c 9d 4h 4s 2c", "xxx.."}};
    for (const auto& c : cases) {
        DrawTable t(kLowball, {c.hand, kKingHigh});
        t.Evaluated(0, DrawState::DECIDE_AFRESH, 0, 2);
        t.State(0).snowBluff = true;
        t.State(0).partialSnowBluff = true;
        bool discards[5] = {true, true, true, true, true};
        {
            CheckedScriptedRandom none;
            UseLowballDiscardAI(t.table, discards, 2);
        }
        EXPECT_EQ(DiscardText(discards), c.flags) << c.hand;
        EXPECT_FALSE(t.State(0).snowBluff) << c.hand;
        EXPECT_FALSE(t.State(0).partialSnowBluff) << c.hand;

        // With the flags left set the betting after the draw would bluff at size 3.
        t.AfterTheDraw(1);
        t.Acts({1});
        t.Evaluated(0, DrawState::DECIDE_AFRESH, 12, 2);
        CheckedScriptedRandom script;
        ExpectBettingStrengthDraws(script, t, 0);
        EXPECT_EQ(UseLowballAI(t.table, 2, 2), POKER_CHECK) << c.hand;
        EXPECT_EQ(t.State(0).roundStrategy, DrawState::DECIDE_AFRESH) << c.hand;
    }
}
