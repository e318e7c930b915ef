// Criss-cross: each seat's four cards are valued once per widow card with
// either line, for high and for low; the expectation weighs the better half,
// each opponent's betting and going both ways with one line, and the
// betting the two widow games share does the rest.

#include "poker/ai/home/PokerCrissCrossAI.h"

#include <algorithm>
#include <cmath>

#include "poker/PokerAssert.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/home/PokerCincinnatiPlay.h"
#include "poker/ai/home/PokerCrissCrossEvaluation.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemRoundReads.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerRaiseWar.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace poker_criss_cross_ai {
using State = PokerHoldemDecisionState;
namespace S = PokerWidowSplitStrategy;

constexpr int kWidowCards = 5;

// The entries are positional, so their order has to follow the fields of PokerHoldemFamily; two
// getters of the same signature could trade places and still compile. Null fills the pointers this
// game supplies nothing for.
const PokerHoldemFamily kFamily = {
    &PokerPersonality::GetCrissCrossGeneralBluffLevel,
    &PokerPersonality::GetCrissCrossBluffAgainstCheck,
    &PokerPersonality::GetCrissCrossBluffAgainstBetCaution,
    &PokerPersonality::GetCrissCrossDowngradeChance,
    &PokerPersonality::GetCrissCrossReevalChance,
    &PokerPersonality::GetCrissCrossCallCaution,
    &PokerPersonality::GetCrissCrossCallingStationTendency,
    &PokerPersonality::GetCrissCrossBetVariation,
    &PokerPersonality::GetCrissCrossBettingChance,
    &PokerPersonality::GetCrissCrossBetLevel,
    &PokerPersonality::GetCrissCrossNoShowdownWinSuspicionLevel,
    &PokerPersonality::GetCrissCrossPreviousRoundRaiseRespect,
    &PokerPersonality::GetCrissCrossPreviousRoundCallRespect,
    &PokerPersonality::GetCrissCrossCurrentRoundRaiseRespect,
    &PokerPersonality::GetCrissCrossCurrentRoundCallRespect,
    &PokerMemory::GetCrissCrossWinWithoutShowdownRatio,
    nullptr,
    nullptr,
    false,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// Values the seat's cards with either line at `n` cards turned and copies the result into the
// seat's state, where Expectation and LockedStrategy pick it up without valuing the hand again.
// Without a widow both lines are empty hands. It leaves widowCardsEvaluated and goingBothWays
// alone.
void Evaluate(PokerHoldemDecision& d, int n) {
    PokerSeatView* widow = d.table.GetWidow();
    const short turned = static_cast<short>(n);
    const PokerHand horizontal = widow ? widow->GetLogicalCrissCrossWidow(true, turned) : PokerHand();
    const PokerHand vertical = widow ? widow->GetLogicalCrissCrossWidow(false, turned) : PokerHand();
    const CrissCrossExpectations e = EvaluateCrissCrossHand(d.view->GetLogicalHand(), horizontal, vertical, n);
    State::Seat& s = *d.state;
    s.expectationHigh = e.high;
    s.expectationLow = e.low;
    s.expectationLowVertical = e.lowVertical;
    s.expectationLowHorizontal = e.lowHorizontal;
    s.improveToMonster = e.improveToMonster;
    s.highHorizontalOK = e.highHorizontalOK;
    s.highVerticalOK = e.highVerticalOK;
}

int Fudged(PokerHoldemDecision& d, int n, short level) {
    const int c = d.personality->GetCrissCrossBettingChance(level);
    // With the whole widow out and checking still possible, the chance moves halfway to 100: 40
    // becomes 40 + 60 / 2 = 70. The division is in integers, so 45 becomes 72.
    if (n == kWidowCards && d.pot.IsCheckOrBetPossible()) return static_cast<short>(c + (100 - c) / 2);
    return static_cast<short>(c);
}

// The caution is multiplied by a random number of opponents, so more players left can widen the
// spread of the line. The answer never goes below -19.
int FoldLine(PokerHoldemDecision& d, int n, int playersLeftInPot) {
    PokerPersonality& p = *d.personality;
    const int seats = POKER_AI_RANDOM(playersLeftInPot - 1);
    short m = static_cast<short>(p.GetCrissCrossCallCaution() * (seats + 1));
    // Nothing of the widow seen: the caution does not apply yet.
    if (n == 0) m = 0;
    // Two draws less a third average out at one draw but spread wider. Separate statements fix the
    // order in which the random numbers are taken; calls inside one sum could run in either order.
    const int a = POKER_AI_RANDOM(m);
    const int b = POKER_AI_RANDOM(m);
    int x = a + b - POKER_AI_RANDOM(m);
    if (n == 0) x -= POKER_AI_RANDOM(p.GetCrissCrossPreFlopAggressiveness());
    return x < -19 ? -19 : x;
}

// The low of the line that can also carry the high hand, the better low first.
double LineLow(const State::Seat& s) {
    // Evaluate leaves exactly one of the two high flags set, so when the line with the better low
    // cannot carry the high hand the other one can, and its flag needs no test. With lows of 0.6
    // vertical and 0.4 horizontal and only the horizontal flag set, the answer is 0.4.
    if (s.expectationLowVertical > s.expectationLowHorizontal)
        return s.highVerticalOK ? s.expectationLowVertical : s.expectationLowHorizontal;
    return s.highHorizontalOK ? s.expectationLowHorizontal : s.expectationLowVertical;
}

// Multiplies the seat's chances over the other active seats: p1 for the better half, p2 the same
// moved halfway to 1, p3 for taking both halves with one line. It works on the stored evaluation,
// so the hand must have been valued first, and it records in goingBothWays which figure it used.
double Expectation(PokerHoldemDecision& d, int playersInPot) {
    State::Seat& s = *d.state;
    const double lineLow = LineLow(s);
    const short preFlop = d.personality->GetCrissCrossPreFlopAggressiveness();
    double p1 = 1, p2 = 1, p3 = 1;
    int k = 0;
    ForEachOtherActiveSeat(d.table, [&](int t, PokerSeatView&, int potIndex) {
        ++k;
        const double respect = PokerCincinnatiPlay::Respect(d, t, potIndex, playersInPot, true, preFlop);
        // Respect scales the chance of losing: 1 changes nothing, 1.5 turns 0.7 into 1 - 0.3 * 1.5
        // = 0.55. The floor of 0 keeps a large respect from giving a negative factor, two of which
        // would multiply to a positive chance.
        const auto against = [&](double chance) { return std::max(0.0, 1 - (1 - chance) * respect); };
        const double eH = against(s.expectationHigh), eL = against(s.expectationLow), eLX = against(lineLow);
        const double g = std::max(eH, eL);
        p1 *= g;
        p2 *= g * 0.5 + 0.5;
        // Leans 3 to 2 on the weaker half, so a strong high cannot hide a poor low: 0.8 and 0.6
        // give (1.8 + 1.6) / 5 = 0.68.
        p3 *= (3 * std::min(eH, eLX) + 2 * std::max(eH, eLX)) / 5;
    });
    // Aggressiveness 100 counts half of the chance to improve. That chance can be negative, and
    // then it lowers the result.
    const double m = d.personality->GetCrissCrossDrawingHandAggressiveness() / 200.0 * s.improveToMonster;
    const double half = std::pow(0.5, k);
    // Without opponents pow(0.5, -1) would be 2 and turn the middle term below negative; 1 removes
    // that term instead.
    const double earlier = k == 0 ? 1.0 : std::pow(0.5, k - 1);
    double r = (m + p1) * half + (1 - earlier) * 0.5 * (m + p2) + half * 0.5;
    // One opponent, p1 at 0.8 and m at 0 make r 0.8 * 0.5 + 0.25 = 0.65, so a p3 of 0.68 wins and
    // the seat goes both ways. The comparison precedes the random factor, which therefore cannot
    // sway the plan Declare may read later.
    s.goingBothWays = p3 > 0.1 && r < p3;
    if (s.goingBothWays) r = p3;
    r *= s.randomizer1;
    return r > 100 ? 100 : r;
}

// A locked half at the widow's last cards; earlier a sure half only sometimes stops the seat's deciding.
short LockedStrategy(PokerHoldemDecision& d, int n) {
    const State::Seat& s = *d.state;
    const double high = s.expectationHigh, low = s.expectationLow;
    // The stricter limit has to be tested first, because a half above 0.9999 also passes 0.99.
    if (n == kWidowCards) {
        if (low > 0.9999 || high > 0.9999) return S::kSplitLockedLastCard;
        if (low > 0.99 || high > 0.99) return S::kHighLockedLastCard;
    } else if (n == 4) {
        if (low > 0.99 || high > 0.99) return S::kHighLockedEarly;
    } else if (n == 3 || n == 2) {
        // Each sure half takes its own draw, so a hand sure both ways gets two chances to stop
        // here. With fewer than two cards turned nothing counts as locked.
        const int oneIn = n == 3 ? 2 : 3;
        if (low > 0.99 && POKER_AI_RANDOM(oneIn) == 0) return S::kHighLockedEarly;
        if (high > 0.99 && POKER_AI_RANDOM(oneIn) == 0) return S::kHighLockedEarly;
    }
    return State::DECIDE_AFRESH;
}

bool BetsCoolBluffing(PokerHoldemDecision&, int) { return true; }
// Drops the widow count, since the stored evaluation already reflects the cards turned.
double ExpectationAt(PokerHoldemDecision& d, int, int playersInPot) { return Expectation(d, playersInPot); }

// The hooks through which the shared betting code reaches this game; like kFamily they are matched
// by position.
const PokerCincinnatiPlay::Game kGame = {&FoldLine, &Fudged, &Evaluate, &ExpectationAt, &BetsCoolBluffing, &LockedStrategy};

// The both-ways line: the one that carries the high hand with the better low.
bool BothWaysLine(const State::Seat& s) {
    // Must choose the same line as LineLow, whose low went into the both-ways figure; change the
    // two together.
    return s.expectationLowVertical > s.expectationLowHorizontal ? !s.highVerticalOK : s.highHorizontalOK;
}

// Expects an earlier evaluation to have set a high flag. If the stored evaluation is not for the
// full widow, the hand is valued again and going both ways is judged by the product of the
// chances; otherwise the plan left by Expectation stands.
void Declare(PokerHoldemDecision& d, PokerPot::Declaration& declaration, bool& horizontal) {
    State::Seat& s = *d.state;
    PokerCheck(s.highVerticalOK || s.highHorizontalOK, "bHighVertOK[ currentPlayer ] || bHighHorizOK[ currentPlayer ]");
    // A one-way declaration plays no particular line.
    horizontal = false;
    if (s.widowCardsEvaluated != kWidowCards) {
        Evaluate(d, kWidowCards);
        const short left = d.pot.TotalPlayersLeft();
        const int up = POKER_AI_RANDOM(20);
        const int down = POKER_AI_RANDOM(20);
        const double bothWays = d.personality->GetCrissCrossBothWaysAggressiveness() / 100.0;
        // The product needed rises with the players left and falls with the seat's boldness: two
        // players and 80 percent ask for 0.5 / 0.8 = 0.625, four ask for 0.9375. Each point
        // between the two draws shifts it by 1 percent. HUGE_VAL rules out going both ways here
        // and avoids a division by zero.
        const double tau = bothWays > 0 && left > 0
                               ? (1 - 1.0 / left) * ((up - down) * 0.01 + 1) / bothWays
                               : HUGE_VAL;
        const double high = s.expectationHigh;
        if (high * s.expectationLow > tau) {
            declaration = PokerPot::DECLAREHIGHLOW;
            // expectationLow is the better line's low, so that line has already passed the test
            // and needs only its high flag. The other line must pass with its own low. If neither
            // serves, the declaration set above is overwritten further down.
            if (s.expectationLowVertical > s.expectationLowHorizontal) {
                if (s.highVerticalOK) return;
                if (high * s.expectationLowHorizontal > tau) {
                    horizontal = true;
                    return;
                }
            } else {
                if (s.highHorizontalOK) {
                    horizontal = true;
                    return;
                }
                if (high * s.expectationLowVertical > tau) return;
            }
        }
        // Clears a plan made with fewer cards showing; left set, it would declare high-low just
        // after the test here turned that down.
        s.goingBothWays = false;
    }
    if (s.goingBothWays) {
        declaration = PokerPot::DECLAREHIGHLOW;
        horizontal = BothWaysLine(s);
        return;
    }
    // Equal chances declare low.
    declaration = s.expectationHigh > s.expectationLow ? PokerPot::DECLAREHIGH : PokerPot::DECLARELOW;
}
}  // namespace poker_criss_cross_ai

