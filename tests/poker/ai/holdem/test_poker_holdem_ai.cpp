// Texas hold'em decisions on a small table: the pre-flop rating, the river
// with the best possible hand, bluffs facing bets, the fold test and seats
// the decision cannot read.

#include <gtest/gtest.h>

#include <algorithm>

#include "HoldemAITestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemRoundReads.h"
#include "support/scripted_random.h"

using namespace pokertest;

namespace {
using State = PokerHoldemDecisionState;

// The seat has already rated its hole cards this hand.
void Rated(HoldemTable& t, int seat, short strategy) {
    t.State(seat).widowCardsEvaluated = 0;
    t.State(seat).roundStrategy = strategy;
}

// The seat has evaluated this widow with these players left.
void Evaluated(HoldemTable& t, int seat, short cards, short playersLeft, short strategy) {
    t.State(seat).widowCardsEvaluated = cards;
    t.State(seat).evaluationBasedOnPlayersLeft = playersLeft;
    t.State(seat).roundStrategy = strategy;
}
}  // namespace

TEST(TexasHoldemAITest, StayingOutChecksWhenFreeAndFoldsToABet) {
    for (const bool bet : {false, true}) {
        HoldemTable t({"7c 2d", "As Ad"}, "");
        t.StartRound(1);
        t.Act(bet ? 2 : 1);
        Rated(t, 0, State::STAY_OUT);
        CheckedScriptedRandom none;
        EXPECT_EQ(UseTexasHoldemAI(t.table, 0, 2, 2), bet ? POKER_FOLD : POKER_CHECK) << "bet " << bet;
    }
}

// Of n rolls against the seat's use of its hand, the hits give the round's plan.
TEST(TexasHoldemAITest, PreFlopHitsChooseTheRoundStrategy) {
    const struct {
        const char* hole;
        int hits;  // -1: the seat does not play the hand at all
        short strategy;
    } cases[] = {{"As Ah", 7, 5}, {"As Ah", 5, 5}, {"As Ah", 4, 4}, {"As Ah", 3, 4},
                 {"As Ah", 2, 3}, {"As Ah", 1, 3}, {"As Ah", 0, State::CALLING_STATION},
                 {"7c 2d", -1, State::STAY_OUT}};
    for (const auto& c : cases) {
        HoldemTable t({c.hole, "Kc Qd"}, "");
        t.StartRound(0);
        const PokerPersonality& p = t.Seat(0).personality;
        const short strength = Hand(c.hole).GetTexasHoldemHandStrength();
        const double use = p.GetTxOwnUse(strength, 2);
        const int n = p.GetTxPreFlopAggressiveness() + strength - 2 + 9;
        if (c.hits >= 0) {
            ASSERT_GE(n, 7);
            ASSERT_GE(static_cast<int>(use * 10), 1);
        } else {
            ASSERT_LE(static_cast<int>(use * 100), 99);
        }

        CheckedScriptedRandom script;
        const int g = p.GetTxGeneralBluffLevel();
        script.Expect({{g, 0}, {g, 0}, {100 - p.GetPreFlopCallThreshold(), c.hits < 0 ? 99 : 0}});
        for (int i = 0; c.hits >= 0 && i < n; ++i) script.Expect(100, i < c.hits ? 0 : 99);
        if (c.strategy >= 3) {
            ASSERT_LT(p.GetTxBettingChance(static_cast<short>(c.strategy - 2)), 100);
            script.Expect(100, 99);  // the betting roll fails: the seat checks
        }
        EXPECT_EQ(UseTexasHoldemAI(t.table, 0, 2, 2), POKER_CHECK) << c.hits;
        EXPECT_EQ(t.State(0).roundStrategy, c.strategy) << c.hits;
        EXPECT_EQ(t.State(0).widowCardsEvaluated, 0);
        EXPECT_EQ(t.State(0).holdemHandStrength, strength);
    }
}

