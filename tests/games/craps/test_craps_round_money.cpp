// A seat's money in a roll, as every way out of the table reads it: each
// stake is undecided until the dice are at rest, then decided by its own
// state (a one-roll bet always, a line bet only by its point or a seven)
// until the seat is settled; what a decided stake brings is what the
// seat's settlement pays.

#include <gtest/gtest.h>

#include "CrapsTestSupport.h"

namespace crapsroundmoney {

using namespace CrapsBetID;

TEST_F(CrapsFixture, EachStakeIsDecidedByTheDiceAtRestAndItsOwnState) {
    struct Case {
        const char* what;
        int die0, die1;
        bool shown, settled;
        Money undecided, back, staked;
    };
    // Point 6: $10 on the field, $10 on the pass line, $12 on place 6 and
    // $20 bought on 4 ($1 commission, which comes back with an undecided
    // stake, not with a decided one).
    const Case cases[] = {
        {"the dice still rolling", 3, 3, false, false, M(53), M(0), M(0)},
        // The field loses, the pass line wins 1:1, place 6 wins 7:6 and
        // stays up, the 4 waits.
        {"a hard six at rest", 3, 3, true, false, M(12 + 21), M(20 + 14), M(20)},
        // The field wins 1:1, the 4 wins 2:1; the line and place 6 wait.
        {"a four at rest", 2, 2, true, false, M(10 + 12), M(20 + 60), M(30)},
        {"a seven out at rest", 3, 4, true, false, M(0), M(0), M(52)},
        {"a hard six settled", 3, 3, true, true, M(12 + 21), M(0), M(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam.seats.clear();
        players.clear();
        state.Init();
        CasinoPlayer& kim = Human(0, M(100));
        Stake(0, field, M(10));
        Stake(0, passLine, M(10));
        Stake(0, place4 + 2, M(12));
        Stake(0, buy4, M(20));
        state.point = 6;
        Dice(c.die0, c.die1);
        state.diceRolled = 1;
        state.diceShown = c.shown ? 1 : 0;
        if (c.settled) state.SettleSeat(0);

        Money back{0, 0}, staked{0, 0};
        state.DecidedReturn(0, back, staked);
        EXPECT_EQ(state.StakesStillOut(0), c.undecided);
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(staked, c.staked);
        if (!c.shown || c.settled) continue;
        state.SettleSeat(0);
        EXPECT_EQ(kim.GetBank(), M(100) + back) << "the settlement pays what was counted";
    }
}

}  // namespace crapsroundmoney
