// Five-card draw decisions: the hands played hard from the first decision,
// opponents whose betting is ignored or weighed (openers included), the
// betting chances, the call test, antes piled up by passed deals, the
// discards and their bluffs, and seats the decision cannot read.

#include <gtest/gtest.h>

#include "DrawAITestSupport.h"
#include "HoldemAITestSupport.h"
#include "poker/ai/draw/PokerDrawAI.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/draw/PokerLowballAI.h"
#include "poker/ai/personality/PokerMemory.h"

using namespace pokertest;

namespace {
using DrawState = PokerDrawDecisionState;

// The king-high straight flush is the strongest of these three hands and has class 28 in the tests
// below. The other two are a king high with nothing made and a pair of threes, weak enough to
// serve as opponents.
const char* const kStraightFlush = "9h Th Jh Qh Kh";
const char* const kNothing = "2c 5d 8s Jc Kd";
const char* const kThrees = "3c 3d 7s 8d Qc";

// The seat's draw classes.
constexpr short kPairOfJacksClass = 14;
// These classes index GetDrawExpectedWin, and Evaluated stores them directly, so a test can give a
// seat a class that differs from the cards it was dealt.
constexpr short kPairOfQueensClass = 15;
// The same value is expected for "Kc Kd Kh 2s 2d" in
// TheBestHandsPlayHardFromTheRoundsFirstDecision, so a change to the class numbering has to reach
// both places.
constexpr short kFullHouseClass = 26;
}  // namespace

// Seat 0 holds the straight flush and decides before the draw. The cases vary who opens, the raise
// cap and what the other seats did; strategy, class and aggressiveness must come out the same in
// all of them, even where the action is a check or a call.
TEST(FiveCardDrawAITest, AStraightFlushBetsWhenLastChecksOneTimeInTwentyAndRaisesWhileItCan) {
    const struct {
        const char* name;
        int first;  // the seat that opens the round
        // Passed as maxRaises. With a cap of 1 and the actions {2, 4}, seat 2's raise uses up the
        // round, so the last case can do no better than call; with a cap of 3 there is still room
        // to raise.
        short cap;
        int before[2];  // actions of the seats before seat 0 (-1 none)
        // A case that gives -1 scripts no draw of random(20) at all: the chance to check a monster
        // comes up where seat 0 opens the betting, not when it acts last or faces a bet.
        int roll;       // random(20), -1 none
        int expected;
    } cases[] = {
        {"last to act after two checks", 1, 3, {1, 1}, -1, POKER_BET},
        {"first to act, one roll in twenty", 0, 3, {-1, -1}, 0, POKER_CHECK},
        {"first to act, the other rolls", 0, 3, {-1, -1}, 7, POKER_BET},
        {"facing a bet and a call", 1, 3, {2, 3}, -1, POKER_RAISE},
        {"facing a raise with none left", 1, 1, {2, 4}, -1, POKER_CALL},
    };
    for (const auto& c : cases) {
        DrawTable t(kFiveCardDraw, {kStraightFlush, kNothing, kThrees});
        // The DrawTable constructor has already opened a round at seat 0, so this starts it over
        // with the case's own first seat and raise cap.
        t.table.StartBettingRound(c.first, c.cap);
        for (const int a : c.before)
            if (a >= 0) t.table.Act(a);
        // Guards the setup: the actions before must have brought the turn round to seat 0, or the
        // decision below would be made for another seat with another hand.
        ASSERT_EQ(t.table.GetCurrentPlayer(), 0) << c.name;
        CheckedScriptedRandom script;
        // The first decision of a round draws its randomizers, bluff index and caution before the
        // roll for the check, so the script has to list them in that order.
        t.ExpectRoundEvaluation(script, 0);
        if (c.roll >= 0) script.Expect(20, c.roll);
        EXPECT_EQ(UseDrawAI(t.table, 3, 3, 1), c.expected) << c.name;
        EXPECT_EQ(t.State(0).roundStrategy, DrawState::MONSTER) << c.name;
        EXPECT_EQ(t.State(0).handStrength, 28) << c.name;
        EXPECT_EQ(t.State(0).drawRoundEvaluated, DrawState::BEFORE_THE_DRAW) << c.name;
        EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), 3) << c.name;
    }
}

