// Seven-card stud high-low and the suit-split games: a pot split heads-up,
// murder's ace of spades showing, the caution of the suit-split games, the
// combined chance of the two halves, and the highest spade still out.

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
}  // namespace

// Seventh street heads-up, each half going to one of the two: the seat
// raises until its own raises this round pass a draw of 3 to 10, then calls.
// The opponent is a human, whom the raise war never holds back.
TEST(SevenStudHiLoAITest, ASplitPotHeadsUpRaisesOnlySoFar) {
    const struct {
        int ownRaises;
        int roll;
        int expected;
    } cases[] = {{0, 0, POKER_RAISE}, {3, 0, POKER_RAISE}, {4, 0, POKER_CALL},
                 {4, 1, POKER_RAISE}, {10, 7, POKER_RAISE}, {11, 7, POKER_CALL}};
    for (const auto& c : cases) {
        StudTable t(4, {{"2c 3d 9s", "4h 5c Kd Ks"}, {"Kc Kh Qd", "Qs Qc 8d 7c"}});
        t.Seat(1).SetPlayerType(PokerSeatView::HUMAN);
        t.StartRound(1, 30);
        t.Act(POKER_BET);
        for (int i = 0; i < c.ownRaises; ++i) {
            t.Act(POKER_RAISE);
            t.Act(POKER_RAISE);
        }
        ASSERT_EQ(t.Current(), 0);
        t.Evaluated(0, 7, 2, StudState::SPLITS_THE_POT);
        CheckedScriptedRandom script{{8, c.roll}};
        EXPECT_EQ(Use7StudHiLoAI(t.scenario, 7, 2, 2, 5), c.expected) << c.ownRaises << " " << c.roll;
        EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), 3);
    }
}

// In murder a seat showing the ace of spades bets and raises at the largest size whenever it can.
TEST(SevenStudHiLoAITest, MurdersAceOfSpadesShowingBetsAtSizeFour) {
    const struct {
        const char* name;
        int first;
        int before[3];  // actions before seat 0's turn, -1 none
        short cap;
        int expected;
    } cases[] = {{"free to bet", 0, {-1, -1, -1}, 3, POKER_BET},
                 {"facing a bet", 1, {POKER_BET, POKER_CALL, -1}, 3, POKER_RAISE},
                 {"facing a raise at the cap", 0, {POKER_BET, POKER_RAISE, POKER_CALL}, 1, POKER_CALL}};
    for (const auto& c : cases) {
        TheRandomGenerator().Seed(21);
        // Three players: heads-up rounds have no cap.
        StudTable t(18, {{"2c 3d", "As 7c"}, {"Kc Kh", "Jd 8c"}, {"4h 5h", "6c 9d"}});
        t.Seat(1).SetPlayerType(PokerSeatView::HUMAN);
        t.StartRound(c.first, c.cap);
        for (const int a : c.before)
            if (a >= 0) t.Act(a);
        ASSERT_EQ(t.Current(), 0);
        EXPECT_EQ(Use7StudHiLoAI(t.scenario, 4, 3, 3, 5), c.expected) << c.name;
        EXPECT_EQ(t.State(0).roundStrategy, StudState::SHOWS_THE_ACE_OF_SPADES) << c.name;
        EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), 4) << c.name;
        EXPECT_EQ(t.State(0).scareCardIndex, 10) << c.name;
    }
}

// The suit-split games weigh no caution range: only their fixed draws move the threshold.
TEST(SevenStudHiLoAITest, SuitSplitGamesHaveNoCautionRange) {
    const struct {
        const char* name;
        int ruleSet;
        int fixedLimit;  // the fixed subtraction's bound, less the caution (at most 10)
    } cases[] = {{"the bitch", 19, 39 - 2 * 5}, {"murder", 18, 22}, {"high chicago", 17, 15}, {"high-low", 4, -1}};
    for (const auto& c : cases) {
        StudTable t(c.ruleSet, {{"2c 7d", "Th Jc 4d"}, {"4c 8d", "Kd Qc 6s"}});
        t.StartRound(1);
        t.Act(POKER_BET);
        t.Evaluated(0, 5, 2, StudState::DECIDE_AFRESH);
        t.State(0).randomizer1 = 0;
        const int caution = t.Personality(0).Get7StudHiLoCallCaution();
        const int m = caution > 10 ? 10 : caution;
        CheckedScriptedRandom script;
        script.Expect({{30, 0}, {10, 0}, {30, 0}, {10, 0}});  // no bonus for halves at 0
        const int range = c.fixedLimit < 0 ? caution : 0;
        script.Expect({{range, 0}, {range, 0}, {range, 0}});
        if (c.fixedLimit >= 0) script.Expect(c.fixedLimit - m, 0);
        EXPECT_EQ(Use7StudHiLoAI(t.scenario, 5, 2, 2, 5), POKER_FOLD) << c.name;
    }
}

