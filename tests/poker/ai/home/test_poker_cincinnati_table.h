#pragma once
// A table for the Cincinnati and criss-cross decision tests: a scenario
// table playing the rule set, seats 0.. with their four cards, the widow's
// cards in the order they turn, the suit split's widow position, and a way
// to make the table name a seat it does not have.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PokerTestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/PokerPot.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemDecisionState.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/equity/PokerScenario.h"

namespace pokertest {

inline constexpr int kCincinnatiRules = 20;
inline constexpr int kCrissCrossRules = 21;

class SplitScenario : public PokerScenario {
public:
    explicit SplitScenario(int seats) : PokerScenario(seats) {}
    int GetSuitSplitPosition() const override { return splitPosition; }
    int GetCurrentPlayer() const override { return namesNoSeat ? strayCurrent : PokerScenario::GetCurrentPlayer(); }

    int splitPosition = 4;
    bool namesNoSeat = false;
    int strayCurrent = -1;
};

class WidowTable {
public:
    WidowTable(int ruleSet, const std::vector<std::string>& own, const std::string& widow)
        : scenario(static_cast<int>(own.size() < 2 ? 2 : own.size())) {
        scenario.Play(ruleSet);
        scenario.SetDealer(scenario.GetNumberOfPlayersAtTable() - 1);
        switch (own.size()) {
            case 3: scenario.StartHand({0, 1, 2}); break;
            case 4: scenario.StartHand({0, 1, 2, 3}); break;
            case 6: scenario.StartHand({0, 1, 2, 3, 4, 5}); break;
            default: scenario.StartHand({0, 1}); break;
        }
        for (size_t i = 0; i < own.size(); ++i) scenario.GiveCards(static_cast<int>(i), Hand(own[i]), false);
        scenario.GiveCards(-1, Hand(widow), true);
    }

    void StartRound(int first) { scenario.StartBettingRound(first); }
    // Seat 1 bets and seat 2 calls: seat 0 faces a bet it may raise.
    void FaceABet() {
        StartRound(1);
        Act(POKER_BET);
        Act(POKER_CALL);
    }
    int Act(int action, int64_t chips = 10) { return scenario.Act(action, chips); }
    PokerHoldemDecisionState::Seat& State(int seat) { return *scenario.GetHoldemDecisionState().GetSeat(seat); }
    PokerPersonality& Personality(int seat) { return scenario.Seat(seat).GetPersonality(); }
    int Current() const { return scenario.GetCurrentPlayer(); }

    // The seat has valued its hand at this widow size with these players left and chances.
    void Evaluated(int seat, short cardsInWidow, short playersLeft, short strategy, double high, double low) {
        PokerHoldemDecisionState::Seat& s = State(seat);
        s.widowCardsEvaluated = cardsInWidow;
        s.evaluationBasedOnPlayersLeft = playersLeft;
        s.roundStrategy = strategy;
        s.expectationHigh = high;
        s.expectationLow = low;
        s.expectationLowVertical = low;
        s.expectationLowHorizontal = 0;
        s.highVerticalOK = true;
        s.highHorizontalOK = false;
        s.improveToMonster = 0;
        s.randomizer1 = 1;
    }

    SplitScenario scenario;
};

// Random positions at every widow size: an action the pot allows, a bet size
// set before a bet or raise, finite expectations.
inline void ExpectLegalDecisions(WidowTable (*deal)(), int widowCards, int (*decide)(PokerTableView&, int, int, int)) {
    for (int seed = 1; seed <= 10; ++seed) {
        TheRandomGenerator().Seed(seed);
        WidowTable t = deal();
        t.scenario.splitPosition = seed % 4 + 1;
        for (int n = 0; n <= widowCards; ++n) {
            t.StartRound((seed + n) % 3);
            if (seed % 2) t.Act(POKER_BET);
            const int seat = t.Current();
            t.Personality(seat).SetLimitBetOrRaiseAggressiveness(0);
            PokerPot& pot = t.scenario.GetPot();
            const bool free = pot.IsCheckOrBetPossible(), raise = pot.IsRaisePossible();
            const int action = decide(t.scenario, n, 3, 3);
            SCOPED_TRACE(testing::Message() << "seed " << seed << " widow " << n << " action " << action);
            ASSERT_GE(action, POKER_FOLD);
            ASSERT_LE(action, POKER_RAISE);
            if (action == POKER_BET || action == POKER_CHECK) { EXPECT_TRUE(free); }
            if (action == POKER_RAISE) { EXPECT_TRUE(raise); }
            if (action == POKER_CALL) { EXPECT_FALSE(free); }
            if (action == POKER_BET || action == POKER_RAISE) {
                const short size = t.Personality(seat).GetLimitBetOrRaiseAggressiveness();
                EXPECT_GE(size, 1);
                EXPECT_LE(size, 3);
            }
            EXPECT_TRUE(std::isfinite(t.State(seat).expectationOfWinning));
            EXPECT_TRUE(std::isfinite(t.State(seat).improveToMonster));
            EXPECT_EQ(t.State(seat).widowCardsEvaluated, n);
        }
    }
}

}  // namespace pokertest
