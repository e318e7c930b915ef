// A seeded soak of whole hold'em hands through the poker room's loop: seven
// computer seats and the human clicking at random, at the $5 limit table and
// the $25 no-limit table of each game; the driver checks every hand.

#include <gtest/gtest.h>

#include "HoldemHandsTestSupport.h"
#include "support/scoped_no_painting.h"
#include "engine/core/zebGlue.h"

namespace {

class HoldemHandsSoakTest : public HoldemHandsFixture {
    ScopedNoPainting noPainting_;
};

TEST_F(HoldemHandsSoakTest, EveryHandPassesEveryCheck) {
    const struct {
        int master, minimum;
        bool noLimit;
        int hands;
    } tables[] = {
        {kTexas, 5, false, 80},        {kTexas, 25, true, 40},        {kOmaha, 5, false, 60},
        {kOmaha, 25, true, 30},        {kOmahaHighLow, 5, false, 60}, {kOmahaHighLow, 25, true, 30},
    };
    humanChoice = [] { return random(5); };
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
