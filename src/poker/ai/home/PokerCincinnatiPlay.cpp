/*
 * Carries a seat from its valued hand to an action code. Decide re-values the hand when the number
 * of turned widow cards differs from the stored one, otherwise refreshes the expectation, and then
 * lets Play choose by the stored round strategy. That strategy, the bluff index and the
 * expectation live in the seat's state, so a change made while choosing one action also shapes the
 * seat's next turn. What differs between the games comes in through the function pointers of Game,
 * and the size class of a bet or raise is left in the personality.
 */
#include "poker/ai/home/PokerCincinnatiPlay.h"

#include <cstddef>

#include "poker/PokerAssert.h"
#include "poker/PokerPot.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/core/PokerClosedPot.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemRoundReads.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace poker_cincinnati_play {

// The other active seats' bets and raises this round.
int OthersBetsThisRound(PokerHoldemDecision& d) {
    int bets = 0;
    ForEachOtherActiveSeat(d.table, [&](int, PokerSeatView&, int potIndex) {
        if (potIndex >= 0 && potIndex < d.pot.GetTotalPlayers())
            bets += d.pot.GetBetsOrRaisesThisRound(static_cast<short>(potIndex));
    });
    return bets;
}

// A plan the seat keeps when players leave.
bool KeepsPlanWhenPlayersLeave(short s) {
    // The range test covers strategies 6 to 9, so the four locked-hand constants must stay
    // consecutive. Value bets and bluffs fall outside it and are decided again.
    return s == PokerHoldemDecisionState::CALLING_STATION ||
           (s >= PokerWidowSplitStrategy::kSplitLockedLastCard && s <= PokerWidowSplitStrategy::kHighLockedEarly);
}

bool IsBluff(short s) { return s >= PokerHoldemDecisionState::BLUFF_1 && s <= PokerHoldemDecisionState::BLUFF_3; }

// (four draws of random(21) + 60) / 100: 0.60 to 1.40.
double Mood() {
    int sum = 60;
    for (int i = 0; i < 4; ++i) sum += POKER_AI_RANDOM(21);
    return sum / 100.0;
}
}  // namespace poker_cincinnati_play

void PokerCincinnatiPlay::DrawRandomizers(PokerHoldemDecision& d) {
    using poker_cincinnati_play::Mood;
    d.state->randomizer1 = Mood();
    d.state->randomizer2 = Mood();
    const int seats = d.table.GetNumberOfPlayersAtTable();
    for (int t = 0; t < seats && t < PokerHoldemDecisionState::kSeats; ++t) {
        // Three draws of 0 to 50 on top of 25 give a trust of 0.25 to 1.75, centred on 1.0. The
        // kSeats bound keeps a larger table inside the array.
        int sum = 25;
        for (int i = 0; i < 3; ++i) sum += POKER_AI_RANDOM(51);
        d.state->randomizer3[static_cast<size_t>(t)] = sum / 100.0;
    }
}

double PokerCincinnatiPlay::Respect(PokerHoldemDecision& d, int other, int potIndex, int playersInPot,
                                    bool checksCount, short checkWeight) {
    if (d.Suspected(other, playersInPot)) return 1.0;
    if (potIndex < 0 || potIndex >= d.pot.GetTotalPlayers()) return 1.0;
    const short i = static_cast<short>(potIndex);
    // Checks lower the respect only while the other seat has neither bet nor called this round.
    // One check at weight 7 takes off 7 / 35 = 0.2.
    const bool quiet = d.pot.GetBetsOrRaisesThisRound(i) == 0 && d.pot.GetCallsThisRound(i) == 0;
    const int checks = checksCount && quiet ? d.pot.GetChecksThisRound(i) : 0;
    PokerCheck(checks >= 0, "shCurrentChecks >= 0");
    return d.Respect(potIndex) + checks * checkWeight / -35.0;
}

bool PokerCincinnatiPlay::DetermineStrength(int playersLeftInPot) {
    PokerPersonality& p = *d_.personality;
    const int checks = PokerChecksSeenThisRound(d_.table);
    // One draw is multiplied by the number of checks seen. The sum stays local, so repeated
    // decisions do not pile it up in the stored bluffIndex.
    const int bluff = d_.state->bluffIndex + POKER_AI_RANDOM(d_.Param(d_.family.bluffAgainstCheck) + 1) * checks;
    const double e = d_.state->expectationOfWinning;
    // Only the part of the index above 10 helps: an index of 25 adds 0.15 to the expectation used
    // by the bluff tests.
    const double eBluff = bluff > 10 ? e + (bluff - 10) / 100.0 : e;
    const short l3 = (p.*d_.family.betLevel)(3);
    const short l2 = (p.*d_.family.betLevel)(2);
    const short l1 = (p.*d_.family.betLevel)(1);
    const short v = d_.Param(d_.family.betVariation);
    const int up = POKER_AI_RANDOM(v);
    const int down = POKER_AI_RANDOM(v);
    // An even share of the pot with symmetric noise around it. With four players left, up 10 and
    // down 4, it is 1.06 / 4 = 0.265, and a level of 20 then asks for more than 0.465.
    const double base = (up / 100.0 + 1 - down / 100.0) / (playersLeftInPot > 0 ? playersLeftInPot : 1);
    // The first test passed wins, so the order matters: value bets come before bluffs, and larger
    // sizes before smaller ones. A bluff is reached only when the plain expectation clears none of
    // the levels.
    const struct {
        bool bluff;
        short level;
        short strategy;
    } tests[] = {{false, l3, 5}, {false, l2, 4}, {false, l1, 3}, {true, l3, 12}, {true, l2, 11}, {true, l1, 10}};
    for (const auto& t : tests) {
        if ((t.bluff ? eBluff : e) > base + t.level / 100.0) {
            d_.state->roundStrategy = t.strategy;
            return true;
        }
    }
    return false;
}

