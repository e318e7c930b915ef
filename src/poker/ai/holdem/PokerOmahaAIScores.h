#pragma once
// The arithmetic the Omaha decisions share: the rating of four hole cards
// before the flop, the round strategy it leads to, and the blend of the
// chance of winning with what the rest of the board may bring.

#include "poker/ai/holdem/PokerHoldemDecisionState.h"

class PokerHoldemDecision;

// The nine characteristics of four hole cards and, in high-low, three more.
struct PokerOmahaPreFlopCharacteristics {
    short straightFlops = 0, mostPaired = 0, highPair = 0, nextPair = 0, highest = 0, secondHighest = 0,
          suitedExtra = 0, firstSuitedHigh = 0, secondSuitedHigh = 0;
    short lowCount = 0, lowest = 0, secondLowest = 0;
};

// The high rating with the seat's straight caution, pair, flush and high
// card aggressions; trips cost 5, four of a kind 20.
short PokerOmahaHighScore(const PokerOmahaPreFlopCharacteristics& c, short straightCaution, short pairAggression,
                          short flushAggression, short highCardAggression);
// The low rating (high-low) with the seat's low aggression; 0 with under two low cards.
short PokerOmahaLowScore(const PokerOmahaPreFlopCharacteristics& c, short lowAggression);
// The round strategy of a pre-flop count: 12 and up may value bet hard, 5 to 7 call, under 5 stay out.
short PokerOmahaStrategyFromCount(int count);

// The shares the board counts give, and the weight of fearing the nuts.
struct PokerOmahaBoardOutlook {
    double pT = 0, mT = 0, pF = 0, pL = 0, pS = 0;
    double bestFull = 0, lesserFull = 0, bestFlush = 0, lesserFlush = 0, bestStraight = 0, lesserStraight = 0;
    double pLow = 0, bestLow = 0, lesserLow = 0;
};
// Shares from the counts; the full house, flush and straight chances that
// come close to certain are cut by the screw-the-nuts bravado (percent),
// less the more opponents the seat respects.
PokerOmahaBoardOutlook PokerOmahaOutlook(const PokerOmahaBoardCounts& c, short screwTheNutsBravado, int respected);
// The high board sum: `e` the chance from the opponents' holdings,
// `secondBest` the second-best bravado share (percent / 100 / (respected + 1)).
double PokerOmahaHighBoard(const PokerOmahaBoardOutlook& o, double e, double secondBest);
// How much the board sum weighs against the holdings: the nuts fear
// (percent) times (respected - widow cards + 6).
double PokerOmahaNutsFearWeight(short nutsFear, int respected, int cardsInWidow);

// The opponents' holdings' product over the other active seats: each seat's
// factor from the counts of `slot`, applied six times; a respected seat's
// share scaled by its bets and calls. `respected` counts the seats not suspected.
struct PokerOmahaHoldingsProduct {
    double high = 1, low = 1;
    int respected = 0;
};
PokerOmahaHoldingsProduct PokerOmahaHoldings(PokerHoldemDecision& d, int playersInPot, bool withLow);

inline double PokerClampExpectation(double e) { return e < 0 ? 0 : e > 100 ? 100 : e; }
