/*
 * Supplies the parts that stud betting decisions share, with each game's parameters read through
 * the getters in its family table. A decision binds to the table's current seat, weighs the
 * opponents' betting and the unseen cards, and stores a round strategy in the seat's state. The
 * betting paths turn that strategy into an action, falling back to passive play or to the bluff's
 * answer to a bet. The seat's state lasts between turns, so a strategy changed in one turn steers
 * the next.
 */
#include "poker/ai/stud/PokerStudDecision.h"

#include <cstddef>

#include "poker/PokerAssert.h"
#include "poker/PokerPot.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/core/PokerClosedPot.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemRoundReads.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace {
bool IsStudBluff(short s) { return s >= PokerStudDecisionState::BLUFF_1 && s <= PokerStudDecisionState::BLUFF_3; }
bool IsStudValueBet(short s) {
    return s >= PokerStudDecisionState::VALUE_BET_1 && s <= PokerStudDecisionState::VALUE_BET_3;
}
}  // namespace

// An empty hand gets a default value and never reaches the evaluator.
PokerHandValue PokerStudHighValue(const PokerHand& cards) {
    if (cards.GetSize() == 0) return PokerHandValue();
    return cards.GetBestHandValue(true, true, true, true, false, false, false);
}

PokerCard PokerStudCard(PokerCardRank rank, PokerCardSuit suit) { return PokerCard(rank, suit); }

PokerStudDecision::PokerStudDecision(PokerTableView& t, const PokerStudFamily& f)
    : table(t), pot(t.GetPot()), family(f) {
    seat = table.GetCurrentPlayer();
    // The single & runs both checks even when the first fails, so each can report.
    const bool inTable = PokerCheck(seat >= 0, "currentPlayer >= 0") &
                         PokerCheck(seat < table.GetNumberOfPlayersAtTable(),
                                    "currentPlayer < pokerGame->GetNumberOfPlayersAtTable()");
    if (!inTable) return;
    view = table.GetPokerPlayer(seat);
    State::Seat* slot = table.GetStudDecisionState().GetSeat(seat);
    if (!view || !PokerCheck(slot != nullptr, "currentPlayer < 8")) return;
    personality = &view->GetPersonality();
    // Set last, so a non-null state means that view and personality are set as well.
    state = slot;
}

int PokerStudDecision::Abstain() const { return pot.IsCheckOrBetPossible() ? POKER_CHECK : POKER_FOLD; }

short PokerStudDecision::Param(PokerStudFamily::Whole getter) const { return (personality->*getter)(); }
double PokerStudDecision::Param(PokerStudFamily::Fraction getter) const { return (personality->*getter)(); }
bool PokerStudDecision::Home() const { return table.GetBettingRules() == PokerStudRule::kHomeBetting; }
int PokerStudDecision::WildCardRules() const { return table.GetWildCardRules(); }
int PokerStudDecision::SuitSplitRules() const { return table.GetRuleSet().GetSuitSplitRules(); }

bool PokerStudDecision::Suspected(int other, int playersInPot) const {
    // The tolerance shrinks as more players are dealt in: a level of 1.5 among five players is
    // 0.3. A win ratio of 0.35 with trust 1.0 is then suspect, but with 0.8 it is 0.28 and passes.
    const double s = Param(family.noShowdownWinSuspicionLevel) / (playersInPot > 0 ? playersInPot : 1);
    const double ratio = (view->GetMemory().*family.winWithoutShowdownRatio)(
        *personality, static_cast<short>(other), static_cast<short>(playersInPot), table.InATournament());
    const double trust = other >= 0 && other < State::kSeats ? state->randomizer3[static_cast<size_t>(other)] : 1.0;
    return s < ratio * trust;
}

