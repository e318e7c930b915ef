// Seven-card stud high-low and the suit-split home games (the bitch, murder,
// high chicago): the seven-card stud decision with a high and a split half
// weighed together, the splitting card in the hole played as a value bet,
// murder's ace of spades showing played as the nuts, and a sure half of a
// heads-up pot raised only so far.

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
#include "poker/ai/stud/PokerStudAI.h"
#include "poker/ai/stud/PokerStudDecision.h"
#include "poker/ai/stud/PokerStudExpectation.h"
#include "poker/ai/stud/PokerStudScareCards.h"
#include "poker/ai/core/PokerTableView.h"

namespace poker_stud_hilo {
using State = PokerStudDecisionState;
using PokerStudRule::kBaseballWild;
using PokerStudRule::kCasinoBetting;
using PokerStudRule::kQueenOfSpadesWild;
using PokerStudRule::kSevenCards;
using PokerStudRule::kBitch;
using PokerStudRule::kHighChicago;
using PokerStudRule::kMurder;
using PokerStudRule::kNoSplit;
// The nine counts against one opponent: its low better, equal, worse, each
// by its high better, equal, worse.
enum { BB, EB, WB, BE, EE, WE, BW, EW, WW };

const PokerCard kAceOfSpades = PokerStudCard(PokerCard::AceRank, PokerCard::SpadesSuit);
const PokerCard kQueenOfSpades = PokerStudCard(PokerCard::QueenRank, PokerCard::SpadesSuit);

using Counts = std::array<long, State::kSplitCounts>;
// One opponent's nine counts as fractions of their sum, indexed by the same enum as the counts. In
// those names the first letter is the opponent's high and the second its split half.
struct Shares {
    double v[State::kSplitCounts] = {};
    double operator[](int i) const { return v[i]; }
};

// Counts that sum to 0 give nine zero shares, so such an opponent takes nothing off the
// expectation.
Shares SharesOf(const Counts& c) {
    long total = 0;
    for (long n : c) total += n;
    Shares s;
    for (int i = 0; i < State::kSplitCounts; ++i) s.v[i] = PokerStudShare(static_cast<double>(c[static_cast<size_t>(i)]), total);
    return s;
}

// One turn's view of the split-pot decision. It holds references into the PokerStudDecision and
// the seat's stored state, so what it learns outlives it while the object itself must not outlive
// the decision.
class SevenStudHiLo {
public:
    // Dereferences the state and personality pointers, so the caller must have seen IsValid()
    // return true first.
    explicit SevenStudHiLo(PokerStudDecision& d) : d_(d), s_(*d.state), p_(*d.personality), split_(d.SuitSplitRules()) {}

    PokerHand OwnHand() const {
        return d_.WildCardRules() == kQueenOfSpadesWild ? d_.view->GetLogicalBitchWildHand() : d_.view->GetLogicalHand();
    }

    int Decide(int cards, int playersInPot, int playersLeft);
    void Evaluate(int cards, int playersLeft);
    void SplitCounts(const PokerHand& hand, PokerCardBag unseen, const PokerHand& up, int cards, bool own, Counts& out);
    void Strategies(int cards);
    double Expectation(int cards, int playersInPot);
    bool DetermineStrength(int cards, int playersLeft);
    int CallDecision(int cards, int playersLeft);
    bool FoldsToTheBet(int cards, int playersLeft);
    int PlaySplittingThePot();
    bool ShowsTheAceOfSpades() const { return split_ == kMurder && d_.view->GetLogicalStudHandShowing().ContainsCard(kAceOfSpades); }

private:
    // (random(20) + random(20)) / 100 or the like when a half looks better than 80 %.
    double Bonus(double half, int spread);

