// Five-card draw: the hand class and its expected win, opponents respected
// by how they bet, drew and opened, betting chances lowered by raises made
// and players left, and a discard that now and then stands pat or draws one
// to a weak hand to bluff.

#include "poker/ai/draw/PokerDrawAI.h"

#include "poker/PokerHand.h"
#include "poker/PokerHandValue.h"
#include "poker/PokerPot.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/draw/PokerDrawDecision.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace {
// Cards to draw for GetDrawDiscard: the usual discard, stand pat, one, two.
constexpr short kUsualDiscard = -1;
constexpr short kStandPatDraw = 0;
constexpr short kDrawOne = 1;
constexpr short kDrawTwo = 2;

void FiveCardDrawHandStrategy(PokerDrawDecision& d, bool bPreDraw, int players) {
    PokerDrawDecisionState::Seat& s = *d.state;
    const PokerHand hand = d.view->GetLogicalHand();
    // Expectation reads both fields, so the made class and a cleared flag must be stored before
    // the comparison below. A flag left set would make it answer from the class's table value and
    // ignore how the opponents have bet.
    s.handStrength = hand.GetDrawHandIndex();
    s.drawingHand = false;
    if (!bPreDraw) return;
    const short drawing = hand.GetDrawHandDrawingIndex();
    // The made hand is judged against the opponents' betting, the draw by its table value alone. A
    // made hand worth 0.15 gives way to a drawing class listed at 200 thousandths, 0.20.
    if (drawing >= 0 && d.Expectation(true, players, false) < d.ExpectedWin(drawing)) {
        s.handStrength = drawing;
        s.drawingHand = true;
    }
}

// After the draw this round's bets and calls count double, and double again
// against the seat that opened; each check before the draw shows weakness.
double FiveCardDrawRespect(PokerDrawDecision& d, bool bPreDraw, PokerSeatView& other, const PokerDrawBetting& b,
                           bool) {
    const PokerPersonality& p = *d.personality;
    // With one bet this round and three in the whole hand, the count after the draw is 2 current
    // and 2 old. The current part becomes 4 when the deciding seat is the opener, since betting
    // into an opener takes more strength.
    int bets = bPreDraw ? b.handBets : 2 * b.roundBets;
    int calls = bPreDraw ? b.handCalls : 2 * b.roundCalls;
    const int oldBets = bPreDraw ? 0 : b.handBets - b.roundBets;
    const int oldCalls = bPreDraw ? 0 : b.handCalls - b.roundCalls;
    if (d.view->GetOpenedPot()) {
        bets *= 2;
        calls *= 2;
    }
    // Checks lower the respect only for a seat that has done nothing but check; one bet or call
    // wipes them out.
    const int checks = bPreDraw && bets == 0 && calls == 0 ? b.handChecks : 0;
    PokerCheckDrawCounts(bets, calls, checks, oldBets, oldCalls);
    // Stays 0 before the draw, and also for a seat that has not drawn or that took more than three
    // cards.
    double drawn = 0;
    if (!bPreDraw) {
        switch (other.GetCardsDrawn()) {
            case 0: drawn = p.GetDrawStandPatRespect(); break;
            case 1: drawn = p.GetDrawDraw1Respect(); break;
            case 2: drawn = p.GetDrawDraw2Respect(); break;
            case 3: drawn = p.GetDrawDraw3Respect(); break;
            default: break;
        }
    }
    double q = 1 + p.GetDrawPreviousRoundRaiseRespect() * oldBets + p.GetDrawPreviousRoundCallRespect() * oldCalls +
               p.GetDrawCurrentRoundRaiseRespect() * bets + p.GetDrawCurrentRoundCallRespect() * calls -
               p.GetDrawPreDrawAggressiveness() / 100.0 * checks + drawn;
    // An opponent who opened earns the three-card respect on top of whatever its own draw earned,
    // before the draw as well as after it.
    if (other.GetOpenedPot()) q += p.GetDrawDraw3Respect();
    return q;
}