int PokerCincinnatiPlay::PlayLocked(int checkOneIn) {
    d_.personality->SetLimitBetOrRaiseAggressiveness(3);
    if (d_.pot.IsCheckOrBetPossible()) {
        if (IAmTheLastToBet(d_.table)) return POKER_BET;
        return POKER_AI_RANDOM(checkOneIn) == 0 ? POKER_CHECK : POKER_BET;
    }
    return d_.pot.IsRaisePossible() ? POKER_RAISE : POKER_CALL;
}

int PokerCincinnatiPlay::PlayHighLocked() {
    if (d_.pot.IsCheckOrBetPossible()) return PlayLocked(5);
    d_.personality->SetLimitBetOrRaiseAggressiveness(3);
    if (!d_.pot.IsRaisePossible()) return POKER_CALL;
    const short downgrade = d_.Param(d_.family.downgradeChance);
    const int first = POKER_AI_RANDOM(100);
    // Both draws must succeed, so a downgrade chance of 30 percent acts as 9 percent. The raise
    // below still goes ahead; the new plan counts from the next turn.
    if (first < downgrade && POKER_AI_RANDOM(100) < downgrade) d_.state->roundStrategy = PokerHoldemDecisionState::VALUE_BET_3;
    return POKER_RAISE;
}

int PokerCincinnatiPlay::PlayValueOrBluff(int cardsInWidow) {
    using poker_cincinnati_play::IsBluff;
    // This is a reference into the seat's state. Rewriting it below sets the next turn's plan and
    // also steers the remaining tests of this call, which compare it with bluff or
    // kHighLockedEarly.
    short& strategy = d_.state->roundStrategy;
    short k;
    if (strategy == 5 || strategy == 12 || strategy == PokerWidowSplitStrategy::kSplitLocked || strategy == PokerWidowSplitStrategy::kHighLockedEarly)
        k = 3;
    else if (strategy == 4 || strategy == 11)
        k = 2;
    else if (strategy == 3 || strategy == 10)
        k = 1;
    else
        return PlayPassively(cardsInWidow);
    const short bluff = static_cast<short>(k + 9);

    if (!(POKER_AI_RANDOM(100) < game_.fudged(d_, cardsInWidow, k))) return PlayPassively(cardsInWidow);
    d_.personality->SetLimitBetOrRaiseAggressiveness(k);
    if (!d_.pot.IsCheckOrBetPossible() && !d_.pot.IsRaisePossible() && strategy == bluff)
        return BluffMeetsABet(cardsInWidow);
    // A size class 3 plan becomes strategy 4, which bets class 2 next time, and a class 2 plan
    // becomes strategy 3. This turn's size class is already set and does not change.
    if (POKER_AI_RANDOM(100) < d_.Param(d_.family.downgradeChance))
        strategy = static_cast<short>(k + 1);
    else if (POKER_AI_RANDOM(100) < d_.Param(d_.family.reevalChance) && !(k == 3 && strategy == PokerWidowSplitStrategy::kSplitLocked))
        strategy = PokerHoldemDecisionState::DECIDE_AFRESH;

    if (d_.pot.IsCheckOrBetPossible()) return POKER_BET;
    if (k == 3) {
        if (!d_.pot.IsRaisePossible()) return POKER_CALL;
        return POKER_AI_RANDOM(2) != 0 || strategy == PokerWidowSplitStrategy::kHighLockedEarly ? POKER_RAISE : POKER_CALL;
    }
    if (d_.pot.IsRaisePossible() && POKER_AI_RANDOM(2) != 0) return POKER_RAISE;
    return strategy == bluff ? BluffMeetsABet(cardsInWidow) : POKER_CALL;
}

int PokerCincinnatiPlay::PlayPassively(int cardsInWidow) {
    const bool betFacing = !d_.pot.IsCheckOrBetPossible();
    if (betFacing && poker_cincinnati_play::IsBluff(d_.state->roundStrategy)) return BluffMeetsABet(cardsInWidow);
    // The action for this turn is settled by betFacing, so deciding afresh takes effect at the
    // seat's next decision.
    if (POKER_AI_RANDOM(100) < d_.Param(d_.family.reevalChance)) d_.state->roundStrategy = PokerHoldemDecisionState::DECIDE_AFRESH;
    return betFacing ? POKER_CALL : POKER_CHECK;
}

