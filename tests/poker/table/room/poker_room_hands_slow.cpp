// Two hundred stand-in hands at the poker room's three families of tables
// on the fake clock: none stalls, and no chip appears or goes.

#include <gtest/gtest.h>

#include "PokerRoomTestSupport.h"

namespace {

class PokerRoomHandsSlowTest : public PokerRoomFixture {};

TEST_F(PokerRoomHandsSlowTest, TwoHundredHandsNeverStallAndKeepEveryChip) {
    const struct {
        int master, hands;
    } tables[] = {{0, 70}, {3, 65}, {5, 65}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.master);
        bool kept = false;
        EXPECT_TRUE(PlayHands(t.master, t.hands, kept));
        EXPECT_TRUE(kept);
    }
}

}  // namespace
