#pragma once
// The computer players of the Three Card Poker table: their ante and Pair
// Plus amounts (in and out of tournaments, from the table's limits, the
// seat's bank, character and streak) and their play-or-fold choice, which
// is also the advice the human gets. The rules live in
// ThreeCardPokerAIRules and ThreeCardPokerAdvice; this reads the table.

#include <string>

#include "engine/core/zebObject.h"
#include "shell/Money.h"

class ThreeCardPokerState;

class ThreeCardPokerAI : public zebObject {
public:
    explicit ThreeCardPokerAI(ThreeCardPokerState& state);

    // Both amounts start at zero; zero means no bet.
    void GetBet(int seat, Money& ante, Money& pairPlus);
    bool GetWantsToFold(int seat);
    // The advice's text key: fold, play a high card, play a pair or better.
    std::string GetStrategyText(int seat, int handValue, bool fold);
    bool NeedToStartComeback(int seat);
    bool NeedToExtendLead(int seat);

private:
    ThreeCardPokerState& state_;
};
