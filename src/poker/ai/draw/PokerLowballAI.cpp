// Lowball: five-card draw's decisions with lowball's hand classes (made
// lows 0-41, draws to a low 42-68), opponents respected by this round's
// betting alone, no opener, betting chances that do not shrink with raises,
// and the discard its hand class gives, never a bluff.

#include "poker/ai/draw/PokerLowballAI.h"

#include "poker/PokerHand.h"
#include "poker/PokerPot.h"
#include "poker/ai/draw/PokerDrawDecision.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace {
// Below this expectation a made low is worth less than any draw to a better one.
constexpr double kLowballDrawBelow = 0.2;

void LowballHandStrategy(PokerDrawDecision& d, bool bPreDraw, int players) {
    PokerDrawDecisionState::Seat& s = *d.state;
    const PokerHand hand = d.view->GetLogicalHand();
    s.handStrength = hand.GetLowballHandIndex();
    s.drawingHand = false;
    if (!bPreDraw) return;
    // Fewer cards first, so that a tie keeps the draw of fewer.
    const short draws[] = {hand.GetLowballHandDrawing1Index(), hand.GetLowballHandDrawing2Index(),
                           hand.GetLowballHandDrawing3Index()};
    short chosen = -1;
    for (const short draw : draws)
        if (draw >= 0 && (chosen < 0 || d.ExpectedWin(draw) > d.ExpectedWin(chosen))) chosen = draw;
    if (chosen < 0) return;
    const double e = d.Expectation(true, players, true);
    if (e < d.ExpectedWin(chosen) || e < kLowballDrawBelow) {
        s.handStrength = chosen;
        s.drawingHand = true;
    }
}

// Respect for an opponent from this round's bets and calls, earlier rounds'
// at their own weight, its checks when it has done nothing else, and the
// cards it drew.
double LowballRespect(PokerDrawDecision& d, bool bPreDraw, PokerSeatView& other, const PokerDrawBetting& b,
                      bool asEarlierBetting) {
    const PokerPersonality& p = *d.personality;
    int bets = bPreDraw ? b.handBets : b.roundBets;
    int calls = bPreDraw ? b.handCalls : b.roundCalls;
    int oldBets = bPreDraw ? 0 : b.handBets - b.roundBets;
    int oldCalls = bPreDraw ? 0 : b.handCalls - b.roundCalls;
    const int checks = bets == 0 && calls == 0 ? (bPreDraw ? b.handChecks : b.roundChecks) : 0;
    if (asEarlierBetting) {
        oldBets = bets;
        oldCalls = calls;
        bets = calls = 0;
    }
    PokerCheckDrawCounts(bets, calls, checks, oldBets, oldCalls);
    const int cardsDrawn = other.GetCardsDrawn();
    double drawn = 0;
    if (asEarlierBetting) {
        drawn = cardsDrawn == 1   ? p.GetLowballDraw1Respect()
                : cardsDrawn >= 2 ? p.GetLowballDraw2Respect()
                                  : p.GetLowballStandPatRespect();
    } else if (!bPreDraw && cardsDrawn >= 0) {
        drawn = cardsDrawn == 0   ? p.GetLowballStandPatRespect()
                : cardsDrawn == 1 ? p.GetLowballDraw1Respect()
                                  : p.GetLowballDraw2Respect();
    }
    return 1 + p.GetLowballPreviousRoundRaiseRespect() * oldBets + p.GetLowballPreviousRoundCallRespect() * oldCalls +
           p.GetLowballCurrentRoundRaiseRespect() * bets + p.GetLowballCurrentRoundCallRespect() * calls -
           p.GetLowballPreDrawAggressiveness() / 35.0 * checks + drawn;
}

int LowballFudgedChance(PokerDrawDecision& d, bool bPreDraw, short magnitude, int) {
    const int c = d.personality->GetLowballBettingChance(magnitude);
    return !bPreDraw && d.pot.IsCheckOrBetPossible() ? c + (100 - c) / 2 : c;
}

constexpr PokerDrawFamily::Shortcut kLowballShortcuts[] = {
    {41, PokerDrawDecisionState::MONSTER, 0, 0},      {40, PokerDrawDecisionState::VERY_STRONG, 0, 0},
    {39, PokerDrawDecisionState::VERY_STRONG, 0, 0},  {38, PokerDrawDecisionState::VERY_STRONG, 10, 7},
    {37, PokerDrawDecisionState::VERY_STRONG, 10, 6}, {36, PokerDrawDecisionState::VERY_STRONG, 10, 4},
};
}  // namespace

const PokerDrawFamily kLowballFamily = {
    &PokerPersonality::GetLowballGeneralBluffLevel,
    &PokerPersonality::GetLowballBluffAgainstCheck,
    &PokerPersonality::GetLowballBluffAgainstBetCaution,
    &PokerPersonality::GetLowballDowngradeChance,
    &PokerPersonality::GetLowballReevalChance,
    &PokerPersonality::GetLowballCallCaution,
    &PokerPersonality::GetLowballCallingStationTendency,
    &PokerPersonality::GetLowballBetVariation,
    &PokerPersonality::GetLowballPreDrawAggressiveness,
    &PokerPersonality::GetLowballBetLevel,
    &PokerPersonality::GetLowballNoShowdownWinSuspicionLevel,
    &PokerMemory::GetLowballWinWithoutShowdownRatio,
    &PokerPersonality::GetLowballExpectedWin,
    11,
    80,
    kLowballShortcuts,
    static_cast<int>(sizeof kLowballShortcuts / sizeof kLowballShortcuts[0]),
    1.2,
    30,
    7,
    &LowballHandStrategy,
    &LowballRespect,
    false,
    &LowballFudgedChance,
};

int UseLowballAI(PokerTableView& table, int playersInPot, int playersLeftInPot) {
    PokerDrawDecision d(table, kLowballFamily);
    if (!d.IsValid()) return d.Abstain();
    return d.Decide(PokerBeforeTheDraw(table), playersInPot, playersLeftInPot, 1);
}

void UseLowballDiscardAI(PokerTableView& table, bool* discards, int playersLeftInPot) {
    // Lowball never bluffs at the draw, and the preparation forgets what a
    // five-card draw hand left, which its betting would otherwise read.
    PokerDrawDecision d(table, kLowballFamily);
    if (!d.PrepareDiscard(discards, playersLeftInPot)) return;
    d.view->GetLogicalHand().GetLowballDiscard(d.state->handStrength, discards);
}

double GetLowballExpectationOfWinning(PokerTableView& table, bool bPreDraw, int players, bool bAsEarlierBetting) {
    return PokerDrawFamilyExpectation(table, kLowballFamily, bPreDraw, players, bAsEarlierBetting);
}

void DetermineLowballHandStrategy(PokerTableView& table, bool bPreDraw, int players) {
    PokerDrawFamilyHandStrategy(table, kLowballFamily, bPreDraw, players);
}

bool DetermineLowballBettingStrength(PokerTableView& table, bool bPreDraw, int players) {
    return PokerDrawFamilyBettingStrength(table, kLowballFamily, bPreDraw, players);
}

void SetLowballRandomizers(PokerTableView& table) { PokerDrawFamilyRandomizers(table, kLowballFamily); }

int GetFudgedLowballBettingChance(PokerTableView& table, bool bPreDraw, short magnitude) {
    return PokerDrawFamilyFudgedChance(table, kLowballFamily, bPreDraw, magnitude, 0);
}
