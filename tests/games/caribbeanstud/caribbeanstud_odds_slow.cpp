// `odds caribbeanstud`: the ante and call simulated with the advice, the
// jackpot coin exact over every five-card hand.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/odds_run.h"

TEST(CaribbeanStudOddsSlow, AnteCallMatchesTheExactReturnAndTheCoinIsExact) {
    const OddsRun run = RunOddsProgram(ODDS, "caribbeanstud 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.bets.count("ante-call"));
    ASSERT_TRUE(run.bets.count("jackpot-coin"));
    EXPECT_EQ(run.kinds.at("ante-call"), "sim");
    EXPECT_EQ(run.kinds.at("jackpot-coin"), "exact");
    const auto [ret, error] = run.bets.at("ante-call");
    EXPECT_GT(error, 0.0);
    // Worked out offline over every deal, with suit symmetry.
    EXPECT_LE(std::fabs(ret - -5.2245), 4.0 * error) << ret << " +- " << error;
    // 5,108 flushes at 50, 3,744 full houses at 100, 624 fours at 500,
    // 36 straight flushes at 20,000 and 4 royals at 200,000.
    EXPECT_EQ(run.returnTexts.at("jackpot-coin"), "-5.2775");
    EXPECT_NE(run.comments.find("9516 of 2598960 hands"), std::string::npos) << run.comments;
}

TEST(CaribbeanStudOddsSlow, RulesAreRefusedAndBetsChosen) {
    EXPECT_EQ(RunOddsProgram(ODDS, "caribbeanstud --rules x 2>/dev/null").status, 2);
    const OddsRun coin = RunOddsProgram(ODDS, "caribbeanstud --bet jackpot-coin 2>/dev/null");
    EXPECT_EQ(coin.bets.count("ante-call"), 0u);
    EXPECT_EQ(coin.bets.count("jackpot-coin"), 1u);
}
