// `odds roulette`: every kind of bet exactly, and the simulated table
// within four standard errors of the edge of the stakes it laid.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/odds_run.h"

TEST(RouletteOddsSlow, EveryKindOfBetIsExact) {
    const OddsRun run = RunOddsProgram(ODDS, "roulette --bet straight --bet split --bet street --bet trio --bet corner "
                                             "--bet six-line --bet column --bet dozen --bet low --bet high --bet red "
                                             "--bet black --bet even --bet odd --bet five-number 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    for (const char* bet : {"straight", "split", "street", "trio", "corner", "six-line", "column", "dozen", "low", "high",
                            "red", "black", "even", "odd"}) {
        ASSERT_TRUE(run.bets.count(bet)) << bet;
        EXPECT_EQ(run.kinds.at(bet), "exact") << bet;
        EXPECT_EQ(run.returnTexts.at(bet), "-5.2632") << bet;
    }
    EXPECT_EQ(run.returnTexts.at("five-number"), "-7.8947");
}

TEST(RouletteOddsSlow, TheSimulatedTableReturnsTheEdgeOfItsStakes) {
    const OddsRun run = RunOddsProgram(ODDS, "roulette --bet table --seed 5 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.bets.count("table"));
    EXPECT_EQ(run.kinds.at("table"), "sim");
    const size_t at = run.comments.find("stakes ");
    ASSERT_NE(at, std::string::npos) << run.comments;
    const double expected = std::strtod(run.comments.c_str() + at + 7, nullptr);
    const auto [ret, se] = run.bets.at("table");
    EXPECT_GT(se, 0.0);
    EXPECT_NEAR(ret, expected, 4 * se);
}

TEST(RouletteOddsSlow, UnknownRulesAreRefused) {
    EXPECT_EQ(RunOddsProgram(ODDS, "roulette --rules european 2>/dev/null").status, 2);
}
