// A thousand games through the real room with three computer seats and a
// scripted human: every stake is settled by the hands dealt, so no money
// is lost or made up along the way.

#include "BaccaratRoomFlowSupport.h"
#include "support/scoped_no_painting.h"

namespace {

class BacRoomFlowSlow : public BacRoomFlowFixture {
    ScopedNoPainting noPainting_;
};

TEST_F(BacRoomFlowSlow, AThousandGamesPayEveryStakeByTheHands) {
    Enter();
    FillTable(1000000);
    constexpr int kGames = 1000;
    for (int tick = 0; tick < 1000000 && gamesEnded < kGames && moneyFaults <= 5; ++tick) {
        WatchTheDeal();
        PlayHumansPart();
        h.RunTicks(1);
    }
    EXPECT_EQ(gamesEnded, kGames);
    EXPECT_EQ(moneyFaults, 0);
    EXPECT_GT(ties, 50);
    EXPECT_GT(staked, 0);
}

}  // namespace
