// Five-card stud: one hole card and up to four up. A full evaluation of the
// seat's chances at each new card count (its completions to five cards,
// every opponent's possible hole card, how its up cards look), a cheap
// refresh at later turns of the round, and a watch on opponents whose up
// cards could still make more than the seat's own can.

#include <cstddef>

#include "poker/PokerPot.h"
#include "poker/ai/stud/Poker5StudScareCards.h"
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
#include "poker/ai/core/PokerTableView.h"

namespace poker_five_stud {
using State = PokerStudDecisionState;

// At this card count Evaluate also draws the seat's mood and its trust in each opponent.
constexpr int kFirstRound = 2;
constexpr int kLastCard = 5;
// The caution of the first raise is drawn at three cards, as in the seven-card game.
constexpr int kFirstRaiseCards = 3;
// Every opponent hides one card.
constexpr short kHoleCards = 1;

// The entries are positional: each getter must stay in the place where PokerStudFamily declares
// its member, or the shared code reads the wrong parameter.
const PokerStudFamily kFamily = {
    &PokerPersonality::Get5StudGeneralBluffLevel,
    &PokerPersonality::Get5StudBluffAgainstCheck,
    &PokerPersonality::Get5StudBluffAgainstBetCaution,
    &PokerPersonality::Get5StudDowngradeChance,
    &PokerPersonality::Get5StudReevalChance,
    &PokerPersonality::Get5StudCallCaution,
    &PokerPersonality::Get5StudCallingStationTendency,
    &PokerPersonality::Get5StudBetVariation,
    &PokerPersonality::Get5StudFirstRoundRaiseCaution,
    &PokerPersonality::Get5StudBettingChance,
    &PokerPersonality::Get5StudBetLevel,
    &PokerPersonality::Get5StudNoShowdownWinSuspicionLevel,
    &PokerPersonality::Get5StudPreviousRoundRaiseRespect,
    &PokerPersonality::Get5StudPreviousRoundCallRespect,
    &PokerPersonality::Get5StudCurrentRoundRaiseRespect,
    &PokerPersonality::Get5StudCurrentRoundCallRespect,
    &PokerMemory::Get5StudWinWithoutShowdownRatio,
    false,
};

// 1 minus how often a five-card hand is better than each category, from
// straight flush down to two pair.
constexpr double kStraightFlushWorth = 1.0;
constexpr double kQuadsWorth = 0.9999846092283067;
constexpr double kFullHouseWorth = 0.9997445131898913;
constexpr double kFlushWorth = 0.9983039369593991;
constexpr double kStraightWorth = 0.9963385354141656;
constexpr double kTripsWorth = 0.992413888632376;
// Trips or better make up 74,628 of the 2,598,960 five-card hands, about 2.87 %, so two pair is
// worth 1 - 0.0287 = 0.9713.
constexpr double kTwoPairWorth = 0.9712854372518238;

// The personality's chance for the size class, moved halfway to 100 on the last card when the seat
// may still check or bet: 40 becomes 40 + 60 / 2 = 70. Facing a bet it stays at 40.
int Fudged(PokerStudDecision& d, int cards, short level) {
    const int c = d.personality->Get5StudBettingChance(level);
    if (cards == kLastCard && d.pot.IsCheckOrBetPossible()) return c + (100 - c) / 2;
    return c;
}

// Whether a seat facing a better possible hand showing goes on with path 1-3.
bool PressOnAgainstPossibleNuts(int cards, int path) {
    // Path 3 goes on 1 time in 2 at two cards, 3 in 5 at three, 1 in 3 at four and 1 in 5 at five.
    // Path 1 falls from 1 in 3 to 1 in 8.
    switch (cards) {
        case 2: return path == 3 ? POKER_AI_RANDOM(2) != 0 : path == 2 ? POKER_AI_RANDOM(2) == 0 : POKER_AI_RANDOM(3) == 0;
        case 3: return path == 3 ? POKER_AI_RANDOM(5) >= 2 : path == 2 ? POKER_AI_RANDOM(3) == 0 : POKER_AI_RANDOM(4) == 0;
        case 4: return path == 3 ? POKER_AI_RANDOM(3) == 0 : path == 2 ? POKER_AI_RANDOM(4) == 0 : POKER_AI_RANDOM(6) == 0;
        default: return path == 3 ? POKER_AI_RANDOM(5) == 0 : path == 2 ? POKER_AI_RANDOM(6) == 0 : POKER_AI_RANDOM(8) == 0;
    }
}

// One seat's decision, working on state that outlasts the object: Evaluate stores counts,
// Expectation turns them into a chance, DetermineStrength into a round strategy, and
// PlayBettingPaths into an action. The constructor dereferences the decision's state and
// personality, so callers test IsValid() first.
class FiveStud {
public:
    explicit FiveStud(PokerStudDecision& d) : d_(d), s_(*d.state), p_(*d.personality) {}