    PokerStudDecision& d_;
    State::Seat& s_;
    PokerPersonality& p_;
    int split_;
};

// The percentage chance of betting at a level, bent by the situation. On the last card with no bet
// to face it moves halfway to 100, so 40 becomes 70. In a suit-split game on the first two
// streets, a seat facing a bet without the splitting card has it halved, so 40 becomes 20.
int Fudged(PokerStudDecision& d, int cards, short level) {
    const int c = (d.personality->*d.family.bettingChance)(level);
    const bool free = d.pot.IsCheckOrBetPossible();
    if (cards == kSevenCards) return free ? c + (100 - c) / 2 : c;
    if (cards <= 4 && d.SuitSplitRules() != kNoSplit && d.state->roundStrategy != State::HOLDS_THE_SPLITTING_CARD &&
        !free)
        return c / 2;
    return c;
}

// Fills the nine counts for one set of up cards, with the enumeration that fits the game's split
// half. The out parameters must stay in the enum's order, because SharesOf, Strategies and
// Expectation index them by it.
void SevenStudHiLo::SplitCounts(const PokerHand& hand, PokerCardBag unseen, const PokerHand& up, int cards, bool own,
                                 Counts& c) {
    // A stud opponent holds two cards face down until the seventh card, which is dealt down as a
    // third.
    const short hidden = cards >= kSevenCards ? 3 : 2;
    const bool queenShows = d_.view->GetLogicalStudHandShowing().ContainsCard(kQueenOfSpades);
    switch (split_) {
        case kMurder:
            PokerCheck(d_.WildCardRules() == kQueenOfSpadesWild, "pokerGame->GetWildCardRules() == THE_BITCH_WILD");
            PokerCheck(!queenShows,
                       "!(currentPokerPlayer->GetLogicalStudHandShowing().ContainsCard(PokerCard(QueenRank,SpadesSuit)))");
            hand.GetStudHiHighSpadeBitchWildOpponentProbabilities(unseen, up, hidden, c[0], c[1], c[2], c[3], c[4],
                                                                  c[5], c[6], c[7], c[8]);
            return;
        case kHighChicago:
            // The high spade half goes to the spade in the hole, so the seat's hole cards are
            // passed apart from its whole hand.
            hand.GetStudHiHighSpadeHoleOpponentProbabilities(unseen, d_.view->GetLogicalStudHandHoleCards(), up,
                                                             hidden, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7],
                                                             c[8]);
            return;
        case kBitch:
            PokerCheck(!queenShows,
                       "!(currentPokerPlayer->GetLogicalStudHandShowing().ContainsCard(PokerCard(QueenRank,SpadesSuit)))");
            // The seat's own entry leaves the switch and is counted by the plain high-low
            // enumeration below.
            if (!own) {
                hand.GetStudHiBitchHoleOpponentProbabilities(unseen, up, hidden, c[0], c[1], c[2], c[3], c[4], c[5],
                                                             c[6], c[7], c[8]);
                return;
            }
            break;
        default: break;
    }
    hand.GetStudHiLoOpponentProbabilities(unseen, up, hidden, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
}

// The costly once-per-street work: it counts the completions and the opponents' holdings that
// Expectation and Strategies read afterwards, and draws the bluff index. Expectation can then be
// repeated on the same street without enumerating again.
void SevenStudHiLo::Evaluate(int cards, int playersLeft) {
    ++s_.fullEvaluations;
    s_.facingTheNutsShowing = false;
    int bets = 0;
    // The test returns true throughout so that the walk reaches each active opponent; a false
    // would end it early.
    d_.EveryOtherActiveSeat([&](int, PokerSeatView& other) {
        const int potIndex = other.GetPlayerPotIndex();
        if (potIndex >= 0 && potIndex < d_.pot.GetTotalPlayers())
            bets += d_.pot.GetTotalBetsOrRaises(static_cast<short>(potIndex));
        if (split_ == kMurder && other.GetLogicalStudHandShowing().ContainsCard(kAceOfSpades))
            s_.facingTheNutsShowing = true;
        return true;
    });
    const short g = static_cast<short>(p_.Get7StudHiLoGeneralBluffLevel() / 2);
    // The two draws stand in separate statements because C++ does not fix the order in which
    // operands of a subtraction are evaluated. Their difference can be negative, so a seat may
    // start the street disinclined to bluff.
    const int up = POKER_AI_RANDOM(g);
    const int down = POKER_AI_RANDOM(g);
    // One caution draw is multiplied by the opponents' bets and raises: three bets and a draw of 2
    // take 6 off the index.
    s_.bluffIndex = static_cast<short>(up - down - bets * POKER_AI_RANDOM(p_.Get7StudHiLoBluffAgainstBetCaution() + 1));

    const PokerHand hand = OwnHand();
    const PokerCardBag unseen = d_.UnseenCards(hand);
    auto& c = s_.highChances;
    hand.Get7StudProbabilities(unseen, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
    auto& l = s_.lowChances;
    // The state persists between hands, so the suit-split games clear the low counts and no
    // earlier low completions remain.
    if (split_ == kNoSplit)
        hand.Get7StudLowProbabilities(unseen, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
    else
        l.fill(0);

    const int seats = d_.table.GetNumberOfPlayersAtTable();
    for (int t = 0; t < seats && t < State::kSeats; ++t) {
        PokerSeatView* other = d_.table.GetPokerPlayer(t);
        if (!other) continue;
        Counts& counts = s_.opponentSplit[static_cast<size_t>(t)];
        const PokerHand upCards = other->GetLogicalStudHandShowing();
        if (t == d_.seat) {
            // Puts the seat's hole cards back among the unseen ones, which gives the pool as the
            // others see it. The counts then compare the real hand with what its up cards could be
            // hiding.
            PokerCardBag own = unseen;
            own.AddCards(hand);
            own.RemoveCards(upCards);
            SplitCounts(hand, own, upCards, cards, true, counts);
            const Shares sh = SharesOf(counts);
            // The three shares are the holdings whose high is worse than the real hand. Shares of
            // 0.25, 0.25 and 0.125 give 62, and a draw below that marks the hole cards as strong.
            s_.holeStrength = POKER_AI_RANDOM(100) < static_cast<int>(100 * (sh[WB] + sh[WE] + sh[WW]));
            short scare;
            if (split_ == kNoSplit) {
                scare = SevenStudHiLoScareCardIndex(upCards, cards, s_.scareCardIndex);
            } else {
                // Without a low half the up cards are rated as in plain seven-card stud. The
                // rating is halved where a spade decides the other half, but murder's ace of
                // spades showing sets it to the top value, 10.
                scare = SevenStudScareCardIndex(upCards, cards, false, s_.scareCardIndex);
                if (split_ == kMurder || split_ == kHighChicago) scare = static_cast<short>(scare / 2);
                if (split_ == kMurder && upCards.ContainsCard(kAceOfSpades)) scare = 10;
            }
            s_.scareCardIndex = scare;
        } else if (other->GetPlayerStatus() == PokerSeatView::ACTIVE) {
            SplitCounts(hand, unseen, upCards, cards, false, counts);
        }
    }
    // Marks this street as done, so Decide does not enumerate again until the card count changes
    // or a new deal resets the mark to -1.
    s_.studCardsEvaluated = static_cast<short>(cards);
    s_.evaluationBasedOnPlayersLeft = static_cast<short>(playersLeft);
    // Drawn on third street alone, so the seat's mood and trust hold for the rest of the hand.
    // Expectation reads the mood, so this has to come before it.
    if (cards == 3) d_.DrawRandomizers(3, 70);
}

// Looks for holdings that fix the strategy for the street. Later tests override earlier ones: the
// splitting card, then an unbeatable hand, then a sure split, then the ace of spades showing. The
// caller must reset the strategy first, since nothing is written when no test matches.
void SevenStudHiLo::Strategies(int cards) {
    if (split_ != kNoSplit) {
        PokerCard splitting = kAceOfSpades;
        if (split_ == kBitch) splitting = kQueenOfSpades;
        // In high Chicago the card that matters changes as spades are turned up, so it is read
        // from the table's shared state.
        if (split_ == kHighChicago) splitting = d_.table.GetStudDecisionState().pcHighSpadeOutstanding;
        if (d_.view->GetLogicalStudHandHoleCards().ContainsCard(splitting))
            s_.roundStrategy = State::HOLDS_THE_SPLITTING_CARD;
    }
    if (cards == kSevenCards) {
        // Beaten in neither half; the low won outright; the high won outright.
        static const int kSets[3][6] = {
            {BB, BE, BW, EB, WB, -1}, {BB, EB, WB, BE, EE, WE}, {BB, BE, BW, EB, EE, EW}};
        // Each set lists the results that must be impossible against every active opponent. The
        // second, for example, holds the six where the opponent's low is better or equal, so
        // passing it means the low half is won alone. The -1 pads the first set.
        for (const auto& set : kSets) {
            const bool sure = d_.EveryOtherActiveSeat([&](int t, PokerSeatView&) {
                const Counts& c = s_.opponentSplit[static_cast<size_t>(t)];
                for (int k : set)
                    if (k >= 0 && c[static_cast<size_t>(k)] > 0) return false;
                return true;
            });
            if (sure) s_.roundStrategy = State::UNBEATABLE;
        }
        int others = 0;
        bool splits = true;
        d_.EveryOtherActiveSeat([&](int t, PokerSeatView&) {
            ++others;
            const Counts& c = s_.opponentSplit[static_cast<size_t>(t)];
            // No result is left in which the opponent fails to beat the seat in at least one half.
            // Together with an unbeatable hand this means that each player takes one half.
            splits = splits && c[WW] <= 0 && c[WE] <= 0 && c[EW] <= 0 && c[EE] <= 0;
            return true;
        });
        // Needs exactly one opponent: with more in the pot, raising a sure half still gains chips
        // from the others.
        if (s_.roundStrategy == State::UNBEATABLE && others == 1 && splits) s_.roundStrategy = State::SPLITS_THE_POT;
    }
    if (ShowsTheAceOfSpades()) s_.roundStrategy = State::SHOWS_THE_ACE_OF_SPADES;
}

// Turns the stored counts into one chance of winning. It multiplies a factor per active opponent
// for the whole pot, the high half and the split half, then averages the three with weights set by
// the game and street. The half results are also written to the state, where Bonus's callers read
// them, so a call is not free of side effects.
double SevenStudHiLo::Expectation(int cards, int playersInPot) {
    const PokerHand hand = OwnHand();
    const PokerHandValue best = PokerStudHighValue(hand);
    const bool queenWild = d_.WildCardRules() == kQueenOfSpadesWild;
    const PokerStudPriors& priors =
        PokerStudHighPriors(queenWild ? PokerStudWilds::QueenOfSpades : PokerStudWilds::None, cards);
    double improveHigh = 0;
    // A straight or better gets no credit for improving. With trips already made, the switch of 0
    // removes the credit for completing trips.
    if (best.GetCategory() <= PokerHandValue::ThreeOfAKind) {
        const double trips = best.GetCategory() == PokerHandValue::ThreeOfAKind ? 0 : 1;
        improveHigh = PokerStudHighImprovement(s_.highChances, priors, PokerStudHighCardFactor(best), trips);
    }
    double improveLow = 0;
    if (split_ == kNoSplit) {
        const PokerHandValue low = hand.GetSize() > 0 ? hand.GetBestHandValue(false, false, true, false, false, false, false)
                                                      : PokerHandValue();
        // A nine-high or lower low on five or more cards counts as made, so nothing is added for
        // drawing to it.
        const bool lowMade = cards > 4 && low.GetCategory() == PokerHandValue::NoPair && low.GetStrength().ucValue <= 9;
        if (!lowMade) improveLow = PokerStudLowImprovement(s_.lowChances, PokerStudCountTotal(s_.highChances), cards);
    }

    double both = 1, high = 1, low = 1;
    d_.EveryOtherActiveSeat([&](int t, PokerSeatView& other) {
        double f = 1, fSplit = 1;
        // A suspected bluffer's bets earn no extra respect, so its factors stay at 1.
        if (!d_.Suspected(t, playersInPot)) {
            f = d_.Respect(other.GetPlayerPotIndex(), 1.0);
            // Bets say more about the spade half, so the part of the respect above 1 is stretched:
            // 1.5 becomes 1.7 in murder and 2 in high Chicago.
            fSplit = split_ == kMurder ? 1 + 1.4 * (f - 1) : split_ == kHighChicago ? 1 + 2 * (f - 1) : f;
        }
        const Shares c = SharesOf(s_.opponentSplit[static_cast<size_t>(t)]);
        // An opponent better in both halves costs its full share, while one that wins one half and
        // loses the other costs 0.35 of it. With an improveHigh of 0.2, no low improvement, BB at
        // 0.1, BW at 0.4, the rest WW and f at 1, the factor is 1 + 0.1 - 0.1 - 0.14 = 0.86.
        both *= 1 + 0.5 * improveHigh + 0.5 * improveLow -
                f * (c[BB] + 0.875 * (c[EB] + c[BE]) + 0.35 * (c[BW] + c[WB]) + 0.25 * c[EE] + 0.125 * (c[WE] + c[EW]));
        high *= 1 - f * (c[BB] + c[BE] + c[BW]) - 0.25 * f * (c[EB] + c[EE] + c[EW]);
        low *= 1 - fSplit * (c[BB] + c[EB] + c[WB]) - 0.25 * fSplit * (c[BE] + c[EE] + c[WE]);
        // Strong respect can push a factor below zero. Stopping at 0 keeps a second negative
        // factor from turning the product positive again.
        if (both < 0) both = 0;
        if (high < 0) high = 0;
        if (low < 0) low = 0;
        return true;
    });
    auto scaled = [&](double x) {
        x *= s_.randomizer1;
        return x > 100 ? 100 : x;
    };
    const double s = scaled(both);
    high = scaled(high);
    low = scaled(low);
    s_.expectationHigh = high;
    s_.expectationLow = low;

    // Weights of the combined chance, the split half and the high half.
    struct Weights {
        double s, l, h;
    } w{1, 0, 0};
    const bool early = cards <= 4;
    // The weights lean on whichever half stands out. In high Chicago on fourth street, 0.6
    // combined and 0.8 high against a weaker spade half give (0.6 + 4 * 0.8) / 5 = 0.76. In
    // high-low on the same street, 0.5 combined and a leading low of 0.7 give (0.5 + 3 * 0.7) / 4
    // = 0.65.
    if (high < s && low < s) {
        switch (split_) {
            case kBitch: case kHighChicago: w = {4, 1, 2}; break;
            case kMurder: w = {2, 0, 1}; break;
            default: w = {1, 0, 0}; break;
        }
    } else if (high < low) {
        if (split_ == kNoSplit) w = cards >= 6 ? Weights{2, 1, 0} : Weights{1, cards == 5 ? 1.0 : 3.0, 0};
        else w = {2, 1, 0};
    } else {
        switch (split_) {
            case kBitch: w = early ? Weights{1, 0, 7} : Weights{1, 0, 4}; break;
            case kHighChicago: w = early ? Weights{1, 0, 4} : Weights{1, 0, 2}; break;
            case kMurder: w = early ? Weights{1, 0, 3} : Weights{1, 0, 2}; break;
            default: w = cards >= 6 ? Weights{2, 0, 1} : cards == 5 ? Weights{4, 0, 1} : Weights{1, 0, 0}; break;
        }
    }
    // Each branch gives weights that sum to at least 1, so the division is defined.
    return (w.s * s + w.l * low + w.h * high) / (w.s + w.l + w.h);
}

double SevenStudHiLo::Bonus(double half, int spread) {
    const int a = POKER_AI_RANDOM(30);
    const int b = POKER_AI_RANDOM(10);
    // The 80 is a soft limit, moved by the two draws. A half of 0.95 passes when a - b is below
    // 15, and one of 0.75 can still pass when b exceeds a by more than 5. Draws of 6 and 9 after
    // that return 0.15.
    if (!(static_cast<int>(100 * half) - 80 > a - b)) return 0;
    const int x = POKER_AI_RANDOM(spread);
    return (x + POKER_AI_RANDOM(spread)) / 100.0;
}

// Adds the bluff inclination and the bonuses to the stored expectation, adjusts the bet levels and
// lets ChooseBetOrBluff pick the strategy. True means the seat has something to bet, and the
// callers then go to the betting paths.
bool SevenStudHiLo::DetermineStrength(int cards, int playersLeft) {
    const int checks = PokerChecksSeenThisRound(d_.table);
    int againstCheck = POKER_AI_RANDOM(p_.Get7StudHiLoBluffAgainstCheck() + 1);
    // The multiplier's range shrinks as cards arrive, from a draw of 6 on third street to a draw
    // of 2 on the last.
    if (split_ == kBitch) againstCheck = static_cast<short>(againstCheck * (POKER_AI_RANDOM(9 - cards) + 1));
    const int five = POKER_AI_RANDOM(5);
    const short scare = static_cast<short>(five * POKER_AI_RANDOM(s_.scareCardIndex));
    const int bluff = s_.bluffIndex + againstCheck * checks + scare;
    double e = s_.expectationOfWinning;
    // Bluff points up to 10 have no effect, and each one above adds 0.01: a total of 25 raises the
    // bluff expectation by 0.15.
    double eBluff = bluff > 10 ? e + (bluff - 10) / 100.0 : e;
    double bonus = 0;
    if (cards > 4) bonus += Bonus(s_.expectationHigh, 10);
    // In a suit-split game the spade half may already be settled by a hole card, so its bonus
    // applies from third street.
    if (cards > 4 || split_ != kNoSplit) bonus += Bonus(s_.expectationLow, 10);
    e += bonus;
    eBluff += bonus;

    PokerStudDecision::Levels levels = d_.BetLevels(playersLeft);
    // The higher the scare index, the likelier the levels are halved: an index of 4 is compared
    // with a draw of 10. The hole strength adjustments are reached only when this test fails.
    if (POKER_AI_RANDOM(10) < s_.scareCardIndex) {
        levels.l3 /= 2, levels.l2 /= 2, levels.l1 /= 2;
    } else if (s_.holeStrength && split_ == kNoSplit && cards <= 4) {
        levels.l3 *= 2, levels.l2 *= 2, levels.l1 *= 2;
    } else if (s_.holeStrength && split_ == kNoSplit && cards == 5) {
        // Fifth street uses one and a half times the level in whole numbers, so 15 becomes 45 and
        // then 22.
        for (short* l : {&levels.l3, &levels.l2, &levels.l1}) *l = static_cast<short>(static_cast<short>(*l * 3) / 2);
    }
    return d_.ChooseBetOrBluff(cards, e, eBluff, levels);
}

// Compares what the pot offers per chip needed to call with a threshold drawn from the seat's
// caution. The result varies from call to call, because both the bonuses and the threshold are
// random.
bool SevenStudHiLo::FoldsToTheBet(int cards, int playersLeft) {
    double e = s_.expectationOfWinning;
    if (cards > 4) {
        e += Bonus(s_.expectationHigh, 20);
        e += Bonus(s_.expectationLow, 20);
    }
    double f = 1.65;
    if (cards == 3) f += p_.GetPreFlopCallThreshold() / 100.0;
    const double need = static_cast<double>(d_.pot.GetChipsNeededToCall());
    // The expectation enters twice, so worth falls faster than the chance of winning. With e at
    // 0.5, a call threshold of 20 and f at 1.65, it is 1.65 * 0.7 * 0.5 = 0.5775.
    const double worth = f * (p_.GetCallThreshold() / 100.0 + e) * e;
    const double value = need > 0 ? PokerPotAFoldGivesUp(d_.pot, worth, e) / need : 0.0;

    const short caution = p_.Get7StudHiLoCallCaution();
    short range = 0;
    if (split_ == kNoSplit) {
        if (cards == 3) range = static_cast<short>(caution / (POKER_AI_RANDOM(5) + 1));
        else if (cards == 4) range = static_cast<short>(caution / (POKER_AI_RANDOM(2) + 1));
        else range = static_cast<short>(caution * (playersLeft - 1));
    }
    const int a = POKER_AI_RANDOM(range);
    const int b = POKER_AI_RANDOM(range);
    int v = a + b - POKER_AI_RANDOM(range);
    // The cap keeps the draw ranges below from going negative: 10 - m can fall to 0 but no
    // further.
    const int m = caution > 10 ? 10 : caution;
    switch (split_) {
        case kMurder: v -= POKER_AI_RANDOM(22 - m); break;
        case kBitch: v -= POKER_AI_RANDOM(39 - 2 * cards - m); break;
        case kHighChicago: v -= POKER_AI_RANDOM(15 - m); break;
        default:
            if (cards == 3) v -= POKER_AI_RANDOM(10 - m);
            if (cards == 4) v -= POKER_AI_RANDOM(10 - m) / 2;
            break;
    }
    // A value equal to the threshold folds, and so does the 0 used when no chips are needed.
    return !(value > PokerStudDecision::CallThreshold(v));
}

// The fold test comes first, so a strong bluff index cannot keep a hand that fails it. A seat that
// calls may also become a calling station, which Decide then keeps for the rest of the street.
int SevenStudHiLo::CallDecision(int cards, int playersLeft) {
    if (FoldsToTheBet(cards, playersLeft)) return POKER_FOLD;
    if (DetermineStrength(cards, playersLeft)) return d_.PlayBettingPaths(cards, &Fudged);
    if (POKER_AI_RANDOM(100) < p_.Get7StudHiLoCallingStationTendency()) s_.roundStrategy = State::CALLING_STATION;
    return POKER_CALL;
}

// Raising a single opponent gains nothing when each takes half, so the seat's own raises this
// round are limited by a draw. With a draw of 2 the limit is 5, and after six bets or raises it
// just calls.
int SevenStudHiLo::PlaySplittingThePot() {
    if (d_.pot.IsCheckOrBetPossible()) return d_.PlayUnbeatable(20);
    p_.SetLimitBetOrRaiseAggressiveness(3);
    if (!d_.pot.IsRaisePossible()) return POKER_CALL;
    const int potIndex = d_.view->GetPlayerPotIndex();
    const int own = potIndex >= 0 && potIndex < d_.pot.GetTotalPlayers()
                        ? d_.pot.GetBetsOrRaisesThisRound(static_cast<short>(potIndex))
                        : 0;
    return own > POKER_AI_RANDOM(8) + 3 ? POKER_CALL : POKER_RAISE;
}

// Evaluates once per street and reuses the result on later turns, then plays by the strategy in
// force. The fixed strategies bypass the fold test here, while a seat deciding afresh goes through
// CallDecision when it faces a bet.
int SevenStudHiLo::Decide(int cards, int playersInPot, int playersLeft) {
    // Set before any play because the shared betting paths may call it. It captures this object,
    // so it may be called only while the object lives.
    d_.foldsToTheBet = [=, this] { return FoldsToTheBet(cards, playersLeft); };
    if (s_.studCardsEvaluated == cards) {
        const short r = s_.roundStrategy;
        const bool keeps = r == State::UNBEATABLE || r == State::SPLITS_THE_POT || r == State::SHOWS_THE_ACE_OF_SPADES ||
                           r == State::HOLDS_THE_SPLITTING_CARD || r == State::CALLING_STATION;
        // A changed number of players discards value bets and bluffs, but not the strategies
        // listed above. The expectation is refreshed either way, since betting since the last turn
        // can change the respect given to opponents.
        if (playersLeft != s_.evaluationBasedOnPlayersLeft && !keeps) {
            s_.evaluationBasedOnPlayersLeft = static_cast<short>(playersLeft);
            s_.expectationOfWinning = Expectation(cards, playersInPot);
            s_.roundStrategy = State::DECIDE_AFRESH;
        } else {
            s_.expectationOfWinning = Expectation(cards, playersInPot);
        }
    } else {
        // The order matters: Expectation and Strategies read the counts Evaluate stores, and the
        // reset must come before Strategies or it would wipe out what that finds.
        Evaluate(cards, playersLeft);
        s_.expectationOfWinning = Expectation(cards, playersInPot);
        s_.roundStrategy = State::DECIDE_AFRESH;
        Strategies(cards);
    }

    switch (s_.roundStrategy) {
        case State::SHOWS_THE_ACE_OF_SPADES:
            p_.SetLimitBetOrRaiseAggressiveness(4);
            if (d_.pot.IsCheckOrBetPossible()) return POKER_BET;
            return d_.pot.IsRaisePossible() ? POKER_RAISE : POKER_CALL;
        case State::SPLITS_THE_POT: return PlaySplittingThePot();
        case State::UNBEATABLE: return d_.PlayUnbeatable(20);
        case State::DECIDE_AFRESH:
            if (d_.pot.IsCallPossible()) return CallDecision(cards, playersLeft);
            if (!DetermineStrength(cards, playersLeft)) return POKER_CHECK;
            return d_.PlayBettingPaths(cards, &Fudged);
        // Value bets, bluffs, the calling station and the splitting card continue the plan already
        // chosen, with no new strength test here.
        default: return d_.PlayBettingPaths(cards, &Fudged);
    }
}
}  // namespace poker_stud_hilo

// The initializers are matched by position to PokerStudFamily. The first nine share one
// member-pointer type, as do the next two and the five after them, so swapping neighbours within a
// group would compile and silently change the play.
const PokerStudFamily k7StudHiLoFamily = {
    &PokerPersonality::Get7StudHiLoGeneralBluffLevel,
    &PokerPersonality::Get7StudHiLoBluffAgainstCheck,
    &PokerPersonality::Get7StudHiLoBluffAgainstBetCaution,
    &PokerPersonality::Get7StudHiLoDowngradeChance,
    &PokerPersonality::Get7StudHiLoReevalChance,
    &PokerPersonality::Get7StudHiLoCallCaution,
    &PokerPersonality::Get7StudHiLoCallingStationTendency,
    &PokerPersonality::Get7StudHiLoBetVariation,
    &PokerPersonality::Get7StudHiLoFirstRoundRaiseCaution,
    &PokerPersonality::Get7StudHiLoBettingChance,
    &PokerPersonality::Get7StudHiLoBetLevel,
    &PokerPersonality::Get7StudHiLoNoShowdownWinSuspicionLevel,
    &PokerPersonality::Get7StudHiLoPreviousRoundRaiseRespect,
    &PokerPersonality::Get7StudHiLoPreviousRoundCallRespect,
    &PokerPersonality::Get7StudHiLoCurrentRoundRaiseRespect,
    &PokerPersonality::Get7StudHiLoCurrentRoundCallRespect,
    &PokerMemory::Get7StudHiLoWinWithoutShowdownRatio,
    true,
};

// The chosen action passes through PokerLimitRaiseWar before it is returned, but a seat that
// cannot be decided returns Abstain's answer directly.
int Use7StudHiLoAI(PokerTableView& table, int cards, int playersInPot, int playersLeft, long) {
    PokerStudDecision d(table, k7StudHiLoFamily);
    if (!d.IsValid()) return d.Abstain();
    return PokerLimitRaiseWar(table, poker_stud_hilo::SevenStudHiLo(d).Decide(cards, playersInPot, playersLeft));
}

// Works from the counts of the seat's last evaluation and makes no new one. It stores the high and
// split expectations in the seat's state but leaves expectationOfWinning to the caller.
double Get7StudHiLoExpectationOfWinning(PokerTableView& table, int cards, int playersInPot) {
    PokerStudDecision d(table, k7StudHiLoFamily);
    return d.IsValid() ? poker_stud_hilo::SevenStudHiLo(d).Expectation(cards, playersInPot) : 0.0;
}

// More than a query: it takes random draws and can change the seat's round strategy.
bool Determine7StudHiLoBettingStrength(PokerTableView& table, int cards, int playersLeft) {
    PokerStudDecision d(table, k7StudHiLoFamily);
    return d.IsValid() && poker_stud_hilo::SevenStudHiLo(d).DetermineStrength(cards, playersLeft);
}

int GetFudged7StudHiLoBettingChance(PokerTableView& table, int cards, short level) {
    PokerStudDecision d(table, k7StudHiLoFamily);
    return d.IsValid() ? poker_stud_hilo::Fudged(d, cards, level) : 0;
}
