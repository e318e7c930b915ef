// Seven-card stud for high, baseball included: a full evaluation of the
// seat's chances at each new street (its completions, every opponent's
// possible hidden cards, how its up cards look), a cheap refresh of the
// expectation at later turns of the street, then value bets, bluffs, calls
// and folds weighed against the pot.

#include <cstddef>

#include "poker/PokerPot.h"
#include "poker/ai/core/PokerAIRandom.h"
#include "poker/ai/core/PokerClosedPot.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemRoundReads.h"
#include "poker/ai/personality/PokerMemory.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/core/PokerRaiseWar.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/stud/PokerStudAI.h"
#include "poker/ai/stud/PokerStudDecision.h"
#include "poker/ai/stud/PokerStudExpectation.h"
#include "poker/ai/stud/PokerStudScareCards.h"
#include "poker/ai/core/PokerTableView.h"

namespace poker_stud_seven {
using State = PokerStudDecisionState;
using PokerStudRule::kBaseballWild;
using PokerStudRule::kCasinoBetting;
using PokerStudRule::kQueenOfSpadesWild;
using PokerStudRule::kSevenCards;

// The last card comes face down, so a seat hides two cards up to the sixth and three from the
// seventh on.
short HiddenCards(int cards) { return cards >= kSevenCards ? 3 : 2; }

// The decision steps for one seat. The object only borrows the PokerStudDecision; what must last
// between turns is written to the seat's state through s_. That is why each entry point can build
// a fresh one, and why Expectation and DetermineStrength called on their own work from what an
// earlier Evaluate left there.
class SevenStud {
public:
    explicit SevenStud(PokerStudDecision& d) : d_(d), s_(*d.state), p_(*d.personality) {}

    bool Baseball() const { return d_.WildCardRules() == kBaseballWild; }
    PokerHand OwnHand() const { return Baseball() ? d_.view->GetLogicalBaseballHand() : d_.view->GetLogicalHand(); }

