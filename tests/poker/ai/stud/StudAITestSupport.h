#pragma once
// A stud table for the decision tests: a scenario table of as many seats as
// are dealt, each with its hole cards and up cards, playing a rule set, with
// helpers to open a betting round, act, and reach the stud decision state.

#include <string>
#include <vector>

#include "PokerTestSupport.h"
#include "poker/PokerPot.h"
#include "poker/ai/equity/PokerScenario.h"
#include "poker/ai/stud/PokerStudDecisionState.h"

namespace pokertest {

struct StudSeatCards {
    std::string down;
    std::string up;
};

class StudTable {
public:
    // Seats 0.. with these cards, all in the hand; the dealer is the last
    // seat, so seat 0 is first to act unless a round says otherwise.
    StudTable(int ruleSet, const std::vector<StudSeatCards>& seats)
        : scenario(static_cast<int>(seats.size() < 2 ? 2 : seats.size())) {
        scenario.Play(ruleSet);
        scenario.SetDealer(scenario.GetNumberOfPlayersAtTable() - 1);
        StartHandForAll(static_cast<int>(seats.size()));
        for (size_t i = 0; i < seats.size(); ++i) {
            const int s = static_cast<int>(i);
            scenario.GiveCards(s, Hand(seats[i].down), false);
            scenario.GiveCards(s, Hand(seats[i].up), true);
            scenario.GetStudDecisionState().ResetStudSeatForNewHand(s);
        }
    }

    // A betting round opened at `first` with `cap` raises.
    void StartRound(int first, short cap = PokerPot::kRaisesPerRound) { scenario.StartBettingRound(first, cap); }
    int Act(int action, int64_t chips = 10) { return scenario.Act(action, chips); }
    // Takes a seat out of the hand as a fold would (its up cards stay seen).
    void Fold(int seat) { scenario.Seat(seat).SetPlayerStatus(PokerSeatView::FOLDED); }

    PokerStudDecisionState::Seat& State(int seat) { return *scenario.GetStudDecisionState().GetSeat(seat); }
    PokerScenarioSeat& Seat(int seat) { return scenario.Seat(seat); }
    PokerPersonality& Personality(int seat) { return scenario.Seat(seat).GetPersonality(); }
    int Current() const { return scenario.GetCurrentPlayer(); }

    // The seat has made its evaluation at this street with these players left.
    void Evaluated(int seat, short cards, short playersLeft, short strategy) {
        State(seat).studCardsEvaluated = cards;
        State(seat).evaluationBasedOnPlayersLeft = playersLeft;
        State(seat).roundStrategy = strategy;
    }

    PokerScenario scenario;

private:
    void StartHandForAll(int n) {
        switch (n) {
            case 1:
            case 2: scenario.StartHand({0, 1}); break;
            case 3: scenario.StartHand({0, 1, 2}); break;
            case 4: scenario.StartHand({0, 1, 2, 3}); break;
            case 5: scenario.StartHand({0, 1, 2, 3, 4}); break;
            case 6: scenario.StartHand({0, 1, 2, 3, 4, 5}); break;
            case 7: scenario.StartHand({0, 1, 2, 3, 4, 5, 6}); break;
            default: scenario.StartHand({0, 1, 2, 3, 4, 5, 6, 7}); break;
        }
    }
};

}  // namespace pokertest
