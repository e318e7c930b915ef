#pragma once
// The decision skeleton the hold'em family shares: one decision of the
// table's current seat, with what differs between Texas, Omaha and Omaha
// high-low (the personality's parameters, the evaluations, the expectation
// of winning, the fold test) supplied by a family description.

#include "poker/ai/holdem/PokerHoldemDecisionState.h"

class PokerHoldemDecision;
class PokerMemory;
class PokerPersonality;
class PokerPot;
class PokerSeatView;
class PokerTableView;

struct PokerHoldemFamily {
    using Whole = short (PokerPersonality::*)() const;
    using Fraction = double (PokerPersonality::*)() const;
    using Magnitude = short (PokerPersonality::*)(short) const;
    using Ratio = double (PokerMemory::*)(const PokerPersonality&, short, short, bool) const;

    Whole generalBluffLevel, bluffAgainstCheck, bluffAgainstBetCaution, downgradeChance, reevalChance, callCaution,
        callingStationTendency, betVariation;
    Magnitude bettingChance, betLevel;
    Fraction noShowdownWinSuspicionLevel, previousRoundRaiseRespect, previousRoundCallRespect,
        currentRoundRaiseRespect, currentRoundCallRespect;
    Ratio winWithoutShowdownRatio;

    // The once-a-hand rating of the hole cards: bluff index, round strategy.
    void (*evaluatePreFlop)(PokerHoldemDecision&, int playersInPot, int playersLeftInPot);
    // The counts of a new widow, and whether the seat has more than the flop's two randomizers.
    void (*countWidow)(PokerHoldemDecision&, int cardsInWidow);
    bool drawsFlushRandomizers;
    double (*expectation)(PokerHoldemDecision&, int cardsInWidow, int playersInPot);
    bool (*holdsTheNuts)(const PokerHoldemDecisionState::Seat&);
    bool (*determineBettingStrength)(PokerHoldemDecision&, int cardsInWidow, int playersLeftInPot);
    // What the seat's chance makes of the pot's odds: the seat folds when
    // this times pot / need is at most its caution.
    double (*callWorth)(double expectation, double callThreshold);
};

extern const PokerHoldemFamily kTexasHoldemFamily;
extern const PokerHoldemFamily kOmahaHoldemFamily;
extern const PokerHoldemFamily kOmahaHoldemHiLoFamily;

class PokerHoldemDecision {
public:
    PokerHoldemDecision(PokerTableView& table, const PokerHoldemFamily& family);

    // A current seat inside the table and the state's slots, with a seat.
    bool IsValid() const { return state != nullptr; }
    // The whole decision of a valid seat, the raise war applied.
    int Decide(int cardsInWidow, int playersInPot, int playersLeftInPot);
    // What a seat that cannot be decided does: check if free, else fold.
    int Abstain() const;

    int FudgedBettingChance(int cardsInWidow, short level) const;
    // Tests the three value and three bluff levels against the expectation,
    // with the bet levels and bluffing of `levels` (not always the family's own).
    bool DetermineBettingStrength(int cardsInWidow, int playersLeftInPot, const PokerHoldemFamily& levels,
                                  int bluffAgainstCheckWeight);
    // Another seat wins without showdowns more often than this seat suspects is honest.
    bool Suspected(int seat, int playersInPot) const;
    // How much this seat respects another's bets and calls.
    double Respect(int potIndex) const;
    short Param(PokerHoldemFamily::Whole getter) const;
    double Param(PokerHoldemFamily::Fraction getter) const;

    PokerTableView& table;
    PokerPot& pot;
    const PokerHoldemFamily& family;
    int seat = -1;
    PokerSeatView* view = nullptr;
    PokerPersonality* personality = nullptr;
    PokerHoldemDecisionState::Seat* state = nullptr;

private:
    bool Home() const;
    void EvaluateWidow(int cardsInWidow, int playersInPot, int playersLeftInPot);
    void DrawFlopRandomizers();
    int PlayPreFlop();
    int PlayAfterFlop(int cardsInWidow, int playersLeftInPot);
    int PlayTheNuts();
    int PlayValueOrBluff(int cardsInWidow);
    int PlayPassively();
    bool FoldsToTheBet(int playersLeftInPot);
    int BluffMeetsABet();
    int BetRaiseOrCall() const;
};

// The current seat's decision in a family: an invalid seat checks if free,
// else folds, and no slot is touched.
int PokerDecideHoldemFamily(PokerTableView& table, const PokerHoldemFamily& family, int cardsInWidow,
                            int playersInPot, int playersLeftInPot);

// part / whole, 0 when the whole is not positive.
double PokerShare(long part, long whole);