    int Decide(int cards, int playersInPot, int playersLeft, long bringInChips);
    void Evaluate(int cards, int playersLeft);
    void EndGameChecks(int cards);
    double Expectation(int cards, int playersInPot);
    bool DetermineStrength(int cards, int playersLeft);
    int CallDecision(int cards, int playersLeft, long bringInChips);
    bool FoldsToTheBet(int cards, int playersLeft, long bringInChips);
    int CautionValue(int cards, int playersLeft, long bringInChips);

private:
    PokerStudDecision& d_;
    State::Seat& s_;
    PokerPersonality& p_;
};

// The personality's betting chance for a level, bent by the situation. It is a free function so
// that its address can be given to PlayBettingPaths.
int Fudged(PokerStudDecision& d, int cards, short level) {
    const int c = (d.personality->*d.family.bettingChance)(level);
    const bool free = d.pot.IsCheckOrBetPossible();
    // On the last street, with no bet to meet, half the distance to 100 is added: 40 becomes 70.
    if (cards == kSevenCards && free) return c + (100 - c) / 2;
    // Facing a bet early in baseball halves the chance: 40 becomes 20.
    if (d.WildCardRules() == kBaseballWild && cards <= 4 && !free) return c / 2;
    return c;
}

// Fills the seat's state for a new street: bluff index, completion chances, a tally against each
// opponent and the scare index. Decide runs it once per street, and the later steps read these
// fields.
void SevenStud::Evaluate(int cards, int playersLeft) {
    ++s_.fullEvaluations;
    const short l = p_.Get7StudGeneralBluffLevel();
    const int up = POKER_AI_RANDOM(l);
    const int down = POKER_AI_RANDOM(l);
    const int bets = d_.OthersBetsOrRaises();
    // The two draws of equal limit centre the index on zero, and each bet or raise by others pulls
    // it down by one shared draw. Draws of 12 and 5 with two bets and a caution draw of 3 give 12
    // - 5 - 6 = 1.
    s_.bluffIndex = static_cast<short>(up - down - bets * POKER_AI_RANDOM(p_.Get7StudBluffAgainstBetCaution() + 1));

    const PokerHand hand = OwnHand();
    const PokerCardBag unseen = d_.UnseenCards(hand);
    auto& c = s_.highChances;
    hand.Get7StudProbabilities(unseen, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);

    const int seats = d_.table.GetNumberOfPlayersAtTable();
    // Bounded by kSeats too, because the per-seat tallies are fixed arrays.
    for (int t = 0; t < seats && t < State::kSeats; ++t) {
        PokerSeatView* other = d_.table.GetPokerPlayer(t);
        if (!other) continue;
        const size_t i = static_cast<size_t>(t);
        if (t == d_.seat) {
            // The seat's own slot holds how its hand compares with what others could suspect
            // behind its up cards. Expectation visits only other seats and never reads it.
            const int share = StudHoleStrengthPercent(hand, d_.UpCards(*other), unseen, s_.opponentBetter[i],
                                                      s_.opponentEqual[i], s_.opponentWorse[i]);
            // A hand stronger than 70 percent of those holdings sets the flag when the draw is
            // below 70. The outcome is stored, so it holds for the whole street.
            s_.holeStrength = POKER_AI_RANDOM(100) < share;
            // The old index goes in as the previous score, so it must not be cleared first.
            s_.scareCardIndex = SevenStudScareCardIndex(d_.UpCards(*other), cards, Baseball(), s_.scareCardIndex);
        } else if (other->GetPlayerStatus() == PokerSeatView::ACTIVE) {
            // Only active opponents are refreshed. A seat that has left keeps old numbers, which
            // do no harm since later walks cover active seats only.
            hand.GetStudOpponentProbabilities(unseen, d_.UpCards(*other), HiddenCards(cards), s_.opponentBetter[i],
                                              s_.opponentEqual[i], s_.opponentWorse[i]);
        }
    }
    // Marks the street as evaluated; Decide compares it with the card count to skip this work on
    // later turns.
    s_.studCardsEvaluated = static_cast<short>(cards);
    s_.evaluationBasedOnPlayersLeft = static_cast<short>(playersLeft);
    if (cards == 3) d_.DrawRandomizers(4, 60);
}

// Promotes the strategy when the tallies leave opponents little or nothing that wins. Runs after
// Decide has set DECIDE_AFRESH, which stays if neither test holds.
void SevenStud::EndGameChecks(int cards) {
    if (cards > 4 && d_.EveryOtherActiveSeat([&](int t, PokerSeatView&) {
            const size_t i = static_cast<size_t>(t);
            return StudBeatsNearlyEverything(s_.opponentBetter[i], s_.opponentEqual[i], s_.opponentWorse[i],
                                             Baseball());
        }))
        s_.roundStrategy = State::ALMOST_UNBEATABLE;
    // Comes second so that it overrides the weaker verdict. Ties are allowed: no opponent may have
    // a better holding, but equal ones do not matter.
    if (cards == kSevenCards &&
        d_.EveryOtherActiveSeat([&](int t, PokerSeatView&) { return s_.opponentBetter[static_cast<size_t>(t)] <= 0; }))
        s_.roundStrategy = State::UNBEATABLE;
}

// Multiplies one factor per active opponent, so each further player lowers the result unless the
// chance to improve outweighs that player's threat. Reads the tallies and chances stored by
// Evaluate.
double SevenStud::Expectation(int cards, int playersInPot) {
    const bool baseball = Baseball();
    const PokerHandValue best = PokerStudHighValue(OwnHand());
    const PokerStudPriors& priors = PokerStudHighPriors(baseball ? PokerStudWilds::Baseball : PokerStudWilds::None, cards);
    double improvement = 0;
    // Hands above three of a kind get no credit for improving.
    if (best.GetCategory() <= PokerHandValue::ThreeOfAKind) {
        if (baseball) {
            improvement = PokerStudBaseballImprovement(s_.highChances, priors);
        } else {
            // Three of a kind already held must not count as an improvement still to come.
            const double trips = best.GetCategory() == PokerHandValue::ThreeOfAKind ? 0 : 1;
            improvement = PokerStudHighImprovement(s_.highChances, priors, PokerStudHighCardFactor(best), trips);
        }
    }
    const double k = baseball ? 0.25 : 1.0;
    double e = 1;
    d_.EveryOtherActiveSeat([&](int t, PokerSeatView& other) {
        const size_t i = static_cast<size_t>(t);
        const long total = s_.opponentBetter[i] + s_.opponentEqual[i] + s_.opponentWorse[i];
        const double b = PokerStudShare(static_cast<double>(s_.opponentBetter[i]), total);
        const double q = PokerStudShare(static_cast<double>(s_.opponentEqual[i]), total);
        // A suspected seat's better hands count in full; otherwise they are scaled by the respect
        // its play has earned, with a smaller constant in baseball.
        const double f = d_.Suspected(t, playersInPot) ? 1.0 : d_.Respect(other.GetPlayerPotIndex(), k);
        // With improvement 0.10, f 1, better share 0.30 and equal share 0.04 the factor is 1 +
        // 0.10 - 0.30 - 0.01 = 0.79. Two such opponents give about 0.62.
        e *= 1 + improvement - f * b - 0.25 * f * q;
        // Without this floor two negative factors would multiply into a positive expectation.
        if (e < 0) e = 0;
        return true;
    });
    e *= s_.randomizer1;
    // Factors can exceed 1, so the product is not a probability and needs an upper limit.
    return e > 100 ? 100 : e;
}

// Decides whether the hand is worth a bet, on merit or as a bluff. It makes new draws at each
// call, so asking twice in one turn can give different answers.
bool SevenStud::DetermineStrength(int cards, int playersLeft) {
    const int checks = PokerChecksSeenThisRound(d_.table);
    const int againstCheck = POKER_AI_RANDOM(p_.Get7StudBluffAgainstCheck() + 1);
    const int five = POKER_AI_RANDOM(5);
    const short scare = static_cast<short>(five * POKER_AI_RANDOM(s_.scareCardIndex));
    const int bluff = s_.bluffIndex + againstCheck * checks + scare;
    const double e = s_.expectationOfWinning;
    // The first ten bluff points are ignored. A bluff index of 6, a draw of 4 over two checks and
    // a scare part of 6 make 20, which adds 0.10 to the expectation.
    const double eBluff = bluff > 10 ? e + (bluff - 10) / 100.0 : e;

    PokerStudDecision::Levels levels = d_.BetLevels(playersLeft);
    // Frightening up cards take precedence: once this draw succeeds, hidden strength no longer
    // alters the levels.
    if (POKER_AI_RANDOM(10) < s_.scareCardIndex) {
        levels.l3 /= 2, levels.l2 /= 2, levels.l1 /= 2;
    } else if (s_.holeStrength && cards == 4) {
        levels.l3 *= 2, levels.l2 *= 2, levels.l1 *= 2;
    } else if (s_.holeStrength && cards == 5) {
        // Half as much again in whole numbers, so a level of 5 becomes 7.
        for (short* l : {&levels.l3, &levels.l2, &levels.l1}) *l = static_cast<short>(static_cast<short>(*l * 3) / 2);
    }
    return d_.ChooseBetOrBluff(cards, e, eBluff, levels);
}

// A random reluctance to call, which FoldsToTheBet turns into a threshold. Caution widens the
// draws that add to it and narrows those that take away.
int SevenStud::CautionValue(int cards, int playersLeft, long bringInChips) {
    const short caution = p_.Get7StudCallCaution();
    short range;
    if (cards == 3) {
        const bool facingBringIn =
            d_.table.GetBettingRules() == kCasinoBetting && d_.pot.GetChipsNeededToCall() == bringInChips;
        // Against nothing but the casino bring-in the range is zero. Otherwise the divisor is the
        // draw plus one, so it cannot be zero.
        range = facingBringIn ? short{0} : static_cast<short>(caution / (POKER_AI_RANDOM(5) + 1));
    } else if (cards == 4) {
        range = static_cast<short>(caution / (POKER_AI_RANDOM(2) + 1));
    } else {
        // Grows with the opponents left: caution 6 with four players gives a range of 18.
        range = static_cast<short>(caution * (playersLeft - 1));
    }
    const int a = POKER_AI_RANDOM(range);
    const int b = POKER_AI_RANDOM(range);
    int v = a + b - POKER_AI_RANDOM(range);

    // Capped at 10 so that the limits of 10 - m below do not go negative.
    const int m = caution > 10 ? 10 : caution;
    if (Baseball()) {
        v -= POKER_AI_RANDOM((cards == 3 ? 22 : cards == 4 ? 15 : 10) - m);
        // With caution 6 at five cards each of these three draws has limit 17 - 6 - 5 = 6.
        // Baseball returns here and skips the table below.
        for (int i = 0; i < 3; ++i) v -= POKER_AI_RANDOM(17 - m - cards);
        return v;
    }
    // The deductions shrink from street to street and are gone by the seventh card, so early calls
    // come more easily.
    switch (cards) {
        case 3:
            v -= POKER_AI_RANDOM(20 - m);
            v -= POKER_AI_RANDOM(17 - m);
            v -= POKER_AI_RANDOM(10 - m);
            break;
        case 4:
            v -= POKER_AI_RANDOM(18 - m);
            v -= POKER_AI_RANDOM(16 - m);
            v -= POKER_AI_RANDOM(10 - m);
            break;
        case 5:
            v -= POKER_AI_RANDOM(10 - m);
            v -= POKER_AI_RANDOM(10 - m) / 3;
            v -= POKER_AI_RANDOM(10 - m) / 3;
            break;
        case 6: v -= POKER_AI_RANDOM(10 - m) / 3; break;
        default: break;
    }
    return v;
}

// Answers a bet. The fold question comes first; only a hand that stays in is considered for a
// raise through the betting paths, and the rest call.
int SevenStud::CallDecision(int cards, int playersLeft, long bringInChips) {
    if (!FoldsToTheBet(cards, playersLeft, bringInChips)) {
        if (DetermineStrength(cards, playersLeft)) return d_.PlayBettingPaths(cards, &Fudged);
        // The strategy is stored, so Decide leaves it alone for the rest of the street even when
        // players drop out.
        if (POKER_AI_RANDOM(100) < p_.Get7StudCallingStationTendency()) s_.roundStrategy = State::CALLING_STATION;
        return POKER_CALL;
    }
    // A seat that matched the baseball pot at this street has paid to stay.
    if (s_.lastStudMatchRound == cards && POKER_AI_RANDOM(10 - cards) != 0) {
        // The draw's limit shrinks as cards are added: 6 at four cards, 3 at seven. Only a draw of
        // zero lets the seat fold.
        s_.roundStrategy = State::CALLING_STATION;
        return POKER_CALL;
    }
    return POKER_FOLD;
}

// Weighs what the pot offers per chip to call against a threshold drawn from the seat's caution.
// That draw is new each time, so the answer may change between calls.
bool SevenStud::FoldsToTheBet(int cards, int playersLeft, long bringInChips) {
    double f = 1.95;
    if (cards == 3) f += p_.GetPreFlopCallThreshold() / 100.0;
    // The pot's odds in double: whole chips would make a pot smaller than the call worth 0.
    const double need = static_cast<double>(d_.pot.GetChipsNeededToCall());
    const double e = s_.expectationOfWinning;
    // With f 1.95, a call threshold of 10 and an expectation of 0.4 this is 1.95 * 1.1 * 0.4 =
    // 0.858.
    const double worth = f * (1 + p_.GetCallThreshold() / 100.0) * e;
    // Nothing to call gives 0, not a division by zero.
    const double value = need > 0 ? PokerPotAFoldGivesUp(d_.pot, worth, e) / need : 0.0;
    // Written as a negated comparison so that a value exactly at the threshold folds.
    return !(value > PokerStudDecision::CallThreshold(CautionValue(cards, playersLeft, bringInChips)));
}

// Picks the seat's action. The first turn of a street evaluates in full; later turns renew only
// the expectation and may reopen the strategy.
int SevenStud::Decide(int cards, int playersInPot, int playersLeft, long bringInChips) {
    // The callback holds this object's address, so it is usable only while the object lives. The
    // temporary in Use7StudAI lasts until Decide has returned.
    d_.foldsToTheBet = [=, this] { return FoldsToTheBet(cards, playersLeft, bringInChips); };
    if (s_.studCardsEvaluated == cards) {
        const short r = s_.roundStrategy;
        // A changed number of players reopens the decision, except for the three strategies that
        // hold for the street.
        if (playersLeft != s_.evaluationBasedOnPlayersLeft && r != State::UNBEATABLE &&
            r != State::ALMOST_UNBEATABLE && r != State::CALLING_STATION) {
            s_.evaluationBasedOnPlayersLeft = static_cast<short>(playersLeft);
            s_.expectationOfWinning = Expectation(cards, playersInPot);
            s_.roundStrategy = State::DECIDE_AFRESH;
        } else {
            s_.expectationOfWinning = Expectation(cards, playersInPot);
        }
    } else {
        // The order matters: Expectation needs the tallies from Evaluate, and EndGameChecks must
        // come after the reset or its verdict would be overwritten.
        Evaluate(cards, playersLeft);
        s_.expectationOfWinning = Expectation(cards, playersInPot);
        s_.roundStrategy = State::DECIDE_AFRESH;
        EndGameChecks(cards);
    }

    switch (s_.roundStrategy) {
        case State::UNBEATABLE: return d_.PlayUnbeatable(20);
        case State::ALMOST_UNBEATABLE: return d_.PlayAlmostUnbeatable();
        case State::DECIDE_AFRESH:
            if (d_.pot.IsCallPossible()) return CallDecision(cards, playersLeft, bringInChips);
            if (!DetermineStrength(cards, playersLeft)) return POKER_CHECK;
            return d_.PlayBettingPaths(cards, &Fudged);
        // A strategy chosen on an earlier turn of the street is carried on here.
        default: return d_.PlayBettingPaths(cards, &Fudged);
    }
}
}  // namespace poker_stud_seven

