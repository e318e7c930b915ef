// Seven-card stud decisions: one full evaluation per street, the plans kept
// or dropped when players leave, the unbeatable and nearly unbeatable hands,
// the first round's caution against the bring-in, how frightening up cards
// look, the hole-strength share, and seats the decision cannot read.

#include <gtest/gtest.h>

#include "StudAITestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/stud/PokerStudAI.h"
#include "poker/ai/stud/PokerStudScareCards.h"
#include "support/scripted_random.h"

using namespace pokertest;

namespace {
using StudState = PokerStudDecisionState;

// Three players at fifth street: seat 0 two pair, the others nothing much.
StudTable FifthStreet(int ruleSet = 3) {
    return StudTable(ruleSet, {{"Kc Kd", "7s 7h 2c"}, {"4c 9d", "Jh 8c 3d"}, {"5h 6h", "Qd Tc 4s"}});
}
}  // namespace

// The enumerations run once per seat and street: a second decision at the
// same street only refreshes the expectation.
TEST(SevenStudAITest, OneFullEvaluationPerStreet) {
    TheRandomGenerator().Seed(5);
    StudTable t = FifthStreet();
    t.StartRound(0);
    Use7StudAI(t.scenario, 5, 3, 3, 5);
    EXPECT_EQ(t.State(0).fullEvaluations, 1u);
    EXPECT_EQ(t.State(0).studCardsEvaluated, 5);
    const auto counts = t.State(0).highChances;
    // Two cards to come from the 41 unseen: the seat's five and six other up cards are out.
    long completions = 0;
    for (short n : counts) completions += n;
    EXPECT_EQ(completions, 41 * 40 / 2);
    Use7StudAI(t.scenario, 5, 3, 3, 5);
    Use7StudAI(t.scenario, 5, 3, 2, 5);
    EXPECT_EQ(t.State(0).fullEvaluations, 1u) << "a repeat at the same street enumerates nothing";
    EXPECT_EQ(t.State(0).highChances, counts);
    t.scenario.GiveCards(0, Hand("8d"), true);
    Use7StudAI(t.scenario, 6, 3, 3, 5);
    EXPECT_EQ(t.State(0).fullEvaluations, 2u);
    EXPECT_EQ(t.State(0).studCardsEvaluated, 6);
}

// A fold elsewhere sends the seat back to deciding afresh, except while it
// calls down, holds an unbeatable hand or one beaten less than once in 100.
TEST(SevenStudAITest, FewerPlayersLeftResetsThePlanUnlessItIsKept) {
    const struct {
        short strategy;
        short expected;
    } cases[] = {{StudState::CALLING_STATION, StudState::CALLING_STATION},
                 {StudState::UNBEATABLE, StudState::UNBEATABLE},
                 {StudState::ALMOST_UNBEATABLE, StudState::ALMOST_UNBEATABLE},
                 {StudState::VALUE_BET_3, StudState::DECIDE_AFRESH},
                 {StudState::BLUFF_1, StudState::DECIDE_AFRESH}};
    for (const auto& c : cases) {
        StudTable t = FifthStreet();
        t.Fold(2);
        t.StartRound(0);
        t.Evaluated(0, 5, 3, c.strategy);
        t.State(0).randomizer1 = 0;  // an expectation of 0: the fresh decision checks
        const PokerPersonality& p = t.Personality(0);
        CheckedScriptedRandom script;
        if (c.strategy == StudState::CALLING_STATION) script.Expect(100, 99);  // no re-evaluation
        if (c.strategy == StudState::UNBEATABLE || c.strategy == StudState::ALMOST_UNBEATABLE) script.Expect(20 / (c.strategy == StudState::UNBEATABLE ? 1 : 2), 1);
        if (c.expected == StudState::DECIDE_AFRESH) {
            script.Expect({{p.Get7StudBluffAgainstCheck() + 1, 0}, {5, 0}, {0, 0}});
            script.Expect({{p.Get7StudBetVariation(), 0}, {p.Get7StudBetVariation(), 0}, {10, 9}});
        }
        const int action = Use7StudAI(t.scenario, 5, 3, 2, 5);
        EXPECT_EQ(t.State(0).roundStrategy, c.expected) << c.strategy;
        EXPECT_EQ(t.State(0).evaluationBasedOnPlayersLeft, c.expected == StudState::DECIDE_AFRESH ? 2 : 3) << c.strategy;
        EXPECT_EQ(action, c.strategy == StudState::CALLING_STATION || c.expected == StudState::DECIDE_AFRESH ? POKER_CHECK
                                                                                                       : POKER_BET)
            << c.strategy;
    }
}

