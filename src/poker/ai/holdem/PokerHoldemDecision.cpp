/*
 * Makes one betting decision for the table's current seat, from a family's function table, the
 * seat's personality and the state kept between calls. Decide first brings the evaluation up to
 * date, then plays the stored round strategy, or picks a new one when it is to decide afresh, and
 * finally passes the action through the raise war limit. The strategy outlives the call, so a
 * branch that changes it while acting is steering the seat's next turn. Random draws blur nearly
 * every threshold, so adding or moving a draw changes the decisions after it.
 */
#include "poker/ai/holdem/PokerHoldemDecision.h"

#include <cstddef>

#include "poker/PokerAssert.h"
#include "poker/PokerPot.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/core/PokerClosedPot.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemRoundReads.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerRaiseWar.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace {
using State = PokerHoldemDecisionState;
constexpr int kRiver = 5;
constexpr int kHomeBetting = 1;

bool IsBluff(short strategy) { return strategy >= State::BLUFF_1 && strategy <= State::BLUFF_3; }

// (four draws of random(21) + 60) / 100: 0.60 to 1.40.
double ExpectationRandomizer() {
    int sum = 60;
    for (int i = 0; i < 4; ++i) sum += POKER_AI_RANDOM(21);
    return sum / 100.0;
}
}  // namespace

// The cast comes before the division to keep the fraction: 1 of 4 gives 0.25, not 0.
double PokerShare(long part, long whole) { return whole > 0 ? static_cast<double>(part) / whole : 0.0; }

// The state pointer is set last and is what IsValid tests, so an early return leaves the decision
// invalid. The two checks are joined with & rather than && so that both are evaluated.
PokerHoldemDecision::PokerHoldemDecision(PokerTableView& t, const PokerHoldemFamily& f)
    : table(t), pot(t.GetPot()), family(f) {
    seat = table.GetCurrentPlayer();
    const bool inTable = PokerCheck(seat >= 0, "pokerGame->GetCurrentPlayer() >= 0") &
                         PokerCheck(seat < table.GetNumberOfPlayersAtTable(),
                                    "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()");
    if (!inTable) return;
    view = table.GetPokerPlayer(seat);
    State::Seat* slot = table.GetHoldemDecisionState().GetSeat(seat);
    if (!view || !PokerCheck(slot != nullptr, "pokerGame->GetCurrentPlayer() < 8")) return;
    personality = &view->GetPersonality();
    state = slot;
}

// Reads nothing but the pot, so it also works when the seat, personality and state are null.
int PokerHoldemDecision::Abstain() const { return pot.IsCheckOrBetPossible() ? POKER_CHECK : POKER_FOLD; }

short PokerHoldemDecision::Param(PokerHoldemFamily::Whole getter) const { return (personality->*getter)(); }
double PokerHoldemDecision::Param(PokerHoldemFamily::Fraction getter) const { return (personality->*getter)(); }

bool PokerHoldemDecision::Home() const { return table.GetBettingRules() == kHomeBetting; }

int PokerHoldemDecision::FudgedBettingChance(int cardsInWidow, short level) const {
    const int chance = (personality->*family.bettingChance)(level);
    // Whole-number arithmetic: a chance of 40 becomes 70, and 45 becomes 72 because half of 55 is
    // cut to 27.
    if (cardsInWidow == kRiver && pot.IsCheckOrBetPossible()) return chance + (100 - chance) / 2;
    return chance;
}

bool PokerHoldemDecision::Suspected(int other, int playersInPot) const {
    // The tolerated ratio shrinks as more players are dealt in: a level of 2.0 with 4 players
    // gives 0.5. A ratio of 0.45 with a random factor of 1.2 is 0.54 and arouses suspicion.
    const double q = Param(family.noShowdownWinSuspicionLevel) / (playersInPot > 0 ? playersInPot : 1);
    const double ratio = (view->GetMemory().*family.winWithoutShowdownRatio)(
        *personality, static_cast<short>(other), static_cast<short>(playersInPot), table.InATournament());
    const double randomizer = other < State::kSeats ? state->randomizer3[static_cast<size_t>(other)] : 1.0;
    return ratio * randomizer > q;
}