// One opponent whose every holding takes one half: the chance of the pot,
// the high and the low, then their weighted mean by street.
TEST(SevenStudHiLoAITest, TheHalvesWeighTheCombinedChance) {
    enum { BB, EB, WB, BE, EE, WE, BW, EW, WW };
    const struct {
        int opponentTakes;  // the count holding every holding
        int cards;
        double expected;
    } cases[] = {
        {BW, 3, (0.65 + 3 * 1.0) / 4}, {BW, 5, (0.65 + 1.0) / 2}, {BW, 6, (2 * 0.65 + 1.0) / 3},
        {WB, 3, 0.65},                 {WB, 5, (4 * 0.65 + 1.0) / 5}, {WB, 7, (2 * 0.65 + 1.0) / 3},
        {EE, 4, 0.75},
    };
    for (const auto& c : cases) {
        StudTable t(4, {{"2c 7d", "Th Jc 4d"}, {"4c 8d", "Kd Qc 6s"}});
        t.StartRound(0);
        t.State(0).randomizer1 = 1.0;
        t.State(0).opponentSplit[1][static_cast<size_t>(c.opponentTakes)] = 100;
        EXPECT_NEAR(Get7StudHiLoExpectationOfWinning(t.scenario, c.cards, 2), c.expected, 1e-9)
            << c.opponentTakes << " at " << c.cards;
    }
}

TEST(SevenStudHiLoAITest, HighSpadeOutstanding) {
    const struct {
        const char* shown;
        const char* expected;
    } cases[] = {{"", "As"},
                 {"As", "Ks"},
                 {"As Ks Qs 2s", "Js"},
                 {"Ah Kd", "As"},
                 {"As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s", "2s"},
                 {"As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s", "2s"}};
    for (const auto& c : cases) EXPECT_EQ(HighSpadeOutstanding(Hand(c.shown)), Card(c.expected)) << c.shown;

    // Up cards of folded seats count as seen; a seat out of the hand shows nothing.
    StudTable t(17, {{"2c 3d", "As 7c"}, {"Kc Kh", "Ks 8c"}, {"4d 5d", "Qs 9c"}});
    t.Fold(1);
    t.Seat(2).SetPlayerStatus(PokerSeatView::NOTPLAYING);
    CalculateHighSpadeOutstanding(t.scenario);
    EXPECT_EQ(t.scenario.GetStudDecisionState().pcHighSpadeOutstanding, Card("Qs"));
}

TEST(SevenStudHiLoAITest, ScareCardIndexByUpCards) {
    const struct {
        const char* up;
        int cards;
        short previous;
        short expected;
    } cases[] = {
        {"Ac", 3, 0, 3},          {"Kc", 3, 0, 0},          {"Ac Ad", 4, 0, 7},       {"Kc Kd", 4, 0, 0},
        {"2c 4d", 4, 0, 7},       {"2c 7d", 4, 0, 3},       {"2c Td", 4, 0, 0},       {"7c 7d 7h", 5, 0, 10},
        {"Ac Ad 4h", 5, 0, 10},   {"Ac Ad 7h", 5, 0, 7},    {"Ac Ad Th", 5, 0, 2},    {"Kc Kd 4h", 5, 0, 0},
        {"2c 4c 5c", 5, 0, 10},   {"2c 7c 8c", 5, 0, 8},    {"2c 9c Kc", 5, 0, 3},    {"3c 4d 5h", 5, 0, 10},
        {"6c 7d 8h", 5, 0, 5},    {"9c Td Jh", 5, 0, 1},    {"2c 7d Kh", 5, 0, 0},    {"2c 2d 5h 5s", 6, 0, 10},
        {"Ac Ad 3h 4s", 6, 4, 10}, {"Ac Ad 3h 9s", 6, 4, 4}, {"Ac Ad Kh 9s", 7, 4, 4}, {"8c 8d 2h 3s", 6, 4, 10}, {"9c 9d 2h 3s", 6, 4, 0},
        {"2c 5c 8c Jc", 6, 0, 10}, {"2c 3d 4h 5s", 7, 0, 10}, {"9c Td Jh Qs", 6, 0, 5},  {"2c 3d 4h 6s", 6, 0, 4},
        {"2c 4d 5h 8s", 7, 0, 5}, {"2c 7c Tc Kd", 6, 0, 2}, {"2c 5d Th Ks", 6, 0, 0}, {"2c 4d 5h Ks", 6, 0, 0}, {"2c 4d 5h As", 6, 0, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SevenStudHiLoScareCardIndex(Hand(c.up), c.cards, c.previous), c.expected) << c.up << " at " << c.cards;
}
