// `odds videopoker`'s rounds through the multi-hand room: ten hands of
// deuces and joker wild played with the room's keys and drawn by its screen
// return what the machine's advice returns.

#include <gtest/gtest.h>

#include <cmath>

#include "support/odds_run.h"

TEST(VPMultiRoomOddsSlow, TenHandsThroughTheRoomReturnWhatTheAdviceReturns) {
    const OddsRun run =
        RunOddsProgram(ODDS, "videopoker --bet room-multi-type10-hands10 --bet multi-type10-advised-5 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.bets.count("room-multi-type10-hands10"));
    ASSERT_TRUE(run.bets.count("multi-type10-advised-5"));
    EXPECT_EQ(run.kinds.at("room-multi-type10-hands10"), "sim");
    const auto [simulated, error] = run.bets.at("room-multi-type10-hands10");
    EXPECT_GT(error, 0.0);
    EXPECT_LE(error, 1.5);
    EXPECT_LE(std::fabs(simulated - run.bets.at("multi-type10-advised-5").first), 4 * error);
}