double PokerHoldemDecision::Respect(int potIndex) const {
    // An index outside the pot answers 1.0, the same as a player who has neither bet nor called.
    if (potIndex < 0 || potIndex >= pot.GetTotalPlayers()) return 1.0;
    const short i = static_cast<short>(potIndex);
    const int currentBets = pot.GetBetsOrRaisesThisRound(i);
    const int currentCalls = pot.GetCallsThisRound(i);
    // The pot's totals include this round, so it is subtracted to weigh earlier rounds separately.
    // With weights of 0.1 for an old raise and 0.2 for a current one, two old and one current give
    // 1.4.
    const int oldBets = pot.GetTotalBetsOrRaises(i) - currentBets;
    const int oldCalls = pot.GetTotalCalls(i) - currentCalls;
    PokerCheck(currentBets >= 0, "shCurrentBets >= 0");
    PokerCheck(currentCalls >= 0, "shCurrentCalls >= 0");
    PokerCheck(oldBets >= 0, "shOldBets >= 0");
    PokerCheck(oldCalls >= 0, "shOldCalls >= 0");
    return 1 + Param(family.previousRoundRaiseRespect) * oldBets + Param(family.previousRoundCallRespect) * oldCalls +
           Param(family.currentRoundRaiseRespect) * currentBets + Param(family.currentRoundCallRespect) * currentCalls;
}

bool PokerHoldemDecision::DetermineBettingStrength(int cardsInWidow, int playersLeftInPot,
                                                   const PokerHoldemFamily& levels, int bluffAgainstCheckWeight) {
    const int checks = PokerChecksSeenThisRound(table);
    const double e = state->expectationOfWinning;
    // One draw is multiplied by all the checks seen, not one draw per check. Points above 10 count
    // as hundredths: an index of 25 adds 0.15 to the expectation used in the bluff tests.
    const int bluff =
        state->bluffIndex + checks * (POKER_AI_RANDOM(Param(levels.bluffAgainstCheck) + 1) * bluffAgainstCheckWeight);
    const double eBluff = bluff > 10 ? e + (bluff - 10) / 100.0 : e;

    const short l3 = (personality->*levels.betLevel)(3);
    const short l2 = (personality->*levels.betLevel)(2);
    const short l1 = (personality->*levels.betLevel)(1);
    const short v = Param(levels.betVariation);
    // Separate statements fix which value is drawn first; within one expression the order would be
    // unspecified.
    const int up = POKER_AI_RANDOM(v);
    const int down = POKER_AI_RANDOM(v);
    // An even share of the pot, blurred by a few percent. With 3 players left and no blur it is
    // 0.333; a level of 20 against a raise strength of 5 then asks for more than 0.483.
    const double base = (1 + (up - down) / 100.0) / (playersLeftInPot > 0 ? playersLeftInPot : 1);
    const int rs = personality->GetRaiseStrength(cardsInWidow == kRiver, table.GetGameRules());
    const int bs = personality->GetBluffStrength();

    const struct {
        bool bluff;
        short level;
        short strategy;
    } tests[] = {{false, l3, 5}, {false, l2, 4}, {false, l1, 3}, {true, l3, 12}, {true, l2, 11}, {true, l1, 10}};
    // The first test passed wins, so the order matters: value before bluff, and the largest size
    // class before the smaller ones. If none passes, the round strategy stays as it was.
    for (const auto& t : tests) {
        const double against = base + (t.level - (t.bluff ? bs : rs)) / 100.0;
        if ((t.bluff ? eBluff : e) > against) {
            state->roundStrategy = t.strategy;
            return true;
        }
    }
    return false;
}

// Falls back to a call when a bet is faced and no raise is possible, so a value strategy does not
// fold here.
int PokerHoldemDecision::BetRaiseOrCall() const {
    if (pot.IsCheckOrBetPossible()) return POKER_BET;
    return pot.IsRaisePossible() ? POKER_RAISE : POKER_CALL;
}

