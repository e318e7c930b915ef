// The exact chances of a coup from a full eight-deck shoe.

#include <gtest/gtest.h>

#include "games/baccarat/BaccaratOdds.h"
#include "games/baccarat/BaccaratState.h"

TEST(BaccaratOddsTest, EightDeckShoeGivesTheKnownChancesAndReturns) {
    const BaccaratOddsResult r = EnumerateBaccaratShoe(8);
    EXPECT_NEAR(r.banker, 0.458597, 1e-6);
    EXPECT_NEAR(r.player, 0.446247, 1e-6);
    EXPECT_NEAR(r.banker + r.player + r.tie, 1.0, 1e-12);
    EXPECT_NEAR(r.bankerReturn, -1.0579, 5e-5);
    EXPECT_NEAR(r.playerReturn, -1.2351, 5e-5);
    EXPECT_NEAR(r.tieReturn, 100.0 * (9 * r.tie - 1), 1e-9);
}

TEST(BaccaratOddsTest, AmountsBackFollowTheRatios) {
    const struct {
        Money stake;
        int code;
        Money back;
    } cases[] = {
        {Money{100, 0}, kBaccaratBankerWon, Money{195, 0}}, {Money{5, 0}, kBaccaratBankerWon, Money{9, 75}},
        {Money{1, 1}, kBaccaratBankerWon, Money{1, 97}},  // 95.95 cents rounds up
        {Money{100, 0}, kBaccaratTieWon, Money{900, 0}},   {Money{100, 0}, kBaccaratPlayerWon, Money{200, 0}},
        {Money{100, 0}, kBaccaratPush, Money{100, 0}},     {Money{100, 0}, kBaccaratLost, Money{0, 0}},
        {Money{100, 0}, 3, Money{0, 0}},
        {Money{200000000, 0}, kBaccaratTieWon, Money{1000000000, 0}},
    };
    for (const auto& c : cases) {
        const Money back = BaccaratAmountBack(c.stake, c.code);
        EXPECT_EQ(back.dollars, c.back.dollars) << c.stake.dollars << " code " << c.code;
        EXPECT_EQ(back.cents, c.back.cents) << c.stake.dollars << " code " << c.code;
    }
}
