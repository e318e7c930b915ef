#pragma once
// The computer players of the blackjack table: basic strategy from a fixed
// chart for each hand, insurance by character, and bets that rise with the
// Hi-Lo true count (with a chase-the-leader policy in tournaments). The
// same GetAction advises the human in practice and tutorial modes.

#include "engine/core/zebObject.h"
#include "games/blackjack/BlackjackStrategyChart.h"

class BlackjackState;

class BlackjackAI : public zebObject {
public:
    explicit BlackjackAI(BlackjackState& state) : state_(state) {}

    int GetAction(int seat) const;
    int GetPlayerChartValue(int seat) const;
    int GetDealerChartValue() const;
    bool WantsToTakeInsurance(int seat) const;
    int FigureBestBet(int seat) const;
    int GetBet(int seat) const;

private:
    int TournamentBet(int seat) const;
    BlackjackState& state_;
};