TEST(TexasHoldemAITest, TheNutsOnTheRiverBetsBigAndChecksOnlyOneTimeInTwenty) {
    const struct {
        const char* name;
        short first;      // the seat that opens the round
        int before[2];    // actions of the seats before seat 0 (-1 none)
        int roll;         // random(20), -1 none
        int expected;
    } cases[] = {
        {"last to act after two checks", 1, {1, 1}, -1, POKER_BET},
        {"first to act, one roll in twenty", 0, {-1, -1}, 0, POKER_CHECK},
        {"first to act, the other rolls", 0, {-1, -1}, 7, POKER_BET},
        {"facing a bet and a call", 1, {2, 3}, -1, POKER_RAISE},
    };
    for (const auto& c : cases) {
        HoldemTable t({"As Ks", "7c 2h", "8d 9d"}, "Qs Js Ts 2d 3c");
        t.StartRound(c.first);
        for (const int a : c.before)
            if (a >= 0) t.Act(a);
        ASSERT_EQ(t.table.currentPlayer, 0) << c.name;
        CheckedScriptedRandom script;
        if (c.roll >= 0) script.Expect(20, c.roll);
        EXPECT_EQ(UseTexasHoldemAI(t.table, 5, 3, 3), c.expected) << c.name;
        EXPECT_EQ(t.State(0).roundStrategy, State::HOLDS_THE_NUTS) << c.name;
        EXPECT_EQ(t.State(0).bluffIndex, 10) << c.name;
        EXPECT_EQ(t.Seat(0).personality.GetLimitBetOrRaiseAggressiveness(), 3) << c.name;
    }
}

// A bet and a raise use up a one-raise cap among three players.
TEST(TexasHoldemAITest, ABluffFacingABetItCannotRaiseFolds) {
    const struct {
        short strategy;
        bool rollPasses;
        int expected;
    } cases[] = {{State::BLUFF_1, true, POKER_FOLD},
                 {State::BLUFF_3, false, POKER_FOLD},
                 {State::VALUE_BET_1, true, POKER_CALL}};
    for (const auto& c : cases) {
        HoldemTable t({"7c 2h", "As Ks", "8d 9d"}, "Qs Jh 4c");
        t.StartRound(1, 1);
        t.Act(2);
        t.Act(4);
        ASSERT_FALSE(t.table.pot.IsRaisePossible());
        Evaluated(t, 0, 3, 3, c.strategy);
        const PokerPersonality& p = t.Seat(0).personality;
        const bool bluff = c.strategy >= State::BLUFF_1;
        const short k = static_cast<short>(bluff ? c.strategy - 9 : c.strategy - 2);
        const int h = bluff ? p.GetBluffThreshold() : p.GetRaiseThreshold(false, t.table.GetGameRules());
        ASSERT_GT(p.GetTxBettingChance(k), 0);
        ASSERT_LT(p.GetTxBettingChance(k), 100);

        CheckedScriptedRandom script{{100 - h, c.rollPasses ? 0 : 99}};
        if (!bluff) script.Expect({{100, 99}, {100, 99}});  // no downgrade, no re-evaluation
        t.Seat(0).personality.SetLimitBetOrRaiseAggressiveness(0);
        EXPECT_EQ(UseTexasHoldemAI(t.table, 3, 3, 3), c.expected) << c.strategy << " " << c.rollPasses;
        if (c.rollPasses) {
            EXPECT_EQ(t.Seat(0).personality.GetLimitBetOrRaiseAggressiveness(), k);
        }
    }
}

TEST(TexasHoldemAITest, IAmTheLastToBetWhenEveryOtherActiveSeatHasCheckedOnce) {
    const struct {
        const char* name;
        int folded;        // seat set folded before the round, -1 none
        int checksBefore;  // seats after seat 0's turn that check first
        bool expected;
    } cases[] = {
        {"nobody has acted", -1, 0, false},
        {"one of two has checked", -1, 1, false},
        {"both have checked", -1, 2, true},
        {"the one not folded has checked", 2, 1, true},
    };
    for (const auto& c : cases) {
        HoldemTable t({"7c 2h", "As Ks", "8d 9d"}, "Qs Jh 4c");
        if (c.folded >= 0) t.Seat(c.folded).status = PokerSeatView::FOLDED;
        t.StartRound(1);
        for (int i = 0; i < c.checksBefore; ++i) t.Act(1);
        t.table.currentPlayer = 0;
        EXPECT_EQ(IAmTheLastToBet(t.table), c.expected) << c.name;
    }
    HoldemTable alone({"7c 2h", "As Ks"}, "");
    alone.Seat(1).status = PokerSeatView::FOLDED;
    EXPECT_TRUE(IAmTheLastToBet(alone.table));
}

