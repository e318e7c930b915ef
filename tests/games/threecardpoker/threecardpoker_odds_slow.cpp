// `odds threecardpoker`: the exact returns of the ante and play bets with
// the queen-6-4 advice and of Pair Plus, over every deal of one deck.

#include <gtest/gtest.h>

#include <string>

#include "support/odds_run.h"

TEST(ThreeCardPokerOddsSlow, ReturnsAreExactAndTheAdviceIsBest) {
    const OddsRun run = RunOddsProgram(ODDS, "threecardpoker 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    for (const char* bet : {"ante-play", "pair-plus"}) {
        ASSERT_TRUE(run.bets.count(bet)) << bet;
        EXPECT_EQ(run.kinds.at(bet), "exact") << bet;
    }
    EXPECT_EQ(run.returnTexts.at("ante-play"), "-3.3730");
    EXPECT_EQ(run.returnTexts.at("pair-plus"), "-2.3167");
    EXPECT_NE(run.comments.find("407170400 deals of 22100 seat hands"), std::string::npos) << run.comments;
    EXPECT_NE(run.comments.find("queen-6-4 is the better choice for 22100 of 22100 hands"), std::string::npos)
        << run.comments;
}

TEST(ThreeCardPokerOddsSlow, RulesAreRefused) {
    EXPECT_EQ(RunOddsProgram(ODDS, "threecardpoker --rules x 2>/dev/null").status, 2);
}
