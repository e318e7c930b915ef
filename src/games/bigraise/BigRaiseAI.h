#pragma once
// The computer players of the Big Raise table: their three amounts (from
// the table's limits, the seat's bank, character, streak and tournament
// standing) and which bets they keep at risk, which is also the advice the
// human gets. The rules live in BigRaiseAIRules and BigRaiseRules; this
// reads the table.

#include <string>

#include "engine/core/zebObject.h"
#include "shell/Money.h"

class BigRaiseState;

class BigRaiseAI : public zebObject {
public:
    explicit BigRaiseAI(BigRaiseState& state);

    // The amounts start at zero; zero means no bet.
    void GetBet(int seat, Money& ante, Money& bigRaise, Money& bonus) const;
    // The advice's flags, and its text.
    std::string GetWhichBetToRisk(int seat, bool& riskAnte, bool& riskBigRaise) const;
    bool CanAffordThisBet(int seat, int dollars) const;
    bool NeedToStartComeback(int seat) const;

private:
    BigRaiseState& state_;
};
