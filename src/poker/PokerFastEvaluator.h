#pragma once
// The evaluator the game calls: hands of distinct standard cards go through
// bit masks and lookup tables, everything else (bugs, wild cards, duplicate
// or damaged cards, four-flush rules) through the rule-by-rule evaluator.
// Both give the same value for every hand.

#include <cstdint>

#include "poker/PokerRuleEvaluator.h"

PokerHandValue EvaluateHand(const PokerCard* cards, int count, const PokerEvalFlags& flags);
// EvaluateHand under the usual high rules, for callers that hold the rules
// as separate flags.
PokerHandValue EvaluateUsualHigh(const PokerCard* cards, int count);

// Builds the tables of a rule set now rather than at its first evaluation.
void PrepareEvaluationTables(const PokerEvalFlags& flags);

// Usual high hands of five to seven distinct standard cards with no five of
// one suit are worth what their ranks are worth: the sum of one key per card
// (rank 0, the two, to 12, the ace) names the hand's ranks.
constexpr uint64_t HighRankKey(int rank) { return uint64_t{1} << (3 * rank); }
PokerHandValue HighValueOfRanks(uint64_t rankKeys, int count);
