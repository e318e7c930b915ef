// Baseball's pot match and pass the trash's random choices.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "StudAITestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/stud/PokerStudAI.h"
#include "support/scripted_random.h"

using namespace pokertest;

namespace {
constexpr int kBaseball = 16;
constexpr int kPassTheTrash = 22;
}  // namespace

// Three cards and no opponent showing a wild card: always match, whatever the hand.
TEST(BaseballAITest, ThreeCardsWithNoWildCardShowingMatch) {
    for (const char* down : {"2c 4d", "Ac Ad", "7c 8h"}) {
        StudTable t(kBaseball, {{down, "5s"}, {"Kc Qh", "Jd"}, {"6c 6h", "Td"}});
        t.StartRound(0);
        // An empty script, because this decision is to be made without drawing a random number.
        CheckedScriptedRandom none;
        EXPECT_EQ(UseBaseballMatchPotAI(t.scenario, 3), 1) << down;
        // The seat remembers the street it last decided a match on, given as the number of cards.
        EXPECT_EQ(t.State(0).lastStudMatchRound, 3);
    }
}

// Opponents showing wild cards: match outright with the reference hand, else
// at random with odds scaled by what the match risks of the bank.
TEST(BaseballAITest, WildCardsShowingAskForAHandOrLuck) {
    // The limits show how the odds move. From the same hand and an empty pot, a second wild card
    // showing takes the bound from 37 to 75, and a pot of twice the bank brings it down to 18.
    // Three eights match outright against one wild card but must draw below 87 against two, where
    // three aces still match outright.
    const struct {
        const char* name;
        const char* down;
        const char* up;
        int cards;
        const char* opponentUps[2];
        int bank;
        int64_t pot;  // chips the opponent bets first; 0 leaves the pot empty
        int limit;    // random's bound, -1 no draw (match outright)
    } cases[] = {
        {"pair of aces with three", "Ac Ad", "5s", 3, {"3h", "Kd"}, 1000, 0, -1},
        {"an empty pot risks a quarter", "2c 4d", "6s", 3, {"3h", "Kd"}, 1000, 0, 37},
        {"an empty pot and an empty bank", "2c 4d", "6s", 3, {"3h", "Kd"}, 0, 0, 37},
        {"two wild cards showing", "2c 4d", "6s", 3, {"3h", "9d"}, 1000, 0, 75},
        {"a pot twice the bank", "2c 4d", "6s", 3, {"3h", "Kd"}, 500, 1000, 18},
        {"three eights against one wild card", "8c 8d", "8s Kh", 4, {"3h 2c", "Kd 7c"}, 1000, 0, -1},
        {"three sevens against one wild card", "7c 7d", "7s Kh", 4, {"3h 2c", "Kd 6c"}, 1000, 0, 25},
        {"three eights against two wild cards", "8c 8d", "8s Kh", 4, {"3h 2c", "9d 7c"}, 1000, 0, 87},
        {"three aces against two wild cards", "Ac Ad", "As Kh", 4, {"3h 2c", "9d 7c"}, 1000, 0, -1},
    };
    for (const auto& c : cases) {
        for (const bool lucky : {false, true}) {
            StudTable t(kBaseball, {{c.down, c.up}, {"Kc Qh", c.opponentUps[0]}, {"6c 6h", c.opponentUps[1]}});
            // The bank is set before the round starts, so that the risk is weighed against this
            // amount.
            t.Seat(0).SetBank(c.bank);
            // With chips to go in, seat 1 opens by betting them and seat 2 folds, which brings the
            // turn back to seat 0. With an empty pot seat 0 simply acts first.
            t.StartRound(c.pot > 0 ? 1 : 0, 3);
            if (c.pot > 0) {
                t.Act(POKER_BET, c.pot);
                t.Act(POKER_FOLD);
            }
            ASSERT_EQ(t.Current(), 0) << c.name;
            // Read from the seat rather than written as a number, because the roll is compared
            // with this personality's own bluff level.
            const int bluff = t.Personality(0).Get7StudGeneralBluffLevel();
            CheckedScriptedRandom script;
            int expected = 1;
            if (c.limit >= 0) {
                // A lucky roll is 0, which counts as lucky only if the bluff level is above 0.
                ASSERT_GT(bluff, 0);
                // The unlucky roll is the bluff level itself, the lowest roll that misses. It is
                // held to limit - 1, as a draw cannot reach its bound. If the level were 30, a
                // limit of 87 would roll 30 and miss, but a limit of 18 would roll 17, still below
                // 30, and match; the next line allows for that.
                script.Expect(c.limit, lucky ? 0 : std::min(c.limit - 1, bluff));
                expected = lucky || bluff >= c.limit ? 1 : 0;
            }
            EXPECT_EQ(UseBaseballMatchPotAI(t.scenario, c.cards), expected) << c.name << (lucky ? " lucky" : "");
        }
    }
}

