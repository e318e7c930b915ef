// The computer players' bets: the formula with its three draws, rounding
// up to five, the limits, the bank that must cover ante and play, the
// Aces Up's three chances in ten of none, and the closing tournament hands.

#include <gtest/gtest.h>

#include <deque>

#include "games/fourcardpoker/FourCardPokerAI.h"
#include "games/fourcardpoker/FourCardPokerAIRules.h"
#include "games/stud/TableHandRanking.h"

namespace {

// Answers the draws in order; every draw must be asked for with its range.
struct FcpScriptedRandom {
    std::deque<std::pair<int, int>> draws;  // range, answer
    int operator()(int n) {
        EXPECT_FALSE(draws.empty()) << "unexpected draw of " << n;
        if (draws.empty()) return 0;
        const auto [range, answer] = draws.front();
        draws.pop_front();
        EXPECT_EQ(n, range);
        return answer;
    }
};

FourCardPokerSeatBetting FcpSeat(int bank, int streak = 0) {
    FourCardPokerSeatBetting s;
    s.minBet = 5;
    s.maxBet = 500;
    s.bankDollars = bank;
    s.charMultiplier = 10;
    s.winStreak = streak;
    return s;
}

}  // namespace

TEST(FourCardPokerAI, RoundsUpToFiveAndTowardZeroBelowIt) {
    EXPECT_EQ(FourCardPokerRoundUpToFive(7), 10);
    EXPECT_EQ(FourCardPokerRoundUpToFive(10), 10);
    EXPECT_EQ(FourCardPokerRoundUpToFive(0), 0);
    EXPECT_EQ(FourCardPokerRoundUpToFive(-7), 0);
}

TEST(FourCardPokerAI, AnteFromTheFormulaWithinTheBank) {
    // a 3, b 1, c 1, streak 0: 5 * 10 * 3 / 1 = 150, halved 75.
    FcpScriptedRandom r{{{5, 2}, {5, 0}, {5, 0}}};
    EXPECT_EQ(FourCardPokerNonTournamentAnte(FcpSeat(1000), std::ref(r)), 75);
    // A bank of 100 lowers it to 50 (ante and a play bet of one ante).
    r.draws = {{5, 2}, {5, 0}, {5, 0}};
    EXPECT_EQ(FourCardPokerNonTournamentAnte(FcpSeat(100), std::ref(r)), 50);
    // Below the minimum: no ante.
    r.draws = {{5, 2}, {5, 0}, {5, 0}};
    EXPECT_EQ(FourCardPokerNonTournamentAnte(FcpSeat(9), std::ref(r)), 0);
    // Doubles summed before one truncation: 5*10*1/3 + 10*5*1/3 = 33.3, halved 16, up to 20.
    FcpScriptedRandom s{{{5, 0}, {5, 2}, {5, 2}}};
    EXPECT_EQ(FourCardPokerNonTournamentAnte(FcpSeat(1000, 1), std::ref(s)), 20);
}

TEST(FourCardPokerAI, LongLosingStreakIsForgivenForTheAnteButNotTheAcesUp) {
    // Streak -10 becomes -(1 + 1) = -2 for the ante: 50*5/1 + 10*(5*-2)/5 = 230, halved 115.
    FcpScriptedRandom r{{{5, 1}, {5, 4}, {5, 0}, {5, 4}}};
    EXPECT_EQ(FourCardPokerNonTournamentAnte(FcpSeat(5000, -10), std::ref(r)), 115);
    EXPECT_TRUE(r.draws.empty());
    // The Aces Up keeps -10: 50*5/1 + 10*(5*-10)/1 = -250: the minimum.
    FcpScriptedRandom a{{{10, 0}, {5, 4}, {5, 0}, {5, 0}, {2, 0}}};
    EXPECT_EQ(FourCardPokerAcesUpBet(FcpSeat(5000, -10), 115, std::ref(a)), 5);
}

TEST(FourCardPokerAI, AcesUpIsSkippedThreeTimesInTenOnlyWithAnAnte) {
    FcpScriptedRandom r{{{10, 7}}};
    EXPECT_EQ(FourCardPokerAcesUpBet(FcpSeat(1000), 25, std::ref(r)), 0);
    // No ante: computed anyway. 5*10*1/1 = 50, a third 16, up to 20.
    r.draws = {{10, 9}, {5, 0}, {5, 0}, {5, 0}, {2, 1}};
    EXPECT_EQ(FourCardPokerAcesUpBet(FcpSeat(1000), 0, std::ref(r)), 20);
    // The bank must cover twice the ante and the Aces Up.
    r.draws = {{10, 0}, {5, 0}, {5, 0}, {5, 0}, {2, 0}};
    EXPECT_EQ(FourCardPokerAcesUpBet(FcpSeat(70), 25, std::ref(r)), 20);
}

TEST(FourCardPokerAI, LastTournamentHandChasesTheLeader) {
    FourCardPokerTournamentStanding standing;
    standing.length = 25;
    standing.hand = 25;
    standing.highestBank = 1300;
    // 300 behind with the bank to cover it: the minimum plus 300.
    FcpScriptedRandom r{};
    EXPECT_EQ(FourCardPokerTournamentAnte(FcpSeat(1000), standing, std::ref(r)), 305);
    // An earlier closing hand: the deficit shared out.
    standing.hand = 23;
    r.draws = {{5, 1}};
    EXPECT_EQ(FourCardPokerTournamentAnte(FcpSeat(1000), standing, std::ref(r)), 150);
}

TEST(FourCardPokerAI, AdviceTexts) {
    EXPECT_STREQ(FourCardPokerStrategyTextKey(TABLE_HAND_PAIR, 2, true), "SID_FOURCARDPOKER_STRATEGY_SHOULDFOLD");
    EXPECT_STREQ(FourCardPokerStrategyTextKey(TABLE_HAND_TWO_PAIR, 0, false),
                 "SID_FOURCARDPOKER_STRATEGY_SHOULDPLAYTHREE");
    EXPECT_STREQ(FourCardPokerStrategyTextKey(TABLE_HAND_PAIR, 10, false),
                 "SID_FOURCARDPOKER_STRATEGY_SHOULDPLAYTHREE");
    EXPECT_STREQ(FourCardPokerStrategyTextKey(TABLE_HAND_PAIR, 9, false), "SID_FOURCARDPOKER_STRATEGY_SHOULDPLAYONE");
    EXPECT_EQ(FourCardPokerStrategyTextKey(TABLE_HAND_HIGH_CARD, 0, false), nullptr);
}
