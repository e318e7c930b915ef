// Cincinnati: each seat's four cards are valued once per widow card against
// one opponent, for the high hand and for the suit split; the two are
// weighed against each opponent's betting, and the betting the two widow
// games share does the rest.

#include "poker/ai/home/PokerCincinnatiAI.h"

#include "poker/PokerPot.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/home/PokerCincinnatiEvaluation.h"
#include "poker/ai/home/PokerCincinnatiPlay.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemRoundReads.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerRaiseWar.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace poker_cincinnati_ai {
using State = PokerHoldemDecisionState;
namespace S = PokerWidowSplitStrategy;

// The widow's full size; reaching it means the last card is out.
constexpr int kWidowCards = 4;

// The hooks at the end stay null because this game does not go through PokerDecideHoldemFamily:
// PokerCincinnatiPlay runs it with the steps in kGame. The getters are matched by position.
const PokerHoldemFamily kFamily = {
    &PokerPersonality::GetCincinnatiGeneralBluffLevel,
    &PokerPersonality::GetCincinnatiBluffAgainstCheck,
    &PokerPersonality::GetCincinnatiBluffAgainstBetCaution,
    &PokerPersonality::GetCincinnatiDowngradeChance,
    &PokerPersonality::GetCincinnatiReevalChance,
    &PokerPersonality::GetCincinnatiCallCaution,
    &PokerPersonality::GetCincinnatiCallingStationTendency,
    &PokerPersonality::GetCincinnatiBetVariation,
    &PokerPersonality::GetCincinnatiBettingChance,
    &PokerPersonality::GetCincinnatiBetLevel,
    &PokerPersonality::GetCincinnatiNoShowdownWinSuspicionLevel,
    &PokerPersonality::GetCincinnatiPreviousRoundRaiseRespect,
    &PokerPersonality::GetCincinnatiPreviousRoundCallRespect,
    &PokerPersonality::GetCincinnatiCurrentRoundRaiseRespect,
    &PokerPersonality::GetCincinnatiCurrentRoundCallRespect,
    &PokerMemory::GetCincinnatiWinWithoutShowdownRatio,
    nullptr,
    nullptr,
    false,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// The position counts from 1, and anything below that means the split never turns. A position of 3
// gives false with 2 cards out and true with 3.
bool SplitTurned(PokerHoldemDecision& d, int n) {
    const int position = d.table.GetSuitSplitPosition();
    return position >= 1 && n >= position;
}

// The widow's turned cards in the order they came up, whatever order the widow keeps them in.
PokerHand TurnedWidow(PokerTableView& table, int n) {
    PokerHand turned;
    PokerSeatView* widow = table.GetWidow();
    if (!widow || n <= 0) return turned;
    PokerHand before;
    for (int k = 1; k <= n && k <= kWidowCards; ++k) {
        // Each partial widow holds the first k cards, so taking away the one before leaves just
        // the card turned at step k. Appending them one by one lets Evaluate find the split card
        // by its position.
        const PokerHand now = widow->GetLogicalPartialCincinnatiWidow(static_cast<short>(k));
        turned += now - before;
        before = now;
    }
    return turned;
}

// Aces and eights to kings take the split high, twos to sevens low.
bool SplitGoesHigh(const PokerCard& card) {
    const int rank = card.GetRank().ucRank;
    return rank == PokerCard::AceRank.ucRank || rank >= PokerCard::EightRank.ucRank;
}

// Stores its results in the seat state, where Expectation and FreshStrategy read them, so it has
// to run again whenever a widow card turns.
void Evaluate(PokerHoldemDecision& d, int n) {
    const PokerHand widow = TurnedWidow(d.table, n);
    const int position = d.table.GetSuitSplitPosition();
    // Tested against the cards really collected, not n, so that GetCard stays within the widow.
    // The position counts from 1 and the index from 0. Until the split card is out, high is passed
    // as true.
    const bool turned = position >= 1 && position <= widow.GetSize();
    const bool high = turned ? SplitGoesHigh(widow.GetCard(static_cast<short>(position - 1))) : true;
    const CincinnatiExpectations e =
        EvaluateCincinnatiHand(d.view->GetLogicalHand(), widow, static_cast<short>(position), high);
    d.state->expectationHigh = e.high;
    d.state->expectationLow = e.low;
    d.state->improveToMonster = e.improveToMonster;
}

// Betting into an unopened pot with the last card out moves the chance halfway to 100: 40 becomes
// 70. Early on, facing a bet without a locked split, it is halved to 20. The two cases exclude
// each other through free.
int Fudged(PokerHoldemDecision& d, int n, short level) {
    const int c = d.personality->GetCincinnatiBettingChance(level);
    const bool free = d.pot.IsCheckOrBetPossible();
    if (n == kWidowCards && free) return static_cast<short>(c + (100 - c) / 2);
    if (n <= 2 && d.state->roundStrategy != S::kSplitLocked && !free) return static_cast<short>(c / 2);
    return static_cast<short>(c);
}

int FoldLine(PokerHoldemDecision& d, int n, int playersLeftInPot) {
    PokerPersonality& p = *d.personality;
    const bool turned = SplitTurned(d, n);
    // Cards still to come, counted only once the split is known.
    const int u = turned ? kWidowCards - n : 0;
    const short cc = p.GetCincinnatiCallCaution();
    const int seats = POKER_AI_RANDOM(playersLeftInPot - 1);
    // The spread grows with the call caution and with opponents and cards still to come: a caution
    // of 6 with draws of 2 and 0 gives 18.
    short m = static_cast<short>(cc * (seats + POKER_AI_RANDOM(u) + 1));
    // Before the split card nobody knows which half a hand plays for.
    if (!turned) m = 0;
    const int a = POKER_AI_RANDOM(m);
    const int b = POKER_AI_RANDOM(m);
    // Two draws less a third lie roughly between -m and 2m and average about half of m, so a
    // cautious seat gets a higher line. Naming a and b fixes the order of the draws.
    int x = a + b - POKER_AI_RANDOM(m);
    if (!turned) {
        // Before the split the line is only ever lowered. A split on the first card lowers it by a
        // second full draw, one on the second card by a draw of half the range.
        x -= POKER_AI_RANDOM(p.GetCincinnatiPreSplitAggressiveness());
        const int position = d.table.GetSuitSplitPosition();
        if (position == 1) x -= POKER_AI_RANDOM(p.GetCincinnatiPreSplitAggressiveness());
        if (position == 2) x -= POKER_AI_RANDOM(p.GetCincinnatiPreSplitAggressiveness() / 2);
    }
    const short cc2 = p.GetCincinnatiCallCaution();
    // A caution up to 10 widens the last draw: a caution of 4 gives h = 3, and with 2 cards out a
    // draw from 6. From 11 on h is 0, yet with all 4 cards out the range is still 1.
    const int h = cc2 <= 10 ? (10 - cc2) / 2 : 0;
    x -= POKER_AI_RANDOM(h - n + 5);
    // The line never goes below -19, however the draws fall.
    return x < -19 ? -19 : x;
}

// Multiplies one factor per opponent from the high and low expectations Evaluate stored, then adds
// the chance of improving.
double Expectation(PokerHoldemDecision& d, int n, int playersInPot) {
    const bool turned = SplitTurned(d, n);
    const double high = d.state->expectationHigh, low = d.state->expectationLow;
    const short preSplit = d.personality->GetCincinnatiPreSplitAggressiveness();
    double p = 1.0;
    ForEachOtherActiveSeat(d.table, [&](int t, PokerSeatView&, int potIndex) {
        const double respect = PokerCincinnatiPlay::Respect(d, t, potIndex, playersInPot, !turned, preSplit);
        // Respect scales the chance of losing, not of winning: a high of 0.8 at a respect of 1.5
        // becomes 1 - 0.2 * 1.5 = 0.7. A large respect can push it below 0, hence the floors.
        double eH = 1 - (1 - high) * respect, eL = 1 - (1 - low) * respect;
        if (eH < 0) eH = 0;
        if (eL < 0) eL = 0;
        double f;
        // Before the split a low expectation of 0.5 is neutral and each step away counts double:
        // 0.6 high and 0.55 low give 0.7. Afterwards the better side weighs four to one: 0.8 and
        // 0.3 also give 0.7.
        if (!turned)
            f = eH + 2 * (eL - 0.5);
        else
            f = eH > eL ? (4 * eH + eL) / 5 : (4 * eL + eH) / 5;
        p *= f;
        // The pre-split factor can be negative, and two of those would multiply back to a positive
        // chance.
        if (p < 0) p = 0;
    });
    // Improvement is added once, outside the product: an aggressiveness of 20 and a chance of 0.5
    // add 0.1 before the randomizer.
    const double e = (d.personality->GetCincinnatiDrawingHandAggressiveness() / 100.0 * d.state->improveToMonster + p) *
                     d.state->randomizer1;
    return e > 100 ? 100 : e;
}

// A split won for certain, or with the widow (nearly) out a high hand beaten less than once in 100.
short FreshStrategy(PokerHoldemDecision& d, int n) {
    const State::Seat& s = *d.state;
    // The split is tested first, so a hand that locks both sides is played as a split lock. The
    // bound sits just below 1 so that rounding does not hide a certain win.
    if (s.expectationLow > 0.9999) return n == kWidowCards ? S::kSplitLockedLastCard : S::kSplitLocked;
    if (n == kWidowCards && s.expectationHigh > 0.99) return S::kHighLockedLastCard;
    if (n == 3 && s.expectationHigh > 0.99) return S::kHighLockedEarly;
    // With two cards out a locked high hand is played as such only one time in three; otherwise it
    // is decided afresh.
    if (n == 2 && s.expectationHigh > 0.99 && POKER_AI_RANDOM(3) == 0) return S::kHighLockedEarly;
    return State::DECIDE_AFRESH;
}

// The order of the steps must follow the fields of PokerCincinnatiPlay::Game.
const PokerCincinnatiPlay::Game kGame = {&FoldLine, &Fudged, &Evaluate, &Expectation, &SplitTurned, &FreshStrategy};
}  // namespace poker_cincinnati_ai

