// Texas hold'em: the hole cards rated by strength class before the flop;
// after it, the chance of winning from the counts of opponent holdings of
// each class, weighted by how each opponent has bet.

#include <cstddef>

#include "poker/PokerHand.h"
#include "poker/PokerHandValue.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemDecision.h"
#include "poker/ai/holdem/PokerHoldemRoundReads.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace {
using State = PokerHoldemDecisionState;
// Widow size with the whole board out; from here on there is no card to come, so the improvement
// counts are neither taken nor used.
constexpr int kTexasRiver = 5;

// A table without a widow seat gives an empty hand, so the callers need no null check of their
// own.
PokerHand WidowHand(PokerTableView& table) {
    PokerSeatView* widow = table.GetWidow();
    return widow ? widow->GetLogicalHand() : PokerHand();
}

void TexasEvaluatePreFlop(PokerHoldemDecision& d, int playersInPot, int playersLeftInPot) {
    PokerPersonality& p = *d.personality;
    State::Seat& s = *d.state;
    const short g = p.GetTxGeneralBluffLevel();
    const int up = POKER_AI_RANDOM(g);
    // The first draw has its own statement because C++ leaves the order of two calls within one
    // expression open. The difference is centred on 0 and halved towards 0: draws of 3 and 6 give
    // -1.
    s.bluffIndex = static_cast<short>((up - POKER_AI_RANDOM(g)) / 2);
    s.holdemHandStrength = d.view->GetLogicalHand().GetTexasHoldemHandStrength();
    s.widowCardsEvaluated = 0;

    const short strength = s.holdemHandStrength;
    const short players = static_cast<short>(playersInPot);
    const double use = p.GetTxOwnUse(strength, players);
    // The call threshold shrinks the range of the roll, so a higher one keeps more hands in. With
    // a use of 0.45 and a threshold of 40, a roll out of 60 must come in under 45 to stay.
    if (!(POKER_AI_RANDOM(100 - p.GetPreFlopCallThreshold()) < static_cast<int>(use * 100))) {
        s.roundStrategy = State::STAY_OUT;
        return;
    }
    // The number of tries grows with strength and falls with the players left: aggressiveness 3,
    // strength 6 and 4 players left give 14. At 0 or below the loop does not run and the seat just
    // calls.
    const short n = static_cast<short>(p.GetTxPreFlopAggressiveness() + strength - playersLeftInPot + 9);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int roll = POKER_AI_RANDOM(100);
        // A tenth of the use in percent is the chance of each try: a use of 0.5 hits on rolls
        // under 5 out of 100.
        if (roll < static_cast<int>(p.GetTxOwnUse(strength, players) * 10)) ++count;
    }
    // Five or more hits give 5, three or four give 4, one or two give 3, and none leaves the seat
    // calling.
    s.roundStrategy = count >= 5 ? 5 : count >= 3 ? 4 : count >= 1 ? 3 : State::CALLING_STATION;
}

// Fills the counts in the seat state that TexasExpectation and TexasHoldsTheNuts read, so it has
// to run before them for the current board.
void TexasCountWidow(PokerHoldemDecision& d, int cardsInWidow) {
    State::Seat& s = *d.state;
    const PokerHand hand = d.view->GetLogicalHand();
    const PokerHand widow = WidowHand(d.table);
    if (cardsInWidow < kTexasRiver)
        hand.GetTexasHoldemImprovementProbabilities(widow, s.improvementCounts[0], s.improvementCounts[1],
                                                    s.improvementCounts[2], s.improvementCounts[3]);
    // Classes run from 1 but the arrays from 0, so class k is kept in slot k - 1; TexasExpectation
    // uses the same mapping.
    for (short k = State::kStrengthClasses; k >= 1; --k) {
        const size_t i = static_cast<size_t>(k - 1);
        hand.GetTexasHoldemProbabilities(widow, s.betterHands[i], s.equalHands[i], s.worseHands[i], k);
    }
}