// Seventh street with the royal flush: no holding of any opponent beats it.
TEST(SevenStudAITest, SevenUnbeatableCardsBetAndRaise) {
    const struct {
        const char* name;
        int first;
        int before[2];  // actions of the seats before seat 0 (-1 none)
        int roll;       // random(20), -1 none
        int expected;
    } cases[] = {
        {"last to act after two checks", 1, {POKER_CHECK, POKER_CHECK}, -1, POKER_BET},
        {"first to act, one roll in twenty", 0, {-1, -1}, 0, POKER_CHECK},
        {"first to act, the other rolls", 0, {-1, -1}, 13, POKER_BET},
        {"facing a bet and a call", 1, {POKER_BET, POKER_CALL}, -1, POKER_RAISE},
    };
    for (const auto& c : cases) {
        StudTable t(3, {{"As Ks 2d", "Qs Js Ts 3c"}, {"4c 9d 5c", "Jh 8c 3d 2h"}, {"5h 6h 7c", "Qd Tc 4s 9s"}});
        t.StartRound(c.first);
        for (const int a : c.before)
            if (a >= 0) t.Act(a);
        ASSERT_EQ(t.Current(), 0) << c.name;
        const PokerPersonality& p = t.Personality(0);
        CheckedScriptedRandom script;
        const int l = p.Get7StudGeneralBluffLevel();
        script.Expect({{l, 0}, {l, 0}, {p.Get7StudBluffAgainstBetCaution() + 1, 0}, {100, 0}});
        if (c.roll >= 0) script.Expect(20, c.roll);
        EXPECT_EQ(Use7StudAI(t.scenario, 7, 3, 3, 5), c.expected) << c.name;
        EXPECT_EQ(t.State(0).roundStrategy, StudState::UNBEATABLE) << c.name;
        EXPECT_EQ(t.State(0).opponentBetter[1], 0) << c.name;
        EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), 3) << c.name;
    }
}

// The nearly sure hand: every active opponent's holdings lose at least 99 %
// of the time (99.5 % with wild cards).
TEST(SevenStudAITest, AlmostUnbeatableAtNinetyNinePercent) {
    const struct {
        long better, equal, worse;
        bool baseball;
        bool expected;
    } shares[] = {{1, 0, 99, false, true},  {1, 0, 99, true, false}, {1, 0, 199, true, true},
                  {2, 0, 98, false, false}, {0, 1, 99, false, true}, {0, 0, 0, false, false}};
    for (const auto& c : shares)
        EXPECT_EQ(StudBeatsNearlyEverything(c.better, c.equal, c.worse, c.baseball), c.expected)
            << c.better << "/" << c.equal << "/" << c.worse << (c.baseball ? " baseball" : "");

    TheRandomGenerator().Seed(3);
    // Quad kings at fifth street against three small up cards.
    StudTable t(3, {{"Kc Kd", "Kh Ks 2c"}, {"4c 9d", "7h 8c 3d"}});
    t.StartRound(0);
    Use7StudAI(t.scenario, 5, 2, 2, 5);
    EXPECT_EQ(t.State(0).roundStrategy, StudState::ALMOST_UNBEATABLE);
    // Facing a bet with a raise left it raises; two downgrade rolls ease it to a value bet.
    for (const bool ease : {false, true}) {
        StudTable u(3, {{"Kc Kd", "Kh Ks 2c"}, {"4c 9d", "7h 8c 3d"}});
        u.StartRound(1);
        u.Act(POKER_BET);
        u.Evaluated(0, 5, 2, StudState::ALMOST_UNBEATABLE);
        u.State(0).opponentWorse[1] = 99;
        u.State(0).opponentBetter[1] = 1;
        const int d = u.Personality(0).Get7StudDowngradeChance();
        ASSERT_GT(d, 0);
        CheckedScriptedRandom script{{100, ease ? 0 : 99}, {100, 0}};
        EXPECT_EQ(Use7StudAI(u.scenario, 5, 2, 2, 5), POKER_RAISE);
        EXPECT_EQ(u.State(0).roundStrategy, ease ? StudState::VALUE_BET_3 : StudState::ALMOST_UNBEATABLE);
    }
}