// Five cards and more: beaten by what an opponent shows folds; a straight
// flush matches; else the expectation, shaded at random, against the risk.
TEST(BaseballAITest, LaterStreetsWeighTheExpectation) {
    // The first two rows give an expectation that argues against the expected answer, 1.0 for a
    // fold and 0.0 for a match. They pass only if up cards that beat the hand, and a straight
    // flush, are settled before the expectation is looked at.
    const struct {
        const char* name;
        const char* down;
        const char* up;
        const char* opponentUp;
        double expectation;
        int rolls[2];  // random(bluff / 4), random(13); -1 none
        int expected;
    } cases[] = {
        {"beaten by up cards", "2c 4d", "6s 7h Kd", "Ac Ad As", 1.0, {-1, -1}, 0},
        {"a straight flush", "4s 5s", "6s 7s 8s", "Ac Ad As", 0.0, {-1, -1}, 1},
        {"a good chance", "Kc Kh", "6s 7h Kd", "Ac 2d 5c", 0.2, {0, 0}, 1},
        {"a slim chance", "Kc Kh", "6s 7h Kd", "Ac 2d 5c", 0.1, {0, 0}, 0},
        {"a slim chance shaded up", "Kc Kh", "6s 7h Kd", "Ac 2d 5c", 0.1, {0, 12}, 1},
    };
    for (const auto& c : cases) {
        StudTable t(kBaseball, {{c.down, c.up}, {"Tc Qh", c.opponentUp}});
        t.StartRound(0);
        // Put in by hand, so that the result hangs on this number and the two rolls and not on an
        // evaluation of the cards.
        t.State(0).expectationOfWinning = c.expectation;
        const int quarter = t.Personality(0).Get7StudGeneralBluffLevel() / 4;
        CheckedScriptedRandom script;
        // The order matters: the draw below a quarter of the bluff level comes first, then the
        // draw below 13. At an expectation of 0.1, a second roll of 0 leaves a fold and a roll of
        // 12 lifts it to a match.
        if (c.rolls[0] >= 0) script.Expect({{quarter, c.rolls[0]}, {13, c.rolls[1]}});
        EXPECT_EQ(UseBaseballMatchPotAI(t.scenario, 5), c.expected) << c.name;
        EXPECT_EQ(t.State(0).lastStudMatchRound, 5);
    }
}

// Betting at random: a bet or raise one time in seven, a fold one time in four.
TEST(PassTheTrashAITest, BetsAtRandom) {
    const struct {
        const char* name;
        bool betFacing;
        std::vector<std::pair<int, int>> draws;
        int expected;
        short size;
    } cases[] = {
        {"free, the one roll in seven", false, {{7, 0}, {3, 2}}, POKER_BET, 3},
        {"free, the other rolls", false, {{7, 4}}, POKER_CHECK, 0},
        {"facing a bet, raising", true, {{7, 0}, {3, 0}}, POKER_RAISE, 1},
        {"facing a bet, calling", true, {{7, 1}, {4, 3}, {3, 1}}, POKER_CALL, 2},
        {"facing a bet, folding", true, {{7, 1}, {4, 0}}, POKER_FOLD, 0},
    };
    for (const auto& c : cases) {
        StudTable t(kPassTheTrash, {{"2c 4d 6s 7h", "9s Kd 3c"}, {"Tc Qh 2d 3s", "Ac 5d 8s"}, {"4h 5h", "6c"}});
        // To face a bet, seat 1 opens and seat 2 calls, so that the turn reaches seat 0 with the
        // bet still to answer.
        t.StartRound(c.betFacing ? 1 : 0);
        if (c.betFacing) {
            t.Act(POKER_BET);
            t.Act(POKER_CALL);
        }
        // Starting from 0 shows whether a size was chosen. It is one more than the roll below 3,
        // so a roll of 2 gives size 3. A call draws a size too, while a check or a fold leaves 0.
        t.Personality(0).SetLimitBetOrRaiseAggressiveness(0);
        CheckedScriptedRandom script;
        for (const auto& d : c.draws) script.Expect(d.first, d.second);
        EXPECT_EQ(UsePassTheTrashAI(t.scenario, 7, 3, 3), c.expected) << c.name;
        EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), c.size) << c.name;
    }
}

