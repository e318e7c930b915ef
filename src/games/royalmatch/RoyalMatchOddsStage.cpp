#include "games/royalmatch/RoyalMatchOddsStage.h"

void RoyalMatchOddsStage::RunDealScript() {
    while (state_.GetNumCardsPlayerHasInHand(kBlackjackDealer, 0) < 2) {
        const int seat = state_.GetNextPlayerToBeDealtACard();
        if (seat < 0) break;
        state_.AddCard(seat, NextCard(), -1);
    }
    cued = true;
}

void RoyalMatchOddsStage::RunHitScript() {
    const int current = state_.GetCurPlayerIndex();
    const int seat = current == -1 ? kBlackjackDealer : current;
    if (seat == kBlackjackDealer) holeCardUp_ = true;
    state_.AddCard(seat, NextCard(), -1);
    cued = true;
}

// The display counts every card it shows face up; the dealer's hole card
// once it is turned or the dealer draws.
void RoyalMatchOddsStage::ShowTable() {
    for (int seat = 0; seat < kBlackjackSeats; ++seat)
        for (int h = 0; h < kBlackjackHands; ++h)
            for (int i = 0; i < kBlackjackHandCards && state_.GetPlayerCard(seat, h, i); ++i)
                if (!state_.WasCardCounted(seat, h, i)) state_.AddCardToCount(seat, h, i);
    for (int i = 0; i < kBlackjackHandCards && state_.GetPlayerCard(kBlackjackDealer, 0, i); ++i)
        if ((i > 0 || holeCardUp_) && !state_.WasCardCounted(kBlackjackDealer, 0, i))
            state_.AddCardToCount(kBlackjackDealer, 0, i);
}

void RoyalMatchOddsStage::ShowContinueDialog() {
    holeCardUp_ = false;
    wait = Wait::Continue;
}

CardValue RoyalMatchOddsStage::NextCard() {
    if (stacked.empty()) return state_.DealCard();
    const CardValue card = stacked.front();
    stacked.pop_front();
    return card;
}