// Filled by position, so the entries must follow the field order of PokerStudFamily. Swapping two
// getters of the same type would compile and quietly mix up the traits.
const PokerStudFamily k7StudFamily = {
    &PokerPersonality::Get7StudGeneralBluffLevel,
    &PokerPersonality::Get7StudBluffAgainstCheck,
    &PokerPersonality::Get7StudBluffAgainstBetCaution,
    &PokerPersonality::Get7StudDowngradeChance,
    &PokerPersonality::Get7StudReevalChance,
    &PokerPersonality::Get7StudCallCaution,
    &PokerPersonality::Get7StudCallingStationTendency,
    &PokerPersonality::Get7StudBetVariation,
    &PokerPersonality::Get7StudFirstRoundRaiseCaution,
    &PokerPersonality::Get7StudBettingChance,
    &PokerPersonality::Get7StudBetLevel,
    &PokerPersonality::Get7StudNoShowdownWinSuspicionLevel,
    &PokerPersonality::Get7StudPreviousRoundRaiseRespect,
    &PokerPersonality::Get7StudPreviousRoundCallRespect,
    &PokerPersonality::Get7StudCurrentRoundRaiseRespect,
    &PokerPersonality::Get7StudCurrentRoundCallRespect,
    &PokerMemory::Get7StudWinWithoutShowdownRatio,
    false,
};