int PokerHoldemDecision::Decide(int cardsInWidow, int playersInPot, int playersLeftInPot) {
    int action;
    if (cardsInWidow == 0) {
        // Any value but 0 means the hole cards are not yet rated for this hand, including the -1
        // set by the deal.
        if (state->widowCardsEvaluated != 0) family.evaluatePreFlop(*this, playersInPot, playersLeftInPot);
        action = PlayPreFlop();
    } else {
        if (state->widowCardsEvaluated != cardsInWidow) {
            EvaluateWidow(cardsInWidow, playersInPot, playersLeftInPot);
        } else {
            // The same widow as last time: the counts are kept and the expectation alone is worked
            // out again. A change in players left also discards the plan, except for the nuts and
            // the calling station, which do not depend on that number.
            state->expectationOfWinning = family.expectation(*this, cardsInWidow, playersInPot);
            if (playersLeftInPot != state->evaluationBasedOnPlayersLeft &&
                state->roundStrategy != State::HOLDS_THE_NUTS && state->roundStrategy != State::CALLING_STATION) {
                state->evaluationBasedOnPlayersLeft = static_cast<short>(playersLeftInPot);
                state->roundStrategy = State::DECIDE_AFRESH;
            }
        }
        action = PlayAfterFlop(cardsInWidow, playersLeftInPot);
    }
    return PokerLimitRaiseWar(table, action);
}

int PokerHoldemDecision::PlayPreFlop() {
    const short strategy = state->roundStrategy;
    if (strategy == State::STAY_OUT) {
        if (!pot.IsCheckOrBetPossible()) return POKER_FOLD;
        // Under home rules a seat that would stay out goes on to the bluff test below, since
        // checking costs it nothing.
        if (!Home()) return POKER_CHECK;
    } else if (strategy >= State::VALUE_BET_1 && strategy <= State::VALUE_BET_3) {
        // Strategies 3 to 5 become size classes 1 to 3.
        const short k = static_cast<short>(strategy - 2);
        if (POKER_AI_RANDOM(100) < FudgedBettingChance(0, k)) {
            personality->SetLimitBetOrRaiseAggressiveness(k);
            // A downgrade takes effect on the seat's next turn: 5 becomes 4, and 3 becomes 2, the
            // calling station, which no longer raises before the flop.
            if (POKER_AI_RANDOM(100) < Param(family.downgradeChance)) --state->roundStrategy;
            return BetRaiseOrCall();
        }
    }
    if (!pot.IsCheckOrBetPossible()) return POKER_CALL;
    if (!Home()) return POKER_CHECK;
    const int checks = PokerChecksSeenThisRound(table);
    // With an index of 4, two checks and a draw of 4 the sum is 12, enough to bet with a random
    // size class.
    if (state->bluffIndex + checks * POKER_AI_RANDOM(Param(family.bluffAgainstCheck) + 1) > 10) {
        personality->SetLimitBetOrRaiseAggressiveness(static_cast<short>(POKER_AI_RANDOM(3) + 1));
        return POKER_BET;
    }
    return POKER_CHECK;
}

void PokerHoldemDecision::EvaluateWidow(int cardsInWidow, int playersInPot, int playersLeftInPot) {
    // Before the river the index is two opposing draws less a penalty for each bet the others have
    // made. On the river it is 10, right at the limit, so the expectation gets no bluff bonus
    // until someone has checked.
    if (cardsInWidow < kRiver) {
        const short g = Param(family.generalBluffLevel);
        const int up = POKER_AI_RANDOM(g);
        const int down = POKER_AI_RANDOM(g);
        const int bets = PokerOthersBetsOrRaisesThisHand(table);
        state->bluffIndex =
            static_cast<short>(up - down - bets * POKER_AI_RANDOM(Param(family.bluffAgainstBetCaution) + 1));
    } else {
        state->bluffIndex = 10;
    }
    // The order matters: the expectation needs the new counts, and on the flop the new random
    // factors too. Those factors are then kept for the turn and river, so the seat's misjudgement
    // stays consistent through the hand.
    family.countWidow(*this, cardsInWidow);
    state->widowCardsEvaluated = static_cast<short>(cardsInWidow);
    state->evaluationBasedOnPlayersLeft = static_cast<short>(playersLeftInPot);
    if (cardsInWidow == 3) DrawFlopRandomizers();
    state->expectationOfWinning = family.expectation(*this, cardsInWidow, playersInPot);
    state->roundStrategy = State::DECIDE_AFRESH;
    if (cardsInWidow == kRiver && family.holdsTheNuts(*state)) state->roundStrategy = State::HOLDS_THE_NUTS;
}

