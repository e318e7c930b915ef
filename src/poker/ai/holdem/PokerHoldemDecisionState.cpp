/*
 * Gives bounds-checked access to the per-seat decision records and marks a record stale for a new
 * hand.
 */
#include "poker/ai/holdem/PokerHoldemDecisionState.h"

#include "poker/PokerAssert.h"

PokerHoldemDecisionState::Seat* PokerHoldemDecisionState::GetSeat(int seat) {
    return seat >= 0 && seat < kSeats ? &seats_[static_cast<size_t>(seat)] : nullptr;
}

const PokerHoldemDecisionState::Seat* PokerHoldemDecisionState::GetSeat(int seat) const {
    return seat >= 0 && seat < kSeats ? &seats_[static_cast<size_t>(seat)] : nullptr;
}

// Changes the stale mark alone; -1 matches no widow size, so the next decision evaluates again.
void PokerHoldemDecisionState::ResetHoldemSeatForNewHand(int seat) {
    if (Seat* s = PokerCheck(seat >= 0 && seat < kSeats, "seat >= 0 && seat < 8") ? GetSeat(seat) : nullptr)
        s->widowCardsEvaluated = -1;
}
