// Whole hold'em hands at the poker room: Texas hold'em, Omaha and Omaha
// high-low on the hand driver, which checks every hand (chips kept, no bank
// below zero, the pot paid out, no card twice, no raise war, the best hand
// paid).

#include <gtest/gtest.h>

#include "HoldemHandsTestSupport.h"
#include "engine/core/zebGlue.h"

namespace {

class HoldemHandsTest : public HoldemHandsFixture {};

// The human answers at random; the computers play their own game.
TEST_F(HoldemHandsTest, HandsOfEachGamePlayThroughAndPassEveryCheck) {
    humanChoice = [] { return random(5); };
    for (int master : {kTexas, kOmaha, kOmahaHighLow}) {
        SCOPED_TRACE(master);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        Open(master);
        for (int hand = 0; hand < 6; ++hand)
            if (!PlayHand()) break;
    }
}

}  // namespace
