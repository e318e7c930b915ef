/*
 * Runs the betting and discard decisions shared by the draw games, with each game's getters,
 * numbers and hooks supplied by a PokerDrawFamily. Decide first brings the seat's stored
 * evaluation up to date, then tries one way of acting after another until one yields an action,
 * and finally passes it through the raise limiter. An action of -1 means undecided and hands
 * control to the next stage. Hand class, expectation, strategy and bluff flags live in the table's
 * seat state, so a strategy chosen on one turn steers the later ones.
 */
#include "poker/ai/draw/PokerDrawDecision.h"

#include <algorithm>
#include <cstddef>

#include "poker/PokerAssert.h"
#include "poker/PokerPot.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/core/PokerClosedPot.h"
#include "poker/ai/core/PokerFamilyHandState.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemRoundReads.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerRaiseWar.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace {
using DrawState = PokerDrawDecisionState;
constexpr int kDrawHomeBetting = 1;
// Five-card draw classes: a pair of jacks, the straight flush.
constexpr short kPairOfJacks = 14;
constexpr short kStraightFlush = 28;
constexpr int kDrawFlags = 5;

// The range tests here and the size arithmetic in BetByStrategy need the three bluffs, and
// likewise the three value bets, to be consecutive numbers in order of size.
bool IsDrawBluff(short strategy) { return strategy >= DrawState::BLUFF_1 && strategy <= DrawState::BLUFF_3; }
bool IsDrawValueBet(short strategy) {
    return strategy >= DrawState::VALUE_BET_1 && strategy <= DrawState::VALUE_BET_3;
}

// Five flags in hand order, none thrown.
void DrawStandPat(bool* discards) {
    if (!PokerCheck(discards != nullptr, "discards != NULL")) return;
    std::fill(discards, discards + kDrawFlags, false);
}

// A pot count of a seat; 0 for a seat without a place in the pot.
int DrawPotCount(int (PokerPot::*what)(short) const, const PokerPot& pot, int potIndex) {
    // The range is tested before the index is narrowed to short, so an index of -1 never reaches
    // the pot.
    return potIndex >= 0 && potIndex < pot.GetTotalPlayers() ? (pot.*what)(static_cast<short>(potIndex)) : 0;
}
}  // namespace

bool PokerBeforeTheDraw(PokerTableView& table) { return !table.GetDrawHandState().bDoneDrawYet; }

// The results of the checks are not used: a negative count is reported and the caller carries on
// with it.
void PokerCheckDrawCounts(int currentBets, int currentCalls, int checks, int oldBets, int oldCalls) {
    PokerCheck(currentBets >= 0, "shCurrentBets >= 0");
    PokerCheck(currentCalls >= 0, "shCurrentCalls >= 0");
    PokerCheck(checks >= 0, "shCurrentChecks >= 0");
    PokerCheck(oldBets >= 0, "shOldBets >= 0");
    PokerCheck(oldCalls >= 0, "shOldCalls >= 0");
}

PokerDrawDecision::PokerDrawDecision(PokerTableView& t, const PokerDrawFamily& f)
    : table(t), pot(t.GetPot()), family(f) {
    seat = table.GetCurrentPlayer();
    // A single & evaluates both checks, so each of them is made even when the other fails.
    const bool inTable = PokerCheck(seat >= 0, "currentPlayer >= 0") &
                         PokerCheck(seat < table.GetNumberOfPlayersAtTable(),
                                    "currentPlayer < pokerGame->GetNumberOfPlayersAtTable()");
    if (!inTable) return;
    view = table.GetPokerPlayer(seat);
    State::Seat* slot = table.GetDrawDecisionState().GetSeat(seat);
    if (!view || !PokerCheck(slot != nullptr, "currentPlayer < 8")) return;
    personality = &view->GetPersonality();
    // Points into the table's own state, so writes through it outlast this object. It is set last,
    // once the seat, its view and its slot have all been found.
    state = slot;
}

int PokerDrawDecision::Abstain() const { return pot.IsCheckOrBetPossible() ? POKER_CHECK : POKER_FOLD; }