// Only the deciding seat's own bring-in call at casino betting drops the caution range.
TEST(SevenStudAITest, FacingOnlyTheBringInTheCautionRangeIsZero) {
    const struct {
        const char* name;
        int bettingRules;
        int64_t bet;
        bool rangeDrawn;
    } cases[] = {{"the bring-in at casino betting", 0, 5, false},
                 {"a completed bet", 0, 10, true},
                 {"the bring-in at home betting", 1, 5, true}};
    for (const auto& c : cases) {
        StudTable t(c.bettingRules == 0 ? 3 : 10, {{"2c 7d", "9h"}, {"4c 9d", "3d"}, {"5h 6h", "Kd"}});
        t.StartRound(1);
        t.Act(POKER_BET, c.bet);
        t.Act(POKER_CALL);
        ASSERT_EQ(t.Current(), 0);
        t.Evaluated(0, 3, 3, StudState::DECIDE_AFRESH);
        t.State(0).randomizer1 = 0;
        const PokerPersonality& p = t.Personality(0);
        const int caution = p.Get7StudCallCaution();
        const int m = caution > 10 ? 10 : caution;
        CheckedScriptedRandom script;
        int range = 0;
        if (c.rangeDrawn) {
            script.Expect(5, 0);
            range = caution;
        }
        script.Expect({{range, 0}, {range, 0}, {range, 0}, {20 - m, 0}, {17 - m, 0}, {10 - m, 0}});
        EXPECT_EQ(Use7StudAI(t.scenario, 3, 3, 3, 5), POKER_FOLD) << c.name;
    }
}

// A seat that matched the baseball pot at this street has paid to stay:
// it calls with chance 1 - 1/(10 - cards) where it would fold.
TEST(SevenStudAITest, AMatchedBaseballSeatCallsInsteadOfFolding) {
    const struct {
        short matched;
        int roll;
        int expected;
    } cases[] = {{5, 1, POKER_CALL}, {5, 0, POKER_FOLD}, {4, -1, POKER_FOLD}};
    for (const auto& c : cases) {
        StudTable t(16, {{"2c 7d", "Th Jc 4d"}, {"4c 8d", "Kd Qc 6s"}});
        t.StartRound(1);
        t.Act(POKER_BET);
        t.Evaluated(0, 5, 2, StudState::DECIDE_AFRESH);
        t.State(0).randomizer1 = 0;
        t.State(0).lastStudMatchRound = c.matched;
        const PokerPersonality& p = t.Personality(0);
        const int caution = p.Get7StudCallCaution();
        const int m = caution > 10 ? 10 : caution;
        CheckedScriptedRandom script;
        script.Expect({{caution, 0}, {caution, 0}, {caution, 0}, {10 - m, 0}});
        for (int i = 0; i < 3; ++i) script.Expect(17 - m - 5, 0);
        if (c.roll >= 0) script.Expect(10 - 5, c.roll);
        EXPECT_EQ(Use7StudAI(t.scenario, 5, 2, 2, 5), c.expected) << c.matched << " " << c.roll;
        EXPECT_EQ(t.State(0).roundStrategy, c.expected == POKER_CALL ? StudState::CALLING_STATION : StudState::DECIDE_AFRESH);
    }
}