// A decision that is not valid abstains before any play is set up. Otherwise the chosen action
// still passes through the raise war limit, so the returned action can differ from what Decide
// picked.
int UseCincinnatiAI(PokerTableView& table, int cardsInWidow, int playersInPot, int playersLeftInPot) {
    PokerHoldemDecision d(table, poker_cincinnati_ai::kFamily);
    if (!d.IsValid()) return d.Abstain();
    const int action = PokerCincinnatiPlay(d, poker_cincinnati_ai::kGame).Decide(cardsInWidow, playersInPot, playersLeftInPot);
    return PokerLimitRaiseWar(table, action);
}

// Uses the expectations already stored and does not evaluate the hand; 0 when the decision is not
// valid.
double GetCincinnatiExpectationOfWinning(PokerTableView& table, int cardsInWidow, int playersInPot) {
    PokerHoldemDecision d(table, poker_cincinnati_ai::kFamily);
    return d.IsValid() ? poker_cincinnati_ai::Expectation(d, cardsInWidow, playersInPot) : 0.0;
}

bool DetermineCincinnatiBettingStrength(PokerTableView& table, int /*cardsInWidow*/, int playersLeftInPot) {
    PokerHoldemDecision d(table, poker_cincinnati_ai::kFamily);
    return d.IsValid() && PokerCincinnatiPlay(d, poker_cincinnati_ai::kGame).DetermineStrength(playersLeftInPot);
}

int GetFudgedCincinnatiBettingChance(PokerTableView& table, int cardsInWidow, short level) {
    PokerHoldemDecision d(table, poker_cincinnati_ai::kFamily);
    return d.IsValid() ? poker_cincinnati_ai::Fudged(d, cardsInWidow, level) : 0;
}

// Draws new randomizers for the seat, among them the one Expectation multiplies by; nothing
// happens when the decision is not valid.
void SetCincinnatiRandomizers(PokerTableView& table) {
    PokerHoldemDecision d(table, poker_cincinnati_ai::kFamily);
    if (d.IsValid()) PokerCincinnatiPlay::DrawRandomizers(d);
}
