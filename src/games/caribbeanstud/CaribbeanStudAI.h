#pragma once
// The computer players of the Caribbean Stud table: their ante (in and out
// of tournaments, from the table's limits, the seat's bank, character and
// streak), their jackpot coin, and their fold-or-call choice, which is
// also the advice the human gets. The rules live in CaribbeanStudAIRules
// and CaribbeanStudAdvice; this reads the table.

#include <string>

#include "engine/core/zebObject.h"
#include "shell/Money.h"

class CaribbeanStudState;

class CaribbeanStudAI : public zebObject {
public:
    explicit CaribbeanStudAI(CaribbeanStudState& state);

    // The ante in whole dollars.
    int GetBet(int seat);
    // One chance in 20, while the call stays covered after the dollar.
    bool WantsCoin(int seat);
    bool GetWantsToFold(int seat);
    std::string GetStrategyText(int seat, int handValue, bool fold);

private:
    CaribbeanStudState& state_;
};
