// The computer players' bet sizes, with the random draws scripted.

#include <gtest/gtest.h>

#include <vector>

#include "games/letitride/LetItRideAIRules.h"
#include "support/log_capture.h"

namespace {

// Hands out the scripted draws in order; each must fit its limit.
class LirScriptedDraws {
public:
    explicit LirScriptedDraws(std::vector<int> draws) : draws_(std::move(draws)) {}
    LetItRideRandom Source() {
        return [this](int limit) {
            EXPECT_LT(next_, draws_.size()) << "an unexpected draw of random(" << limit << ")";
            if (next_ >= draws_.size()) return 0;
            const int value = draws_[next_++];
            EXPECT_LT(value, limit);
            return value;
        };
    }
    bool AllUsed() const { return next_ == draws_.size(); }

private:
    std::vector<int> draws_;
    size_t next_ = 0;
};

LetItRideSeatBetting LirSeat(int min, int max, int bank, int multiplier, int streak) {
    LetItRideSeatBetting seat;
    seat.minBet = min;
    seat.maxBet = max;
    seat.bankDollars = bank;
    seat.charMultiplier = multiplier;
    seat.winStreak = streak;
    return seat;
}

LetItRideTournamentStanding LirStanding(int roundsLeft, int highestBank, int behindLeader) {
    LetItRideTournamentStanding s;
    s.roundsLeft = roundsLeft;
    s.highestBank = highestBank;
    s.behindLeader = behindLeader;
    return s;
}

}  // namespace

TEST(LetItRideComputerBets, TheBankMustCoverThreeBets) {
    EXPECT_TRUE(LetItRideCanPlaceThisBet(30, 10));
    EXPECT_FALSE(LetItRideCanPlaceThisBet(29, 10));
    EXPECT_TRUE(LetItRideCanPlaceThisBet(25, 5));
    EXPECT_FALSE(LetItRideCanPlaceThisBet(25, 10));
    EXPECT_FALSE(LetItRideCanPlaceThisBet(2000000000, 700000000));  // no overflow
}

TEST(LetItRideComputerBets, BetsOutsideTournaments) {
    struct Case {
        const char* name;
        LetItRideSeatBetting seat;
        std::vector<int> draws;
        int bet;
    };
    const Case cases[] = {
        {"a total of 10 is a third, raised to 5", LirSeat(5, 500, 10000, 10, 0), {0, 4, 0}, 5},  // 5 * 1 * 2
        {"a total of 250 makes 83, raised to 85", LirSeat(5, 500, 10000, 10, 0), {4, 0, 0}, 85},
        {"clamped to the maximum", LirSeat(100, 300, 100000, 10, 0), {4, 0, 0}, 300},
        {"the streak adds to it", LirSeat(10, 1000, 10000, 4, 2), {0, 0, 1}, 30},  // 40 + 2 * 10 * 2 = 80
        {"a streak of -3 is used as it is", LirSeat(10, 1000, 10000, 4, -3), {1, 0, 0}, 10},  // 80 - 120: the minimum
        {"a streak of -4 is used as it is", LirSeat(10, 1000, 10000, 10, -4), {4, 0, 0}, 35},  // 500 - 400
        {"lowered by fives until the bank covers three", LirSeat(10, 1000, 100, 10, 0), {4, 0, 0}, 30},
    };
    for (const Case& c : cases) {
        LirScriptedDraws draws(c.draws);
        EXPECT_EQ(LetItRideNonTournamentBet(c.seat, draws.Source()), c.bet) << c.name;
        EXPECT_TRUE(draws.AllUsed()) << c.name;
        LirScriptedDraws again(c.draws);
        EXPECT_EQ(LetItRideGetBet(c.seat, nullptr, again.Source()), c.bet) << c.name;
    }
}

