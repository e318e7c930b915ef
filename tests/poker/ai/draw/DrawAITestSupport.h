#pragma once
// A draw table for the decision tests: a PokerScenario playing five-card
// draw or lowball, every named hand dealt in, the dealer in the last seat so
// that seat 0 acts first, and the first betting round open.

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "PokerTestSupport.h"
#include "poker/PokerHand.h"
#include "poker/ai/draw/PokerDrawDecisionState.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/equity/PokerScenario.h"
#include "support/scripted_random.h"

namespace pokertest {

// Rule sets of the draw family.
constexpr int kFiveCardDraw = 5;
constexpr int kLowball = 6;
constexpr int kHomeFiveCardDraw = 12;
constexpr int kJacksOrBetter = 14;

class DrawTable {
public:
    // `hands`, one text per seat from 0 ("As Kd Qh Jc Ts"), 2 to 8 of them.
    DrawTable(int ruleSet, const std::vector<std::string>& hands, int seatsAtTable = 8)
        : table(seatsAtTable), lowball(ruleSet == kLowball || ruleSet == 13) {
        table.Play(ruleSet);
        const int n = static_cast<int>(hands.size());
        table.SetDealer(n - 1);
        StartSeats(n);
        for (int s = 0; s < n; ++s) table.GiveCards(s, Hand(hands[static_cast<size_t>(s)]));
        table.StartBettingRound(0);
    }

    PokerScenarioSeat& Seat(int s) { return table.Seat(s); }
    PokerPersonality& Personality(int s) { return table.Seat(s).GetPersonality(); }
    PokerDrawDecisionState::Seat& State(int s) { return *table.GetDrawDecisionState().GetSeat(s); }

    // Carries out these actions in turn (bets and raises of the first bet size).
    void Acts(std::initializer_list<int> actions) {
        for (const int a : actions) table.Act(a);
    }
    // The draw is done; the betting round after it opens at `first`.
    void AfterTheDraw(int first = 0, short maxRaises = PokerPot::kRaisesPerRound) {
        table.GetDrawHandState().bDoneDrawYet = true;
        table.StartBettingRound(first, maxRaises);
    }
    // The seat made its round's first decision: it plays `strategy` with
    // hand class `handStrength` and every randomizer at 1.
    void Evaluated(int s, short strategy, short handStrength, int playersLeft) {
        PokerDrawDecisionState::Seat& st = State(s);
        st.drawRoundEvaluated = table.GetDrawHandState().bDoneDrawYet ? PokerDrawDecisionState::AFTER_THE_DRAW
                                                                      : PokerDrawDecisionState::BEFORE_THE_DRAW;
        st.roundStrategy = strategy;
        st.handStrength = handStrength;
        st.drawingHand = false;
        st.evaluationBasedOnPlayersLeft = static_cast<short>(playersLeft);
        st.randomizer1 = 1;
        st.randomizer3.fill(1);
    }

    // The draws of a seat's first decision of the round, giving randomizers
    // of 1 and a bluff index of 0 before the draw.
    void ExpectRoundEvaluation(CheckedScriptedRandom& script, int s) {
        const PokerPersonality& p = Personality(s);
        if (!table.GetDrawHandState().bDoneDrawYet) {
            ExpectRandomizers(script);
            const int g = lowball ? p.GetLowballGeneralBluffLevel() : p.GetDrawGeneralBluffLevel();
            script.Expect({{g, 0}, {g, 0}});
        }
        const int caution = lowball ? p.GetLowballBluffAgainstBetCaution() : p.GetDrawBluffAgainstBetCaution();
        script.Expect(caution + 1, 0);
    }
    // The draws of the hand's randomizers, every one at 1.
    void ExpectRandomizers(CheckedScriptedRandom& script) {
        for (int i = 0; i < 4; ++i) script.Expect(lowball ? 11 : 21, lowball ? 5 : 10);
        for (int i = 0; i < 3 * table.GetNumberOfPlayersAtTable(); ++i) script.Expect(51, 25);
    }

    PokerScenario table;
    bool lowball;

private:
    void StartSeats(int n) {
        switch (n) {
            case 2: table.StartHand({0, 1}); break;
            case 3: table.StartHand({0, 1, 2}); break;
            case 4: table.StartHand({0, 1, 2, 3}); break;
            case 5: table.StartHand({0, 1, 2, 3, 4}); break;
            case 6: table.StartHand({0, 1, 2, 3, 4, 5}); break;
            case 7: table.StartHand({0, 1, 2, 3, 4, 5, 6}); break;
            default: table.StartHand({0, 1, 2, 3, 4, 5, 6, 7}); break;
        }
    }
};

// The draws of a seat's betting-strength test, each 0: bluffing against
// checks, then the two variations of the bet levels.
inline void ExpectBettingStrengthDraws(CheckedScriptedRandom& script, DrawTable& t, int seat) {
    const PokerPersonality& p = t.Personality(seat);
    const int againstCheck = t.lowball ? p.GetLowballBluffAgainstCheck() : p.GetDrawBluffAgainstCheck();
    const int variation = t.lowball ? p.GetLowballBetVariation() : p.GetDrawBetVariation();
    script.Expect({{againstCheck + 1, 0}, {variation, 0}, {variation, 0}});
}

// A seat deciding afresh on a strong hand where checking is free: it plans
// a value bet, misses its betting chance, keeps its plan and checks.
inline void ExpectAValueBetThatChecks(CheckedScriptedRandom& script, DrawTable& t, int seat) {
    ExpectBettingStrengthDraws(script, t, seat);
    const bool afterDraw = t.table.GetDrawHandState().bDoneDrawYet;
    const int limit = 100 - t.Personality(seat).GetRaiseThreshold(afterDraw, t.table.GetGameRules());
    script.Expect({{limit, limit - 1}, {100, 99}});
}

// Five discard flags as text, "x" a thrown card: "...x." throws the fourth.
inline std::string DiscardText(const bool* discards) {
    std::string s;
    for (int i = 0; i < 5; ++i) s += discards[i] ? 'x' : '.';
    return s;
}

}  // namespace pokertest