TEST(SevenStudAITest, WithNoActiveOpponentTheExpectationIsTheMood) {
    StudTable t = FifthStreet();
    t.Fold(1);
    t.Fold(2);
    t.StartRound(0);
    t.State(0).randomizer1 = 0.85;
    t.State(0).opponentBetter[1] = 1000;  // folded seats no longer count
    EXPECT_DOUBLE_EQ(Get7StudExpectationOfWinning(t.scenario, 5, 3), 0.85);
}

// Counts the evaluation left at zero (an opponent with no holdings) give no share, never NaN.
TEST(SevenStudAITest, ZeroCountsGiveZeroShares) {
    StudTable t = FifthStreet();
    t.StartRound(0);
    t.State(0).randomizer1 = 1.0;
    t.State(0).highChances = {};
    const double e = Get7StudExpectationOfWinning(t.scenario, 5, 3);
    EXPECT_DOUBLE_EQ(e, 1.0);

    long b = -1, q = -1, w = -1;
    PokerCardBag empty;
    empty.SetEmpty();
    // Nothing unseen: the only holding behind the up cards is the real one.
    EXPECT_EQ(StudHoleStrengthPercent(Hand("Kc Kd 7s 7h 2c"), Hand("7s 7h 2c"), empty, b, q, w), 0);
    EXPECT_EQ(q, 1);
    EXPECT_EQ(b + w, 0);
    // No hole cards and nothing unseen: no holdings at all.
    EXPECT_EQ(StudHoleStrengthPercent(Hand("7s 7h 2c"), Hand("7s 7h 2c"), empty, b, q, w), 0);
    EXPECT_EQ(b + q + w, 0);
    EXPECT_EQ(StudHoleStrengthPercent(PokerHand(), PokerHand(), empty, b, q, w), 0);
}

// The share of the hands its up cards could hide that the real hand beats.
TEST(SevenStudAITest, HoleStrengthIsTheShareTheRealHandBeats) {
    const struct {
        const char* hand;
        const char* up;
        int low, high;  // the percentage's range
    } cases[] = {
        {"As Ad Ac Ah 2d", "Ah 2d Ac", 99, 100},  // quads behind an ace and a deuce
        {"2c 3d 7h 8s 9c", "7h 8s 9c", 0, 30},    // nothing behind three to a straight
    };
    for (const auto& c : cases) {
        const PokerHand hand = Hand(c.hand);
        PokerCardBag unseen;
        unseen.SetFull();
        unseen.RemoveCards(hand);
        long b = 0, q = 0, w = 0;
        const int pct = StudHoleStrengthPercent(hand, Hand(c.up), unseen, b, q, w);
        EXPECT_GT(b + q + w, 0) << c.hand;
        EXPECT_EQ(pct, static_cast<int>(100 * w / (b + q + w))) << c.hand;
        EXPECT_GE(pct, c.low) << c.hand;
        EXPECT_LE(pct, c.high) << c.hand;
    }
}

