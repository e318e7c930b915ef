// Five-card stud decisions: the best hand each seat's up cards can still
// make, the caution against a better possible hand showing, the call test
// weighed on the bare pot odds, the unbeatable last card, how frightening up
// cards look, and the betting chance's last-card bonus.

#include <gtest/gtest.h>

#include "StudAITestSupport.h"
#include "poker/ai/stud/Poker5StudScareCards.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/stud/PokerStudAI.h"
#include "support/scripted_random.h"

using namespace pokertest;

namespace {
using StudState = PokerStudDecisionState;
constexpr int kFiveStud = 15;

PokerHandValue EmptyBest() {
    PokerHandValue v;
    v.SetTo(PokerHandValue::NoPair, PokerHandValue::EmptyValue);
    return v;
}
}  // namespace

// Only seats still in the hand with both first cards can make a hand; the
// others get the empty no-pair, whatever they show.
TEST(FiveStudAITest, BestPossibleHandsOnlyForActiveSeatsWithTwoCards) {
    StudTable t(kFiveStud, {{"2c", "Ah Ad Kc"}, {"4d", "Qs Js Ts"}, {"", ""}, {"9h", ""}, {"", "As"}});
    t.Fold(1);
    t.scenario.GetStudDecisionState().phvBestPossible.fill(Value(PokerHandValue::FullHouse, 3));
    CalculateBestPossible5StudHands(t.scenario);
    const auto& best = t.scenario.GetStudDecisionState().phvBestPossible;
    // Aces: the last ace is unseen; the seat showing the ace of spades has too few cards to count.
    EXPECT_EQ(best[0].GetCategory(), PokerHandValue::ThreeOfAKind);
    EXPECT_EQ(best[0].GetStrength().ucValue, 14);
    EXPECT_EQ(best[1], EmptyBest()) << "folded";
    EXPECT_EQ(best[2], EmptyBest()) << "no cards";
    EXPECT_EQ(best[3], EmptyBest()) << "one card";
    EXPECT_EQ(best[4], EmptyBest()) << "one card";
    for (size_t s = 5; s < best.size(); ++s) EXPECT_EQ(best[s], EmptyBest()) << "no such seat " << s;
}

// A folded seat's flush draw showing never makes another seat face possible nuts; an active one does.
TEST(FiveStudAITest, FacingPossibleNutsOnlyFromActiveSeats) {
    for (const bool folded : {true, false}) {
        StudTable t(kFiveStud, {{"2c", "Kd Kh 7s 3c"}, {"4d", "Qs Js Ts 9s"}});
        if (folded) t.Fold(1);
        CalculateBestPossible5StudHands(t.scenario);
        t.StartRound(0);
        Get5StudExpectationOfWinning(t.scenario, 5, 2, 2);
        EXPECT_EQ(t.State(0).facingPossibleNuts, !folded);
    }
}

// A value bet at the last card against a possible straight flush showing
// goes on one time in five; otherwise it checks.
TEST(FiveStudAITest, ValueBetAgainstPossibleNutsGoesOnOneTimeInFive) {
    for (const int roll : {0, 1, 4}) {
        StudTable t(kFiveStud, {{"2c", "Kd Kh 7s 3c"}, {"4d", "Qs Js Ts 9s"}});
        CalculateBestPossible5StudHands(t.scenario);
        t.StartRound(0);
        t.Evaluated(0, 5, 2, StudState::VALUE_BET_3);
        t.State(0).scareCardIndex = 0;
        const PokerPersonality& p = t.Personality(0);
        ASSERT_LT(p.Get5StudDowngradeChance(), 100);
        ASSERT_LT(p.Get5StudReevalChance(), 100);
        CheckedScriptedRandom script;
        script.Expect(5, roll);
        if (roll == 0) script.Expect({{10, 0}, {100, 0}, {100, 99}, {100, 99}});
        else script.Expect(100, 99);  // the passive path's re-evaluation roll
        EXPECT_EQ(Use5StudAI(t.scenario, 5, 2, 2, 0), roll == 0 ? POKER_BET : POKER_CHECK) << roll;
        EXPECT_TRUE(t.State(0).facingPossibleNuts);
        if (roll == 0) {
            EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), 3);
        }
    }
}

// Facing a bet the call is the bare expectation times the pot over the
// call: 0.3 of a pot three times the call is 0.9 and folds, 0.35 is 1.05 and calls.
TEST(FiveStudAITest, CallTestWithoutFactor) {
    for (const double expectation : {0.3, 0.35}) {
        StudTable t(kFiveStud, {{"2c", "9d"}, {"4d", "Qs"}, {"5h", "8c"}, {"6s", "7h"}});
        t.StartRound(1);
        t.Act(POKER_BET, 10);
        t.Act(POKER_CALL, 10);
        t.Act(POKER_CALL, 10);
        ASSERT_EQ(t.Current(), 0);
        t.Evaluated(0, 2, 4, StudState::DECIDE_AFRESH);
        t.State(0).randomizer1 = expectation;  // no opponent counts: the expectation is the mood
        t.State(0).scareCardIndex = 0;
        t.State(0).bluffIndex = 0;
        const PokerPersonality& p = t.Personality(0);
        const int caution = p.Get5StudCallCaution();
        const int range = caution / 5;
        const int m = caution > 10 ? 10 : caution;
        CheckedScriptedRandom script;
        script.Expect({{5, 4}, {range, 0}, {range, 0}, {range, 0}, {10 - m, 0}});
        if (expectation > 0.3) {
            for (short level : {1, 2, 3})
                ASSERT_GE(p.Get5StudBetLevel(level), 10) << "0.35 must stay below every bet level at four players";
            script.Expect({{p.Get5StudBluffAgainstCheck() + 1, 0}, {5, 0}, {0, 0}});
            script.Expect({{p.Get5StudBetVariation(), 0}, {p.Get5StudBetVariation(), 0}, {10, 9}});
            script.Expect(100, 99);  // no calling station
        }
        EXPECT_EQ(Use5StudAI(t.scenario, 2, 4, 4, 0), expectation > 0.3 ? POKER_CALL : POKER_FOLD) << expectation;
    }
}

