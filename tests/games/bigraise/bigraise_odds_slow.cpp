// `odds bigraise`: the bonus exact over every five-card hand; the ante
// with its big raise simulated with the advice.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/odds_run.h"

TEST(BigRaiseOddsSlow, TheBonusIsExactAndTheAnteWithThreeAntesRaisedMatches) {
    const OddsRun run = RunOddsProgram(ODDS, "bigraise 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    for (const char* bet : {"bonus", "ante-raise-3x", "ante-raise-1x"}) ASSERT_TRUE(run.bets.count(bet)) << bet;
    EXPECT_EQ(run.kinds.at("bonus"), "exact");
    EXPECT_EQ(run.returnTexts.at("bonus"), "-7.2783");
    EXPECT_EQ(run.kinds.at("ante-raise-3x"), "sim");
    const auto [ret, error] = run.bets.at("ante-raise-3x");
    EXPECT_GT(error, 0.0);
    // Our 400-million-round figure, itself +- 0.0033.
    EXPECT_LE(std::fabs(ret - -0.5073), 4.0 * error + 0.0033) << ret << " +- " << error;
    EXPECT_EQ(run.kinds.at("ante-raise-1x"), "sim");
}

TEST(BigRaiseOddsSlow, RulesAreRefusedAndBetsChosen) {
    EXPECT_EQ(RunOddsProgram(ODDS, "bigraise --rules x 2>/dev/null").status, 2);
    const OddsRun raise = RunOddsProgram(ODDS, "bigraise --bet ante-raise-1x --rounds 1000 2>/dev/null");
    EXPECT_EQ(raise.bets.count("bonus"), 0u);
    EXPECT_EQ(raise.bets.count("ante-raise-1x"), 1u);
}