TEST(SevenStudAITest, ScareCardIndexByUpCards) {
    const struct {
        const char* up;
        int cards;
        bool baseball;
        short previous;
        short expected;
    } cases[] = {
        {"Ac", 3, false, 0, 4},          {"Kc", 3, false, 0, 1},          {"Qc", 3, false, 0, 0},
        {"Jc Jd", 4, false, 0, 10},      {"7c 7d", 4, false, 0, 7},       {"5c 5d", 4, false, 0, 5},
        {"Ac Kd", 4, false, 0, 0},       {"5c 5d 5h", 5, false, 0, 10},   {"Kc Kd 2h", 5, false, 0, 10},
        {"Tc Td 2h", 5, false, 0, 7},    {"9c 9d 2h", 5, false, 0, 4},    {"2c 7c Jc", 5, false, 0, 7},
        {"8c 9d Th", 5, false, 0, 5},    {"2c 9d Kh", 5, false, 0, 0},    {"2c 2d 9h 9s", 6, false, 0, 10},
        {"Kc Kd 2h 7s", 6, false, 3, 5}, {"Tc Td 2h 7s", 7, false, 3, 2}, {"9c 9d 2h 7s", 6, false, 3, 3},
        {"9c 9d 2h 7s", 7, false, 8, 8}, {"5c 6d 7h 8s", 6, false, 0, 10}, {"5c 6d 7h 9s", 6, false, 0, 5},
        {"2c 7c Jc Kc", 6, false, 0, 10}, {"2c 7c Jc Kd", 6, false, 0, 4}, {"2c 7d Jh Ks", 7, false, 0, 0},
        {"W", 3, true, 0, 10},           {"Kc", 3, true, 0, 0},           {"W Ac", 4, true, 0, 10},
        {"W 5c", 4, true, 0, 5},         {"5c 5d", 4, true, 0, 3},        {"Ac Kd", 4, true, 0, 0},
        {"W Ac Ad", 5, true, 0, 10},     {"W 7c 7d", 5, true, 0, 8},      {"W 7c 2d", 5, true, 0, 3},
        {"W W Ac Ad", 6, true, 0, 10},   {"W 7c 7d 2s", 6, true, 0, 6},   {"W W Ac 2s", 6, true, 0, 10}, {"W Ac Kd 2s", 7, true, 4, 0},
        {"7c 8d Kh 2s", 7, true, 9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SevenStudScareCardIndex(Hand(c.up), c.cards, c.baseball, c.previous), c.expected)
            << c.up << " at " << c.cards << (c.baseball ? " baseball" : "");
}

TEST(SevenStudAITest, FirstRoundRaiseCaution) {
    const struct {
        int ruleSet;
        int secondary;
        int roll;
        bool expected;
    } cases[] = {{3, 0, 0, true}, {3, 0, 1, false}, {3, 2, 1, true}, {3, 3, 2, false}, {10, 2, 1, false}};
    for (const auto& c : cases) {
        StudTable t(c.ruleSet, {{"2c 7d", "9h"}, {"4c 9d", "3d"}});
        t.StartRound(0);
        t.Personality(0).SetSecondaryStrategy(c.secondary);
        CheckedScriptedRandom script{{6, c.roll}};
        EXPECT_EQ(ShouldPossiblyRaiseFirstRound(t.scenario, 6), c.expected) << c.ruleSet << " " << c.secondary;
    }
}

// A threshold past 100 leaves the betting roll a negative bound: it answers
// 0 without drawing, so the value bet goes ahead.
TEST(SevenStudAITest, NegativeRandomLimitsAnswerZero) {
    StudTable t = FifthStreet();
    t.StartRound(0);
    t.Evaluated(0, 5, 3, StudState::VALUE_BET_3);
    PokerPersonality& p = t.Personality(0);
    p.SetRaiseThreshold(620);
    ASSERT_GT(p.Get7StudBettingChance(3), 0);
    CheckedScriptedRandom script{{10, 0}, {100, 99}, {100, 99}};
    EXPECT_EQ(Use7StudAI(t.scenario, 5, 3, 3, 5), POKER_BET);
    EXPECT_EQ(p.GetLimitBetOrRaiseAggressiveness(), 3);
}

// Opponents whose holdings were never counted weigh nothing in either family.
TEST(SevenStudAITest, UncountedOpponentsGiveTheMood) {
    for (const int ruleSet : {3, 4}) {
        StudTable t = FifthStreet(ruleSet);
        t.StartRound(0);
        t.State(0).randomizer1 = 0.9;
        const double e = ruleSet == 3 ? Get7StudExpectationOfWinning(t.scenario, 5, 3)
                                      : Get7StudHiLoExpectationOfWinning(t.scenario, 5, 3);
        EXPECT_DOUBLE_EQ(e, 0.9) << ruleSet;
    }
}
