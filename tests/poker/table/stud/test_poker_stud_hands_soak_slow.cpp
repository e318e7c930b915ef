// A seeded soak of whole stud hands through the poker room's loop: eight
// players kept to seven, the human answering at random, at the $5 limit
// table and the $25 no-limit table of each stud game; the driver checks
// every hand (and the stud fixture the winners).

#include <gtest/gtest.h>

#include "StudHandsTestSupport.h"
#include "support/scoped_no_painting.h"
#include "engine/core/zebGlue.h"

namespace {

class StudHandsSoakTest : public StudHandsFixture {
    ScopedNoPainting noPainting_;
};

TEST_F(StudHandsSoakTest, EveryHandPassesEveryCheck) {
    const struct {
        int master, minimum;
        bool noLimit;
        int hands;
    } tables[] = {
        {kStud, 5, false, 60},
        {kStud, 25, true, 30},
        {kStudHighLow, 5, false, 60},
        {kStudHighLow, 25, true, 30},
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