// Seat 1 bets and seat 2 raises in front of seat 0. Both hands must settle on VERY_STRONG whether
// or not a raise is left; the cap changes the action, not the strategy.
TEST(FiveCardDrawAITest, QuadsAndAFullHouseRaiseAtTheirFirstDecisionWhileTheyCan) {
    for (const char* hand : {"7c 7d 7h 7s 2c", "Kc Kd Kh 2s 2d"})
        for (const bool raiseLeft : {true, false}) {
            DrawTable t(kFiveCardDraw, {hand, kNothing, kThrees});
            // The raise in the next line spends a cap of 1 completely, while a cap of 3 leaves
            // seat 0 free to raise again.
            t.table.StartBettingRound(1, raiseLeft ? 3 : 1);
            t.Acts({2, 4});
            CheckedScriptedRandom script;
            t.ExpectRoundEvaluation(script, 0);
            // The downgrade roll is scripted just for the case with a raise left; when calling is
            // the most the seat can do, no such draw is expected.
            if (raiseLeft) script.Expect(100, 99);  // no downgrade to a value bet
            EXPECT_EQ(UseDrawAI(t.table, 3, 3, 1), raiseLeft ? POKER_RAISE : POKER_CALL) << hand;
            EXPECT_EQ(t.State(0).roundStrategy, DrawState::VERY_STRONG) << hand;
        }
}

// After the draw, nobody has bet and the seat acts first heads-up: the
// classes that play hard from a round's first decision, some by chance.
TEST(DrawAITest, TheBestHandsPlayHardFromTheRoundsFirstDecision) {
    // Where a class plays hard by chance, two neighbouring rolls pin the boundary. The flush of
    // class 25 plays hard on a 3 out of random(5) and not on a 4, the straight of class 24 on a 2
    // and not on a 3, so moving either chance by one step fails a case.
    const struct {
        int ruleSet;
        const char* hand;
        short handClass;
        int outOf, roll;  // the chance's draw, none when outOf is 0
        short strategy;   // 0: none, the seat decides afresh
    } cases[] = {
        {kFiveCardDraw, "Kc Kd Kh 2s 2d", 26, 0, 0, DrawState::VERY_STRONG},
        {kFiveCardDraw, "2h 6h 9h Jh Kh", 25, 5, 3, DrawState::VERY_STRONG},
        {kFiveCardDraw, "2h 6h 9h Jh Kh", 25, 5, 4, 0},
        {kFiveCardDraw, "5c 6d 7h 8s 9c", 24, 5, 2, DrawState::VERY_STRONG},
        {kFiveCardDraw, "5c 6d 7h 8s 9c", 24, 5, 3, 0},
        {kLowball, "As 2d 3c 4h 5s", 41, 0, 0, DrawState::MONSTER},
        {kLowball, "As 2d 3c 4h 6s", 40, 0, 0, DrawState::VERY_STRONG},
        {kLowball, "As 2d 3c 5h 6s", 39, 0, 0, DrawState::VERY_STRONG},
        {kLowball, "As 2d 3c 4h 7s", 38, 10, 7, DrawState::VERY_STRONG},
        {kLowball, "As 2d 3c 4h 7s", 38, 10, 8, 0},
        {kLowball, "As 2d 3c 5h 7s", 37, 10, 6, DrawState::VERY_STRONG},
        {kLowball, "As 2d 3c 5h 7s", 37, 10, 7, 0},
        {kLowball, "As 2d 3c 6h 7s", 36, 10, 4, DrawState::VERY_STRONG},
        {kLowball, "As 2d 3c 6h 7s", 36, 10, 5, 0},
    };
    for (const auto& c : cases) {
        DrawTable t(c.ruleSet, {c.hand, "Kc Qd 9h 8s 2c"});
        // With the draw marked as done, ExpectRoundEvaluation scripts the caution draw alone; the
        // randomizers and the bluff index belong to the round before the draw.
        t.AfterTheDraw(0);
        CheckedScriptedRandom script;
        t.ExpectRoundEvaluation(script, 0);
        // This chance is drawn after the evaluation and before anything about the action, and
        // classes that are certain to play hard take no draw for it.
        if (c.outOf > 0) script.Expect(c.outOf, c.roll);
        if (c.strategy == 0)
            ExpectAValueBetThatChecks(script, t, 0);
        else
            script.Expect(c.strategy == DrawState::MONSTER ? 20 : 10, 5);  // not the check
        const int action = t.lowball ? UseLowballAI(t.table, 2, 2) : UseDrawAI(t.table, 2, 2, 1);
        // A seat that decides afresh misses its betting chance and checks, yet its stored plan
        // remains VALUE_BET_3, which is why action and strategy are tested separately.
        EXPECT_EQ(action, c.strategy ? POKER_BET : POKER_CHECK) << c.hand << " " << c.roll;
        EXPECT_EQ(t.State(0).handStrength, c.handClass) << c.hand;
        EXPECT_EQ(t.State(0).roundStrategy, c.strategy ? c.strategy : static_cast<int>(DrawState::VALUE_BET_3))
            << c.hand << " " << c.roll;
        EXPECT_EQ(t.State(0).drawRoundEvaluated, DrawState::AFTER_THE_DRAW);
    }
}