// Multiplies one factor per opponent and strength class, then adds the draw. The randomizers come
// from the seat state, so they are not redrawn here.
double TexasExpectation(PokerHoldemDecision& d, int cardsInWidow, int playersInPot) {
    PokerPersonality& p = *d.personality;
    const State::Seat& s = *d.state;
    const PokerHand widow = WidowHand(d.table);
    const short mostOfOneSuit = widow.GetMostOfOneSuit();
    bool belowFlush = false;
    // Only with three or four board cards of one suit can an opponent have a flush while this hand
    // lacks one; with five, everybody holds at least a flush.
    if (mostOfOneSuit == 3 || mostOfOneSuit == 4)
        belowFlush = (d.view->GetLogicalHand() + widow).GetBestHandValue(true, true, true, true, false, false, false)
                         .GetCategory() < PokerHandValue::Flush;
    const short players = static_cast<short>(playersInPot);

    double e = 1.0;
    ForEachOtherActiveSeat(d.table, [&](int t, PokerSeatView&, int potIndex) {
        // One slot more than there are classes, so that k indexes it directly; slot 0 stays
        // unused.
        double weight[State::kStrengthClasses + 1] = {};
        // A suspected seat's betting is not believed: each class weighs what its bare probability
        // says, without respect or memory of how the seat plays.
        if (d.Suspected(t, playersInPot)) {
            for (short k = 1; k <= State::kStrengthClasses; ++k)
                weight[k] = PokerHand::GetTexasHoldemHandStrengthProbability(k);
        } else {
            double r = d.Respect(potIndex);
            // A suited board scales the respect for a hand below a flush, through a separate
            // randomizer for three and for four suited cards.
            if (belowFlush) r *= mostOfOneSuit == 3 ? s.randomizer4 : s.randomizer5;
            for (short k = 1; k <= State::kStrengthClasses; ++k)
                weight[k] = d.view->GetMemory().GetTxExpectedUse(p, static_cast<short>(t), k, players) * r;
        }
        for (short k = State::kStrengthClasses; k >= 1; --k) {
            const size_t i = static_cast<size_t>(k - 1);
            const long n = s.betterHands[i] + s.equalHands[i] + s.worseHands[i];
            // A tie costs a quarter of a loss. With a weight of 0.5, a better share of 0.2 and an
            // equal share of 0.1 the factor is 1 - 0.1 - 0.0125 = 0.8875.
            e *= 1 - weight[k] * PokerShare(s.betterHands[i], n) - 0.25 * weight[k] * PokerShare(s.equalHands[i], n);
            // Without the floor, a second negative factor would turn the product positive again.
            if (e < 0) e = 0;
        }
    });
    e *= s.randomizer1;
    // 50 less the widow is the number of cards unseen after two hole cards: 47 on the flop, 46 on
    // the turn.
    if (cardsInWidow < kTexasRiver)
        e += p.GetTxStraightFlushDrawEagerness() *
             (static_cast<double>(s.improvementCounts[0]) / (50 - cardsInWidow)) * s.randomizer2;
    // The result may pass 1, through the randomizers or the draw, so callers must not take it for
    // a strict probability.
    return e > 100 ? 100 : e;
}

// Ties are allowed: only a better holding in some class denies the nuts.
bool TexasHoldsTheNuts(const State::Seat& s) {
    for (long better : s.betterHands)
        if (better > 0) return false;
    return true;
}

bool TexasDetermineStrength(PokerHoldemDecision& d, int cardsInWidow, int playersLeftInPot) {
    return d.DetermineBettingStrength(cardsInWidow, playersLeftInPot, kTexasHoldemFamily, 1);
}

double TexasCallWorth(double e, double callThreshold) { return (e + callThreshold / 100) * e; }
}  // namespace

// Entries are matched by position, so their order must follow the fields of PokerHoldemFamily; two
// swapped entries of the same type would still compile.
const PokerHoldemFamily kTexasHoldemFamily = {
    &PokerPersonality::GetTxGeneralBluffLevel,
    &PokerPersonality::GetTxBluffAgainstCheck,
    &PokerPersonality::GetTxBluffAgainstBetCaution,
    &PokerPersonality::GetTxDowngradeChance,
    &PokerPersonality::GetTxReevalChance,
    &PokerPersonality::GetTxCallCaution,
    &PokerPersonality::GetTxCallingStationTendency,
    &PokerPersonality::GetTxBetVariation,
    &PokerPersonality::GetTxBettingChance,
    &PokerPersonality::GetTxBetLevel,
    &PokerPersonality::GetTxNoShowdownWinSuspicionLevel,
    &PokerPersonality::GetTxPreviousRoundRaiseRespect,
    &PokerPersonality::GetTxPreviousRoundCallRespect,
    &PokerPersonality::GetTxCurrentRoundRaiseRespect,
    &PokerPersonality::GetTxCurrentRoundCallRespect,
    &PokerMemory::GetTxWinWithoutShowdownRatio,
    &TexasEvaluatePreFlop,
    &TexasCountWidow,
    true,
    &TexasExpectation,
    &TexasHoldsTheNuts,
    &TexasDetermineStrength,
    &TexasCallWorth,
};

int UseTexasHoldemAI(PokerTableView& table, int cardsInWidow, int playersInPot, int playersLeftInPot) {
    return PokerDecideHoldemFamily(table, kTexasHoldemFamily, cardsInWidow, playersInPot, playersLeftInPot);
}

// Works from the counts already in the seat state and takes none itself; a decision that is not
// valid gives 0.
double GetTexasHoldemExpectationOfWinning(PokerTableView& table, int cardsInWidow, int playersInPot) {
    PokerHoldemDecision d(table, kTexasHoldemFamily);
    return d.IsValid() ? TexasExpectation(d, cardsInWidow, playersInPot) : 0.0;
}

bool DetermineTxBettingStrength(PokerTableView& table, int cardsInWidow, int playersLeftInPot) {
    PokerHoldemDecision d(table, kTexasHoldemFamily);
    return d.IsValid() && TexasDetermineStrength(d, cardsInWidow, playersLeftInPot);
}

int GetFudgedTexasHoldemBettingChance(PokerTableView& table, int cardsInWidow, short level) {
    PokerHoldemDecision d(table, kTexasHoldemFamily);
    return d.IsValid() ? d.FudgedBettingChance(cardsInWidow, level) : 0;
}