TEST(TexasHoldemAITest, TheBettingChanceRisesHalfwayToCertainOnTheRiverBeforeAnyBet) {
    for (const bool bet : {false, true})
        for (const int cards : {3, 5}) {
            HoldemTable t({"7c 2h", "As Ks"}, "Qs Jh 4c 5d 6h");
            t.StartRound(1);
            t.Act(bet ? 2 : 1);
            for (short k = 1; k <= 3; ++k) {
                const int chance = t.Seat(0).personality.GetTxBettingChance(k);
                const int expected = cards == 5 && !bet ? chance + (100 - chance) / 2 : chance;
                EXPECT_EQ(GetFudgedTexasHoldemBettingChance(t.table, cards, k), expected);
            }
        }
}

// A call of 10 into a pot of 90: in whole chips 10 / 90 is 0 and the seat
// would never fold; a hopeless hand folds.
TEST(TexasHoldemAITest, AHopelessHandFoldsToASmallBetIntoABigPot) {
    HoldemTable t({"7c 2d", "Ah Kh"}, "As Ks Qs Jd 9h");
    t.StartRound(0);
    t.Act(2, 40);
    t.Act(3);
    t.StartRound(1);
    t.Act(2, 10);
    ASSERT_EQ(t.table.pot.GetTotalChipsInPot(), 90);
    const PokerPersonality& p = t.Seat(0).personality;
    const int c = p.GetTxCallCaution() * (2 - 1);
    CheckedScriptedRandom script{{c, 0}, {c, 0}, {c, 0}};
    EXPECT_EQ(UseTexasHoldemAI(t.table, 5, 2, 2), POKER_FOLD);
    // Call threshold 0: the seat's worth of the call is E x E x pot / need.
    const double e = t.State(0).expectationOfWinning;
    EXPECT_GT(e, 0.0);
    EXPECT_LE(e * e * 90 / 10, 1.0);
}

TEST(TexasHoldemAITest, AnInvalidCurrentSeatChecksIfFreeElseFoldsAndTouchesNoSlot) {
    const struct {
        int seat, seatsAtTable;
        bool seated;    // a seat sits there
        bool reported;
    } cases[] = {
        {-1, 3, false, true},  // outside the table
        {8, 3, false, true},
        {3, 4, false, false},  // an empty place at the table
        {8, 9, true, true},    // a table larger than the decisions keep state for
    };
    for (const auto& c : cases)
        for (const bool bet : {false, true}) {
            HoldemTable t({"7c 2d", "As Ad", "Kh Kd"}, "Qs Jh 4c");
            TestSeat extra(8);
            extra.hand = Hand("9c 9d 9h 9s");
            t.table.seatCount = c.seatsAtTable;
            t.table.seats.resize(static_cast<size_t>(c.seatsAtTable), nullptr);
            if (c.seated) t.table.seats[static_cast<size_t>(c.seat)] = &extra;
            t.StartRound(1);
            t.Act(bet ? 2 : 1);
            for (int s = 0; s < State::kSeats; ++s) t.State(s).roundStrategy = static_cast<short>(20 + s);
            t.table.currentPlayer = c.seat;
            AssertLog log;
            CheckedScriptedRandom none;
            const int expected = bet ? POKER_FOLD : POKER_CHECK;
            EXPECT_EQ(UseTexasHoldemAI(t.table, 3, 3, 3), expected) << c.seat;
            EXPECT_EQ(UseOmahaHoldemAI(t.table, 3, 3, 3), expected) << c.seat;
            EXPECT_EQ(UseOmahaHoldemHiLoAI(t.table, 3, 3, 3), expected) << c.seat;
            for (int s = 0; s < State::kSeats; ++s) {
                EXPECT_EQ(t.State(s).roundStrategy, 20 + s);
                EXPECT_EQ(t.State(s).widowCardsEvaluated, -1);
            }
            EXPECT_EQ(log.Lines().empty(), !c.reported) << c.seat;
        }
}

TEST(TexasHoldemAITest, ResettingASeatForANewHandMakesItRateItsCardsAgain) {
    PokerHoldemDecisionState state;
    state.GetSeat(2)->widowCardsEvaluated = 5;
    state.GetSeat(3)->widowCardsEvaluated = 5;
    state.ResetHoldemSeatForNewHand(2);
    EXPECT_EQ(state.GetSeat(2)->widowCardsEvaluated, -1);
    EXPECT_EQ(state.GetSeat(3)->widowCardsEvaluated, 5);
    AssertLog log;
    state.ResetHoldemSeatForNewHand(8);
    state.ResetHoldemSeatForNewHand(-1);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(state.GetSeat(8), nullptr);
}