// Seat 1 has bet; seat 0, holding a pair of queens, remembers seat 1 taking
// (or not) many pots without a showdown.
TEST(FiveCardDrawAITest, ASuspectedOpponentCountsOnlyForTheHandsExpectedWin) {
    // Both runs use the same cards and the same bet; they differ only in what seat 0 remembers
    // about seat 1, so the difference in expectation comes from the memory alone.
    for (const bool suspected : {false, true}) {
        DrawTable t(kFiveCardDraw, {"Qc Qd 7h 4s 2c", "As Ks 9d 8d 3h"});
        t.table.StartBettingRound(1);
        t.Acts({2});
        // Marks the round as evaluated with randomizers of 1, so that they leave the respect for
        // the bet unscaled and the expected value can be worked out exactly.
        t.Evaluated(0, DrawState::DECIDE_AFRESH, kPairOfQueensClass, 2);
        PokerMemory& memory = t.Seat(0).GetMemory();
        // Forty hands seen, and in the suspected case forty wins without a showdown to match, give
        // a sample in which seat 1 took the pot unseen in all of them.
        for (int i = 0; i < 40; ++i) {
            memory.RecordADrawHandSeen(1, 2);
            if (suspected) memory.RecordADrawWinWithoutShowdownSeen(1, 2);
        }
        const PokerPersonality& p = t.Personality(0);
        const double win = p.GetDrawExpectedWin(kPairOfQueensClass) / 1000.0;
        const double respect = 1 + p.GetDrawCurrentRoundRaiseRespect();
        // Respect multiplies the chance of losing, not the chance of winning. With a win of 0.6
        // and a respect of 1.2 the result is 1 - 1.2 * 0.4 = 0.52; against a suspected opponent
        // the bet is ignored and the 0.6 stands.
        const double expected = suspected ? win : 1 - respect * (1 - win);
        EXPECT_NEAR(GetDrawExpectationOfWinning(t.table, true, 2), expected, 1e-12) << suspected;
    }
}

// Checks the scaling of the personality's betting chance by round, by raises faced and by players
// left, for the three values of m.
TEST(FiveCardDrawAITest, BettingChancesShrinkWithRaisesAndPlayersButNotInAnUnbetLastRound) {
    const struct {
        bool preDraw;
        bool ownBet;  // seat 0 bet and seat 1 raised: seat 0 faces a raise
        // Handed to the function as an argument. The table always seats three, so the expected
        // fractions follow this number and not the seats actually dealt in.
        int left;
        int num, den;  // of the chance
        bool halfwayTo100;
    } cases[] = {
        {true, false, 2, 1, 1, false}, {true, false, 3, 1, 1, false}, {true, false, 4, 2, 3, false},
        {true, false, 5, 1, 2, false}, {true, false, 6, 1, 3, false}, {true, true, 3, 2, 3, false},
        {false, false, 2, 1, 1, true}, {false, false, 6, 1, 1, true}, {false, true, 2, 2, 3, false},
        {false, true, 3, 1, 2, false}, {false, true, 4, 1, 3, false}, {false, true, 5, 1, 4, false},
    };
    for (const auto& c : cases)
        for (short m = 1; m <= 3; ++m) {
            DrawTable t(kFiveCardDraw, {kNothing, kThrees, "4c 4d 9s Td Ac"});
            if (!c.preDraw) t.AfterTheDraw(0);
            // Seat 0 bets, seat 1 raises and seat 2 calls, which returns the turn to seat 0 with a
            // raise to answer.
            if (c.ownBet) t.Acts({2, 4, 3});
            const int chance = t.Personality(0).GetDrawBettingChance(m);
            // Integer arithmetic, so the order matters: a chance of 35 at 2/3 gives 70 / 3 = 23,
            // while dividing first would give 22. Halfway to 100, a chance of 40 becomes 40 + 60 /
            // 2 = 70.
            const int expected = c.halfwayTo100 ? chance + (100 - chance) / 2 : c.num * chance / c.den;
            EXPECT_EQ(GetFudgedDrawBettingChance(t.table, c.preDraw, m, c.left), expected)
                << c.preDraw << " " << c.ownBet << " " << c.left << " m " << m;
        }
}

