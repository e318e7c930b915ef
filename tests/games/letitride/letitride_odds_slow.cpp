// `odds letitride`: the exact return of the three bets over every deal of
// one deck, with the advice and with every decision by its expectation.

#include <gtest/gtest.h>

#include <string>

#include "support/odds_run.h"

TEST(LetItRideOddsSlow, ReturnsAreExact) {
    const OddsRun run = RunOddsProgram(ODDS, "letitride 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    for (const char* bet : {"three-bets", "three-bets-best"}) {
        ASSERT_TRUE(run.bets.count(bet)) << bet;
        EXPECT_EQ(run.kinds.at(bet), "exact") << bet;
    }
    // Per initial stake, the three bets: -3.5406 per unit.
    EXPECT_EQ(run.returnTexts.at("three-bets"), "-1.1802");
    // Deciding by the exact expectation does better, with fewer bets left to ride.
    EXPECT_EQ(run.returnTexts.at("three-bets-best"), "-1.1686");
    EXPECT_NE(run.comments.find("51979200 deals of 22100 three-card hands"), std::string::npos) << run.comments;
    EXPECT_NE(run.comments.find("1.2330 of the three bets at risk on average with the advice, 1.2237 by expectation"),
              std::string::npos)
        << run.comments;
    // Every three-card choice of the advice is the better one. The 1,008 four-card ones that
    // are not are A-2-3-4 of mixed suits (252 hands, each with 4 ways to come), ridden though
    // only a five completes the straight.
    EXPECT_NE(run.comments.find("22100 of 22100 three-card and 1081892 of 1082900 four-card decisions"),
              std::string::npos)
        << run.comments;
}

TEST(LetItRideOddsSlow, RulesAreRefused) {
    EXPECT_EQ(RunOddsProgram(ODDS, "letitride --rules x 2>/dev/null").status, 2);
}
