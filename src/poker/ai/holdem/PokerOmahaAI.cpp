// Omaha, high only: four hole cards rated by their pairs, suits, high cards
// and straight chances before the flop; after it, the chance of winning
// against every opponent holding blended with what the board may still make.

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

// Rates the hole cards, turns the score into a number of random tries and lets the hits pick the
// round strategy. The players in the pot play no part, only those left in it.
void OmahaEvaluatePreFlop(PokerHoldemDecision& d, int, int playersLeftInPot) {
    PokerPersonality& p = *d.personality;
    State::Seat& s = *d.state;
    const short g = p.GetOmGeneralBluffLevel();
    const int up = POKER_AI_RANDOM(g);
    // Two draws from the same range, subtracted and halved, centre the bluff index on 0; the first
    // is taken in its own statement to fix the order of the draws.
    s.bluffIndex = static_cast<short>((up - POKER_AI_RANDOM(g)) / 2);
    s.widowCardsEvaluated = 0;

    PokerOmahaPreFlopCharacteristics c;
    // The arguments are filled in place and matched by position. The three low fields of c are not
    // asked for and stay 0.
    d.view->GetLogicalHand().GetOmahaHoldemPreFlopCharacteristics(c.straightFlops, c.mostPaired, c.highPair,
                                                                  c.nextPair, c.highest, c.secondHighest,
                                                                  c.suitedExtra, c.firstSuitedHigh,
                                                                  c.secondSuitedHigh);
    short score = PokerOmahaHighScore(c, p.GetOmPreFlopStraightCaution(), p.GetOmPreFlopPairAggression(),
                                      p.GetOmPreFlopFlushAggression(), p.GetOmPreFlopHighCardAggression());
    // The penalties for trips and surplus suited cards can take the score below 0; such a hand
    // starts from 0 rather than losing further tries.
    if (score < 0) score = 0;
    // Each full 5 points count as one hit from the start, and the score also sets the tries: a
    // score of 23 with 4 players left starts at 4 and gets 29 tries.
    int count = score / 5;
    const short draws = static_cast<short>(score - playersLeftInPot + 10);
    for (int i = 0; i < draws; ++i) {
        // A higher call threshold narrows the roll and so makes hits more frequent. With a
        // threshold of 20 and an aggressiveness of 8, a roll out of 80 has to come in under 8.
        const int roll = POKER_AI_RANDOM(100 - p.GetPreFlopCallThreshold());
        if (roll < p.GetOmPreFlopAggressiveness()) ++count;
    }
    s.roundStrategy = PokerOmahaStrategyFromCount(count);
}

// Fills slot 0 of the hand counts and the board counts, which OmahaExpectation and
// OmahaHoldsTheNuts rely on. Slot 1 and the low board counts belong to high-low and are left
// alone.
void OmahaCountWidow(PokerHoldemDecision& d, int) {
    State::Seat& s = *d.state;
    PokerOmahaBoardCounts& b = s.board;
    const PokerHand hand = d.view->GetLogicalHand();
    PokerSeatView* widowSeat = d.table.GetWidow();
    // Without a widow seat the counts are taken against an empty board.
    const PokerHand widow = widowSeat ? widowSeat->GetLogicalHand() : PokerHand();
    hand.GetOmahaHoldemProbabilities(widow, s.betterHands[0], s.equalHands[0], s.worseHands[0], true);
    hand.GetOmahaHoldemPostFlopProbabilities(widow, b.noTripsInWidow, b.matchedTripsInWidow,
                                             b.unmatchedTripsInWidow, b.noFullHousesPossible, b.bestFullHouses,
                                             b.lesserFullHouses, b.missedFullHouses, b.noFlushesPossible,
                                             b.bestFlushes, b.lesserFlushes, b.missedFlushes, b.noStraightsPossible,
                                             b.bestStraights, b.lesserStraights, b.missedStraights);
}

