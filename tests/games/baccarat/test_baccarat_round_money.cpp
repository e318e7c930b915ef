// A seat's money in a coup, as every way out of the table reads it: the
// stakes are undecided while a card the drawing rules call for is still to
// come, then decided (what they bring is what the seat's settlement pays)
// until the seat is settled; the stakes decided stay for that settlement.

#include <vector>

#include "BaccaratTestSupport.h"

using BaccaratRoundMoneyTest = BaccaratFixture;

TEST_F(BaccaratRoundMoneyTest, TheStakesAreDecidedOnceEveryCardIsOut) {
    struct Case {
        const char* what;
        std::vector<int> player, banker;
        bool settled;
        Money undecided, back;
    };
    // $5 on the tie, $20 on the banker, $10 on the player.
    const Case cases[] = {
        {"before the deal", {}, {}, false, BM(35), BM(0)},
        {"the player's third card to come", {3, 0}, {1, 2}, false, BM(35), BM(0)},
        {"the banker's third card to come", {3, 0, 4}, {1, 2}, false, BM(35), BM(0)},
        {"player 7 v banker 5", {3, 0, 4}, {1, 2, 2}, false, BM(0), BM(20)},
        {"the player's natural", {8, 0}, {1, 2}, false, BM(0), BM(20)},
        {"banker 7 v player 6", {6, 0}, {7, 0}, false, BM(0), BM(39)},
        {"a tie of sevens", {7, 0}, {7, 0}, false, BM(0), BM(75)},
        {"banker 7 v player 6 settled", {6, 0}, {7, 0}, true, BM(0), BM(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->ResetForNewGame();
        CasinoPlayer& kim = Seat(0, BM(1000));
        Stake(0, kBaccaratTieBet, BM(5));
        Stake(0, kBaccaratBankerBet, BM(20));
        Stake(0, kBaccaratPlayerBet, BM(10));
        Deal(c.player, c.banker);
        if (c.settled) {
            state->Payout(0);
            kim.bFinishedThisGame = 1;
        }
        Money back{0, 0}, staked{0, 0};
        state->DecidedReturn(0, back, staked);
        EXPECT_EQ(state->UndecidedStakes(0), c.undecided);
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(staked, c.undecided == BM(0) && !c.settled ? BM(35) : BM(0));
        if (c.undecided != BM(0) || c.settled) continue;
        // Giving the stakes back leaves decided ones to the settlement,
        // which pays what was counted.
        state->ReturnBetsToPlayer(0);
        EXPECT_EQ(kim.GetBank(), BM(965));
        state->Payout(0);
        EXPECT_EQ(kim.GetBank(), BM(965) + back);
    }
}