double PokerStudDecision::Respect(int potIndex, double k) const {
    // A seat without a place in the pot has no betting record and gets the neutral factor 1.
    if (potIndex < 0 || potIndex >= pot.GetTotalPlayers()) return 1.0;
    const short i = static_cast<short>(potIndex);
    const int currentBets = pot.GetBetsOrRaisesThisRound(i);
    const int currentCalls = pot.GetCallsThisRound(i);
    // The totals include the present round, so it is taken out here or its bets would count under
    // both respects.
    const int oldBets = pot.GetTotalBetsOrRaises(i) - currentBets;
    const int oldCalls = pot.GetTotalCalls(i) - currentCalls;
    PokerCheck(currentBets >= 0, "shCurrentBets >= 0");
    PokerCheck(currentCalls >= 0, "shCurrentCalls >= 0");
    PokerCheck(oldBets >= 0, "shOldBets >= 0");
    PokerCheck(oldCalls >= 0, "shOldCalls >= 0");
    // With k 1, two earlier raises at 0.1 and one present raise at 0.2, the factor is 1 + 0.2 +
    // 0.2 = 1.4.
    return 1 + k * (Param(family.previousRoundRaiseRespect) * oldBets +
                    Param(family.previousRoundCallRespect) * oldCalls +
                    Param(family.currentRoundRaiseRespect) * currentBets +
                    Param(family.currentRoundCallRespect) * currentCalls);
}

PokerHand PokerStudDecision::UpCards(PokerSeatView& seatView) const {
    return WildCardRules() == PokerStudRule::kBaseballWild ? seatView.GetLogicalBaseballHandShowing()
                                            : seatView.GetLogicalStudHandShowing();
}

// The deck as the seat knows it: its own hand and the other seats' up cards are out, opponents'
// hidden cards are still in.
PokerCardBag PokerStudDecision::UnseenCards(const PokerHand& hand) const {
    PokerCardBag bag;
    bag.SetFull();
    const PokerCard wild(PokerCard::WildRank, PokerCard::WildSuit);
    // The swap to wild cards comes before any removal, so that wild cards in the hands have a
    // match in the bag. In baseball eight cards, the threes and nines, become eight wilds.
    if (WildCardRules() == PokerStudRule::kBaseballWild) {
        for (const PokerCardRank rank : {PokerCard::ThreeRank, PokerCard::NineRank})
            for (const PokerCardSuit suit :
                 {PokerCard::ClubsSuit, PokerCard::DiamondsSuit, PokerCard::HeartsSuit, PokerCard::SpadesSuit}) {
                bag.RemoveCard(PokerCard(rank, suit));
                bag.AddCard(wild);
            }
    } else if (WildCardRules() == PokerStudRule::kQueenOfSpadesWild) {
        bag.RemoveCard(PokerCard(PokerCard::QueenRank, PokerCard::SpadesSuit));
        bag.AddCard(wild);
    }
    bag.RemoveCards(hand);
    const int seats = table.GetNumberOfPlayersAtTable();
    for (int t = 0; t < seats; ++t) {
        // The seat's own up cards already left the bag with its hand.
        if (t == seat) continue;
        PokerSeatView* other = table.GetPokerPlayer(t);
        // The test is for NOTPLAYING and not for ACTIVE, so cards shown by a seat that is dealt in
        // but no longer active still count as seen.
        if (other && other->GetPlayerStatus() != PokerSeatView::NOTPLAYING) bag.RemoveCards(UpCards(*other));
    }
    return bag;
}

int PokerStudDecision::OthersBetsOrRaises() const { return PokerOthersBetsOrRaisesThisHand(table); }

// Sums of several draws gather around the middle. Spread 4 and base 60 give a mood of 0.60 to
// 1.40, averaging 1.
void PokerStudDecision::DrawRandomizers(int spread, int base) {
    int mood = base;
    for (int i = 0; i < spread; ++i) mood += POKER_AI_RANDOM(21);
    state->randomizer1 = mood * 0.01;
    const int seats = table.GetNumberOfPlayersAtTable();
    for (int j = 0; j < seats && j < State::kSeats; ++j) {
        // Three draws of 0 to 50 on top of 25 give a trust of 0.25 to 1.75, again averaging 1.
        int trust = 25;
        for (int i = 0; i < 3; ++i) trust += POKER_AI_RANDOM(51);
        state->randomizer3[static_cast<size_t>(j)] = trust * 0.01;
    }
}