TEST(LetItRideComputerBets, AStreakOfMinusSevenCountsAsMinusOneToMinusFive) {
    // 10 * 5 * 10 + s * 10 * 10, a third of it raised to a multiple of 5.
    const int expected[5] = {135, 100, 70, 35, 10};
    for (int draw = 0; draw < 5; ++draw) {
        LirScriptedDraws streak({draw});
        EXPECT_EQ(LetItRideBettingStreak(-7, streak.Source()), -(draw + 1));
        LirScriptedDraws draws({draw, 4, 0, 0});
        EXPECT_EQ(LetItRideNonTournamentBet(LirSeat(10, 1000, 10000, 10, -7), draws.Source()), expected[draw]) << draw;
        EXPECT_TRUE(draws.AllUsed());
    }
    LirScriptedDraws none({});
    EXPECT_EQ(LetItRideBettingStreak(-4, none.Source()), -4);
    EXPECT_EQ(LetItRideBettingStreak(3, none.Source()), 3);
}

TEST(LetItRideComputerBets, BetsInTournaments) {
    struct Case {
        const char* name;
        LetItRideSeatBetting seat;
        LetItRideTournamentStanding standing;
        std::vector<int> draws;
        int bet;
    };
    const Case cases[] = {
        {"last round, 120 behind: the gap and the minimum, in thirds", LirSeat(10, 1000, 300, 1, 0),
         LirStanding(0, 420, 120), {}, 45},
        {"last round, the gap beyond the cap: the minimum", LirSeat(10, 100, 300, 1, 0), LirStanding(0, 500, 200), {},
         10},
        {"closing round, leading: the minimum", LirSeat(10, 1000, 500, 1, 0), LirStanding(2, 500, 0), {}, 10},
        {"closing round, the gap covered: a share of it", LirSeat(10, 1000, 400, 1, 0), LirStanding(2, 700, 300), {2},
         35},  // 300 / 3 = 100, a third 33
        {"closing round, far behind: a share of the cap", LirSeat(10, 1000, 400, 1, 0), LirStanding(3, 1000, 600), {1},
         70},  // 400 / 2 = 200, a third 66
        {"closing round, the gap beyond the cap but not far behind: the minimum", LirSeat(10, 200, 400, 1, 0),
         LirStanding(1, 700, 300), {}, 10},
        // Early on the general formula, its third lowered to a multiple of 5.
        {"early round", LirSeat(10, 1000, 10000, 10, 0), LirStanding(10, 900, 0), {4, 0, 0}, 165},
        {"early round, a long losing streak redrawn", LirSeat(10, 1000, 10000, 10, -7), LirStanding(10, 900, 0),
         {0, 4, 0, 0}, 130},
        {"early round, lowered until the bank covers three", LirSeat(10, 1000, 100, 10, 0), LirStanding(10, 900, 0),
         {4, 0, 0}, 30},
    };
    for (const Case& c : cases) {
        LirScriptedDraws draws(c.draws);
        EXPECT_EQ(LetItRideTournamentBet(c.seat, c.standing, draws.Source()), c.bet) << c.name;
        EXPECT_TRUE(draws.AllUsed()) << c.name;
        LirScriptedDraws again(c.draws);
        EXPECT_EQ(LetItRideGetBet(c.seat, &c.standing, again.Source()), c.bet) << c.name;
    }
}

TEST(LetItRideComputerBets, ABankUnderThreeMinimumsBetsNothing) {
    LogCapture log;
    LirScriptedDraws draws({0, 0, 0});
    EXPECT_EQ(LetItRideNonTournamentBet(LirSeat(10, 1000, 25, 1, 0), draws.Source()), 0);
    EXPECT_NE(log.text.find("theBet >= minBet && theBet <= maxBet"), std::string::npos) << log.text;
    LirScriptedDraws tournament({0, 0, 0});
    EXPECT_EQ(LetItRideTournamentBet(LirSeat(10, 1000, 25, 1, 0), LirStanding(0, 25, 0), tournament.Source()), 0);
    EXPECT_NE(log.text.find("bank >= minBet * 3"), std::string::npos) << log.text;
}
