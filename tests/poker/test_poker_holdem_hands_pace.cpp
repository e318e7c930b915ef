// The pace of a Texas hold'em hand at a full table of eight, the human
// checking or calling at once: counted in ticks of the game clock, which
// the hand driver moves on only as far as the table waits.

#include <gtest/gtest.h>

#include <algorithm>

#include "HoldemHandsTestSupport.h"
#include "engine/core/zebShell.h"
#include "poker/table/PokerDealDialog.h"

namespace {

class HoldemPaceTest : public HoldemHandsFixture {};

TEST_F(HoldemPaceTest, AFullTableHandTakesAboutHalfAMinuteAtTheDefaultSpeedAndLessAtTheFastest) {
    constexpr int kTicksPerSecond = 60, kHands = 8, kCall = 3;
    const struct {
        int speed;
        int handSeconds;   // the hands' mean, Deal to the Deal panel again
        int firstSeconds;  // Deal to the human's first turn, at most
    } cases[] = {{3, 35, 10}, {0, 10, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        h.Shell().Shell::GetPlayer(0)->GetCommonSettings().speed = static_cast<int8_t>(c.speed);
        Open(kTexas);
        int dealt = 0, firstTurn = -1, longestToFirstTurn = 0;
        humanChoice = [&] {
            if (firstTurn < 0) firstTurn = ZEBGameTime() - dealt;
            return kCall;
        };
        auto dealPanelUp = [&] { return Table().GetDealPanel()->IsShowing(); };
        int ticks = 0;
        for (int hand = 0; hand < kHands; ++hand) {
            ASSERT_TRUE(driver.RunUntil(dealPanelUp));
            dealt = ZEBGameTime();
            firstTurn = -1;
            ASSERT_TRUE(PlayHand());
            ASSERT_TRUE(driver.RunUntil(dealPanelUp));
            ticks += ZEBGameTime() - dealt;
            longestToFirstTurn = std::max(longestToFirstTurn, firstTurn);
        }
        EXPECT_LE(ticks / kHands, c.handSeconds * kTicksPerSecond);
        EXPECT_LE(longestToFirstTurn, c.firstSeconds * kTicksPerSecond);
    }
}

}  // namespace
