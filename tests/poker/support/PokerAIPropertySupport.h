#pragma once
// What the seeded property tests of the computer players' decisions share:
// choices from a seed, personalities with any profile, mood and tournament
// thresholds, the moves the pot allows, and the check that a decision is
// one of them and sizes its bets.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "poker/PokerPot.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/personality/PokerPersonality.h"

namespace pokertest {

inline int PickBetween(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

// A profile given to seats, any mood, any tournament thresholds and strengths.
inline void PickPersonality(std::mt19937& rng, PokerPersonality& p) {
    static const int kStrategies[] = {1, 2, 4, 5, 6, 7, 9, 10};
    p.SetPrimaryStrategy(kStrategies[PickBetween(rng, 0, 7)]);
    p.SetMood(static_cast<short>(PickBetween(rng, 0, 3)));
    p.SetPreFlopCallThreshold(PickBetween(rng, 0, 620));
    p.SetCallThreshold(PickBetween(rng, 0, 620));
    p.SetRaiseThreshold(PickBetween(rng, 0, 620));
    p.SetBluffThreshold(PickBetween(rng, 0, 620));
    p.SetRaiseStrength(PickBetween(rng, -50, 50));
    p.SetBluffStrength(PickBetween(rng, -50, 50));
}

// Legal moves at the pot for the seat whose turn it is.
inline std::vector<int> LegalPotActions(const PokerPot& pot) {
    std::vector<int> legal;
    if (pot.IsCheckOrBetPossible()) legal = {1, 2};
    if (pot.IsCallPossible()) legal = {0, 3};
    if (pot.IsRaisePossible()) legal.push_back(4);
    return legal;
}

// The action is legal at the pot, never a fold where checking is free, and
// a bet or raise has a size class of 1 to 3.
inline void ExpectLegalAndSized(const PokerPot& pot, int action, short size, const std::string& where) {
    switch (action) {
        case POKER_FOLD: EXPECT_FALSE(pot.IsCheckOrBetPossible()) << "folds when checking is free " << where; break;
        case POKER_CHECK: EXPECT_TRUE(pot.IsCheckOrBetPossible()) << where; break;
        case POKER_BET: EXPECT_TRUE(pot.IsCheckOrBetPossible()) << where; break;
        case POKER_CALL: EXPECT_TRUE(pot.IsCallPossible()) << where; break;
        case POKER_RAISE: EXPECT_TRUE(pot.IsRaisePossible()) << where; break;
        default: ADD_FAILURE() << "action " << action << " " << where; return;
    }
    if (action == POKER_BET || action == POKER_RAISE) {
        EXPECT_GE(size, 1) << where;
        EXPECT_LE(size, 3) << where;
    }
}

}  // namespace pokertest