// The chosen action still passes through PokerLimitRaiseWar, which has the last word; an
// abstaining seat skips it.
int UseCrissCrossAI(PokerTableView& table, int cardsInWidow, int playersInPot, int playersLeftInPot) {
    PokerHoldemDecision d(table, poker_criss_cross_ai::kFamily);
    if (!d.IsValid()) return d.Abstain();
    const int action = PokerCincinnatiPlay(d, poker_criss_cross_ai::kGame).Decide(cardsInWidow, playersInPot, playersLeftInPot);
    return PokerLimitRaiseWar(table, action);
}

// Not a pure query: it rewrites goingBothWays in the seat's state. A seat that cannot be read
// answers 0.
double GetCrissCrossExpectationOfWinning(PokerTableView& table, int /*cardsInWidow*/, int playersInPot) {
    PokerHoldemDecision d(table, poker_criss_cross_ai::kFamily);
    return d.IsValid() ? poker_criss_cross_ai::Expectation(d, playersInPot) : 0.0;
}

bool DetermineCrissCrossBettingStrength(PokerTableView& table, int /*cardsInWidow*/, int playersLeftInPot) {
    PokerHoldemDecision d(table, poker_criss_cross_ai::kFamily);
    return d.IsValid() && PokerCincinnatiPlay(d, poker_criss_cross_ai::kGame).DetermineStrength(playersLeftInPot);
}