void PokerCincinnatiPlay::EvaluateNewWidow(int n, int playersInPot, int playersLeftInPot) {
    PokerHoldemDecisionState::Seat& s = *d_.state;
    const short caution = d_.Param(d_.family.bluffAgainstBetCaution);
    if (n == 0) {
        DrawRandomizers(d_);
        const int bets = PokerOthersBetsOrRaisesThisHand(d_.table);
        const short g = d_.Param(d_.family.generalBluffLevel);
        const int up = POKER_AI_RANDOM(g);
        const int down = POKER_AI_RANDOM(g);
        // The first decision of a hand replaces the index, while later widow cards can only lower
        // it. The + 1 makes caution itself a possible draw and keeps a caution of 0 at no
        // reduction.
        s.bluffIndex = static_cast<short>(up - down - bets * POKER_AI_RANDOM(caution + 1));
    } else if (game_.betsCoolBluffing(d_, n)) {
        const int bets = poker_cincinnati_play::OthersBetsThisRound(d_);
        s.bluffIndex = static_cast<short>(s.bluffIndex - bets * POKER_AI_RANDOM(caution + 1));
    }
    s.widowCardsEvaluated = static_cast<short>(n);
    s.evaluationBasedOnPlayersLeft = static_cast<short>(playersLeftInPot);
    // The order matters: the expectation is read from the evaluation just stored, and the fresh
    // strategy replaces the plan of the previous widow.
    game_.evaluate(d_, n);
    s.expectationOfWinning = game_.expectation(d_, n, playersInPot);
    s.roundStrategy = game_.freshStrategy(d_, n);
}

int PokerCincinnatiPlay::Decide(int n, int playersInPot, int playersLeftInPot) {
    PokerHoldemDecisionState::Seat& s = *d_.state;
    if (s.widowCardsEvaluated != n) {
        EvaluateNewWidow(n, playersInPot, playersLeftInPot);
    } else {
        // A plan made for another number of opponents is dropped, because DetermineStrength
        // divides by that number. A kept plan leaves the stored count as it was.
        if (playersLeftInPot != s.evaluationBasedOnPlayersLeft &&
            !poker_cincinnati_play::KeepsPlanWhenPlayersLeave(s.roundStrategy)) {
            s.evaluationBasedOnPlayersLeft = static_cast<short>(playersLeftInPot);
            s.roundStrategy = PokerHoldemDecisionState::DECIDE_AFRESH;
        }
        s.expectationOfWinning = game_.expectation(d_, n, playersInPot);
    }
    return Play(n, playersLeftInPot);
}

int PokerCincinnatiPlay::Play(int cardsInWidow, int playersLeftInPot) {
    const short strategy = d_.state->roundStrategy;
    if (strategy == PokerWidowSplitStrategy::kSplitLockedLastCard) return PlayLocked(8);
    if (strategy == PokerWidowSplitStrategy::kHighLockedLastCard) return PlayHighLocked();
    if (strategy == PokerHoldemDecisionState::DECIDE_AFRESH) {
        if (!d_.pot.IsCallPossible()) {
            if (!DetermineStrength(playersLeftInPot)) return POKER_CHECK;
        } else {
            // The pot odds come first, so a hand that would qualify for a value bet or bluff still
            // folds when the price is too high.
            if (FoldsToTheBet(cardsInWidow, playersLeftInPot)) return POKER_FOLD;
            if (!DetermineStrength(playersLeftInPot)) {
                // A calling station skips the branch above on later turns and reaches
                // PlayPassively, which calls without another fold test until a new widow card or a
                // fresh decision.
                if (POKER_AI_RANDOM(100) < d_.Param(d_.family.callingStationTendency))
                    d_.state->roundStrategy = PokerHoldemDecisionState::CALLING_STATION;
                return POKER_CALL;
            }
        }
    }
    return PlayValueOrBluff(cardsInWidow);
}

// The pot's odds in double: in whole chips a pot smaller than the call would
// make them 0 and the seat would always fold.
bool PokerCincinnatiPlay::FoldsToTheBet(int cardsInWidow, int playersLeftInPot) {
    const double need = static_cast<double>(d_.pot.GetChipsNeededToCall());
    const double e = d_.state->expectationOfWinning;
    const int x = game_.foldLine(d_, cardsInWidow, playersLeftInPot);
    // Testing need first avoids dividing by zero when there is nothing to call. With x = 10 the
    // line is 1.5: 120 chips given up against 100 to call is 1.2 and folds, while 200 against 100
    // stays in.
    return need > 0 && PokerPotAFoldGivesUp(d_.pot, e, e) / need <= x / 20.0 + 1;
}

int PokerCincinnatiPlay::BluffMeetsABet(int cardsInWidow) {
    // The stored player count is current here, since Decide updates it whenever players leave a
    // seat that is bluffing.
    return PokerBluffMeetsABet(d_.pot,
                               [&] { return FoldsToTheBet(cardsInWidow, d_.state->evaluationBasedOnPlayersLeft); });
}