int FiveCardDrawFudgedChance(PokerDrawDecision& d, bool bPreDraw, short magnitude, int playersLeftInPot) {
    const int c = d.personality->GetDrawBettingChance(magnitude);
    // Heads-up with no bet of its own the seat has k = 0, and each further opponent or own raise
    // adds one. Before the draw a chance of 60 with one own raise and three players left gives k =
    // 2, so 40.
    const int k = d.OwnBetsThisRound() + playersLeftInPot - 2;
    if (bPreDraw) return k < 2 ? c : k == 2 ? 2 * c / 3 : k == 3 ? c / 2 : c / 3;
    // When nobody has bet after the draw, k is ignored and the chance moves halfway to 100: 60
    // becomes 80.
    if (d.pot.IsCheckOrBetPossible()) return c + (100 - c) / 2;
    return k < 1 ? c : k == 1 ? 2 * c / 3 : k == 2 ? c / 2 : k == 3 ? c / 3 : c / 4;
}

// Cards to draw to a made hand: sometimes two to trips or a pair, and now
// and then none or one to a weak hand as a bluff.
short FiveCardDrawCount(PokerDrawDecision& d, const PokerHand& hand) {
    PokerDrawDecisionState::Seat& s = *d.state;
    // A drawing hand needs the discard that completes it, and an all-in seat has no betting left
    // to back up a bluff.
    if (s.drawingHand || d.view->GetPlayerStatus() == PokerSeatView::ALLIN) return kUsualDiscard;
    const PokerPersonality& p = *d.personality;
    const PokerHandValueCategory category =
        hand.GetBestHandValue(true, true, true, true, false, false, false).GetCategory();
    // Four of a kind stands pat half the time.
    if (category == PokerHandValue::FourOfAKind) return POKER_AI_RANDOM(2) != 0 ? kUsualDiscard : kStandPatDraw;
    if (category == PokerHandValue::ThreeOfAKind)
        return p.GetDrawWillingnessToDraw2() > POKER_AI_RANDOM(20) ? kDrawTwo : kUsualDiscard;
    const short g = p.GetDrawGeneralBluffLevel();
    if (category == PokerHandValue::TwoPair) {
        // Both rolls must pass, and the second is taken only after the first does. A level of 60
        // gives 10% of 30%, about 3%.
        if (g > POKER_AI_RANDOM(600) && g > POKER_AI_RANDOM(200)) {
            // The betting after the draw reads this flag and bets the hand as if it were strong,
            // so a bluffing count must be returned together with its flag.
            s.snowBluff = true;
            return kStandPatDraw;
        }
        return kUsualDiscard;
    }
    if (category != PokerHandValue::OnePair && category != PokerHandValue::NoPair) return kUsualDiscard;
    // A pair and an empty hand share this path. A willingness of 8 draws two cards one time in
    // ten, and no bluff flag is set for it.
    if (p.GetDrawWillingnessToDraw2() > POKER_AI_RANDOM(80)) return kDrawTwo;
    if (g > POKER_AI_RANDOM(1200) && g > POKER_AI_RANDOM(400)) {
        s.partialSnowBluff = true;
        return kDrawOne;
    }
    // Reached only when the one-card bluff failed, with fresh rolls. At level 60 each of these two
    // bluffs passes about 0.75% of the time.
    if (g > POKER_AI_RANDOM(1200) && g > POKER_AI_RANDOM(400)) {
        s.snowBluff = true;
        return kStandPatDraw;
    }
    return kUsualDiscard;
}

// Each row holds a hand class, the strategy it jumps to, and a roll: the size of the roll and the
// highest result that passes. Class 25 passes on 0 to 3 out of 5, so 80% of the time, class 24 on
// 60%; a size of 0 needs no roll.
constexpr PokerDrawFamily::Shortcut kFiveCardDrawShortcuts[] = {
    {28, PokerDrawDecisionState::MONSTER, 0, 0},     {27, PokerDrawDecisionState::VERY_STRONG, 0, 0},
    {26, PokerDrawDecisionState::VERY_STRONG, 0, 0}, {25, PokerDrawDecisionState::VERY_STRONG, 5, 3},
    {24, PokerDrawDecisionState::VERY_STRONG, 5, 2},
};
}  // namespace