// Four of eight seats in a jacks-or-better pot with three antes: up to
// four trials to open whatever the seat's plan.
TEST(FiveCardDrawAITest, PiledUpAntesMakeAFairHandOpenButOnlyThen) {
    // The cases separate the conditions for trying to open: enough antes, a class of at least a
    // pair of jacks, and no bet to face. Failing one of them leaves the list of trials empty. A
    // success ends the trials early, as with {99, 0}.
    const struct {
        const char* name;
        long antes;
        short handClass;
        bool betFacing;
        std::vector<int> trials;  // random(100) rolls
        int expected;
    } cases[] = {
        {"one ante never tries", 1, kPairOfJacksClass, false, {}, POKER_CHECK},
        {"opens at the second trial", 3, kPairOfJacksClass, false, {99, 0}, POKER_BET},
        {"every trial fails", 3, 28, false, {99, 99, 99, 99}, POKER_CHECK},
        {"a pair of tens is not enough", 3, 13, false, {}, POKER_CHECK},
        {"not against a bet", 3, kFullHouseClass, true, {}, POKER_CALL},
    };
    for (const auto& c : cases) {
        DrawTable t(kJacksOrBetter, {kNothing, kThrees, kStraightFlush, "4c 4d 9s Td Ac"});
        if (c.betFacing) {
            // Seat 3 opens the round and bets, so seat 0 is next to act and already faces a bet.
            t.table.StartBettingRound(3);
            t.Acts({2});
        }
        // Seat 0 was dealt kNothing; the class stored here is what the decision goes by. A calling
        // station would check or call by itself, so a bet can only come from the trials.
        t.Evaluated(0, DrawState::CALLING_STATION, c.handClass, 4);
        const int chance = t.Personality(0).GetDrawProgressiveAggression();
        // A roll of 0 has to count as a success in the second case, which needs a chance above 0.
        ASSERT_GT(chance, 0);
        CheckedScriptedRandom script;
        for (const int roll : c.trials) script.Expect(100, roll);
        if (c.expected == POKER_BET)
            script.Expect(3, 1);
        else
            script.Expect(100, 99);  // the calling station does not re-evaluate
        EXPECT_EQ(UseDrawAI(t.table, 4, 4, c.antes), c.expected) << c.name;
        if (c.expected == POKER_BET) {
            EXPECT_EQ(t.Personality(0).GetLimitBetOrRaiseAggressiveness(), 2) << c.name;
        }
    }
}

// Seat 1 bet and seat 2 raised: 20 chips to call into a pot of 30. In
// whole chips need / pot is 0 and the seat would never fold.
TEST(FiveCardDrawAITest, TheCallTestWeighsThePotsOddsInFractions) {
    // The two runs face the same price: 20 / 30 is about 0.67, which the weak class must fail and
    // the full house must pass.
    for (const bool strong : {false, true}) {
        DrawTable t(kFiveCardDraw, {"Ac Kd 9h 5s 2c", kNothing, kThrees});
        t.table.StartBettingRound(1);
        t.Acts({2, 4});
        t.Evaluated(0, DrawState::DECIDE_AFRESH, strong ? kFullHouseClass : 4, 3);
        const PokerPersonality& p = t.Personality(0);
        const int a = p.GetDrawPreDrawAggressiveness();
        CheckedScriptedRandom script;
        // No caution before the draw at a casino table; the aggressiveness
        // draws leave x at 0, so the seat folds at a value of 1 or less.
        script.Expect({{2, 0}, {0, 0}, {0, 0}, {0, 0}, {a, 0}, {a / 2, 0}});
        // A fold ends the decision at the call test, so further draws are scripted only for the
        // hand that survives it: first its betting strength, then a missed betting chance and no
        // re-evaluation. Because there is a raise to answer, missing the chance means a call, not
        // a check.
        if (strong) {
            ExpectBettingStrengthDraws(script, t, 0);
            script.Expect({{100 - p.GetRaiseThreshold(false, kFiveCardDraw), 99}, {100, 99}});
        }
        EXPECT_EQ(UseDrawAI(t.table, 3, 3, 1), strong ? POKER_CALL : POKER_FOLD) << strong;
        if (strong) {
            EXPECT_EQ(t.State(0).roundStrategy, DrawState::VALUE_BET_3);
        }
    }
}

