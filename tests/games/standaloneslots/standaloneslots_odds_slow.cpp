// `odds threewishes` and `odds roadpizza`: the exact returns of both
// machines from their own tables, with and without the multiplier and the
// pizza, and the countdown's length as a rule.

#include <gtest/gtest.h>

#include <string>

#include "support/odds_run.h"

namespace {

void ExpectReturns(const OddsRun& run, std::initializer_list<std::pair<const char*, const char*>> lines) {
    ASSERT_EQ(run.status, 0) << run.output;
    for (const auto& [bet, text] : lines) {
        ASSERT_TRUE(run.returnTexts.count(bet)) << bet;
        EXPECT_EQ(run.returnTexts.at(bet), text) << bet;
        EXPECT_EQ(run.kinds.at(bet), "exact") << bet;
    }
}

TEST(StandaloneSlotsOddsSlow, ThreeWishesReturnsWithAndWithoutTheMultiplier) {
    const OddsRun run = RunOddsProgram(ODDS, "threewishes 2>/dev/null");
    ExpectReturns(run, {{"base-1", "-36.0000"}, {"base-2", "-35.0000"}, {"base-3", "-31.6667"}, {"bet-1", "-7.3280"},
                        {"bet-2", "-5.8800"}, {"bet-3", "-1.0533"}});
    EXPECT_TRUE(run.returnTexts.count("raise-under-multiplier"));
    EXPECT_NE(run.comments.find("66.37% of spins lose"), std::string::npos);
}

TEST(StandaloneSlotsOddsSlow, RoadPizzaReturnsWithThePizzaOverTheCountdown) {
    ExpectReturns(RunOddsProgram(ODDS, "roadpizza --rules spins-20 2>/dev/null"),
                  {{"base-1", "-20.0000"}, {"base-2", "-20.0000"}, {"bet-1", "-0.7408"}, {"bet-2", "-10.3704"}});
    const OddsRun byDefault = RunOddsProgram(ODDS, "roadpizza 2>/dev/null");
    ExpectReturns(byDefault, {{"base-1", "-20.0000"}, {"base-2", "-20.0000"}});
    EXPECT_TRUE(byDefault.returnTexts.count("bet-1"));
    EXPECT_NE(byDefault.comments.find("plus 26 countdown spins"), std::string::npos);
    EXPECT_NE(RunOddsProgram(ODDS, "roadpizza --rules spins-61 2>/dev/null").status, 0);
}

}  // namespace