bool PokerDrawDecision::PrepareDiscard(bool* discards, int playersLeftInPot) {
    // Clearing comes first so that the early return below leaves a complete answer, every card
    // kept.
    DrawStandPat(discards);
    if (!discards || !IsValid()) return false;
    // A seat whose last evaluation was not made before the draw has no random factors for this
    // phase yet, so they are drawn now, ahead of the hook that may use them in Expectation.
    if (state->drawRoundEvaluated != State::BEFORE_THE_DRAW) SetRandomizers();
    // Asks for the view before the draw, so that a drawing class can decide which cards go.
    family.determineHandStrategy(*this, true, playersLeftInPot);
    // A bluff from an earlier hand must not carry over; the discard count sets these again if it
    // bluffs.
    state->snowBluff = false;
    state->partialSnowBluff = false;
    return true;
}

double PokerDrawFamilyExpectation(PokerTableView& table, const PokerDrawFamily& family, bool bPreDraw, int players,
                                  bool asEarlierBetting) {
    PokerDrawDecision d(table, family);
    return d.IsValid() ? d.Expectation(bPreDraw, players, asEarlierBetting) : 0.0;
}

void PokerDrawFamilyHandStrategy(PokerTableView& table, const PokerDrawFamily& family, bool bPreDraw, int players) {
    PokerDrawDecision d(table, family);
    if (d.IsValid()) family.determineHandStrategy(d, bPreDraw, players);
}

bool PokerDrawFamilyBettingStrength(PokerTableView& table, const PokerDrawFamily& family, bool bPreDraw,
                                    int playersLeftInPot) {
    PokerDrawDecision d(table, family);
    return d.IsValid() && d.DetermineBettingStrength(bPreDraw, playersLeftInPot);
}

void PokerDrawFamilyRandomizers(PokerTableView& table, const PokerDrawFamily& family) {
    PokerDrawDecision d(table, family);
    if (d.IsValid()) d.SetRandomizers();
}

int PokerDrawFamilyFudgedChance(PokerTableView& table, const PokerDrawFamily& family, bool bPreDraw, short magnitude,
                                int playersLeftInPot) {
    PokerDrawDecision d(table, family);
    return d.IsValid() ? family.fudgedBettingChance(d, bPreDraw, magnitude, playersLeftInPot) : 0;
}

short PokerDrawDecision::Param(PokerDrawFamily::Whole getter) const { return (personality->*getter)(); }

double PokerDrawDecision::ExpectedWin(short handIndex) const {
    // The personality lists wins in thousandths: 250 becomes 0.25.
    return (personality->*family.expectedWin)(handIndex) / 1000.0;
}

PokerDrawBetting PokerDrawDecision::Betting(int potIndex) const {
    PokerDrawBetting b;
    b.roundBets = DrawPotCount(&PokerPot::GetBetsOrRaisesThisRound, pot, potIndex);
    b.roundCalls = DrawPotCount(&PokerPot::GetCallsThisRound, pot, potIndex);
    b.roundChecks = DrawPotCount(&PokerPot::GetChecksThisRound, pot, potIndex);
    b.handBets = DrawPotCount(&PokerPot::GetTotalBetsOrRaises, pot, potIndex);
    b.handCalls = DrawPotCount(&PokerPot::GetTotalCalls, pot, potIndex);
    b.handChecks = DrawPotCount(&PokerPot::GetTotalChecks, pot, potIndex);
    return b;
}

int PokerDrawDecision::OwnBetsThisRound() const {
    return DrawPotCount(&PokerPot::GetBetsOrRaisesThisRound, pot, view->GetPlayerPotIndex());
}

void PokerDrawDecision::SetRandomizers() {
    // Summing four rolls makes middling factors common and extremes rare. A base of 60 with a
    // spread of 21 would give 0.60 to 1.40, centred on 1.
    int sum = family.randomizer1Base;
    for (int i = 0; i < 4; ++i) sum += POKER_AI_RANDOM(family.randomizer1Spread);
    state->randomizer1 = sum / 100.0;
    const int seats = table.GetNumberOfPlayersAtTable();
    for (int t = 0; t < seats && t < State::kSeats; ++t) {
        // Runs from 0.25 to 1.75, centred on 1, with a separate factor for each opponent, so the
        // seat misjudges them independently.
        int r = 25;
        for (int i = 0; i < 3; ++i) r += POKER_AI_RANDOM(51);
        state->randomizer3[static_cast<size_t>(t)] = r / 100.0;
    }
}