// Jacks or better: seat 1 opened before the draw and, after it, bets again
// having drawn three; seat 0 holds a pair.
TEST(FiveCardDrawAITest, AnOpenerIsRespectedAndBeatsJacksAfterTheDraw) {
    // The expected respect is built up here from the personality's own values, so the cases keep
    // working if those values are tuned, but not if a term is added or dropped.
    const struct {
        const char* name;
        bool afterDraw;
        bool seat0Opened;  // seat 0 opened instead
        short handClass;
    } cases[] = {
        {"jacks against the opener after the draw", true, false, kPairOfJacksClass},
        {"queens against the opener after the draw", true, false, kPairOfQueensClass},
        {"queens against the opener before the draw", false, false, kPairOfQueensClass},
        {"the opener's own bets count double", true, true, kPairOfQueensClass},
    };
    for (const auto& c : cases) {
        DrawTable t(kJacksOrBetter, {"Qc Qd 7h 4s 2c", "As Ks 9d 8d 3h"});
        t.table.StartBettingRound(1);
        // Seat 1 bets and seat 0 calls, which closes this round. After the draw it is this bet
        // that supplies the previous round's term in the respect.
        t.Acts({2, 3});
        // Set by hand, since the betting above does not depend on who is marked as the opener.
        t.Seat(c.seat0Opened ? 0 : 1).SetOpenedPot(true);
        if (c.afterDraw) {
            t.Seat(1).SetCardsDrawn(3);
            t.AfterTheDraw(1);
            t.Acts({2});
        } else {
            t.table.StartBettingRound(1);
            t.Acts({2});
        }
        t.Evaluated(0, DrawState::DECIDE_AFRESH, c.handClass, 2);
        const PokerPersonality& p = t.Personality(0);
        const double win = p.GetDrawExpectedWin(c.handClass) / 1000.0;
        double respect;
        // No cards have been drawn in this case, so the draw-three term here stands for respect
        // owed to the opener and not for a three-card draw.
        if (!c.afterDraw) {
            respect = 1 + 2 * p.GetDrawCurrentRoundRaiseRespect() + p.GetDrawDraw3Respect();
        } else {
            // This round's bet counts double, and double again for the opener's own view.
            const int weight = c.seat0Opened ? 4 : 2;
            // One draw-three term comes from the three cards seat 1 drew; the second is the extra
            // for facing the opener and falls away when seat 0 opened.
            respect = 1 + p.GetDrawPreviousRoundRaiseRespect() + weight * p.GetDrawCurrentRoundRaiseRespect() +
                      p.GetDrawDraw3Respect() + (c.seat0Opened ? 0 : p.GetDrawDraw3Respect());
        }
        double expected = 1 - respect * (1 - win);
        // High respect can push the value below zero: a win of 0.5 and a respect of 2.5 give 1 -
        // 1.25 = -0.25, which is floored at 0. A pair of jacks or less is also worth 0 after the
        // draw against the opener, who needed at least jacks to open.
        if (expected < 0 || (c.afterDraw && !c.seat0Opened && c.handClass <= kPairOfJacksClass)) expected = 0;
        EXPECT_NEAR(GetDrawExpectationOfWinning(t.table, !c.afterDraw, 2), expected, 1e-12) << c.name;
    }
}