int StudHoleStrengthPercent(const PokerHand& hand, const PokerHand& upCards, PokerCardBag unseen, long& better,
                            long& equal, long& worse) {
    better = equal = worse = 0;
    if (hand.GetSize() == 0) return 0;
    // Putting the whole hand back and taking out only the up cards makes the seat's own hole cards
    // unknown again, as others see them. The bag is a copy, so the caller's unseen cards stay
    // intact.
    unseen.AddCards(hand);
    unseen.RemoveCards(upCards);
    hand.GetStudOpponentProbabilities(unseen, upCards, poker_stud_seven::HiddenCards(hand.GetSize()), better, equal, worse);
    const long total = better + equal + worse;
    // Multiplied before dividing to stay in whole numbers: 45 worse out of 60 gives 75, and 2 out
    // of 3 gives 66.
    return total > 0 ? static_cast<int>(100 * worse / total) : 0;
}

bool StudBeatsNearlyEverything(long better, long equal, long worse, bool baseball) {
    const long total = better + equal + worse;
    // Ties do not count as beaten, and an empty tally is never good enough. 992 worse out of 1000
    // passes in the plain game but not in baseball.
    return total > 0 && PokerStudShare(static_cast<double>(worse), total) >= (baseball ? 0.995 : 0.99);
}

