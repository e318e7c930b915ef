// A seeded soak of whole five-card draw and lowball hands through the poker
// room's loop: seven computer seats and the human betting and throwing at
// random, at the $5 limit table and the $25 no-limit table of each game;
// the driver checks every hand (and the fixture the showdown's winners).

#include <gtest/gtest.h>

#include "DrawHandsTestSupport.h"
#include "support/scoped_no_painting.h"
#include "engine/core/zebGlue.h"

namespace {

class DrawHandsSoakTest : public DrawHandsFixture {
    ScopedNoPainting noPainting_;
};

TEST_F(DrawHandsSoakTest, EveryHandPassesEveryCheck) {
    const struct {
        int master, minimum;
        bool noLimit;
        int hands;
    } tables[] = {
        {kDraw, 5, false, 70}, {kDraw, 25, true, 35}, {kLowball, 5, false, 70}, {kLowball, 25, true, 35},
    };
    humanChoice = [] { return random(5); };
    humanDiscards = [] { return random(32); };
    for (const auto& t : tables) {
        SCOPED_TRACE(::testing::Message() << t.master << " $" << t.minimum << (t.noLimit ? " no limit" : ""));
        h.Shell().state.tableMinimum = t.minimum;
        h.Shell().bNoLimitPokerTournaments = t.noLimit ? 1 : 0;
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        Open(t.master);
        for (int hand = 0; hand < t.hands; ++hand) {
            // The human never goes broke (he would be asked what to do) nor gets rich
            // (a new credit card's notice would stop the table).
            if (Seat(kHumanSeat).GetBank() < 20 * t.minimum) Seat(kHumanSeat).SetBank(1000);
            if (!PlayHand()) break;
        }
    }
}

}  // namespace
