#pragma once
// The decision skeleton seven-card stud and stud high-low share: the seat
// the table's turn names, its personality and state, and the steps the two
// play alike (the unbeatable hand, the betting paths, the passive play, the
// opponents' respect), with the family's parameters and its few different
// steps supplied by a family description.

#include <functional>

#include "poker/PokerHand.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"
#include "poker/ai/stud/PokerStudDecisionState.h"

// Rule values and card counts the stud decisions branch on.
namespace PokerStudRule {
inline constexpr int kCasinoBetting = 0;
inline constexpr int kHomeBetting = 1;
inline constexpr int kCasinoSevenStud = 3;
inline constexpr int kBaseballWild = 1;
inline constexpr int kQueenOfSpadesWild = 2;
inline constexpr int kThirdStreet = 3;
inline constexpr int kSevenCards = 7;
// Which card takes the split half in place of the low.
enum Split : int { kNoSplit = 0, kBitch = 2, kMurder = 3, kHighChicago = 4 };
}  // namespace PokerStudRule

class PokerMemory;
class PokerPersonality;
class PokerPot;

struct PokerStudFamily {
    using Whole = short (PokerPersonality::*)() const;
    using Fraction = double (PokerPersonality::*)() const;
    using Magnitude = short (PokerPersonality::*)(short) const;
    using Ratio = double (PokerMemory::*)(const PokerPersonality&, short, short, bool) const;

    Whole generalBluffLevel, bluffAgainstCheck, bluffAgainstBetCaution, downgradeChance, reevalChance, callCaution,
        callingStationTendency, betVariation, firstRoundRaiseCaution;
    Magnitude bettingChance, betLevel;
    Fraction noShowdownWinSuspicionLevel, previousRoundRaiseRespect, previousRoundCallRespect,
        currentRoundRaiseRespect, currentRoundCallRespect;
    Ratio winWithoutShowdownRatio;
    // High-low's betting paths: strategy 9 bets as a value bet that never
    // changes, the nuts showing hold it to checks and calls, no bluff folds
    // once the bet is decided.
    bool splitPot;
};

extern const PokerStudFamily k7StudFamily;
extern const PokerStudFamily k7StudHiLoFamily;

class PokerStudDecision {
public:
    using State = PokerStudDecisionState;

    PokerStudDecision(PokerTableView& table, const PokerStudFamily& family);

    // A current seat inside the table and the state's slots, with a seat.
    bool IsValid() const { return state != nullptr; }
    // What a seat that cannot be decided does: check if free, else fold.
    int Abstain() const;

    short Param(PokerStudFamily::Whole getter) const;
    double Param(PokerStudFamily::Fraction getter) const;
    bool Home() const;
    int WildCardRules() const;
    int SuitSplitRules() const;

    // Another seat wins without showdowns more often than this seat thinks honest.
    bool Suspected(int other, int playersInPot) const;
    // 1 plus how much this seat makes of another's bets and calls, times k.
    double Respect(int potIndex, double k) const;
    // The other active seats' bets and raises over the hand.
    int OthersBetsOrRaises() const;
    // A seat's up cards as the rules read them (threes and nines wild in baseball).
    PokerHand UpCards(PokerSeatView& seatView) const;
    // The cards this seat cannot see: the deck (with the rules' wild cards)
    // less `hand` and every other dealt-in seat's up cards.
    PokerCardBag UnseenCards(const PokerHand& hand) const;
    // Whether each other active seat, in seat order, satisfies `test` (true when none is active).
    template <class Test>
    bool EveryOtherActiveSeat(Test test) const;
    // The mood and trust drawn at third street; `spread` draws of
    // random(21) over `base`.
    void DrawRandomizers(int spread, int base);

    // The betting strength's bet levels and base, shared by both families.
    struct Levels {
        short l3, l2, l1;
        double base;
    };
    Levels BetLevels(int playersLeft) const;
    // The six tests of the expectation and the bluff expectation; sets the strategy.
    bool ChooseBetOrBluff(int cards, double e, double eBluff, Levels levels);

    // The hand no active opponent can beat (and, with `checkOneIn` 10, the
    // nearly sure one): bet, raise, call; a check only at random.
    int PlayUnbeatable(int checkOneIn);
    // Strategy 10 facing a bet: raise, maybe easing to a value bet first.
    int PlayAlmostUnbeatable();
    // Value bets, bluffs and (high-low) the splitting card: the betting paths.
    int PlayBettingPaths(int cards, int (*fudged)(PokerStudDecision&, int cards, short level));
    int PlayPassively();
    // A bluff facing a bet: a fold, or the family's call test when an all-in
    // seat has closed chips in the pot.
    int BluffMeetsABet();
    bool ShouldPossiblyRaiseFirstRound(int raiseCaution) const;
    // The call test's threshold from a caution value.
    static int CallThreshold(int cautionValue);

    PokerTableView& table;
    PokerPot& pot;
    const PokerStudFamily& family;
    int seat = -1;
    PokerSeatView* view = nullptr;
    PokerPersonality* personality = nullptr;
    State::Seat* state = nullptr;
    // The family's call test for this turn, set before it plays: true to fold.
    std::function<bool()> foldsToTheBet;
};

template <class Test>
bool PokerStudDecision::EveryOtherActiveSeat(Test test) const {
    const int seats = table.GetNumberOfPlayersAtTable();
    for (int t = 0; t < seats && t < State::kSeats; ++t) {
        if (t == seat) continue;
        PokerSeatView* other = table.GetPokerPlayer(t);
        if (other && other->GetPlayerStatus() == 1 && !test(t, *other)) return false;
    }
    return true;
}

// The best high value of some cards, as the stud decisions rate hands.
PokerHandValue PokerStudHighValue(const PokerHand& cards);
// A card of the standard deck by rank and suit.
PokerCard PokerStudCard(PokerCardRank rank, PokerCardSuit suit);