double OmahaExpectation(PokerHoldemDecision& d, int cardsInWidow, int playersInPot) {
    const PokerPersonality& p = *d.personality;
    // The holdings come first because their number of respected opponents goes into the outlook,
    // the second-best share and the blend below.
    const PokerOmahaHoldingsProduct holdings = PokerOmahaHoldings(d, playersInPot, false);
    const int respected = holdings.respected;
    const PokerOmahaBoardOutlook o = PokerOmahaOutlook(d.state->board, p.GetOmScrewTheNutsBravado(), respected);
    // Second-best hands are trusted less the more opponents are respected: a bravado of 30 against
    // 2 of them gives 0.3 / 3 = 0.1.
    const double secondBest = (p.GetOmSecondBestBravado() / 100.0) / (respected + 1);
    const double board = PokerOmahaHighBoard(o, holdings.high, secondBest);
    const double n = PokerOmahaNutsFearWeight(p.GetOmNutsFear(), respected, cardsInWidow);
    // n is the weight of the board sum and 1 - n that of the holdings: with n at 0.5, a board sum
    // of 0.4 and holdings of 0.6 give 0.5. The clamp comes after the randomizer, so the returned
    // value keeps to 0 to 100.
    return PokerClampExpectation((board * n + (1 - n) * holdings.high) * d.state->randomizer1);
}

// An equal holding does not spoil the nuts; slot 0 is the one OmahaCountWidow fills.
bool OmahaHoldsTheNuts(const State::Seat& s) { return s.betterHands[0] == 0; }

bool OmahaDetermineStrength(PokerHoldemDecision& d, int cardsInWidow, int playersLeftInPot) {
    return d.DetermineBettingStrength(cardsInWidow, playersLeftInPot, kOmahaHoldemFamily, 5);
}

// Linear in e, where the Texas version also grows with e itself: an e of 0.4 with a threshold of
// 25 gives 1.92 * 1.25 * 0.4 = 0.96.
double OmahaCallWorth(double e, double callThreshold) { return 1.92 * (1 + callThreshold / 100) * e; }
}  // namespace

// Matched by position to the fields of PokerHoldemFamily. The high-low game borrows this table for
// its betting strength, so a change here reaches both games.
const PokerHoldemFamily kOmahaHoldemFamily = {
    &PokerPersonality::GetOmGeneralBluffLevel,
    &PokerPersonality::GetOmBluffAgainstCheck,
    &PokerPersonality::GetOmBluffAgainstBetCaution,
    &PokerPersonality::GetOmDowngradeChance,
    &PokerPersonality::GetOmReevalChance,
    &PokerPersonality::GetOmCallCaution,
    &PokerPersonality::GetOmCallingStationTendency,
    &PokerPersonality::GetOmBetVariation,
    &PokerPersonality::GetOmBettingChance,
    &PokerPersonality::GetOmBetLevel,
    &PokerPersonality::GetOmNoShowdownWinSuspicionLevel,
    &PokerPersonality::GetOmPreviousRoundRaiseRespect,
    &PokerPersonality::GetOmPreviousRoundCallRespect,
    &PokerPersonality::GetOmCurrentRoundRaiseRespect,
    &PokerPersonality::GetOmCurrentRoundCallRespect,
    &PokerMemory::GetOmWinWithoutShowdownRatio,
    &OmahaEvaluatePreFlop,
    &OmahaCountWidow,
    false,
    &OmahaExpectation,
    &OmahaHoldsTheNuts,
    &OmahaDetermineStrength,
    &OmahaCallWorth,
};

int UseOmahaHoldemAI(PokerTableView& table, int cardsInWidow, int playersInPot, int playersLeftInPot) {
    return PokerDecideHoldemFamily(table, kOmahaHoldemFamily, cardsInWidow, playersInPot, playersLeftInPot);
}

// The last argument is ignored. The counts must already be in the seat state, since none are taken
// here; a decision that is not valid gives 0.
double GetOmahaHoldemExpectationOfWinning(PokerTableView& table, int cardsInWidow, int playersInPot, int) {
    PokerHoldemDecision d(table, kOmahaHoldemFamily);
    return d.IsValid() ? OmahaExpectation(d, cardsInWidow, playersInPot) : 0.0;
}

bool DetermineOmBettingStrength(PokerTableView& table, int cardsInWidow, int playersLeftInPot) {
    PokerHoldemDecision d(table, kOmahaHoldemFamily);
    return d.IsValid() && OmahaDetermineStrength(d, cardsInWidow, playersLeftInPot);
}

// A decision that is not valid gives a chance of 0.
int GetFudgedOmahaHoldemBettingChance(PokerTableView& table, int cardsInWidow, short level) {
    PokerHoldemDecision d(table, kOmahaHoldemFamily);
    return d.IsValid() ? d.FudgedBettingChance(cardsInWidow, level) : 0;
}