double PokerDrawDecision::Expectation(bool bPreDraw, int players, bool asEarlierBetting) {
    // Keeps the division below from meeting zero.
    const short n = static_cast<short>(players > 0 ? players : 1);
    // The level is shared among the players, so with more of them a lower record of wins without a
    // showdown is enough to arouse suspicion.
    const double suspicion = (personality->*family.noShowdownWinSuspicionLevel)() / n;
    const double p = ExpectedWin(state->handStrength);
    // The opponents' factors multiply, so each one still active normally lowers the chance.
    double e = 1.0;
    ForEachOtherActiveSeat(table, [&](int t, PokerSeatView& other, int potIndex) {
        const double ratio = (view->GetMemory().*family.winWithoutShowdownRatio)(*personality, static_cast<short>(t),
                                                                                  n, table.InATournament());
        const double randomizer = t < State::kSeats ? state->randomizer3[static_cast<size_t>(t)] : 1.0;
        // A seat that takes too many pots without a showdown bets on nothing:
        // its betting is ignored.
        if (suspicion < ratio * randomizer) {
            e *= p;
        } else {
            // A respect of 1 gives exactly p, the same as ignoring the betting. With p = 0.8, a
            // respect of 2 gives 1 - 2 * 0.2 = 0.6, and 0.5 gives 0.9.
            e *= 1 - family.respect(*this, bPreDraw, other, Betting(potIndex), asEarlierBetting) * (1 - p);
        }
        // High respect can push a factor below zero: p = 0.8 with respect 6 gives -0.2. Without
        // the floor, two such opponents would multiply back to a positive chance.
        if (e < 0) e = 0;
        // An opener under this rule holds at least jacks, so a hand no better than that class is
        // given no chance against it.
        if (family.openerBeatsJacks && !bPreDraw && other.GetOpenedPot() && state->handStrength <= kPairOfJacks) e = 0;
    });
    // A drawing class's table value replaces the product over the opponents; the seat's own random
    // factor still applies.
    if (state->drawingHand) e = p;
    e *= state->randomizer1;
    return e > 100 ? 100 : e;
}

bool PokerDrawDecision::DetermineBettingStrength(bool bPreDraw, int playersLeftInPot) {
    const int checks = PokerChecksSeenThisRound(table);
    const double e = state->expectationOfWinning;
    // Each check seen this round can add to the bluff index, as a sign that the others are weak.
    const int bluff = state->bluffIndex + POKER_AI_RANDOM(Param(family.bluffAgainstCheck) + 1) * checks;
    // Only the part above 10 counts: an index of 25 adds 0.15 to the expectation, an index of 10
    // adds nothing.
    const double eBluff = bluff > 10 ? e + (bluff - 10) / 100.0 : e;

    const short l3 = (personality->*family.betLevel)(3);
    const short l2 = (personality->*family.betLevel)(2);
    const short l1 = (personality->*family.betLevel)(1);
    const short v = Param(family.betVariation);
    const int up = POKER_AI_RANDOM(v);
    const int down = POKER_AI_RANDOM(v);
    // An even share of the pot, shifted by a random few percent. With four players, up 5 and down
    // 10 this is 0.95 / 4 = 0.2375.
    const double base = (1 + (up - down) / 100.0) / (playersLeftInPot > 0 ? playersLeftInPot : 1);
    const int rs = personality->GetRaiseStrength(!bPreDraw, table.GetGameRules());
    const int bs = personality->GetBluffStrength();

    // A snow bluff (standing pat or drawing one to nothing) bets as if it
    // held what it pretends to, below the two larger value bets.
    enum Kind { VALUE, BLUFF, SNOW, PARTIAL_SNOW };
    // The first test that holds wins, so larger sizes must stand before smaller ones of the same
    // kind. Ordinary bluffs come last and are tried only when no value bet or draw bluff applies.
    const struct {
        Kind kind;
        short level;
        short strategy;
    } tests[] = {{VALUE, l3, 5}, {SNOW, 0, 10},  {VALUE, l2, 4}, {PARTIAL_SNOW, 0, 9},
                 {VALUE, l1, 3}, {BLUFF, l3, 10}, {BLUFF, l2, 9}, {BLUFF, l1, 8}};
    for (const auto& t : tests) {
        bool holds = false;
        switch (t.kind) {
            // Levels are percentage points above the even share. With the base at 0.2375, a level
            // of 20 and a raise strength of 5, the expectation must exceed 0.3875.
            case VALUE: holds = e > base + (t.level - rs) / 100.0; break;
            case BLUFF: holds = eBluff > base + (t.level - bs) / 100.0; break;
            case SNOW: holds = state->snowBluff; break;
            case PARTIAL_SNOW: holds = state->partialSnowBluff; break;
        }
        if (holds) {
            state->roundStrategy = t.strategy;
            return true;
        }
    }
    // The round strategy is left as it was, and callers then check or call.
    return false;
}