int GetFudgedCrissCrossBettingChance(PokerTableView& table, int cardsInWidow, short level) {
    PokerHoldemDecision d(table, poker_criss_cross_ai::kFamily);
    return d.IsValid() ? poker_criss_cross_ai::Fudged(d, cardsInWidow, level) : 0;
}

void CalculateCrissCrossExpectedWin(PokerTableView& table, int cardsInWidow) {
    PokerHoldemDecision d(table, poker_criss_cross_ai::kFamily);
    if (d.IsValid()) poker_criss_cross_ai::Evaluate(d, cardsInWidow);
}

void UseCrissCrossDeclareAI(PokerTableView& table, PokerPot::Declaration* declaration, bool* horizontal) {
    PokerPot::Declaration ignoredDeclaration = PokerPot::CARDSSPEAK;
    bool ignoredLine = false;
    PokerPot::Declaration& out = declaration ? *declaration : ignoredDeclaration;
    bool& line = horizontal ? *horizontal : ignoredLine;
    PokerHoldemDecision d(table, poker_criss_cross_ai::kFamily);
    if (!d.IsValid()) {
        // A seat that cannot be read lets its cards speak.
        out = PokerPot::CARDSSPEAK;
        line = false;
        return;
    }
    poker_criss_cross_ai::Declare(d, out, line);
}
