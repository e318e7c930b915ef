// Omaha and Omaha high-low decisions: the pre-flop ratings, the weight of
// fearing the nuts, and when the river hand counts as the nuts.

#include <gtest/gtest.h>

#include "HoldemAITestSupport.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemDecision.h"
#include "poker/ai/holdem/PokerOmahaAIScores.h"
#include "support/scripted_random.h"

using namespace pokertest;

namespace {
using State = PokerHoldemDecisionState;

PokerOmahaPreFlopCharacteristics Characteristics(const std::string& hand) {
    PokerOmahaPreFlopCharacteristics c;
    Hand(hand).GetOmahaHoldemHiLoPreFlopCharacteristics(c.straightFlops, c.mostPaired, c.highPair, c.nextPair,
                                                        c.highest, c.secondHighest, c.suitedExtra,
                                                        c.firstSuitedHigh, c.secondSuitedHigh, c.lowCount, c.lowest,
                                                        c.secondLowest);
    return c;
}
}  // namespace

// Only the extra cards of the most paired rank change between the rows.
TEST(OmahaAITest, TripsCostFiveAndFourOfAKindTwenty) {
    PokerOmahaPreFlopCharacteristics c;
    c.straightFlops = 40;
    c.highPair = 9;
    c.highest = 14;
    c.secondHighest = 12;
    c.firstSuitedHigh = 14;
    const auto score = [&](short mostPaired) {
        c.mostPaired = mostPaired;
        return PokerOmahaHighScore(c, 8, 2, 3, 1);
    };
    const short pair = score(0);
    EXPECT_EQ(pair, 40 / 8 + (2 + 1) + (3 + 9) + (1 + 4) + 1);
    EXPECT_EQ(score(1), pair - 5);
    EXPECT_EQ(score(2), pair - 20);
}

TEST(OmahaAITest, HighScoresOfRealHands) {
    const struct {
        const char* hand;
        short c3, c4, c5, c6;  // high pair, next pair, highest, second highest
    } cases[] = {
        {"As Ah Ks Kh", 14, 13, 14, 13},
        {"Qs Qh Qd 2c", 12, 0, 12, 2},
        {"7c 5d 3h 2s", 0, 0, 7, 5},
    };
    for (const auto& c : cases) {
        const PokerOmahaPreFlopCharacteristics ch = Characteristics(c.hand);
        EXPECT_EQ(ch.highPair, c.c3) << c.hand;
        EXPECT_EQ(ch.nextPair, c.c4) << c.hand;
        EXPECT_EQ(ch.highest, c.c5) << c.hand;
        EXPECT_EQ(ch.secondHighest, c.c6) << c.hand;
    }
    // Aces over kings, double suited: both pairs, both suits, both high cards.
    const PokerOmahaPreFlopCharacteristics aakk = Characteristics("As Ah Ks Kh");
    const short s = 10, p = 2, f = 3, h = 1;
    EXPECT_EQ(PokerOmahaHighScore(aakk, s, p, f, h),
              aakk.straightFlops / s + (p + 9) + (p + 7) + (f + 9) + (f + 9) + (h + 4) + (h + 2));
}

