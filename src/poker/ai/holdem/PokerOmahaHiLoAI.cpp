// Omaha high-low (eights or better): the Omaha decision with a low rating of
// the hole cards, low counts after the flop and a second, low chance of
// winning beside the high one. Its betting strength is the high game's.

#include "poker/PokerHand.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemDecision.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/holdem/PokerOmahaAIScores.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace {
using State = PokerHoldemDecisionState;

// The Omaha steps with a low score added: both scores go into one sum that sets the starting count
// and the number of tries.
void HiLoEvaluatePreFlop(PokerHoldemDecision& d, int, int playersLeftInPot) {
    PokerPersonality& p = *d.personality;
    State::Seat& s = *d.state;
    const short g = p.GetOmHiLoGeneralBluffLevel();
    const int up = POKER_AI_RANDOM(g);
    // Centred on 0 as the difference of two like draws; the first has its own statement so that
    // the order of the draws is fixed.
    s.bluffIndex = static_cast<short>((up - POKER_AI_RANDOM(g)) / 2);
    s.widowCardsEvaluated = 0;

    PokerOmahaPreFlopCharacteristics c;
    // Fills all twelve fields by position, the three low ones last.
    d.view->GetLogicalHand().GetOmahaHoldemHiLoPreFlopCharacteristics(
        c.straightFlops, c.mostPaired, c.highPair, c.nextPair, c.highest, c.secondHighest, c.suitedExtra,
        c.firstSuitedHigh, c.secondSuitedHigh, c.lowCount, c.lowest, c.secondLowest);
    short high = PokerOmahaHighScore(c, p.GetOmHiLoPreFlopStraightCaution(), p.GetOmHiLoPreFlopPairAggression(),
                                     p.GetOmHiLoPreFlopFlushAggression(), p.GetOmHiLoPreFlopHighCardAggression());
    // Raised to 0 before the doubling, so that a poor high side cannot eat into the low score.
    if (high < 0) high = 0;
    const short low = PokerOmahaLowScore(c, p.GetOmHiLoPreFlopLowAggression());
    // High weighs twice, so the sum is worth three scores; dividing by 15 and by 3 brings it back
    // to the scale of the Omaha score. A high of 12 and a low of 15 give 39: with 3 players left,
    // a start of 2 and 20 tries.
    const int t = 2 * high + low;
    int count = t / 15;
    const int draws = t / 3 - playersLeftInPot + 10;
    for (int i = 0; i < draws; ++i) {
        // The call threshold narrows the roll, so a seat ready to call collects more hits from the
        // same number of tries.
        const int roll = POKER_AI_RANDOM(100 - p.GetPreFlopCallThreshold());
        if (roll < p.GetOmHiLoPreFlopAggressiveness()) ++count;
    }
    s.roundStrategy = PokerOmahaStrategyFromCount(count);
}

// Slot 0 takes the high counts and slot 1 the low ones; HiLoExpectation and HiLoHoldsTheNuts
// depend on that split and on this having run for the current board.
void HiLoCountWidow(PokerHoldemDecision& d, int) {
    State::Seat& s = *d.state;
    PokerOmahaBoardCounts& b = s.board;
    const PokerHand hand = d.view->GetLogicalHand();
    PokerSeatView* widowSeat = d.table.GetWidow();
    const PokerHand widow = widowSeat ? widowSeat->GetLogicalHand() : PokerHand();
    hand.GetOmahaHoldemProbabilities(widow, s.betterHands[0], s.equalHands[0], s.worseHands[0], true);
    hand.GetOmahaHoldemProbabilities(widow, s.betterHands[1], s.equalHands[1], s.worseHands[1], false);
    // Here the low counts lead the argument list, ahead of trips, full houses, flushes and
    // straights; all are matched by position.
    hand.GetOmahaHoldemHiLoPostFlopProbabilities(
        widow, b.noLowsPossible, b.bestLows, b.lesserLows, b.missedLows, b.noTripsInWidow, b.matchedTripsInWidow,
        b.unmatchedTripsInWidow, b.noFullHousesPossible, b.bestFullHouses, b.lesserFullHouses, b.missedFullHouses,
        b.noFlushesPossible, b.bestFlushes, b.lesserFlushes, b.missedFlushes, b.noStraightsPossible,
        b.bestStraights, b.lesserStraights, b.missedStraights);
}

