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
    // Deciding by the exact expectation can only do better.
    EXPECT_GT(run.bets.at("three-bets-best").first, run.bets.at("three-bets").first);
    EXPECT_NE(run.comments.find("51979200 deals of 22100 three-card hands"), std::string::npos) << run.comments;
    EXPECT_NE(run.comments.find("1.2330 of the three bets at risk on average with the advice"), std::string::npos)
        << run.comments;
}

TEST(LetItRideOddsSlow, RulesAreRefused) {
    EXPECT_EQ(RunOddsProgram(ODDS, "letitride --rules x 2>/dev/null").status, 2);
}