// Draws that hit a taken position are drawn again.
TEST(PassTheTrashAITest, TwoDifferentDiscardsAndTheKeptCardsOrderedOnceEach) {
    StudTable t(kPassTheTrash, {{"2c 4d 6s 7h", "9s Kd 3c"}, {"Tc Qh 2d 3s", "Ac 5d 8s"}});
    bool discard[7];
    short order[7];
    {
        // The first three draws pick the discards: 3, then 3 again and refused, then 5. The rest
        // place the kept cards: 3 is a discard, 0 comes first, 0 is taken, 1 and 2 follow, 5 is a
        // discard, and 4 and 6 come last. Position 4 therefore gets order 3 and position 6 gets
        // order 4.
        CheckedScriptedRandom script{{7, 3}, {7, 3}, {7, 5}, {7, 3}, {7, 0}, {7, 0}, {7, 1},
                                     {7, 2}, {7, 5}, {7, 4}, {7, 6}};
        UsePassTheTrashDiscardAI(t.scenario, 1, discard, order);
    }
    const bool discarded[7] = {false, false, false, true, false, true, false};
    const short ordered[7] = {0, 1, 2, -1, 3, -1, 4};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(discard[i], discarded[i]) << i;
        EXPECT_EQ(order[i], ordered[i]) << i;
    }
    for (int seed = 1; seed <= 200; ++seed) {
        // The script has gone out of scope by now, so these runs draw from the seeded generator
        // and try many different choices.
        TheRandomGenerator().Seed(seed);
        UsePassTheTrashDiscardAI(t.scenario, 0, discard, order);
        EXPECT_EQ(std::count(discard, discard + 7, true), 2) << seed;
        std::array<int, 5> seen{};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(order[i] == -1, discard[i]) << seed;
            // The bounds are checked before the value is used as an index. A value outside 0 to 4
            // is not lost by this: with five cards kept, some order is then left uncounted and the
            // comparison below fails.
            if (order[i] >= 0 && order[i] < 5) ++seen[static_cast<size_t>(order[i])];
        }
        EXPECT_EQ(seen, (std::array<int, 5>{1, 1, 1, 1, 1})) << seed;
    }
}

// The pass is not random, so it is compared with what the seat's own hand gives when asked
// directly. The declaration is a single draw below 2, where 0 means true.
TEST(PassTheTrashAITest, PassesTheAnalysisChoiceAndDeclaresAtRandom) {
    StudTable t(kPassTheTrash, {{"2c 4d 6s 7h", "9s Kd 3c"}, {"Tc Qh 2d 3s", "Ac 5d 8s"}});
    int expected[3] = {};
    PokerHand passed, kept;
    t.Seat(1).GetLogicalHand().GetPassTheTrashPass(expected, passed, kept);
    int pass[3] = {-1, -1, -1};
    UsePassTheTrashPassAI(t.scenario, 1, pass);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pass[i], expected[i]) << i;

    for (const int roll : {0, 1}) {
        CheckedScriptedRandom script{{2, roll}};
        EXPECT_EQ(UsePassTheTrashDeclareAI(t.scenario, 1), roll == 0);
    }
}
