#pragma once
// The computer players of the Let It Ride table: how much each puts on its
// three bets (in and out of tournaments, from the table's limits, the
// seat's bank, character and streak) and whether it lets a bet ride, which
// is also the advice the human gets. The rules live in LetItRideAIRules
// and LetItRideAdvice; this reads the table.

#include <string>

#include "engine/core/zebObject.h"

class LetItRideState;

class LetItRideAI : public zebObject {
public:
    explicit LetItRideAI(LetItRideState& state);

    // Whole dollars on each bet; 0: the seat sits the round out.
    int GetBet(int seat);
    bool WantsToLetItRide(int seat);
    bool CanPlaceThisBet(int seat, int bet);
    // The text of the advice's reason for that decision on the seat's hand.
    std::string GetStrategyText(int seat, bool letItRide);

private:
    LetItRideState& state_;
};