// Runs the discard decision alone. The flags show which cards go, and the two bluff flags must
// tell a full snow bluff, which throws nothing, from a partial one, which throws fewer cards than
// usual.
TEST(FiveCardDrawAITest, DiscardsFollowTheHandAndBluffNowAndThen) {
    // Seat 0's hands and the draws their choices take.
    const char* const kQuads = "7c 7d 7h 7s 2c";
    // The kickers differ in rank so that the flags show which one is kept: "....x" holds the king
    // and throws the deuce, "...xx" throws both.
    const char* const kTrips = "9c 9d 9h Ks 2c";
    const char* const kTwoPair = "9c 9d 4h 4s Kc";
    const char* const kPair = "9c 9d 4h Ts Kc";
    // For the pair, random(80) decides on drawing two. After that a 1200 and 400 pair of draws
    // tests the partial bluff and a second such pair the full one. A miss on 1200 skips its 400,
    // so "a pair draws three" needs just {80, 79}, {1200, 1199}, {1200, 1199}.
    const struct {
        const char* name;
        const char* hand;
        bool allIn;
        std::vector<std::pair<int, int>> draws;  // limits by name below
        const char* flags;
        bool snow, partial;
    } cases[] = {
        {"quads, the usual discard", kQuads, false, {{2, 1}}, "....x", false, false},
        {"quads stand pat", kQuads, false, {{2, 0}}, ".....", false, false},
        {"trips keep a kicker", kTrips, false, {{20, 19}}, "....x", false, false},
        {"trips draw two", kTrips, false, {{20, 0}}, "...xx", false, false},
        {"two pair snow-bluff", kTwoPair, false, {{600, 0}, {200, 0}}, ".....", true, false},
        {"two pair draws one", kTwoPair, false, {{600, 0}, {200, 199}}, "....x", false, false},
        {"a pair draws two", kPair, false, {{80, 0}}, "..xx.", false, false},
        {"a pair partly snow-bluffs", kPair, false, {{80, 79}, {1200, 0}, {400, 0}}, "..x..", false, true},
        {"a pair snow-bluffs", kPair, false, {{80, 79}, {1200, 0}, {400, 399}, {1200, 0}, {400, 0}}, ".....",
         true, false},
        {"a pair draws three", kPair, false, {{80, 79}, {1200, 1199}, {1200, 1199}}, "..xxx", false, false},
        {"all in, a pair never bluffs", kPair, true, {}, "..xxx", false, false},
        {"all in, quads", kQuads, true, {}, "....x", false, false},
    };
    for (const auto& c : cases) {
        DrawTable t(kFiveCardDraw, {c.hand, kNothing});
        // An all-in seat has no later bet to win with a bluff, and its cases script no draws.
        if (c.allIn) t.Seat(0).SetPlayerStatus(PokerSeatView::ALLIN);
        t.Evaluated(0, DrawState::DECIDE_AFRESH, 0, 2);
        t.State(0).snowBluff = !c.snow;  // the last hand's flags are forgotten
        t.State(0).partialSnowBluff = !c.partial;
        const PokerPersonality& p = t.Personality(0);
        // The scripted zeros stand for chances that come off, which needs levels above 0.
        ASSERT_GT(p.GetDrawGeneralBluffLevel(), 0);
        ASSERT_GT(p.GetDrawWillingnessToDraw2(), 0);
        // Starts with all flags set, so the decision must also clear the flags of the cards it
        // keeps, not merely set those it throws.
        bool discards[5] = {true, true, true, true, true};
        {
            CheckedScriptedRandom script;
            for (const auto& [limit, value] : c.draws) script.Expect(limit, value);
            UseDrawDiscardAI(t.table, discards, 2);
        }
        EXPECT_EQ(DiscardText(discards), c.flags) << c.name;
        EXPECT_EQ(t.State(0).snowBluff, c.snow) << c.name;
        EXPECT_EQ(t.State(0).partialSnowBluff, c.partial) << c.name;
        EXPECT_FALSE(t.State(0).drawingHand) << c.name;
    }
}

// Four cards to a flush against three opponents: the draw is worth more
// than the ace high, and a drawing hand never bluffs. A seat that made no
// decision before the draw draws its randomizers first.
TEST(FiveCardDrawAITest, ADrawingHandTakesItsUsualDiscard) {
    for (const bool decided : {true, false}) {
        DrawTable t(kFiveCardDraw, {"Ah Kh 7h 2h 9c", kNothing, kThrees, "4c 4d 9s Td Ac"});
        // Stores class 0 and no drawing hand, so the class and flag checked at the end must have
        // been set by the discard decision itself.
        if (decided) t.Evaluated(0, DrawState::DECIDE_AFRESH, 0, 4);
        bool discards[5] = {};
        CheckedScriptedRandom script;
        if (!decided) t.ExpectRandomizers(script);
        UseDrawDiscardAI(t.table, discards, 4);
        EXPECT_EQ(DiscardText(discards), "....x") << decided;
        EXPECT_TRUE(t.State(0).drawingHand);
        // The flush draw's class lies above the straight flush's 28, so class numbers do not rank
        // drawing hands against made ones; read them together with drawingHand.
        EXPECT_EQ(t.State(0).handStrength, 29);
    }
}