    int Decide(int cards, int playersInPot, int playersLeft);
    double Expectation(int cards, int playersInPot);
    bool DetermineStrength(int playersLeft);

private:
    void Evaluate(int cards, int playersLeft);
    int CallDecision(int cards, int playersLeft);
    bool FoldsToTheBet(int cards, int playersLeft);
    int CautionValue(int cards, int playersLeft);
    int PlayBettingPaths(int cards);
    double Improvement(int cards) const;

    PokerStudDecision& d_;
    State::Seat& s_;
    PokerPersonality& p_;
};

// Runs once per card count; later turns of the round reuse the stored counts. It must come before
// Expectation, which reads those counts and randomizer1.
void FiveStud::Evaluate(int cards, int playersLeft) {
    ++s_.fullEvaluations;
    const short l = p_.Get5StudGeneralBluffLevel();
    const int up = POKER_AI_RANDOM(l);
    const int down = POKER_AI_RANDOM(l);
    const int bets = d_.OthersBetsOrRaises();
    // Two draws of the same range make the index centre on 0, and bets by others pull it down.
    // With 12 up, 4 down, two bets and a caution draw of 3 it is 12 - 4 - 6 = 2.
    s_.bluffIndex = static_cast<short>(up - down - bets * POKER_AI_RANDOM(p_.Get5StudBluffAgainstBetCaution() + 1));

    const PokerHand hand = d_.view->GetLogicalHand();
    const PokerCardBag unseen = d_.UnseenCards(hand);
    auto& c = s_.highChances;
    hand.Get5StudProbabilities(unseen, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);

    const int seats = d_.table.GetNumberOfPlayersAtTable();
    for (int t = 0; t < seats && t < State::kSeats; ++t) {
        PokerSeatView* other = d_.table.GetPokerPlayer(t);
        if (!other) continue;
        const size_t i = static_cast<size_t>(t);
        if (t == d_.seat) {
            // The real hand against every card that could lie behind its own up cards.
            const PokerHand upCards = other->GetLogicalStudHandShowing();
            // Seen from across the table the seat's hole card is unknown, so it goes back among
            // the cards that could lie there, while the up cards stay out.
            PokerCardBag behind = unseen;
            behind.AddCards(hand);
            behind.RemoveCards(upCards);
            // Cleared first because an empty hand skips the count below; the total is then 0, the
            // share 0 and holeStrength false.
            s_.opponentBetter[i] = s_.opponentEqual[i] = s_.opponentWorse[i] = 0;
            if (hand.GetSize() > 0)
                hand.GetStudOpponentProbabilities(behind, upCards, kHoleCards, s_.opponentBetter[i],
                                                  s_.opponentEqual[i], s_.opponentWorse[i]);
            const long total = s_.opponentBetter[i] + s_.opponentEqual[i] + s_.opponentWorse[i];
            const int share = total > 0 ? static_cast<int>(100 * s_.opponentWorse[i] / total) : 0;
            // A weighted coin rather than a cutoff: with 10 better, 5 equal and 25 worse the share
            // is 2500 / 40 = 62, so the flag is set about 62 times in 100.
            s_.holeStrength = POKER_AI_RANDOM(100) < share;
            s_.scareCardIndex = FiveStudScareCardIndex(upCards, cards, s_.scareCardIndex);
        } else if (other->GetPlayerStatus() == PokerSeatView::ACTIVE) {
            // A seat that is not active keeps its older counts, so readers of these arrays must
            // pass over such seats, as Expectation and Decide do.
            hand.GetStudOpponentProbabilities(unseen, other->GetLogicalStudHandShowing(), kHoleCards,
                                              s_.opponentBetter[i], s_.opponentEqual[i], s_.opponentWorse[i]);
        }
    }
    s_.studCardsEvaluated = static_cast<short>(cards);
    s_.evaluationBasedOnPlayersLeft = static_cast<short>(playersLeft);
    // Drawn only at two cards, so the same mood and trusts carry through the later rounds. Four
    // draws of 0 to 20 on a base of 60 give a mood factor of 0.60 to 1.40.
    if (cards == kFirstRound) d_.DrawRandomizers(4, 60);
}

// What the cards to come may add to the chance against each opponent. A hand that already has two
// pair or better gets 0.
double FiveStud::Improvement(int cards) const {
    if (PokerStudHighValue(d_.view->GetLogicalHand()).GetCategory() >= PokerHandValue::TwoPair) return 0;
    const long total = PokerStudCountTotal(s_.highChances);
    const auto& c = s_.highChances;
    // The last two counts, c[8] and c[9], get no weight here but still belong to the total, so
    // they dilute the share.
    const double weighted = c[0] + kStraightFlushWorth * c[1] + kQuadsWorth * c[2] + kFullHouseWorth * c[3] +
                            kFlushWorth * c[4] + kStraightWorth * c[5] + kTripsWorth * c[6] + kTwoPairWorth * c[7];
    double improvement = PokerStudShare(weighted, total);
    // Early prospects are discounted because they are far from made: a share of 0.30 counts as
    // 0.06 at two cards, 0.12 at three and in full from four on.
    if (cards == 2) improvement /= 5.0;
    if (cards == 3) improvement /= 2.5;
    return improvement;
}

// Multiplies one factor per active opponent and, on the way, sets facingPossibleNuts for
// PlayBettingPaths. It needs the counts from Evaluate and the hands stored by
// CalculateBestPossible5StudHands.
double FiveStud::Expectation(int cards, int playersInPot) {
    const double improvement = Improvement(cards);
    const auto& best = d_.table.GetStudDecisionState().phvBestPossible;
    const PokerHandValue own = best[static_cast<size_t>(d_.seat)];
    s_.facingPossibleNuts = false;
    double e = 1;
    d_.EveryOtherActiveSeat([&](int t, PokerSeatView& other) {
        const size_t i = static_cast<size_t>(t);
        if (best[i] > own) s_.facingPossibleNuts = true;
        const long total = s_.opponentBetter[i] + s_.opponentEqual[i] + s_.opponentWorse[i];
        const double b = PokerStudShare(static_cast<double>(s_.opponentBetter[i]), total);
        const double q = PokerStudShare(static_cast<double>(s_.opponentEqual[i]), total);
        // A suspected opponent's counts are taken at face value; for others the betting record
        // scales up or down how much the better and equal hands weigh.
        const double f = d_.Suspected(t, playersInPot) ? 1.0 : d_.Respect(other.GetPlayerPotIndex(), 1.0);
        // With improvement 0.1, respect 1.2, 30 % better and 10 % equal hands, the factor is 1 +
        // 0.1 - 0.36 - 0.03 = 0.71. A tie costs a quarter of a loss.
        e *= 1 + improvement - f * b - 0.25 * f * q;
        // Clamped inside the loop: two opponents with negative factors would otherwise multiply
        // into a positive chance.
        if (e < 0) e = 0;
        return true;
    });
    e *= s_.randomizer1;
    return e > 100 ? 100 : e;
}

// Picks the first threshold passed, value bets before bluffs and large before small, so a hand
// good enough for value is not stored as a bluff. On false the round strategy is untouched and the
// caller checks or calls.
bool FiveStud::DetermineStrength(int playersLeft) {
    const int checks = PokerChecksSeenThisRound(d_.table);
    const int againstCheck = POKER_AI_RANDOM(p_.Get5StudBluffAgainstCheck() + 1);
    const int five = POKER_AI_RANDOM(5);
    const short scare = static_cast<short>(five * POKER_AI_RANDOM(s_.scareCardIndex));
    const int bluff = s_.bluffIndex + againstCheck * checks + scare;
    const double e = s_.expectationOfWinning;
    // Only the part of the bluff total above 10 counts, as hundredths: a total of 18 adds 0.08 to
    // the chance.
    const double eBluff = bluff > 10 ? e + (bluff - 10) / 100.0 : e;

    PokerStudDecision::Levels levels = d_.BetLevels(playersLeft);
    // Up cards that look strong make betting easier: an index of 4 halves all three levels 4 times
    // in 10. The halving is in whole numbers, so 15 becomes 7.
    if (POKER_AI_RANDOM(10) < s_.scareCardIndex) levels.l3 /= 2, levels.l2 /= 2, levels.l1 /= 2;
    const struct {
        bool bluff;
        short level;
        short strategy;
    } tests[] = {{false, levels.l3, 5}, {false, levels.l2, 4}, {false, levels.l1, 3},
                 {true, levels.l3, 13},  {true, levels.l2, 12},  {true, levels.l1, 11}};
    for (const auto& t : tests) {
        // With four players and no variation the base is 0.25, so a level of 30 needs a chance
        // above 0.55.
        if ((t.bluff ? eBluff : e) > levels.base + t.level / 100.0) {
            s_.roundStrategy = t.strategy;
            return true;
        }
    }
    return false;
}

// A random reluctance to call; CallThreshold turns each full 20 points into one more unit of
// required odds. The range shrinks at two and three cards and grows later with the opponents left:
// caution 12 against three of them gives 36.
int FiveStud::CautionValue(int cards, int playersLeft) {
    const short caution = p_.Get5StudCallCaution();
    short range;
    if (cards == 2)
        range = static_cast<short>(caution / (POKER_AI_RANDOM(5) + 1));
    else if (cards == 3)
        range = static_cast<short>(caution / (POKER_AI_RANDOM(2) + 1));
    else
        range = static_cast<short>(caution * (playersLeft - 1));
    const int a = POKER_AI_RANDOM(range);
    const int b = POKER_AI_RANDOM(range);
    // Two draws up and one down average about half the range, but the result can be negative.
    int v = a + b - POKER_AI_RANDOM(range);
    // The cap keeps 10 - m from going below 0. A caution of 4 takes off up to 5 more points at two
    // cards and up to 2 at three, so incautious seats call more early on.
    const int m = caution > 10 ? 10 : caution;
    if (cards == 2) v -= POKER_AI_RANDOM(10 - m);
    if (cards == 3) v -= POKER_AI_RANDOM(10 - m) / 2;
    return v;
}

bool FiveStud::FoldsToTheBet(int cards, int playersLeft) {
    // The pot's odds in double: whole chips would make a pot smaller than the call worth 0.
    const double need = static_cast<double>(d_.pot.GetChipsNeededToCall());
    const double e = s_.expectationOfWinning;
    const double value = need > 0 ? PokerPotAFoldGivesUp(d_.pot, e, e) / need : 0.0;
    // Each call draws a new caution value, so asking twice in one turn can give two answers.
    return !(value > PokerStudDecision::CallThreshold(CautionValue(cards, playersLeft)));
}

int FiveStud::CallDecision(int cards, int playersLeft) {
    if (!FoldsToTheBet(cards, playersLeft)) {
        if (DetermineStrength(playersLeft)) return PlayBettingPaths(cards);
        if (POKER_AI_RANDOM(100) < p_.Get5StudCallingStationTendency()) s_.roundStrategy = State::CALLING_STATION;
        return POKER_CALL;
    }
    // This can overturn a fold when lastStudMatchRound equals the present card count: the seat
    // then calls 7 times in 8 at two cards and 4 in 5 at five, and stays a calling station.
    if (s_.lastStudMatchRound == cards && POKER_AI_RANDOM(10 - cards) != 0) {
        s_.roundStrategy = State::CALLING_STATION;
        return POKER_CALL;
    }
    return POKER_FOLD;
}

// Turns the stored round strategy into an action. Each failed test falls back to passive play, so
// the order of the tests decides which random draws are made.
int FiveStud::PlayBettingPaths(int cards) {
    const short strategy = s_.roundStrategy;
    const bool bluff = strategy >= State::BLUFF_1 && strategy <= State::BLUFF_3;
    const bool value = strategy >= State::VALUE_BET_1 && strategy <= State::VALUE_BET_3;
    if (!bluff && !value) return d_.PlayPassively();
    // Bluffs 11-13 and value bets 3-5 both map to size classes 1-3.
    const short path = static_cast<short>(bluff ? strategy - 10 : strategy - 2);

    const int raiseCaution = d_.Home() ? 0 : p_.Get5StudFirstRoundRaiseCaution();
    // Under home betting the caution is 0 and the draw lets the bet through; a caution of 4 lets
    // through one try in four.
    if (cards == kFirstRaiseCards && POKER_AI_RANDOM(raiseCaution) != 0) return d_.PlayPassively();
    if (s_.facingPossibleNuts && !PressOnAgainstPossibleNuts(cards, path)) return d_.PlayPassively();
    const int scare = POKER_AI_RANDOM(10);
    // A scary board narrows the roll and so makes a bet likelier: index 10 with a draw of 9 leaves
    // rolls of 0 to 9 only.
    const int roll = POKER_AI_RANDOM(100 - s_.scareCardIndex * scare);
    if (!(roll < Fudged(d_, cards, path))) return d_.PlayPassively();
    // A bluff that can neither bet nor raise has nothing left to gain from its path; a value hand
    // goes on and ends in a call.
    if (!d_.pot.IsCheckOrBetPossible() && !d_.pot.IsRaisePossible() && bluff) return d_.BluffMeetsABet();

    // The size class has to be in the personality before a bet or raise is returned, since the
    // action code carries no size.
    p_.SetLimitBetOrRaiseAggressiveness(path);
    const short downgrade = p_.Get5StudDowngradeChance();
    // This alters the strategy for later turns; the present action still follows `path`. Path 3
    // drops to strategy 4, or to 3 with half the downgrade chance, and path 1 becomes a calling
    // station.
    if (POKER_AI_RANDOM(100) < downgrade) {
        if (path == 1)
            s_.roundStrategy = State::CALLING_STATION;
        else
            s_.roundStrategy =
                POKER_AI_RANDOM(100) < downgrade / 2 ? static_cast<short>(path) : static_cast<short>(path + 1);
    } else if (POKER_AI_RANDOM(100) < p_.Get5StudReevalChance()) {
        s_.roundStrategy = State::DECIDE_AFRESH;
    }

    if (d_.pot.IsCheckOrBetPossible()) return POKER_BET;
    if (d_.pot.IsRaisePossible() && POKER_AI_RANDOM(3) != 0) return POKER_RAISE;
    // The comparison holds only for a bluff whose strategy was not changed just above. Such a
    // bluff of class 1 or 2 that did not raise may still give up, while class 3 calls.
    if (path < 3 && s_.roundStrategy == path + 10) return d_.BluffMeetsABet();
    return POKER_CALL;
}

int FiveStud::Decide(int cards, int playersInPot, int playersLeft) {
    // Lets the shared bluff code ask for this game's pot odds. The lambda captures `this`, so it
    // must not be called after this object is gone.
    d_.foldsToTheBet = [=, this] { return FoldsToTheBet(cards, playersLeft); };
    if (s_.studCardsEvaluated == cards) {
        const short r = s_.roundStrategy;
        // When the number of players changes, the old plan is dropped, except for an unbeatable
        // hand or a calling station.
        if (playersLeft != s_.evaluationBasedOnPlayersLeft && r != State::UNBEATABLE && r != State::CALLING_STATION) {
            s_.evaluationBasedOnPlayersLeft = static_cast<short>(playersLeft);
            s_.roundStrategy = State::DECIDE_AFRESH;
        }
        // Recomputed on every turn, because bets and calls made since the last one change the
        // respect for each opponent.
        s_.expectationOfWinning = Expectation(cards, playersInPot);
    } else {
        Evaluate(cards, playersLeft);
        s_.expectationOfWinning = Expectation(cards, playersInPot);
        s_.roundStrategy = State::DECIDE_AFRESH;
        // Must follow the reset to DECIDE_AFRESH, which would overwrite it. Hands that only tie
        // still allow the unbeatable strategy, as just the better counts are tested.
        if (cards == kLastCard &&
            d_.EveryOtherActiveSeat([&](int t, PokerSeatView&) { return s_.opponentBetter[static_cast<size_t>(t)] <= 0; }))
            s_.roundStrategy = State::UNBEATABLE;
    }

    switch (s_.roundStrategy) {
        case State::UNBEATABLE: return d_.PlayUnbeatable(20);
        case State::DECIDE_AFRESH:
            if (d_.pot.IsCallPossible()) return CallDecision(cards, playersLeft);
            if (!DetermineStrength(playersLeft)) return POKER_CHECK;
            return PlayBettingPaths(cards);
        // A strategy kept from an earlier turn is played again without new strength tests.
        default: return PlayBettingPaths(cards);
    }
}
}  // namespace poker_five_stud

