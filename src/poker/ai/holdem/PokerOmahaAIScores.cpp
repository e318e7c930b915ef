/*
 * Turns hole card characteristics and board counts into the numbers both Omaha games decide with.
 * Before the flop, a high score and in high-low a low score lead the callers to a count, which is
 * mapped to a round strategy partly by chance. After it, the holdings product is taken first,
 * because its number of respected opponents scales both the board outlook and the weight of the
 * board sum. The outlook then feeds the high board sum, where the holdings product stands in for
 * boards that bring nothing bigger.
 */
#include "poker/ai/holdem/PokerOmahaAIScores.h"

#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/holdem/PokerHoldemDecision.h"
#include "poker/ai/holdem/PokerHoldemRoundReads.h"

namespace {
// What a pair's rank adds: by rank 2 to 14.
short PairBonus(short rank, short p, bool top) {
    // Aces count in full only as the top pair: with p at 3 they add 12 there but 4 as the next
    // pair. A rank of 0, no pair, adds nothing.
    if (rank == 14) return static_cast<short>(top ? p + 9 : p + 1);
    if (rank == 13) return static_cast<short>(p + 7);
    if (rank == 12) return static_cast<short>(p + 3);
    if (rank >= 9) return static_cast<short>(p + 1);
    if (rank >= 2) return p;
    return 0;
}

// Unlike pairs, where nines to jacks beat lower ranks, everything from 2 to jack earns the same f
// + 1.
short SuitBonus(short rank, short f) {
    if (rank == 14) return static_cast<short>(f + 9);
    if (rank == 13) return static_cast<short>(f + 7);
    if (rank == 12) return static_cast<short>(f + 3);
    if (rank >= 2) return static_cast<short>(f + 1);
    return 0;
}

// Applies `f` six times, never below 0.
double TimesSix(double e, double f) {
    // Four hole cards hold six two-card combinations, and Omaha plays exactly two of them. A
    // factor of 0.9 leaves about 0.53. The floor inside the loop matters because an even number of
    // negative factors would come out positive.
    for (int i = 0; i < 6; ++i) {
        e *= f;
        if (e < 0) e = 0;
    }
    return e;
}
}  // namespace

short PokerOmahaHighScore(const PokerOmahaPreFlopCharacteristics& c, short straightCaution, short pairAggression,
                          short flushAggression, short highCardAggression) {
    // A straight caution of 0 would divide by zero, so it drops the straight part instead.
    short score = straightCaution != 0 ? static_cast<short>(c.straightFlops / straightCaution) : 0;
    score = static_cast<short>(score + PairBonus(c.highPair, pairAggression, true));
    score = static_cast<short>(score + PairBonus(c.nextPair, pairAggression, false));
    if (c.mostPaired > 0) score = static_cast<short>(score - 5 * c.mostPaired * c.mostPaired);
    score = static_cast<short>(score + SuitBonus(c.firstSuitedHigh, flushAggression));
    score = static_cast<short>(score + SuitBonus(c.secondSuitedHigh, flushAggression));
    if (c.suitedExtra > 0) score = static_cast<short>(score - c.suitedExtra * c.suitedExtra);
    // The two highest cards score separately: with an aggression of 2, ace and king add 6 + 4 and
    // ace and queen 6 + 2.
    if (c.highest == 14) score = static_cast<short>(score + highCardAggression + 4);
    if (c.highest == 13) score = static_cast<short>(score + highCardAggression + 2);
    if (c.secondHighest == 13) score = static_cast<short>(score + highCardAggression + 2);
    if (c.secondHighest == 12) score = static_cast<short>(score + highCardAggression);
    return score;
}

// The ace ranks 1 here but 14 in the high score. With a at 2, three low cards led by ace and deuce
// give 8 + 10 + 10 = 28.
short PokerOmahaLowScore(const PokerOmahaPreFlopCharacteristics& c, short a) {
    int score = c.lowCount == 2 ? a + 3 : c.lowCount == 3 ? a + 6 : 0;
    score += c.lowest == 1 ? a + 8 : c.lowest == 2 ? a + 4 : c.lowest == 3 ? a : 0;
    score += c.secondLowest == 2 ? a + 8 : c.secondLowest == 3 ? a + 4 : c.secondLowest == 4 ? a : 0;
    return static_cast<short>(score);
}

short PokerOmahaStrategyFromCount(int count) {
    // A failed draw falls through to the next line, so the order counts. From 12 up, about half
    // get 5, a fifth get 4, a tenth get 3 and the remaining fifth call.
    if (count >= 12 && POKER_AI_RANDOM(2) == 0) return 5;
    if (count >= 10 && POKER_AI_RANDOM(5) < 2) return 4;
    if (count >= 8) return POKER_AI_RANDOM(3) == 0 ? 3 : PokerHoldemDecisionState::CALLING_STATION;
    if (count >= 5) return PokerHoldemDecisionState::CALLING_STATION;
    return PokerHoldemDecisionState::STAY_OUT;
}

