// A seat's money in a Royal Match round, as every way out of the table
// reads it: the side bet is decided once its two cards are out, until it is
// settled; the dealer's bonus once his hand is shown; the main bet as at
// blackjack. What a decided bet brings is what its settlement pays.

#include <functional>

#include "RoyalMatchTestSupport.h"

namespace royalmatchroundmoney {

Money Dollars(int d, int c = 0) { return Money{d, c}; }

class RoyalMatchRoundMoneyTest : public RoyalMatchFixture {};

TEST_F(RoyalMatchRoundMoneyTest, TheSideBetIsDecidedByItsTwoCardsAndTheBonusByTheDealersHand) {
    struct Case {
        const char* what;
        std::vector<CardValue> cards;
        std::vector<CardValue> dealer;  // the hole card, then the up card
        bool sideSettled, stood;
        std::function<void()> settle;
        Money undecided, back, staked;
    };
    const CardValue tenHearts = RM(10, SUIT_HEARTS);
    // $10 on the main bet, $1 on the side bet.
    const Case cases[] = {
        {"one card out", {tenHearts}, {}, false, false, [] {}, Dollars(11), Dollars(0), Dollars(0)},
        {"two suited cards, the side bet not yet paid", {tenHearts, RM(7, SUIT_HEARTS)}, {}, false, false,
         [this] { state->DetermineRmPayout(0); }, Dollars(10), Dollars(3, 50), Dollars(1)},
        {"a suited king and queen", {RM(13, SUIT_SPADES), RM(12, SUIT_SPADES)}, {}, false, false,
         [this] { state->DetermineRmPayout(0); }, Dollars(10), Dollars(26), Dollars(1)},
        {"two cards of two suits", {tenHearts, RM(7, SUIT_CLUBS)}, {}, false, false,
         [this] { state->DetermineRmPayout(0); }, Dollars(10), Dollars(0), Dollars(1)},
        {"the side bet paid, the dealer's royal match shown against 17 stood",
         {tenHearts, RM(7, SUIT_HEARTS)}, {RM(13, SUIT_CLUBS), RM(12, SUIT_CLUBS)}, true, true,
         [this] { state->DetermineFinalPayout(0); }, Dollars(0), Dollars(kRoyalMatchDealerBonus), Dollars(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTable();
        RoyalMatchTestPlayer& kim = Seat(0, Dollars(100));
        PlaceBets(0, Dollars(10), true);
        kim.bHasBet = 1;
        for (CardValue card : c.cards) state->AddCard(0, card, 0);
        for (CardValue card : c.dealer) state->AddCard(kBlackjackDealer, card, 0);
        if (c.sideSettled) state->DetermineRmPayout(0);
        if (c.stood) {
            state->SetPendingAction(kActionStand);
            state->ResolvePlayerAction(0);
        }
        Money back{0, 0}, staked{0, 0};
        state->DecidedReturn(0, back, staked);
        EXPECT_EQ(state->UndecidedStakes(0), c.undecided);
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(staked, c.staked);
        // Giving the stakes back leaves the decided ones to the settlement,
        // which pays what was counted.
        state->ReturnBetsToPlayer(0);
        const Money before = kim.GetBank();
        c.settle();
        EXPECT_EQ(kim.GetBank(), before + back);
    }
}

}  // namespace royalmatchroundmoney
