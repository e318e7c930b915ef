#pragma once
// The parts of a stud expectation of winning that do not depend on the
// opponents: how often an opponent ends with each strong category at this
// street, how much a high card is worth, and how much the seat's own draws
// add.

#include <array>

#include "poker/PokerHand.h"
#include "poker/ai/stud/PokerStudDecisionState.h"

// An opponent's chances of ending with each category.
struct PokerStudPriors {
    double trips, straight, flush, fullHouse, quads, straightFlush, fiveOfAKind;
};
enum class PokerStudWilds { None, Baseball, QueenOfSpades };
// By the seat's cards: 3 among five-card hands, 4 six-card, 5 or more seven-card.
const PokerStudPriors& PokerStudHighPriors(PokerStudWilds wilds, int cards);
// Lows five-high to eight-high, by the seat's cards as above.
std::array<double, 4> PokerStudLowPriors(int cards);

// 0 for an ace, rising by tenths to 0.9 for a six or lower; kings 0.2.
double PokerStudHighCardFactor(const PokerHandValue& best);

// What the seat's chances of completing strong hands add, from its counts
// (0 when they sum to 0). `highCard` and `tripsSwitch` weigh the trips term.
double PokerStudHighImprovement(const std::array<short, PokerStudDecisionState::kCategories>& counts,
                                const PokerStudPriors& priors, double highCard, double tripsSwitch);
// Baseball counts only five of a kind and straight flushes.
double PokerStudBaseballImprovement(const std::array<short, PokerStudDecisionState::kCategories>& counts,
                                    const PokerStudPriors& priors);
// High-low: the good lows' share, weighed by how rarely an opponent beats them.
double PokerStudLowImprovement(const std::array<short, PokerStudDecisionState::kCategories>& lows, long total,
                               int cards);
// The sum of the counts.
long PokerStudCountTotal(const std::array<short, PokerStudDecisionState::kCategories>& counts);
// part / whole, 0 when the whole is not positive.
double PokerStudShare(double part, long whole);
