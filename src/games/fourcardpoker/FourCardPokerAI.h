#pragma once
// The computer players of the Four Card Poker table: their ante and Aces
// Up amounts (in and out of tournaments, from the table's limits, the
// seat's bank, character and streak) and their play-or-fold choice, which
// is also the advice the human gets. The rules live in
// FourCardPokerAIRules and FourCardPokerRules; this reads the table.

#include <string>

#include "engine/core/zebObject.h"
#include "shell/Money.h"

class FourCardPokerState;

class FourCardPokerAI : public zebObject {
public:
    explicit FourCardPokerAI(FourCardPokerState& state);

    // Both amounts start at zero; zero means no bet.
    void GetBet(int seat, Money& ante, Money& acesUp);
    bool GetWantsToFold(int seat);
    // The advice sentence for a hand of that value; empty for none.
    std::string GetStrategyText(int seat, int handValue, bool fold);
    bool NeedToStartComeback(int seat);

private:
    FourCardPokerState& state_;
};

// The text key of the advice; nullptr where there is none.
const char* FourCardPokerStrategyTextKey(int handValue, int pairRank, bool fold);