int PokerDrawDecision::Decide(bool bPreDraw, int playersInPot, int playersLeftInPot, long lAnteMultiplier) {
    Evaluate(bPreDraw, playersInPot, playersLeftInPot);
    int action = -1;
    // Only a pot grown by passed deals is tried here, and before the stored strategy, so a success
    // opens the pot whatever that strategy says.
    if (bPreDraw && lAnteMultiplier > 1) action = OpenProgressively(playersInPot, lAnteMultiplier);
    if (action < 0) {
        switch (state->roundStrategy) {
            case State::MONSTER: action = PlayHardHand(20); break;
            case State::VERY_STRONG: action = PlayHardHand(10); break;
            // May come back as -1 after storing a value bet or bluff, which BetByStrategy then
            // carries out in the same turn.
            case State::DECIDE_AFRESH: action = CallOrFold(bPreDraw, playersLeftInPot); break;
            default: break;
        }
    }
    if (action < 0) action = BetByStrategy(bPreDraw, playersLeftInPot);
    // Every raise from the stages above passes this point, so a new way of raising must not return
    // before it.
    return PokerLimitRaiseWar(table, action);
}

void PokerDrawDecision::Evaluate(bool bPreDraw, int playersInPot, int playersLeftInPot) {
    const short round = bPreDraw ? State::BEFORE_THE_DRAW : State::AFTER_THE_DRAW;
    // The full evaluation runs once per betting round. Later turns in the round reuse its bluff
    // index and, in general, its strategy.
    if (state->drawRoundEvaluated != round) {
        // The factors drawn before the draw are kept after it, so the seat's mood stays the same
        // through both rounds.
        if (bPreDraw) SetRandomizers();
        family.determineHandStrategy(*this, bPreDraw, playersLeftInPot);
        const int bets = PokerOthersBetsOrRaisesThisHand(table);
        if (bPreDraw) {
            const short g = Param(family.generalBluffLevel);
            const int up = POKER_AI_RANDOM(g);
            const int down = POKER_AI_RANDOM(g);
            // The difference of two equal rolls centres on 0, so the index is as often negative as
            // positive. After the draw the old index is kept and only lowered by the bets seen.
            state->bluffIndex = static_cast<short>(up - down);
        }
        // Every bet seen makes a bluff less tempting.
        state->bluffIndex =
            static_cast<short>(state->bluffIndex - bets * POKER_AI_RANDOM(Param(family.bluffAgainstBetCaution) + 1));
        state->drawRoundEvaluated = round;
        state->evaluationBasedOnPlayersLeft = static_cast<short>(playersLeftInPot);
        // Must follow the hand strategy hook, because the expectation is computed from the hand
        // class it stores.
        state->expectationOfWinning = Expectation(bPreDraw, playersInPot, false);
        state->roundStrategy = State::DECIDE_AFRESH;
        // Comes after the reset to DECIDE_AFRESH, which would otherwise wipe out the shortcut's
        // strategy.
        ApplyShortcut();
        return;
    }
    const short strategy = state->roundStrategy;
    // When players have left, the odds change and a plan is thrown away, except for the three
    // committed strategies. Shortcuts are not tried again on this path, so a strong hand that was
    // downgraded is not promoted back.
    if (playersLeftInPot != state->evaluationBasedOnPlayersLeft && strategy != State::CALLING_STATION &&
        strategy != State::MONSTER && strategy != State::VERY_STRONG) {
        state->evaluationBasedOnPlayersLeft = static_cast<short>(playersLeftInPot);
        family.determineHandStrategy(*this, bPreDraw, playersLeftInPot);
        state->expectationOfWinning = Expectation(bPreDraw, playersInPot, false);
        state->roundStrategy = State::DECIDE_AFRESH;
        return;
    }
    // The plan stays, but opponents may have bet since the last turn, so the expectation is
    // refreshed.
    state->expectationOfWinning = Expectation(bPreDraw, playersInPot, false);
}

void PokerDrawDecision::ApplyShortcut() {
    for (int i = 0; i < family.shortcutCount; ++i) {
        const PokerDrawFamily::Shortcut& s = family.shortcuts[i];
        if (s.handIndex != state->handStrength) continue;
        if (s.outOf == 0 || POKER_AI_RANDOM(s.outOf) <= s.atMost) state->roundStrategy = s.strategy;
        // The first row for the class settles the matter even when its roll fails; a second row
        // for the same class would never be read.
        return;
    }
}