// Tournament thresholds far above 100 give random() negative limits: they
// answer 0 without a draw, so the seat always takes its betting chance.
TEST(FiveCardDrawAITest, ThresholdsAbove100NeverDrawAndAlwaysBet) {
    const struct {
        bool lowball;
        short strategy;
    } cases[] = {{false, DrawState::VALUE_BET_3}, {false, DrawState::BLUFF_3}, {true, DrawState::VALUE_BET_3},
                 {true, DrawState::BLUFF_3}};
    for (const auto& c : cases) {
        DrawTable t(c.lowball ? kLowball : kFiveCardDraw, {kNothing, kThrees});
        t.AfterTheDraw(0);
        t.Evaluated(0, c.strategy, 0, 2);
        PokerPersonality& p = t.Personality(0);
        // A limit of 100 - 620 = -520 takes nothing from the script, which is why it holds just
        // the two draws of random(100).
        p.SetRaiseThreshold(620);
        p.SetBluffThreshold(620);
        AssertLog log;
        CheckedScriptedRandom script{{100, 99}, {100, 99}};  // neither downgrade nor re-evaluation
        EXPECT_EQ(c.lowball ? UseLowballAI(t.table, 2, 2) : UseDrawAI(t.table, 2, 2, 1), POKER_BET) << c.lowball;
        EXPECT_EQ(p.GetLimitBetOrRaiseAggressiveness(), 3);
    }
}

// The seat numbers cover both ends of the range, an empty place, and a real ninth player. For all
// of them the decisions must fall back to a fixed answer without drawing random numbers or writing
// to another seat's state.
TEST(DrawAITest, AnInvalidCurrentSeatChecksIfFreeElseFoldsStandsPatAndTouchesNoSlot) {
    const struct {
        int seat, seatsAtTable;
        bool seated;
        bool reported;
    } cases[] = {
        {-1, 3, false, true},
        {8, 3, false, true},
        {3, 4, false, false},  // an empty place at the table
        {8, 9, true, true},    // a table larger than the decisions keep state for
    };
    for (const auto& c : cases)
        for (const bool bet : {false, true}) {
            HoldemTable t({"7c 2d 9h 9s Kd", "As Ad 4c 4d 8h", "Kh Kc 3s 5s 6s"}, "");
            TestSeat extra(8);
            // Four nines would be played hard if the cards were read, so a plain check or fold
            // shows that the fallback was taken.
            extra.hand = Hand("9c 9d 9h 9s 2h");
            t.table.seatCount = c.seatsAtTable;
            // Added places are null, so in the case of seat 3 at a table of four the index is
            // valid but nobody sits there.
            t.table.seats.resize(static_cast<size_t>(c.seatsAtTable), nullptr);
            if (c.seated) t.table.seats[static_cast<size_t>(c.seat)] = &extra;
            t.StartRound(1);
            // Seat 1 either bets, so that the fallback has to fold, or checks, so that it can
            // check for free.
            t.Act(bet ? 2 : 1);
            for (int s = 0; s < DrawState::kSeats; ++s) {
                DrawState::Seat& st = *t.table.drawState.GetSeat(s);
                // A different value in each slot makes a write to the wrong seat show up,
                // whichever slot it hits.
                st.roundStrategy = static_cast<short>(20 + s);
                st.snowBluff = true;
            }
            // Set directly on the table, since ordinary play would not give the turn to such a
            // seat.
            t.table.currentPlayer = c.seat;
            AssertLog log;
            CheckedScriptedRandom none;
            const int expected = bet ? POKER_FOLD : POKER_CHECK;
            for (const bool afterDraw : {false, true}) {
                t.table.drawHand.bDoneDrawYet = afterDraw;
                EXPECT_EQ(UseDrawAI(t.table, 3, 3, 3), expected) << c.seat;
                EXPECT_EQ(UseLowballAI(t.table, 3, 3), expected) << c.seat;
            }
            bool discards[5] = {true, true, true, true, true};
            UseDrawDiscardAI(t.table, discards, 3);
            EXPECT_EQ(DiscardText(discards), ".....") << c.seat;
            // The call before has cleared the flags, so one is set again to give the lowball
            // version something to clear.
            discards[2] = true;
            UseLowballDiscardAI(t.table, discards, 3);
            EXPECT_EQ(DiscardText(discards), ".....") << c.seat;
            EXPECT_EQ(GetDrawExpectationOfWinning(t.table, true, 3), 0.0);
            EXPECT_EQ(GetFudgedLowballBettingChance(t.table, false, 2), 0);
            for (int s = 0; s < DrawState::kSeats; ++s) {
                const DrawState::Seat& st = *t.table.drawState.GetSeat(s);
                EXPECT_EQ(st.roundStrategy, 20 + s);
                EXPECT_EQ(st.drawRoundEvaluated, DrawState::NOT_EVALUATED);
                EXPECT_TRUE(st.snowBluff);
            }
            // The empty place is answered quietly, while the indexes outside the decision state
            // must leave a line in the log.
            EXPECT_EQ(log.Lines().empty(), !c.reported) << c.seat;
        }
}