void PokerHoldemDecision::DrawFlopRandomizers() {
    state->randomizer1 = ExpectationRandomizer();
    if (family.drawsFlushRandomizers) state->randomizer2 = ExpectationRandomizer();
    const int seats = table.GetNumberOfPlayersAtTable();
    for (int t = 0; t < seats && t < State::kSeats; ++t) {
        // 25 plus three draws of 0 to 50 gives each opponent a factor from 0.25 to 1.75, centred
        // on 1.00.
        int sum = 25;
        for (int i = 0; i < 3; ++i) sum += POKER_AI_RANDOM(51);
        state->randomizer3[static_cast<size_t>(t)] = sum / 100.0;
    }
    if (!family.drawsFlushRandomizers) return;
    const short f3 = personality->GetTxThreeFlushRespect();
    const int a3 = POKER_AI_RANDOM(f3);
    // These two factors cannot fall below 1: a respect of 10 allows two draws of up to 9, so the
    // range is 1.0 to 2.8.
    state->randomizer4 = (a3 + POKER_AI_RANDOM(f3)) / 10.0 + 1;
    const short f4 = personality->GetTxFourFlushRespect();
    const int a4 = POKER_AI_RANDOM(f4);
    state->randomizer5 = (a4 + POKER_AI_RANDOM(f4)) / 10.0 + 1;
}

int PokerHoldemDecision::PlayAfterFlop(int cardsInWidow, int playersLeftInPot) {
    if (state->roundStrategy == State::HOLDS_THE_NUTS) return PlayTheNuts();
    // The fold test and the choice of strategy run only when deciding afresh; a seat with a plan
    // goes straight to playing it. When nothing is to be called and no level is reached, the seat
    // checks and stays undecided for its next turn.
    if (state->roundStrategy == State::DECIDE_AFRESH) {
        if (!pot.IsCallPossible()) {
            if (!family.determineBettingStrength(*this, cardsInWidow, playersLeftInPot)) return POKER_CHECK;
        } else {
            if (FoldsToTheBet(playersLeftInPot)) return POKER_FOLD;
            if (!family.determineBettingStrength(*this, cardsInWidow, playersLeftInPot)) {
                if (POKER_AI_RANDOM(100) < Param(family.callingStationTendency))
                    state->roundStrategy = State::CALLING_STATION;
                return POKER_CALL;
            }
        }
    }
    return PlayValueOrBluff(cardsInWidow);
}

// The pot's odds in double: in whole chips a pot smaller than the call
// would make them 0 and the seat would never fold.
bool PokerHoldemDecision::FoldsToTheBet(int playersLeftInPot) {
    // The fold limit is 1 plus the tenths of two draws less a third, cut to a whole number. Draws
    // of 7, 8 and 2 give 13 / 10 + 1 = 2, so 150 given up against 100 to call is 1.5 and folds.
    // Nothing to call means no fold.
    const double need = static_cast<double>(pot.GetChipsNeededToCall());
    const double worth = family.callWorth(state->expectationOfWinning, personality->GetCallThreshold());
    const double givenUp = PokerPotAFoldGivesUp(pot, worth, state->expectationOfWinning);
    const short c = static_cast<short>(Param(family.callCaution) * (playersLeftInPot - 1));
    const int a = POKER_AI_RANDOM(c);
    const int b = POKER_AI_RANDOM(c);
    const int d = POKER_AI_RANDOM(c);
    return need > 0 && givenUp / need <= (a + b - d) / 10 + 1;
}

