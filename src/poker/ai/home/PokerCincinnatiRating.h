#pragma once
// How good a Cincinnati or criss-cross high hand is: its category's place in
// a table of final-hand frequencies chosen by the shape of the community
// cards, and a hand-written rating (0 to 1) of the hand within its category
// given what the community cards show. Criss-cross plays a line of three
// community cards, so its shapes are the first eleven of Cincinnati's.

#include <initializer_list>

#include "poker/PokerHand.h"
#include "poker/PokerHandValue.h"

namespace PokerCincinnatiRating {

// Card values of hand values: 2 for a two up to 14 for an ace, 0 empty.
int Str(const PokerHandValue& v);
int K1(const PokerHandValue& v);
int K2(const PokerHandValue& v);
int K3(const PokerHandValue& v);

// `steps` for the values `top`, top - 1, ... in turn; `other` for anything else.
double By(int value, int top, std::initializer_list<double> steps, double other);

// The best high value of some cards (aces high and low, straights and
// flushes); the empty value for no cards.
PokerHandValue HighValue(const PokerHand& cards);
// The best five cards of some cards, by the same rules.
PokerHand BestHigh(const PokerHand& cards);

// The frequency table's column: 0 no pair .. 8 straight flush.
int CategoryColumn(const PokerHandValue& v);

// The rating of a best hand `best` in the categories both games rate alike
// (no pair, one pair, two pair, three of a kind, full house, four of a
// kind), against the community cards' value `community` with `turned`
// community cards showing.
double RateWithinCategory(const PokerHandValue& best, const PokerHandValue& community, int turned);
// A straight's rating before the community cards' straight penalty.
double RateStraight(const PokerHandValue& best);
// The flush ladder: 1.0 for an own top card of value `top`, 0.7 and 0.4 for
// the next two down, 0.2 below.
double FlushLadder(int top, int ownTop);

// The chance of beating one opponent: the share of the shape's hands in
// lower categories plus `rating` of its hands in the same category.
// `shapeIndex` is the Cincinnati hand index 1-27.
double HighExpectation(int shapeIndex, int column, double rating);

// Logs a rating outside 0-1.
void CheckRating(double rating);

}  // namespace PokerCincinnatiRating