// Tournament thresholds above 100 make random() limits negative on every
// decision: 0 without a draw, reported once and then every 1,000th time.
TEST(PokerAIRandomTest, ANegativeLimitIsReportedOncePerSiteThenEveryThousandth) {
    AssertLog log;
    CheckedScriptedRandom none;
    for (int i = 0; i < 2001; ++i) EXPECT_EQ(POKER_AI_RANDOM(-5), 0);
    EXPECT_EQ(POKER_AI_RANDOM(-1), 0);
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "limit >= 0"), 4);
}

TEST(PokerAIRandomTest, TournamentThresholdsDoNotFillTheLogWithEveryDecision) {
    AssertLog log;
    for (int hand = 0; hand < 50; ++hand) {
        HoldemTable t({"As Ah", "7c 2d"}, "");
        t.Seat(0).personality.SetPreFlopCallThreshold(620);
        t.StartRound(0);
        UseTexasHoldemAI(t.table, 0, 2, 2);
    }
    EXPECT_LE(std::count(log.Lines().begin(), log.Lines().end(), "limit >= 0"), 1);
}

// The counts are the costly part: a widow is counted once, and a new card counts again.
TEST(TexasHoldemAITest, AWidowIsCountedOnceAndANewCardCountsAgain) {
    HoldemTable t({"As Kd", "7c 2h", "8d 9d"}, "Qs Jh 4c");
    t.StartRound(0);
    UseTexasHoldemAI(t.table, 3, 3, 3);
    const long counted = t.State(0).betterHands[5] + t.State(0).equalHands[5] + t.State(0).worseHands[5];
    EXPECT_GT(counted, 0);
    EXPECT_GT(t.State(0).improvementCounts[1] + t.State(0).improvementCounts[3], 0);
    t.State(0).betterHands[5] = 12345;
    t.table.currentPlayer = 0;
    UseTexasHoldemAI(t.table, 3, 3, 2);
    EXPECT_EQ(t.State(0).betterHands[5], 12345);

    t.widow.hand.AddCard(Card("2d"));
    UseTexasHoldemAI(t.table, 4, 3, 2);
    EXPECT_NE(t.State(0).betterHands[5], 12345);
    EXPECT_EQ(t.State(0).widowCardsEvaluated, 4);
    EXPECT_EQ(t.State(0).evaluationBasedOnPlayersLeft, 2);
}

namespace {

// The player is all in for $5,250 and three computers have called him: a
// $21,000 main pot no one can bet into any more. On the flop two of them
// check, the third bets $1,000 into a side pot, and the first must answer.
// A fold gives up his share of the main pot, which the call does not risk:
// with any real chance he calls; with next to none he may still let it go.
TEST(TexasHoldemAITest, ASidePotBetIsWeighedAgainstTheMainPotAFoldGivesUp) {
    const struct {
        const char* hole;
        int mostFolds;  // of 100 deals
        int leastFolds;
    } cases[] = {{"Qd Jd", 10, 0}, {"Ac 3h", 10, 0}, {"5h 5s", 10, 0}, {"4c 3d", 100, 20}};
    for (const auto& c : cases) {
        int folds = 0;
        for (int seed = 0; seed < 100; ++seed) {
            TheRandomGenerator().Seed(seed);
            HoldemTable t({"As Kd", c.hole, "8s 8h", "Jc Tc"}, "Ks 8d 2c");
            t.Seat(0).type = PokerSeatView::HUMAN;
            t.StartRound(0);
            t.table.pot.BetAllIn(5250);
            t.Seat(0).status = PokerSeatView::ALLIN;
            t.Follow();
            for (int call = 0; call < 3; ++call) t.Act(POKER_CALL);
            ASSERT_EQ(t.table.pot.GetTotalChipsInPot(), 21000);
            t.StartRound(1);
            // Each rates his cards and the flop in turn, then checks whatever he chose.
            for (int seat = 1; seat <= 2; ++seat) {
                ASSERT_EQ(t.table.currentPlayer, seat);
                UseTexasHoldemAI(t.table, 0, 4, 4);
                UseTexasHoldemAI(t.table, 3, 4, 4);
                t.Act(POKER_CHECK);
            }
            t.Act(POKER_BET, 1000);
            ASSERT_EQ(t.table.currentPlayer, 1);
            folds += UseTexasHoldemAI(t.table, 3, 4, 4) == POKER_FOLD;
        }
        EXPECT_LE(folds, c.mostFolds) << c.hole;
        EXPECT_GE(folds, c.leastFolds) << c.hole;
    }
}

}  // namespace