int PokerHoldemDecision::BluffMeetsABet() {
    // The stored player count is current here, because Decide refreshes it before a bluff can be
    // played. The fold test makes its random draws only if the called function runs it.
    return PokerBluffMeetsABet(pot, [this] { return FoldsToTheBet(state->evaluationBasedOnPlayersLeft); });
}

int PokerHoldemDecision::PlayTheNuts() {
    personality->SetLimitBetOrRaiseAggressiveness(3);
    if (pot.IsCheckOrBetPossible()) {
        if (IAmTheLastToBet(table)) return POKER_BET;
        // Checks about one time in twenty to hide the hand, but not when the seat is the last to
        // bet.
        return POKER_AI_RANDOM(20) == 0 ? POKER_CHECK : POKER_BET;
    }
    return pot.IsRaisePossible() ? POKER_RAISE : POKER_CALL;
}

int PokerHoldemDecision::PlayValueOrBluff(int cardsInWidow) {
    const short strategy = state->roundStrategy;
    const bool bluff = IsBluff(strategy);
    const bool value = strategy >= State::VALUE_BET_1 && strategy <= State::VALUE_BET_3;
    if (!bluff && !value) return PlayPassively();

    // Both scales give classes 1 to 3: value 5 is class 3 and bluff 11 is class 2.
    const short k = static_cast<short>(bluff ? strategy - State::BLUFF_1 + 1 : strategy - State::VALUE_BET_1 + 1);
    const int h = bluff ? personality->GetBluffThreshold()
                        : personality->GetRaiseThreshold(cardsInWidow == kRiver, table.GetGameRules());
    // The threshold narrows the draw and so raises the odds of acting: with a threshold of 20 and
    // a chance of 40, 40 of 80 draws pass, one in two.
    if (!(POKER_AI_RANDOM(100 - h) < FudgedBettingChance(cardsInWidow, k))) return PlayPassively();

    personality->SetLimitBetOrRaiseAggressiveness(k);
    // A bluff that can neither bet nor raise must not slip through to the plain call that a value
    // strategy makes below.
    if (!pot.IsCheckOrBetPossible() && !pot.IsRaisePossible() && bluff) return BluffMeetsABet();
    // k + 1 lies on the value scale, one class down: 5 becomes 4, and 3 becomes 2, the calling
    // station. A bluff lands on the same scale, so 12 becomes 4.
    if (POKER_AI_RANDOM(100) < Param(family.downgradeChance))
        state->roundStrategy = static_cast<short>(k + 1);
    else if (POKER_AI_RANDOM(100) < Param(family.reevalChance))
        state->roundStrategy = State::DECIDE_AFRESH;
    return BetRaiseOrCall();
}

int PokerHoldemDecision::PlayPassively() {
    const bool betFacing = !pot.IsCheckOrBetPossible();
    // Tested before the draw below, which could otherwise erase the bluff strategy that selects
    // this path.
    if (betFacing && IsBluff(state->roundStrategy)) return BluffMeetsABet();
    // Affects the next turn, not this action, and is how a calling station can return to deciding
    // within the same widow.
    if (POKER_AI_RANDOM(100) < Param(family.reevalChance)) state->roundStrategy = State::DECIDE_AFRESH;
    return betFacing ? POKER_CALL : POKER_CHECK;
}

int PokerDecideHoldemFamily(PokerTableView& table, const PokerHoldemFamily& family, int cardsInWidow,
                            int playersInPot, int playersLeftInPot) {
    PokerHoldemDecision decision(table, family);
    // Decide uses the personality and state pointers without testing them, so this test has to
    // come first.
    if (!decision.IsValid()) return decision.Abstain();
    return decision.Decide(cardsInWidow, playersInPot, playersLeftInPot);
}