int Use7StudAI(PokerTableView& table, int cards, int playersInPot, int playersLeft, long bringInChips) {
    PokerStudDecision d(table, k7StudFamily);
    if (!d.IsValid()) return d.Abstain();
    // The chosen action passes through PokerLimitRaiseWar, whose result is the one returned.
    return PokerLimitRaiseWar(table, poker_stud_seven::SevenStud(d).Decide(cards, playersInPot, playersLeft, bringInChips));
}

double Get7StudExpectationOfWinning(PokerTableView& table, int cards, int playersInPot) {
    PokerStudDecision d(table, k7StudFamily);
    // Works from the tallies already stored for the seat and leaves the stored expectation
    // unchanged.
    return d.IsValid() ? poker_stud_seven::SevenStud(d).Expectation(cards, playersInPot) : 0.0;
}

bool Determine7StudBettingStrength(PokerTableView& table, int cards, int playersLeft) {
    PokerStudDecision d(table, k7StudFamily);
    // Uses the stored expectation, bluff index and scare index, so the street should have been
    // evaluated before this is asked.
    return d.IsValid() && poker_stud_seven::SevenStud(d).DetermineStrength(cards, playersLeft);
}

int GetFudged7StudBettingChance(PokerTableView& table, int cards, short level) {
    PokerStudDecision d(table, k7StudFamily);
    return d.IsValid() ? poker_stud_seven::Fudged(d, cards, level) : 0;
}

bool ShouldPossiblyRaiseFirstRound(PokerTableView& table, int raiseCaution) {
    PokerStudDecision d(table, k7StudFamily);
    return d.IsValid() ? d.ShouldPossiblyRaiseFirstRound(raiseCaution) : false;
}
