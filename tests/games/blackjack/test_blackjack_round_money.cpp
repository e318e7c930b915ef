// A seat's money in a round, as every way out of the table reads it: each
// spot is undecided while a card or a choice can still change it, then
// decided by its own state (a bust at once, insurance and blackjacks once
// the dealer's hole card is checked, a stood hand once the dealer's hand is
// shown) until the game settles it; what a decided spot brings is what its
// settlement pays.

#include <functional>

#include "BlackjackTestSupport.h"

namespace blackjackroundmoney {

class BlackjackRoundMoneyTest : public BlackjackFixture {
protected:
    // Kim in seat 0 with $10 on the circle and her cards; the dealer's hole
    // card first, then his up card.
    BlackjackTestPlayer& Kim(std::initializer_list<CardValue> cards, std::initializer_list<CardValue> dealer) {
        BlackjackTestPlayer& kim = Seat(0, BJM(100), PLAYER_HUMAN_FACE);
        Stake(0, BJM(10));
        Deal(0, cards);
        Deal(kBlackjackDealer, dealer);
        return kim;
    }
    void Stand() {
        state->SetPendingAction(kActionStand);
        state->ResolvePlayerAction(0);
    }
    void Hit(CardValue card) {
        Deal(0, {card});
        state->SetPendingAction(kActionHit);
        state->ResolvePlayerAction(0);
    }
    // The new hand, played first, gets `card`.
    void Split(CardValue card) {
        state->SplitHand(0, -1);
        Deal(0, {card});
    }
};

TEST_F(BlackjackRoundMoneyTest, EachSpotIsDecidedByItsOwnState) {
    struct Case {
        const char* what;
        std::function<void()> play;    // up to the moment
        std::function<void()> settle;  // what the game does next to pay the decided spots
        Money undecided, back, staked;
    };
    const auto nothing = [] {};
    // 8-8 split against a dealer's 19: 18 stood, then 21 by a hit.
    const auto eightsStood = [&] {
        Kim({C(8), C(8, SUIT_HEARTS)}, {C(9), C(10)});
        Split(C(10));
        Stand();
        Deal(0, {C(3)});
        Hit(C(10));
    };
    const Case cases[] = {
        {"18 to act against a 10",
         [&] { Kim({C(10), C(8)}, {C(7), C(10)}); }, nothing, BJM(10), BJM(0), BJM(0)},
        {"a bust not yet collected",
         [&] {
             Kim({C(10), C(6)}, {C(7), C(10)});
             Deal(0, {C(13)});
         },
         [&] {
             state->SetPendingAction(kActionHit);
             state->ResolvePlayerAction(0);
         },
         BJM(0), BJM(0), BJM(10)},
        {"18 stood, the dealer's 16 still to draw",
         [&] {
             Kim({C(10), C(8)}, {C(6), C(10)});
             Stand();
         },
         nothing, BJM(10), BJM(0), BJM(0)},
        {"18 stood against a dealer's 20 shown",
         [&] {
             Kim({C(10), C(8)}, {C(13), C(10)});
             Stand();
         },
         [&] { state->DetermineFinalPayout(0); }, BJM(0), BJM(0), BJM(10)},
        {"8-8 split, 21 and 18 stood against a dealer's 19", eightsStood,
         [&] {
             state->DetermineFinalPayout(0);
             state->DetermineFinalPayout(0);
         },
         BJM(0), BJM(20), BJM(20)},
        {"8-8 split against a dealer's 19, the 21 paid and the 18 not yet",
         [&] {
             eightsStood();
             state->DetermineFinalPayout(0);
         },
         [&] { state->DetermineFinalPayout(0); }, BJM(0), BJM(0), BJM(10)},
        {"7-7 split against a 9, one hand bust and the other to act",
         [&] {
             Kim({C(7), C(7, SUIT_HEARTS)}, {C(10), C(9)});
             Split(C(10));
             Hit(C(10));
             Deal(0, {C(5)});
         },
         nothing, BJM(10), BJM(0), BJM(0)},
        {"insured against an ace, the offer answered, the dealer's blackjack",
         [&] {
             Kim({C(10), C(7)}, {C(13), C(1)});
             state->SetPlayerWantsInsurance(0, true);
         },
         [&] { state->DoDealerHadBlackjackPayout(0); }, BJM(0), BJM(15), BJM(15)},
        {"an ace up, the insurance offer waiting",
         [&] { Kim({C(10), C(7)}, {C(13), C(1)}); }, nothing, BJM(10), BJM(0), BJM(0)},
        {"insured against an ace, the dealer without blackjack",
         [&] {
             Kim({C(10), C(7)}, {C(7), C(1)});
             state->SetPlayerWantsInsurance(0, true);
         },
         [&] { state->DoLoseInsuranceBetPayout(0); }, BJM(10), BJM(0), BJM(5)},
        {"Kim's blackjack against a 10 up",
         [&] { Kim({C(1), C(13)}, {C(7), C(10)}); },
         [&] { state->DoPlayerHadBlackjackPayout(0); }, BJM(0), BJM(25), BJM(10)},
        {"surrendered", [&] {
             Kim({C(10), C(6)}, {C(7), C(10)});
             state->Surrender(0);
         },
         nothing, BJM(0), BJM(0), BJM(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        players.clear();
        seam.seats.clear();
        state->ResetForNewGame();
        c.play();
        Money back{0, 0}, staked{0, 0};
        state->DecidedReturn(0, back, staked);
        EXPECT_EQ(state->UndecidedStakes(0), c.undecided);
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(staked, c.staked);
        // The game's own settlement pays what was counted.
        const Money before = state->GetPlayer(0)->GetBank();
        c.settle();
        EXPECT_EQ(state->GetPlayer(0)->GetBank(), before + back);
        Money left{0, 0}, leftStaked{0, 0};
        state->DecidedReturn(0, left, leftStaked);
        EXPECT_EQ(leftStaked, BJM(0)) << "nothing decided is left unpaid";
    }
}

}  // namespace blackjackroundmoney