// Antes piled up by passed deals (only five-card draw's jacks or better
// redeals them) make any fair hand worth opening.
int PokerDrawDecision::OpenProgressively(int playersInPot, long lAnteMultiplier) {
    const short h = state->handStrength;
    // Outside this range of classes, or once someone has bet, -1 leaves the choice to the normal
    // stages.
    if (!pot.IsCheckOrBetPossible() || h < kPairOfJacks || h > kStraightFlush) return -1;
    // Counting starts at 1, so there is one roll fewer than this number. Eight seats, six players
    // in the pot and a multiplier of 3 give 1 + 3 = 4, so three rolls; at an aggression of 20 the
    // seat opens about 49% of the time.
    const long trials = (table.GetNumberOfPlayersAtTable() - playersInPot) / 2 + lAnteMultiplier;
    for (long i = 1; i < trials; ++i) {
        const int roll = POKER_AI_RANDOM(100);
        if (roll < personality->GetDrawProgressiveAggression()) {
            personality->SetLimitBetOrRaiseAggressiveness(static_cast<short>(POKER_AI_RANDOM(3) + 1));
            return POKER_BET;
        }
    }
    return -1;
}

int PokerDrawDecision::PlayHardHand(int checkOneIn) {
    // The size class has to be stored before a bet or raise is returned; hard hands use the
    // largest.
    personality->SetLimitBetOrRaiseAggressiveness(3);
    if (pot.IsCheckOrBetPossible()) {
        // The occasional check below is a trap that needs someone after this seat to bet.
        if (IAmTheLastToBet(table)) return POKER_BET;
        // The odds are 1 in 20 for a monster and 1 in 10 for a very strong hand.
        return POKER_AI_RANDOM(checkOneIn) == 0 ? POKER_CHECK : POKER_BET;
    }
    if (!pot.IsRaisePossible()) return POKER_CALL;
    if (state->roundStrategy == State::VERY_STRONG) {
        const short downgrade = Param(family.downgradeChance);
        // Both rolls must pass, so a downgrade chance of 30 works out at 9%. The raise below still
        // goes ahead; the weaker strategy applies from the next turn. A monster is never
        // downgraded.
        if (POKER_AI_RANDOM(100) < downgrade && POKER_AI_RANDOM(100) < downgrade)
            state->roundStrategy = State::VALUE_BET_3;
    }
    return POKER_RAISE;
}

int PokerDrawDecision::CallOrFold(bool bPreDraw, int playersLeftInPot) {
    // With nothing to call, checking is free, so the fold test is skipped.
    if (!pot.IsCallPossible()) return DetermineBettingStrength(bPreDraw, playersLeftInPot) ? -1 : POKER_CHECK;
    // Folding is settled before any bluff or value bet is considered, so a seat that folds here
    // never gets to raise.
    if (FoldsToTheBet(bPreDraw, playersLeftInPot)) return POKER_FOLD;
    if (DetermineBettingStrength(bPreDraw, playersLeftInPot)) return -1;
    // From then on Decide no longer comes through this method, so the seat calls without the fold
    // test until a new round or a re-evaluation resets its strategy.
    if (POKER_AI_RANDOM(100) < Param(family.callingStationTendency)) state->roundStrategy = State::CALLING_STATION;
    return POKER_CALL;
}

bool PokerDrawDecision::FoldsToTheBet(bool bPreDraw, int playersLeftInPot) {
    const bool home = table.GetBettingRules() == kDrawHomeBetting;
    // A roll from 1 to the number of opponents: with four players left, 1 to 3. It multiplies the
    // caution.
    const short spread = static_cast<short>(POKER_AI_RANDOM(playersLeftInPot - 1) + 1);
    short caution = static_cast<short>(Param(family.callCaution) * spread);
    // Before the draw at casino tables nobody is wary of the call.
    if (bPreDraw && !home) caution = 0;
    int x = POKER_AI_RANDOM(caution);
    x += POKER_AI_RANDOM(caution);
    x -= POKER_AI_RANDOM(caution);
    const double need = static_cast<double>(pot.GetChipsNeededToCall());
    if (bPreDraw) {
        const short a = Param(family.preDrawAggressiveness);
        x -= POKER_AI_RANDOM(a);
        // Casino tables take a second roll off when the call costs no more than the first-round
        // bet; a home table takes off only the one above.
        if (!home && need <= static_cast<double>(table.GetCasinoFirstChipAmount())) x -= POKER_AI_RANDOM(a);
        if (!home) x -= POKER_AI_RANDOM(a / 2);
    }
    x = std::max(x, -19);

    // The pot's odds in double: in whole chips a pot smaller than the call
    // would make them 0 and the seat would never fold.
    const double e = state->expectationOfWinning;
    // Before the draw the personality's threshold widens the factor: 1.25 with a threshold of 25
    // becomes 1.5.
    const double f = family.callFactor + (bPreDraw ? personality->GetPreFlopCallThreshold() / 100.0 : 0.0);
    // With a factor of 1.25, an expectation of 0.4 and a threshold of 10 this is 1.25 * 0.5 * 0.4
    // = 0.25.
    const double worth = f * (e + personality->GetCallThreshold() / 100.0) * e;
    // Testing need first avoids a division by zero and means a free call is never folded.
    return need > 0 && PokerPotAFoldGivesUp(pot, worth, e) / need <= 1 + x / 20;
}

