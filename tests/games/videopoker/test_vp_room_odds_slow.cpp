// `odds videopoker`'s hands through the single-hand room: the room, its keys
// and its screen return what the machine's advice returns.

#include <gtest/gtest.h>

#include <cmath>

#include "support/odds_run.h"

TEST(VPRoomOddsSlow, TheRoomReturnsWhatTheAdviceReturns) {
    const OddsRun run = RunOddsProgram(ODDS, "videopoker --bet room-type0-5 --bet type0-advised-5 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.bets.count("room-type0-5"));
    ASSERT_TRUE(run.bets.count("type0-advised-5"));
    EXPECT_EQ(run.kinds.at("room-type0-5"), "sim");
    const auto [simulated, error] = run.bets.at("room-type0-5");
    EXPECT_GT(error, 0.0);
    EXPECT_LE(error, 1.5);
    EXPECT_LE(std::fabs(simulated - run.bets.at("type0-advised-5").first), 4 * error);
}