// Builds the same estimate twice, once from the board and once from the holdings, each split
// between high and low by the chance that a low is possible, and then blends the two.
double HiLoExpectation(PokerHoldemDecision& d, int cardsInWidow, int playersInPot) {
    const PokerPersonality& p = *d.personality;
    const State::Seat& s = *d.state;
    const PokerOmahaHoldingsProduct holdings = PokerOmahaHoldings(d, playersInPot, true);
    const int respected = holdings.respected;
    const PokerOmahaBoardOutlook o = PokerOmahaOutlook(s.board, p.GetOmHiLoScrewTheNutsBravado(), respected);
    // The share credited to second-best hands, high and low alike, falling as more opponents are
    // respected.
    const double b0 = (p.GetOmHiLoSecondBestBravado() / 100.0) / (respected + 1);
    const double high = PokerOmahaHighBoard(o, holdings.high, b0);
    // With a low possible each half is worth 0.5; without one the high takes all. With pLow at
    // 0.6, a best low of 0.3, no lesser low and a high of 0.5, the sum is 0.24 + 0.2 = 0.44.
    const double board = o.pLow * (o.bestLow + high + o.lesserLow * b0) * 0.5 + (1 - o.pLow) * high;
    double eLow = holdings.low;
    // When no holding has a better or a worse low, the low counts tell nothing, and with no better
    // low to lower it the product would credit the low half in full. The board's estimate stands
    // in for it.
    if (s.betterHands[1] + s.worseHands[1] == 0) eLow = o.lesserLow * b0 + o.bestLow + board;
    const double eHigh = holdings.high;
    const double n = PokerOmahaNutsFearWeight(p.GetOmHiLoNutsFear(), respected, cardsInWidow);
    // The same split as for the board, now with the holdings alone.
    const double holdingsAlone = o.pLow * (eLow + eHigh) * 0.5 + (1 - o.pLow) * eHigh;
    // The board sum gets n and the holdings the rest; the randomizer is applied before the clamp,
    // so the result keeps to 0 to 100.
    return PokerClampExpectation((board * n + holdingsAlone * (1 - n)) * s.randomizer1);
}

bool HiLoHoldsTheNuts(const State::Seat& s) {
    // Either neither half can be beaten, or one half is won outright with no better and no equal
    // holding. A high that 40 holdings beat still passes if nothing beats or ties the low.
    return s.betterHands[0] + s.betterHands[1] == 0 || s.betterHands[0] + s.equalHands[0] == 0 ||
           s.betterHands[1] + s.equalHands[1] == 0;
}

// The high game's betting strength, with its parameters.
bool HiLoDetermineStrength(PokerHoldemDecision& d, int cardsInWidow, int playersLeftInPot) {
    return d.DetermineBettingStrength(cardsInWidow, playersLeftInPot, kOmahaHoldemFamily, 5);
}

// The Texas formula times 1.92, so it grows faster than e: an e of 0.5 with a threshold of 20
// gives 0.7 * 0.5 * 1.92 = 0.672.
double HiLoCallWorth(double e, double callThreshold) { return (e + callThreshold / 100) * e * 1.92; }
}  // namespace

// Matched by position to the fields of PokerHoldemFamily. Bet variation and bet level are read
// from the high game's parameters, so tuning those changes this game too; the other getters are
// its own.
const PokerHoldemFamily kOmahaHoldemHiLoFamily = {
    &PokerPersonality::GetOmHiLoGeneralBluffLevel,
    &PokerPersonality::GetOmHiLoBluffAgainstCheck,
    &PokerPersonality::GetOmHiLoBluffAgainstBetCaution,
    &PokerPersonality::GetOmHiLoDowngradeChance,
    &PokerPersonality::GetOmHiLoReevalChance,
    &PokerPersonality::GetOmHiLoCallCaution,
    &PokerPersonality::GetOmHiLoCallingStationTendency,
    &PokerPersonality::GetOmBetVariation,
    &PokerPersonality::GetOmHiLoBettingChance,
    &PokerPersonality::GetOmBetLevel,
    &PokerPersonality::GetOmHiLoNoShowdownWinSuspicionLevel,
    &PokerPersonality::GetOmHiLoPreviousRoundRaiseRespect,
    &PokerPersonality::GetOmHiLoPreviousRoundCallRespect,
    &PokerPersonality::GetOmHiLoCurrentRoundRaiseRespect,
    &PokerPersonality::GetOmHiLoCurrentRoundCallRespect,
    &PokerMemory::GetOmHiLoWinWithoutShowdownRatio,
    &HiLoEvaluatePreFlop,
    &HiLoCountWidow,
    false,
    &HiLoExpectation,
    &HiLoHoldsTheNuts,
    &HiLoDetermineStrength,
    &HiLoCallWorth,
};

int UseOmahaHoldemHiLoAI(PokerTableView& table, int cardsInWidow, int playersInPot, int playersLeftInPot) {
    return PokerDecideHoldemFamily(table, kOmahaHoldemHiLoFamily, cardsInWidow, playersInPot, playersLeftInPot);
}

// The last argument is ignored. Reads the counts HiLoCountWidow left in the seat state; a decision
// that is not valid gives 0.
double GetOmahaHoldemHiLoExpectationOfWinning(PokerTableView& table, int cardsInWidow, int playersInPot, int) {
    PokerHoldemDecision d(table, kOmahaHoldemHiLoFamily);
    return d.IsValid() ? HiLoExpectation(d, cardsInWidow, playersInPot) : 0.0;
}

int GetFudgedOmahaHoldemHiLoBettingChance(PokerTableView& table, int cardsInWidow, short level) {
    PokerHoldemDecision d(table, kOmahaHoldemHiLoFamily);
    return d.IsValid() ? d.FudgedBettingChance(cardsInWidow, level) : 0;
}
