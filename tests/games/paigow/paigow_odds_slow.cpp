// `odds paigow`: the main bet simulated (2 million hands here, against the
// published edge of 2.73 to 2.85 %) and the Fortune bet over every hand,
// whose figure is fixed to its printed digits.

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/odds_run.h"

namespace {

OddsRun RunOdds(const std::string& arguments) { return RunOddsProgram(ODDS, arguments); }

// The estimate lies within four standard errors of the band.
void ExpectWithin(double value, double se, double low, double high, const char* what) {
    EXPECT_GE(value + 4 * se, low) << what;
    EXPECT_LE(value - 4 * se, high) << what;
}

}  // namespace

TEST(PaiGowOddsSlow, MainAndFortune) {
    const OddsRun run = RunOdds("paigow --rounds 2000000 --seed 7");
    ASSERT_EQ(run.status, 0);
    std::printf("%s", run.comments.c_str());
    ASSERT_TRUE(run.bets.count("main"));
    ASSERT_TRUE(run.bets.count("fortune"));
    EXPECT_EQ(run.kinds.at("main"), "sim");
    EXPECT_EQ(run.kinds.at("fortune"), "exact");
    const auto [ret, se] = run.bets.at("main");
    std::printf("main %.4f %% (se %.4f), fortune %s %%\n", ret, se, run.returnTexts.at("fortune").c_str());
    ExpectWithin(ret, se, -3.0, -2.5, "main bet return");

    double win = 0, push = 0, loss = 0;
    long hands = 0;
    const size_t at = run.comments.find("# main:");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(std::sscanf(run.comments.c_str() + at, "# main: %ld hands, win %lf%%, push %lf%%, loss %lf%%", &hands,
                          &win, &push, &loss),
              4);
    EXPECT_NEAR(win + push + loss, 100.0, 0.01);
    // The house way here pushes about 40.4 % of hands (10 million hands:
    // 40.416 %), below the 41.5 % published for other house ways.
    const double pushSe = 100.0 * std::sqrt(push / 100.0 * (1 - push / 100.0) / hands);
    ExpectWithin(push, pushSe, 40.0, 42.0, "pushes");

    // The player banker's side: it takes 95 % of what loses and pays what wins.
    ASSERT_TRUE(run.bets.count("banker"));
    EXPECT_EQ(run.kinds.at("banker"), "sim");
    const auto [bankerRet, bankerSe] = run.bets.at("banker");
    std::printf("banker %.4f %% (se %.4f)\n", bankerRet, bankerSe);
    EXPECT_NEAR(bankerRet, 0.95 * loss - win, 4 * std::sqrt(bankerSe * bankerSe + se * se));

    // Exact over all 154,143,080 hands.
    EXPECT_EQ(run.returnTexts.at("fortune"), "-8.3158");
}

TEST(PaiGowOddsSlow, WheelLowRulesAndBadArguments) {
    const OddsRun run = RunOdds("paigow --rules wheel-low --rounds 200000 --seed 3");
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.bets.count("main"));
    const auto [ret, se] = run.bets.at("main");
    ExpectWithin(ret, se, -3.5, -2.0, "main bet return, A-2-3-4-5 lowest");
    EXPECT_NE(RunOdds("paigow --rules nonsense 2>/dev/null").status, 0);
    EXPECT_NE(RunOdds("nogame 2>/dev/null").status, 0);
}
