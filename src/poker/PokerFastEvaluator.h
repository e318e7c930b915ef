#pragma once
// The evaluator the game calls: hands of distinct standard cards go through
// bit masks and lookup tables, everything else (bugs, wild cards, duplicate
// or damaged cards, four-flush rules) through the rule-by-rule evaluator.
// Both give the same value for every hand.

#include "poker/PokerRuleEvaluator.h"

PokerHandValue EvaluateHand(const PokerCard* cards, int count, const PokerEvalFlags& flags);

// Builds the tables of a rule set now rather than at its first evaluation.
void PrepareEvaluationTables(const PokerEvalFlags& flags);
