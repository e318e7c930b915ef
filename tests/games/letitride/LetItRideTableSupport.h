#pragma once
// A Let It Ride table for the tests: its state on a null table, seats on
// the casino seam, and hands written as text.

#include <gtest/gtest.h>

#include <memory>

#include "LetItRideTestCards.h"
#include "games/letitride/LetItRideRules.h"
#include "games/letitride/LetItRideSetup.h"
#include "games/letitride/LetItRideState.h"
#include "games/studtable/StudTableFixture.h"

class LetItRideTableTest : public StudTableFixture<LetItRideState> {
protected:
    LetItRideTableTest() : StudTableFixture(LetItRideSetup()) {}
    // The seat's three cards.
    void Hand(int seat, const char* text) {
        const auto cards = LirHand(text);
        for (int i = 0; i < 3; ++i) state->SetPlayerCard(seat, i, cards[static_cast<size_t>(i)]);
    }
    // The two community cards, face down.
    void Community(const char* text) {
        const auto cards = LirHand(text);
        for (int i = 0; i < 2; ++i) state->SetPlayerCard(kStudDealerSeat, i, cards[static_cast<size_t>(i)]);
    }
    // One click with `dollars` on the seat's bet of that kind, as the seat's own.
    void Click(int seat, int kind, int dollars) { Stake(seat, kind, dollars); }
    // Both decisions (true: ride) and both community cards turned.
    void Decide(int seat, bool first, bool second) {
        state->ApplyDecision(seat, first ? kLetItRideRide : kLetItRideTakeBack);
        state->AdvanceToNextActionRound();
        state->ApplyDecision(seat, second ? kLetItRideRide : kLetItRideTakeBack);
        state->AdvanceToNextActionRound();
    }
};