TEST(DrawAITest, ANewHandMakesEverySeatEvaluateAfresh) {
    PokerDrawDecisionState state;
    for (int s = 0; s < DrawState::kSeats; ++s) state.GetSeat(s)->drawRoundEvaluated = DrawState::AFTER_THE_DRAW;
    state.ResetForNewHand();
    for (int s = 0; s < DrawState::kSeats; ++s)
        EXPECT_EQ(state.GetSeat(s)->drawRoundEvaluated, DrawState::NOT_EVALUATED);
    // State exists for seats 0 to 7; the index on either side gives null, which callers have to
    // test before using it.
    EXPECT_EQ(state.GetSeat(8), nullptr);
    EXPECT_EQ(state.GetSeat(-1), nullptr);
}

// Seat 0 acts first with checking free, whatever its cards and the counts it is given.
TEST(DrawAITest, ShortHandsAndNonsenseCountsRunCleanWithLegalAnswers) {
    // No cards, too few and one too many: the decisions must not count on finding exactly five.
    const char* const hands[] = {"", "As", "As Kd Qh", "As Kd Qh Jc Ts 9s"};
    for (const bool lowball : {false, true})
        for (const char* hand : hands)
            for (const int count : {0, -1, 1, 9, 100})
                for (const bool afterDraw : {false, true}) {
                    DrawTable t(lowball ? kLowball : kFiveCardDraw, {hand, kNothing});
                    if (afterDraw) t.AfterTheDraw(0);
                    AssertLog log;
                    const int action =
                        lowball ? UseLowballAI(t.table, count, count) : UseDrawAI(t.table, count, count, count);
                    // No random script is installed, so the choice between check and bet is left
                    // open; a fold, call or raise would be wrong with nothing to answer.
                    EXPECT_TRUE(action == POKER_CHECK || action == POKER_BET) << hand << " " << count;
                    const double e = t.State(0).expectationOfWinning;
                    EXPECT_GE(e, 0.0) << hand << " " << count;
                    EXPECT_LE(e, 100.0) << hand << " " << count;
                    // The flags are not compared here: the calls only have to get through short
                    // hands and odd counts in both variants.
                    bool discards[5] = {};
                    if (lowball)
                        UseLowballDiscardAI(t.table, discards, count);
                    else
                        UseDrawDiscardAI(t.table, discards, count);
                }
}

TEST(DrawAITest, NoDiscardFlagsAreReportedAndNothingIsDecided) {
    DrawTable t(kFiveCardDraw, {kThrees, kNothing});
    // An ordinary discard decision resets this flag, so finding it still set shows that the calls
    // returned before touching the seat's state.
    t.State(0).snowBluff = true;
    AssertLog log;
    CheckedScriptedRandom none;
    UseDrawDiscardAI(t.table, nullptr, 2);
    UseLowballDiscardAI(t.table, nullptr, 2);
    // One line from the draw version and one from the lowball version.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(t.State(0).snowBluff);
    EXPECT_EQ(t.State(0).drawRoundEvaluated, DrawState::NOT_EVALUATED);
}
