// `odds baccarat`: the exact returns of the three bets from a full
// eight-deck shoe, to the printed digits.

#include <gtest/gtest.h>

#include "support/odds_run.h"

TEST(BaccaratOddsSlow, EightDeckReturnsAreExact) {
    const OddsRun run = RunOddsProgram(ODDS, "baccarat 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    for (const char* bet : {"banker", "player", "tie"}) {
        ASSERT_TRUE(run.bets.count(bet)) << bet;
        EXPECT_EQ(run.kinds.at(bet), "exact") << bet;
    }
    EXPECT_EQ(run.returnTexts.at("banker"), "-1.0579");
    EXPECT_EQ(run.returnTexts.at("player"), "-1.2351");
    EXPECT_EQ(run.returnTexts.at("tie"), "-14.3596");
}

TEST(BaccaratOddsSlow, UnknownRulesAreRefused) {
    EXPECT_EQ(RunOddsProgram(ODDS, "baccarat --rules 9d 2>/dev/null").status, 2);
}