int PokerDrawDecision::BluffMeetsABet(bool bPreDraw, int playersLeftInPot) {
    // The fold test is passed as a callable, so its random rolls are drawn only if the helper runs
    // it.
    return PokerBluffMeetsABet(pot, [&] { return FoldsToTheBet(bPreDraw, playersLeftInPot); });
}

int PokerDrawDecision::BetByStrategy(bool bPreDraw, int playersLeftInPot) {
    const short strategy = state->roundStrategy;
    const bool bluff = IsDrawBluff(strategy);
    if (!bluff && !IsDrawValueBet(strategy)) return PlayPassively(bPreDraw, playersLeftInPot);

    // Both families map to size 1 to 3: BLUFF_3 and VALUE_BET_3 give 3, BLUFF_1 and VALUE_BET_1
    // give 1.
    const short m = static_cast<short>(bluff ? strategy - State::BLUFF_1 + 1 : strategy - State::VALUE_BET_1 + 1);
    const short bluffOfM = static_cast<short>(State::BLUFF_1 + m - 1);
    const int t = bluff ? personality->GetBluffThreshold()
                        : personality->GetRaiseThreshold(!bPreDraw, table.GetGameRules());
    // The roll first: a moody seat's betting chance draws too.
    const int roll = POKER_AI_RANDOM(100 - t);
    if (!(roll < family.fudgedBettingChance(*this, bPreDraw, m, playersLeftInPot)))
        return PlayPassively(bPreDraw, playersLeftInPot);

    personality->SetLimitBetOrRaiseAggressiveness(m);
    // Only calling or folding is left, and a bluff has no hand to call with on its own merits.
    if (!pot.IsCheckOrBetPossible() && !pot.IsRaisePossible() && bluff)
        return BluffMeetsABet(bPreDraw, playersLeftInPot);
    // These changes are meant for the next turn, as the size is already stored. They also reach
    // the last test below: a small bluff whose strategy has just changed no longer matches and
    // calls. A size of 3 is stored as 4, the middle value bet, for bluffs too.
    if (POKER_AI_RANDOM(100) < Param(family.downgradeChance))
        state->roundStrategy = static_cast<short>(m + 1);
    else if (POKER_AI_RANDOM(100) < Param(family.reevalChance))
        state->roundStrategy = State::DECIDE_AFRESH;
    if (pot.IsCheckOrBetPossible()) return POKER_BET;
    // With a roll out of 3 that must exceed 0, two raises in three go ahead; the others fall
    // through to a call.
    if (pot.IsRaisePossible() && POKER_AI_RANDOM(family.raiseOutOf) > family.raiseAbove) return POKER_RAISE;
    // A small bluff caught by a bet it cannot raise gives up.
    if (m < 3 && state->roundStrategy == bluffOfM) return BluffMeetsABet(bPreDraw, playersLeftInPot);
    return POKER_CALL;
}

int PokerDrawDecision::PlayPassively(bool bPreDraw, int playersLeftInPot) {
    const bool betFacing = !pot.IsCheckOrBetPossible();
    // A bluff that lost its betting roll must not simply call a bet, so it goes to the bluff
    // handling first.
    if (betFacing && IsDrawBluff(state->roundStrategy)) return BluffMeetsABet(bPreDraw, playersLeftInPot);
    // Takes effect on the next turn; this turn still ends in the call or check below.
    if (POKER_AI_RANDOM(100) < Param(family.reevalChance)) state->roundStrategy = State::DECIDE_AFRESH;
    return betFacing ? POKER_CALL : POKER_CHECK;
}
