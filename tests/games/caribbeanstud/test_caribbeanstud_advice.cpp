// Fold or call against the dealer's up card, the advice texts, and the
// computer players' antes.

#include <gtest/gtest.h>

#include <vector>

#include "CaribbeanStudTestCards.h"
#include "games/caribbeanstud/CaribbeanStudAIRules.h"
#include "games/caribbeanstud/CaribbeanStudAdvice.h"

namespace {

// Hands out the given draws in order, then zeros; counts what was asked.
struct CsScriptedDraws {
    std::vector<int> values;
    size_t next = 0;
    CaribbeanStudRandom Source() {
        return [this](int n) {
            const int v = next < values.size() ? values[next] : 0;
            ++next;
            return v < n ? v : n - 1;
        };
    }
};

}  // namespace

TEST(CaribbeanStudAdvice, FoldOrCallAgainstTheUpCard) {
    struct Case {
        const char* seat;
        const char* up;
        bool fold;
    };
    const Case cases[] = {
        {"AhKcQd7s3c", "5d", false}, {"AhKcQd7s3c", "8d", true},  {"AhKcQd7s3c", "7d", false},  // holds the 7
        {"AhKc9d6s2c", "9d", false}, {"AhKc9d6s2c", "Td", true},  {"AhKcJd4s3c", "Kd", false},
        {"AhKc8d4s3c", "Ad", true},  {"AhKc8d4s3c", "Kd", true},  {"AhKcQd4s3c", "Ad", false},  // a queen by the ace
        {"AhQcJd9s8c", "2d", true},  {"AhQcJd9s8c", "Ad", true},  {"2h2c7d9sJc", "Ad", false},
        {"3h4c6d8sTc", "Kd", true},  {"9hTcJdQsKc", "Ad", false}, {"AhKcQd7s3c", "6d", false},
        {"AhKcQd6s3c", "6d", false}, {"AhKcQd6s3c", "Jd", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaribbeanStudShouldFold(CsHand(c.seat).data(), CsCard(c.up)), c.fold) << c.seat << " vs " << c.up;
}

TEST(CaribbeanStudAdvice, StrategyTexts) {
    EXPECT_STREQ(CaribbeanStudStrategyTextKey(1, true), "SID_CARIBBEANSTUD_STRATEGY_SHOULDFOLD");
    EXPECT_STREQ(CaribbeanStudStrategyTextKey(3, true), "SID_CARIBBEANSTUD_STRATEGY_SHOULDFOLD");
    EXPECT_STREQ(CaribbeanStudStrategyTextKey(1, false), "SID_CARIBBEANSTUD_STRATEGY_ACEKING");
    EXPECT_STREQ(CaribbeanStudStrategyTextKey(2, false), "SID_CARIBBEANSTUD_STRATEGY_PAIRORHIGHER");
}

TEST(CaribbeanStudAdvice, AntesOutsideTournaments) {
    CaribbeanStudSeatBetting seat;
    seat.minBet = 5;
    seat.maxBet = 500;
    seat.charMultiplier = 20;

    // A bank of 15 covers only a $5 ante and its call, whatever the draws.
    seat.bank = MakeMoney(15, 0);
    CsScriptedDraws high{{4, 0, 4}};
    EXPECT_EQ(CaribbeanStudGetBet(seat, nullptr, high.Source()), 5);

    // 5 * 5 * (20 / 1) + 0 = 500, / 3 = 166, up to 170.
    seat.bank = MakeMoney(10000, 0);
    CsScriptedDraws big{{4, 0, 4}};
    EXPECT_EQ(CaribbeanStudGetBet(seat, nullptr, big.Source()), 170);
    EXPECT_EQ(big.next, 3u);

    // A losing streak lowers it: 5*1*(20/1) + (-2)*5*(20/5) = 100 - 40 = 60, / 3 = 20.
    seat.winStreak = -2;
    CsScriptedDraws streak{{0, 0, 4}};
    EXPECT_EQ(CaribbeanStudGetBet(seat, nullptr, streak.Source()), 20);

    // A run longer than four losses is redrawn first (-(1 + 0) = -1):
    // 100 - 1 * 5 * 4 = 80, / 3 = 26, up to 30.
    seat.winStreak = -7;
    CsScriptedDraws redrawn{{0, 0, 0, 4}};
    EXPECT_EQ(CaribbeanStudGetBet(seat, nullptr, redrawn.Source()), 30);
    EXPECT_EQ(redrawn.next, 4u);

    // Clamped to the limits.
    seat.winStreak = 0;
    seat.maxBet = 100;
    CsScriptedDraws capped{{4, 0, 4}};
    EXPECT_EQ(CaribbeanStudGetBet(seat, nullptr, capped.Source()), 100);
    seat.charMultiplier = 1;
    CsScriptedDraws floor{{0, 4, 4}};
    EXPECT_EQ(CaribbeanStudGetBet(seat, nullptr, floor.Source()), 5);
}

TEST(CaribbeanStudAdvice, AntesInTournaments) {
    CaribbeanStudSeatBetting seat;
    seat.minBet = 10;
    seat.maxBet = 1000;
    seat.charMultiplier = 10;
    seat.bank = MakeMoney(700, 0);
    CaribbeanStudTournamentStanding standing;
    standing.length = 20;
    standing.highestBank = 1000;
    standing.behindLeader = 300;

    // The last round: 10 + 300 = 310, lowered by fives to 230, whose call the bank covers.
    standing.roundsLeft = 0;
    CsScriptedDraws none;
    EXPECT_EQ(CaribbeanStudGetBet(seat, &standing, none.Source()), 230);

    // Two rounds left, the gap within reach: 300 / (1 + 1) = 150.
    standing.roundsLeft = 2;
    CsScriptedDraws gap{{1}};
    EXPECT_EQ(CaribbeanStudGetBet(seat, &standing, gap.Source()), 150);

    // Leading near the end: the minimum.
    seat.bank = MakeMoney(1200, 0);
    CsScriptedDraws leading;
    EXPECT_EQ(CaribbeanStudGetBet(seat, &standing, leading.Source()), 10);

    // Early in the tournament: 10 * 3 * (10 / 1) = 300, / 3 = 100.
    standing.roundsLeft = 18;
    CsScriptedDraws early{{2, 0, 4}};
    EXPECT_EQ(CaribbeanStudGetBet(seat, &standing, early.Source()), 100 + 0);
}