PokerStudDecision::Levels PokerStudDecision::BetLevels(int playersLeft) const {
    Levels levels{(personality->*family.betLevel)(3), (personality->*family.betLevel)(2),
                  (personality->*family.betLevel)(1), 0.0};
    const short v = Param(family.betVariation);
    const int up = POKER_AI_RANDOM(v);
    const int down = POKER_AI_RANDOM(v);
    // An even share of the pot, shifted by two opposing draws: 8 up and 3 down with four players
    // give 1.05 / 4 = 0.2625. New draws on each call mean the levels must be fetched once per
    // decision.
    levels.base = (1 + up / 100.0 - down / 100.0) / (playersLeft > 0 ? playersLeft : 1);
    return levels;
}

// Tries value bets before bluffs and large sizes before small, and stores the first that passes.
// On false the old strategy remains.
bool PokerStudDecision::ChooseBetOrBluff(int cards, double e, double eBluff, Levels levels) {
    const int rs = personality->GetRaiseStrength(cards == PokerStudRule::kSevenCards, table.GetGameRules());
    const int bs = personality->GetBluffStrength();
    const struct {
        bool bluff;
        short level;
        short strategy;
    } tests[] = {{false, levels.l3, 5}, {false, levels.l2, 4}, {false, levels.l1, 3},
                 {true, levels.l3, 13},  {true, levels.l2, 12},  {true, levels.l1, 11}};
    for (const auto& t : tests) {
        // The personality's strength lowers the bar: base 0.25, level 30 and strength 10 need a
        // chance above 0.45.
        if ((t.bluff ? eBluff : e) > levels.base + (t.level - (t.bluff ? bs : rs)) / 100.0) {
            state->roundStrategy = t.strategy;
            return true;
        }
    }
    return false;
}

int PokerStudDecision::PlayUnbeatable(int checkOneIn) {
    personality->SetLimitBetOrRaiseAggressiveness(3);
    if (pot.IsCheckOrBetPossible()) {
        // Slow-playing needs someone left to bet after a check, so the last to bet does not try
        // it. Others check one time in checkOneIn.
        if (IAmTheLastToBet(table)) return POKER_BET;
        return POKER_AI_RANDOM(checkOneIn) == 0 ? POKER_CHECK : POKER_BET;
    }
    return pot.IsRaisePossible() ? POKER_RAISE : POKER_CALL;
}

int PokerStudDecision::PlayAlmostUnbeatable() {
    if (pot.IsCheckOrBetPossible()) return PlayUnbeatable(10);
    personality->SetLimitBetOrRaiseAggressiveness(3);
    if (!pot.IsRaisePossible()) return POKER_CALL;
    const short d = Param(family.downgradeChance);
    const int first = POKER_AI_RANDOM(100);
    const int second = POKER_AI_RANDOM(100);
    // Both rolls must fall under the chance, so a downgrade chance of 20 takes effect about 4
    // times in 100. The present turn still raises.
    if (first < d && second < d) state->roundStrategy = State::VALUE_BET_3;
    return POKER_RAISE;
}

bool PokerStudDecision::ShouldPossiblyRaiseFirstRound(int raiseCaution) const {
    const int secondary = personality->GetSecondaryStrategy();
    if (table.GetGameRules() == PokerStudRule::kCasinoSevenStud && (secondary == 2 || secondary == 3))
        return POKER_AI_RANDOM(raiseCaution) <= 1;
    return POKER_AI_RANDOM(raiseCaution) == 0;
}

// Integer division by 20 truncates toward zero, and the clamp at -19 keeps the quotient at 0 or
// more, so the threshold is never below 1. A value of 15 gives 1 and 45 gives 3.
int PokerStudDecision::CallThreshold(int cautionValue) { return 1 + (cautionValue < -19 ? -19 : cautionValue) / 20; }