TEST(OmahaHiLoAITest, LowScores) {
    const short a = 3;
    const struct {
        const char* hand;
        short count, lowest, second;
        short score;
    } cases[] = {
        {"Ac 2d 3h Ks", 3, 1, 2, (a + 6) + (a + 8) + (a + 8)},
        {"As 2s Kh Kd", 2, 1, 2, (a + 3) + (a + 8) + (a + 8)},
        {"3c 4d Kh Qs", 2, 3, 4, (a + 3) + a + a},
        {"Ac Kd Qh Js", 0, 0, 0, 0},
        {"8c 8d Kh Qs", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const PokerOmahaPreFlopCharacteristics ch = Characteristics(c.hand);
        EXPECT_EQ(ch.lowCount, c.count) << c.hand;
        EXPECT_EQ(ch.lowest, c.lowest) << c.hand;
        EXPECT_EQ(ch.secondLowest, c.second) << c.hand;
        EXPECT_EQ(PokerOmahaLowScore(ch, a), c.score) << c.hand;
    }
}

TEST(OmahaAITest, PreFlopCountsChooseTheRoundStrategy) {
    const struct {
        int count;
        std::vector<std::pair<int, int>> rolls;
        short strategy;
    } cases[] = {
        {12, {{2, 0}}, 5},
        {13, {{2, 1}, {5, 1}}, 4},
        {12, {{2, 1}, {5, 2}, {3, 0}}, 3},
        {12, {{2, 1}, {5, 4}, {3, 2}}, 2},
        {11, {{5, 0}}, 4},
        {10, {{5, 3}, {3, 0}}, 3},
        {9, {{3, 0}}, 3},
        {8, {{3, 1}}, 2},
        {7, {}, 2},
        {5, {}, 2},
        {4, {}, State::STAY_OUT},
        {0, {}, State::STAY_OUT},
    };
    for (const auto& c : cases) {
        CheckedScriptedRandom script;
        for (const auto& r : c.rolls) script.Expect(r.first, r.second);
        EXPECT_EQ(PokerOmahaStrategyFromCount(c.count), c.strategy) << c.count;
    }
}

// With every opponent suspected, nothing the bets say is trusted: the board
// weighs three times the fear on the flop, once on the river.
TEST(OmahaAITest, NutsFearWeighsByRespectedOpponentsAndCardsToCome) {
    const struct {
        int respected, cards;
        double times;
    } cases[] = {{0, 3, 3}, {0, 4, 2}, {0, 5, 1}, {2, 3, 5}, {2, 5, 3}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PokerOmahaNutsFearWeight(20, c.respected, c.cards), 0.2 * c.times)
            << c.respected << " " << c.cards;
}

// Every count zero: every share 0 rather than a division by zero.
TEST(OmahaAITest, ZeroTotalsGiveSharesOfZero) {
    const PokerOmahaBoardOutlook o = PokerOmahaOutlook(PokerOmahaBoardCounts{}, 0, 0);
    for (const double share : {o.mT, o.bestFull, o.lesserFull, o.bestFlush, o.lesserFlush, o.bestStraight,
                               o.lesserStraight, o.bestLow, o.lesserLow})
        EXPECT_EQ(share, 0.0);
    for (const double chance : {o.pT, o.pF, o.pL, o.pS, o.pLow}) EXPECT_EQ(chance, 1.0);
    EXPECT_EQ(PokerOmahaHighBoard(o, 0.5, 0.1), 0.0);
}

TEST(OmahaAITest, ScrewTheNutsCutsNearCertainChancesLessWithMoreRespectedOpponents) {
    PokerOmahaBoardCounts c;
    c.noFullHousesPossible = 10;
    c.bestFullHouses = 90;  // T = 100, full houses possible 0.9
    c.noFlushesPossible = 50;
    c.noStraightsPossible = 2;
    const PokerOmahaBoardOutlook alone = PokerOmahaOutlook(c, 20, 0);
    EXPECT_DOUBLE_EQ(alone.pF, 0.9 - 0.2);
    EXPECT_DOUBLE_EQ(alone.pL, 0.5);
    EXPECT_DOUBLE_EQ(alone.pS, 0.98 - 0.2);
    EXPECT_DOUBLE_EQ(PokerOmahaOutlook(c, 20, 3).pF, 0.9 - 0.05);
}

// Board: no pair, no three of a suit. Broadway with T-J from the hand ties
// every holding of a ten and an ace, king, queen or jack, and nothing beats it.
TEST(OmahaAITest, NoBetterHandOnTheRiverIsTheNutsEvenWithTies) {
    HoldemTable t({"Tc Jd 4c 5d", "7h 7s 2c 3d"}, "Ah Kd Qc Jh 3s");
    t.StartRound(1);
    t.Act(1);
    UseOmahaHoldemAI(t.table, 5, 2, 2);
    EXPECT_EQ(t.State(0).betterHands[0], 0);
    EXPECT_GT(t.State(0).equalHands[0], 0);
    EXPECT_EQ(t.State(0).roundStrategy, State::HOLDS_THE_NUTS);
}

TEST(OmahaHiLoAITest, TheNutsByAnyOfThreeSums) {
    const struct {
        long highBetter, highEqual, lowBetter, lowEqual;
        bool nuts;
    } cases[] = {
        {0, 5, 0, 7, true},    // nothing beats either half
        {0, 0, 3, 4, true},    // the high half alone
        {2, 3, 0, 0, true},    // the low half alone
        {0, 5, 2, 0, false},   // the high ties and a low beats
        {1, 0, 0, 3, false},   // a high beats and the low ties
        {1, 1, 1, 1, false},
    };
    for (const auto& c : cases) {
        PokerHoldemDecisionState::Seat s;
        s.betterHands[0] = c.highBetter;
        s.equalHands[0] = c.highEqual;
        s.betterHands[1] = c.lowBetter;
        s.equalHands[1] = c.lowEqual;
        EXPECT_EQ(kOmahaHoldemHiLoFamily.holdsTheNuts(s), c.nuts)
            << c.highBetter << c.highEqual << c.lowBetter << c.lowEqual;
    }
}

// A wheel and four kings on the river: nobody has a better low or high.
TEST(OmahaHiLoAITest, TheWheelWithTheBestHighPlaysAsTheNuts) {
    HoldemTable t({"Ac 2d Kh Ks", "7h 7s 8c 9d"}, "3c 4d 5h Kd Kc");
    t.StartRound(1);
    t.Act(1);
    UseOmahaHoldemHiLoAI(t.table, 5, 2, 2);
    EXPECT_EQ(t.State(0).betterHands[0], 0);
    EXPECT_EQ(t.State(0).betterHands[1], 0);
    EXPECT_EQ(t.State(0).roundStrategy, State::HOLDS_THE_NUTS);
}