// Entries are matched by position. Two getters of the same type put in the wrong order still
// compile and quietly change how the seat plays, so keep the order of the struct's fields.
const PokerDrawFamily kFiveCardDrawFamily = {
    &PokerPersonality::GetDrawGeneralBluffLevel,
    &PokerPersonality::GetDrawBluffAgainstCheck,
    &PokerPersonality::GetDrawBluffAgainstBetCaution,
    &PokerPersonality::GetDrawDowngradeChance,
    &PokerPersonality::GetDrawReevalChance,
    &PokerPersonality::GetDrawCallCaution,
    &PokerPersonality::GetDrawCallingStationTendency,
    &PokerPersonality::GetDrawBetVariation,
    &PokerPersonality::GetDrawPreDrawAggressiveness,
    &PokerPersonality::GetDrawBetLevel,
    &PokerPersonality::GetDrawNoShowdownWinSuspicionLevel,
    &PokerMemory::GetDrawWinWithoutShowdownRatio,
    &PokerPersonality::GetDrawExpectedWin,
    21,
    60,
    kFiveCardDrawShortcuts,
    static_cast<int>(sizeof kFiveCardDrawShortcuts / sizeof kFiveCardDrawShortcuts[0]),
    1.25,
    3,
    0,
    &FiveCardDrawHandStrategy,
    &FiveCardDrawRespect,
    true,
    &FiveCardDrawFudgedChance,
};

// The decision object lives for one call only; what must last from turn to turn sits in the
// table's per-seat state.
int UseDrawAI(PokerTableView& table, int playersInPot, int playersLeftInPot, long lAnteMultiplier) {
    PokerDrawDecision d(table, kFiveCardDrawFamily);
    if (!d.IsValid()) return d.Abstain();
    return d.Decide(PokerBeforeTheDraw(table), playersInPot, playersLeftInPot, lAnteMultiplier);
}

void UseDrawDiscardAI(PokerTableView& table, bool* discards, int playersLeftInPot) {
    PokerDrawDecision d(table, kFiveCardDrawFamily);
    // A false answer has already cleared the flags where there are any, so returning here stands
    // pat.
    if (!d.PrepareDiscard(discards, playersLeftInPot)) return;
    const PokerHand hand = d.view->GetLogicalHand();
    // PrepareDiscard has just stored the hand class passed here, which may be a drawing class, and
    // has cleared the bluff flags that FiveCardDrawCount may set.
    hand.GetDrawDiscard(d.state->handStrength, discards, FiveCardDrawCount(d, hand));
}

// This and the four wrappers below each run one step for the current seat on its stored state.
// Here the hand class and random factors must already be set. A seat without a valid decision gets
// 0, false or no change.
double GetDrawExpectationOfWinning(PokerTableView& table, bool bPreDraw, int players) {
    return PokerDrawFamilyExpectation(table, kFiveCardDrawFamily, bPreDraw, players, false);
}

void DetermineDrawHandStrategy(PokerTableView& table, bool bPreDraw, int players) {
    PokerDrawFamilyHandStrategy(table, kFiveCardDrawFamily, bPreDraw, players);
}

// Works from the expectation stored by the last evaluation and does not refresh it.
bool DetermineDrawBettingStrength(PokerTableView& table, bool bPreDraw, int players) {
    return PokerDrawFamilyBettingStrength(table, kFiveCardDrawFamily, bPreDraw, players);
}

void SetDrawRandomizers(PokerTableView& table) { PokerDrawFamilyRandomizers(table, kFiveCardDrawFamily); }

int GetFudgedDrawBettingChance(PokerTableView& table, bool bPreDraw, short magnitude, int playersLeftInPot) {
    return PokerDrawFamilyFudgedChance(table, kFiveCardDrawFamily, bPreDraw, magnitude, playersLeftInPot);
}