int Use5StudAI(PokerTableView& table, int cards, int playersInPot, int playersLeft, long /*bringInChips*/) {
    PokerStudDecision d(table, poker_five_stud::kFamily);
    if (!d.IsValid()) return d.Abstain();
    return PokerLimitRaiseWar(table, poker_five_stud::FiveStud(d).Decide(cards, playersInPot, playersLeft));
}

// Works from counts already stored for the seat, so a full evaluation at this card count has to
// come first. It also rewrites facingPossibleNuts.
double Get5StudExpectationOfWinning(PokerTableView& table, int cards, int playersInPot, int /*playersLeft*/) {
    PokerStudDecision d(table, poker_five_stud::kFamily);
    return d.IsValid() ? poker_five_stud::FiveStud(d).Expectation(cards, playersInPot) : 0.0;
}

bool Determine5StudBettingStrength(PokerTableView& table, int /*cards*/, int playersLeft) {
    PokerStudDecision d(table, poker_five_stud::kFamily);
    return d.IsValid() && poker_five_stud::FiveStud(d).DetermineStrength(playersLeft);
}

int GetFudged5StudBettingChance(PokerTableView& table, int cards, short level) {
    PokerStudDecision d(table, poker_five_stud::kFamily);
    return d.IsValid() ? poker_five_stud::Fudged(d, cards, level) : 0;
}