// With the last card and no active opponent able to beat the hand, the seat
// plays it as unbeatable: a check only one time in twenty when first.
TEST(FiveStudAITest, UnbeatableLastCard) {
    StudTable t(kFiveStud, {{"As", "Ks Qs Js Ts"}, {"4d", "Qh Jh 3c 2d"}, {"9c", "8c 7d 6h 5s"}});
    CalculateBestPossible5StudHands(t.scenario);
    t.StartRound(0);
    const PokerPersonality& p = t.Personality(0);
    const int l = p.Get5StudGeneralBluffLevel();
    CheckedScriptedRandom script;
    script.Expect({{l, 0}, {l, 0}, {p.Get5StudBluffAgainstBetCaution() + 1, 0}, {100, 0}, {20, 7}});
    EXPECT_EQ(Use5StudAI(t.scenario, 5, 3, 3, 0), POKER_BET);
    EXPECT_EQ(t.State(0).roundStrategy, StudState::UNBEATABLE);
    EXPECT_EQ(t.State(0).fullEvaluations, 1u);
    // One hidden card each: every unseen card is a holding, and none beats the royal flush.
    EXPECT_EQ(t.State(0).opponentBetter[1], 0);
    EXPECT_EQ(t.State(0).opponentBetter[1] + t.State(0).opponentEqual[1] + t.State(0).opponentWorse[1], 52 - 13);
}

// The first round draws the mood; the counts are the completions to five cards.
TEST(FiveStudAITest, FirstRoundEvaluation) {
    StudTable t(kFiveStud, {{"2c", "9d"}, {"4d", "Qs"}});
    CalculateBestPossible5StudHands(t.scenario);
    t.StartRound(0);
    t.State(0).randomizer1 = 0;
    Use5StudAI(t.scenario, 2, 2, 2, 0);
    EXPECT_EQ(t.State(0).studCardsEvaluated, 2);
    EXPECT_GE(t.State(0).randomizer1, 0.6);
    EXPECT_LE(t.State(0).randomizer1, 1.4);
    long completions = 0;
    for (short n : t.State(0).highChances) completions += n;
    EXPECT_EQ(completions, 49L * 48 * 47 / 6);
}

TEST(FiveStudAITest, ScareCardIndex) {
    const struct {
        const char* up;
        int cards;
        short previous;
        short expected;
    } cases[] = {
        {"Ah", 2, 0, 4},          {"Kh", 2, 0, 1},          {"Qh", 2, 0, 0},
        {"Jh Jd", 3, 0, 10},      {"7h 7d", 3, 0, 8},       {"6h 6d", 3, 0, 6},   {"Ah Kd", 3, 0, 0},
        {"6h 6d 6c", 4, 0, 10},   {"Kh Kd 2c", 4, 0, 10},   {"Th Td 2c", 4, 0, 8}, {"9h 9d 2c", 4, 0, 6},
        {"2h 7h Jh", 4, 0, 4},    {"9h Td Jc", 4, 0, 4},    {"2h 7d Jh", 4, 0, 0},
        {"9h 9d 2c 2s", 5, 0, 10}, {"Kh Kd 2c 5s", 5, 0, 6}, {"Th Td 2c 5s", 5, 0, 4},
        // A pair below tens says nothing new at the last card.
        {"9h 9d 2c 5s", 5, 6, 6}, {"9h 9d 2c 5s", 5, 0, 0},
        {"9h Td Jc Qs", 5, 0, 6}, {"9h Td Jc Ks", 5, 0, 3}, {"2h 7h Jh Ah", 5, 0, 7}, {"2h 7h Jh As", 5, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FiveStudScareCardIndex(Hand(c.up), c.cards, c.previous), c.expected) << c.up << " at " << c.cards;
}

// At the last card a free bet is likelier: halfway from the chance to 100.
TEST(FiveStudAITest, FudgedBettingChance) {
    StudTable t(kFiveStud, {{"2c", "9d 4h 5s Kc"}, {"4d", "Qs 2h 3h 7c"}});
    const int c = t.Personality(0).Get5StudBettingChance(2);
    t.StartRound(0);
    EXPECT_EQ(GetFudged5StudBettingChance(t.scenario, 5, 2), c + (100 - c) / 2);
    EXPECT_EQ(GetFudged5StudBettingChance(t.scenario, 4, 2), c);
    StudTable facing(kFiveStud, {{"2c", "9d 4h 5s Kc"}, {"4d", "Qs 2h 3h 7c"}});
    facing.StartRound(1);
    facing.Act(POKER_BET, 10);
    ASSERT_EQ(facing.Current(), 0);
    EXPECT_EQ(GetFudged5StudBettingChance(facing.scenario, 5, 2), c);
}
