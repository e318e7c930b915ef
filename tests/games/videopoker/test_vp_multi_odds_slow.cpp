// `odds videopoker`'s rounds of 50 hands through the multi-hand machine:
// extra hands that draw from the cards the main hand was not dealt give the
// single hand's return.

#include <gtest/gtest.h>

#include <cmath>

#include "support/odds_run.h"

TEST(VPMultiOddsSlow, FiftyHandsReturnWhatOneHandReturns) {
    const OddsRun run =
        RunOddsProgram(ODDS, "videopoker --bet multi-type0-hands50 --bet type0-advised-5 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.bets.count("multi-type0-hands50"));
    ASSERT_TRUE(run.bets.count("type0-advised-5"));
    EXPECT_EQ(run.kinds.at("multi-type0-hands50"), "sim");
    const auto [simulated, error] = run.bets.at("multi-type0-hands50");
    EXPECT_GT(error, 0.0);
    EXPECT_LE(error, 0.5);
    EXPECT_LE(std::fabs(simulated - run.bets.at("type0-advised-5").first), 4 * error);
}