void CalculateBestPossible5StudHands(PokerTableView& table) {
    PokerStudDecisionState& state = table.GetStudDecisionState();
    const int seats = table.GetNumberOfPlayersAtTable();
    PokerCardBag seen;
    // Despite its name, `seen` ends up holding the cards nobody shows: it starts as a full deck
    // and loses the up cards. Hole cards stay in it.
    seen.SetFull();
    for (int t = 0; t < seats; ++t) {
        PokerSeatView* view = table.GetPokerPlayer(t);
        if (view && view->GetPlayerStatus() != PokerSeatView::NOTPLAYING) seen.RemoveCards(view->GetLogicalStudHandShowing());
    }
    // Runs over every slot, including those past the table's seats, so no value from an earlier
    // hand survives.
    for (int t = 0; t < PokerStudDecisionState::kSeats; ++t) {
        PokerHandValue& best = state.phvBestPossible[static_cast<size_t>(t)];
        best.SetTo(PokerHandValue::NoPair, PokerHandValue::EmptyValue);
        PokerSeatView* view = t < seats ? table.GetPokerPlayer(t) : nullptr;
        // A seat not in the hand, or not yet dealt its first two cards, can make nothing.
        if (!view || view->GetPlayerStatus() != PokerSeatView::ACTIVE || view->GetLogicalHand().GetSize() < 2) continue;
        // Built from up cards alone, the seat's own included, so Expectation compares seats by
        // what the whole table can see.
        best = view->GetLogicalStudHandShowing().Get5StudBestPossible(seen);
    }
}