PokerOmahaBoardOutlook PokerOmahaOutlook(const PokerOmahaBoardCounts& c, short screwTheNutsBravado, int respected) {
    PokerOmahaBoardOutlook o;
    // The full house counts add up to all boards, and this total also divides the trips, flush,
    // straight and low counts, so those must cover the same boards.
    const long t = c.noFullHousesPossible + c.bestFullHouses + c.lesserFullHouses + c.missedFullHouses;
    o.pT = 1 - PokerShare(c.noTripsInWidow, t);
    o.mT = c.matchedTripsInWidow > 0
               ? PokerShare(c.matchedTripsInWidow, c.matchedTripsInWidow + c.unmatchedTripsInWidow)
               : 0;
    o.pF = 1 - PokerShare(c.noFullHousesPossible, t);
    o.pL = 1 - PokerShare(c.noFlushesPossible, t);
    o.pS = 1 - PokerShare(c.noStraightsPossible, t);
    o.pLow = 1 - PokerShare(c.noLowsPossible, t);
    // Shares among the boards where the class is possible at all: 2 best, 3 lesser and 5 missed
    // give 0.2 and 0.3.
    const auto shares = [](long best, long lesser, long missed, double& bestShare, double& lesserShare) {
        const long all = best + lesser + missed;
        bestShare = best > 0 ? PokerShare(best, all) : 0;
        lesserShare = lesser > 0 ? PokerShare(lesser, all) : 0;
    };
    shares(c.bestFullHouses, c.lesserFullHouses, c.missedFullHouses, o.bestFull, o.lesserFull);
    shares(c.bestFlushes, c.lesserFlushes, c.missedFlushes, o.bestFlush, o.lesserFlush);
    shares(c.bestStraights, c.lesserStraights, c.missedStraights, o.bestStraight, o.lesserStraight);
    shares(c.bestLows, c.lesserLows, c.missedLows, o.bestLow, o.lesserLow);

    const double k = screwTheNutsBravado / 100.0;
    const double cut = k / (respected + 1);
    for (double* p : {&o.pF, &o.pL, &o.pS})
        if (*p > 1 - k) *p -= cut;
    return o;
}

// Works down from trips through full house and flush to straight, each term taking only the boards
// without the bigger classes; what remains, d * (1 - pS), counts with e. Lesser hands are scaled
// by secondBest. With only flushes possible, at 0.5, a best flush share of 0.4 and e at 0.6, the
// sum is 0.3 + 0.2 = 0.5.
double PokerOmahaHighBoard(const PokerOmahaBoardOutlook& o, double e, double secondBest) {
    const double q0 = 1 - o.pT;
    const double b = secondBest * q0;
    const double a = q0 * (1 - o.pF);
    const double d = a * (1 - o.pL);
    const double c = (1 - o.pF) * b;
    return d * (1 - o.pS) * e + o.lesserStraight * o.pS * (1 - o.pL) * c + o.lesserFlush * o.pL * c +
           o.lesserFull * o.pF * b + o.bestStraight * o.pS * d + o.bestFlush * o.pL * a + o.mT * o.pT +
           o.bestFull * o.pF * q0;
}

double PokerOmahaNutsFearWeight(short nutsFear, int respected, int cardsInWidow) {
    // Falls as the board fills and rises with respected opponents: a fear of 10 against 2 of them
    // gives 0.5 on the flop and 0.3 on the river.
    return (nutsFear / 100.0) * (respected - cardsInWidow + 6);
}

PokerOmahaHoldingsProduct PokerOmahaHoldings(PokerHoldemDecision& d, int playersInPot, bool withLow) {
    const PokerHoldemDecisionState::Seat& s = *d.state;
    const long n = s.betterHands[0] + s.equalHands[0] + s.worseHands[0];
    const double better = PokerShare(s.betterHands[0], n), equal = PokerShare(s.equalHands[0], n);
    const long nLow = s.betterHands[1] + s.equalHands[1] + s.worseHands[1];
    const double betterLow = PokerShare(s.betterHands[1], nLow);

    PokerOmahaHoldingsProduct product;
    ForEachOtherActiveSeat(d.table, [&](int t, PokerSeatView&, int potIndex) {
        // A suspected seat keeps a scale of 1, so the plain shares count against the hand.
        double r = 1;
        if (!d.Suspected(t, playersInPot)) {
            ++product.respected;
            r = d.Respect(potIndex);
        }
        // In the high half a tie costs a quarter of a loss, in the low half nothing. Shares of 0.1
        // better and 0.04 equal at a scale of 1 give a factor of 0.89, about 0.50 after six
        // rounds.
        product.high = TimesSix(product.high, 1 - r * better - 0.25 * r * equal);
        if (withLow) product.low = TimesSix(product.low, 1 - r * betterLow);
    });
    return product;
}