int PokerStudDecision::PlayBettingPaths(int cards, int (*fudged)(PokerStudDecision&, int, short)) {
    const short strategy = state->roundStrategy;
    const bool splitCard = family.splitPot && strategy == State::HOLDS_THE_SPLITTING_CARD;
    const bool bluff = IsStudBluff(strategy);
    if (!bluff && !IsStudValueBet(strategy) && !splitCard) return PlayPassively();
    // The splitting card plays at the largest size class; value bets 3-5 and bluffs 11-13 map to
    // 1-3.
    const short path = splitCard ? short{3} : static_cast<short>(bluff ? strategy - 10 : strategy - 2);

    const int raiseCaution = Home() ? 0 : Param(family.firstRoundRaiseCaution);
    if (cards == PokerStudRule::kThirdStreet && !ShouldPossiblyRaiseFirstRound(raiseCaution)) return PlayPassively();
    const int threshold = IsStudValueBet(strategy) ? personality->GetRaiseThreshold(cards == PokerStudRule::kSevenCards, table.GetGameRules())
                                               : personality->GetBluffThreshold();
    const int scare = POKER_AI_RANDOM(10);
    // The threshold and scary up cards both narrow the roll. With threshold 10, index 4 and a draw
    // of 5 it runs over 70 values, so a chance of 40 succeeds 40 times in 70.
    const int roll = POKER_AI_RANDOM(100 - threshold - state->scareCardIndex * scare);
    if (!(roll < fudged(*this, cards, path))) return PlayPassively();
    if (!pot.IsCheckOrBetPossible() && !pot.IsRaisePossible() && bluff) return BluffMeetsABet();

    personality->SetLimitBetOrRaiseAggressiveness(path);
    const short d = Param(family.downgradeChance);
    if (POKER_AI_RANDOM(100) < d) {
        // A holder of the splitting card keeps that strategy through both the downgrade and the
        // reevaluation.
        if (!splitCard) {
            if (path == 1)
                state->roundStrategy = State::CALLING_STATION;
            else
                state->roundStrategy = POKER_AI_RANDOM(100) < d / 2 ? static_cast<short>(path) : static_cast<short>(path + 1);
        }
    } else if (POKER_AI_RANDOM(100) < Param(family.reevalChance) && !splitCard) {
        state->roundStrategy = State::DECIDE_AFRESH;
    }

    if (family.splitPot) {
        const bool nutsShow = state->facingTheNutsShowing;
        if (pot.IsCheckOrBetPossible()) return nutsShow ? POKER_CHECK : POKER_BET;
        // When the nuts show, a split-pot seat neither bets nor raises, whatever its path; it
        // checks or calls.
        if (!pot.IsRaisePossible() || POKER_AI_RANDOM(3) == 0 || nutsShow) return POKER_CALL;
        return POKER_RAISE;
    }
    if (pot.IsCheckOrBetPossible()) return POKER_BET;
    if (pot.IsRaisePossible()) {
        bool raise;
        // The chance of raising grows with the cards: 2 in 5 on third street, 1 in 2 at four, 2 in
        // 3 at five and 3 in 4 from six on. Wild-card rule 1 uses 2 in 3 throughout.
        if (WildCardRules() == 1) raise = POKER_AI_RANDOM(3) != 0;
        else if (cards >= 6) raise = POKER_AI_RANDOM(4) != 0;
        else if (cards == 5) raise = POKER_AI_RANDOM(3) != 0;
        else if (cards == 4) raise = POKER_AI_RANDOM(2) != 0;
        else raise = POKER_AI_RANDOM(5) <= 1;
        if (raise) return POKER_RAISE;
    }
    // Holds only while the bluff's strategy is unchanged by the rolls above; a downgraded bluff
    // simply calls.
    if (path < 3 && state->roundStrategy == path + 10) return BluffMeetsABet();
    return POKER_CALL;
}

int PokerStudDecision::PlayPassively() {
    const bool betFacing = !pot.IsCheckOrBetPossible();
    // A bluff does not call by default, so this test comes before the passive answer.
    if (betFacing && IsStudBluff(state->roundStrategy)) return BluffMeetsABet();
    if (POKER_AI_RANDOM(100) < Param(family.reevalChance)) state->roundStrategy = State::DECIDE_AFRESH;
    return betFacing ? POKER_CALL : POKER_CHECK;
}

int PokerStudDecision::BluffMeetsABet() {
    // Without a foldsToTheBet callback the answer is true, so a game that wants its pot odds
    // considered must set one before playing its paths.
    return PokerBluffMeetsABet(pot, [this] { return !foldsToTheBet || foldsToTheBet(); });
}
