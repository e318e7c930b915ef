#pragma once
// The decision skeleton five-card draw and lowball share: one betting
// decision or discard of the table's current seat, with what differs between
// the two (the personality's parameters, the hand classes, how an opponent's
// betting is respected, the betting chances) supplied by a family description.

#include <cstdint>

#include "poker/ai/draw/PokerDrawDecisionState.h"

class PokerDrawDecision;
class PokerMemory;
class PokerPersonality;
class PokerPot;
class PokerSeatView;
class PokerTableView;

// An opponent's betting as the pot counted it (0 for a seat without a place in the pot).
struct PokerDrawBetting {
    int roundBets = 0, roundCalls = 0, roundChecks = 0;
    int handBets = 0, handCalls = 0, handChecks = 0;
};

struct PokerDrawFamily {
    using Whole = short (PokerPersonality::*)() const;
    using Fraction = double (PokerPersonality::*)() const;
    using Magnitude = short (PokerPersonality::*)(short) const;
    using Ratio = double (PokerMemory::*)(const PokerPersonality&, short, short, bool) const;
    using ExpectedWin = int16_t (PokerPersonality::*)(short) const;

    // A hand class the seat plays hard from a round's first evaluation: the
    // strategy it takes, always when `outOf` is 0, else when random(outOf) <= atMost.
    struct Shortcut {
        short handIndex;
        short strategy;
        int outOf;
        int atMost;
    };

    Whole generalBluffLevel, bluffAgainstCheck, bluffAgainstBetCaution, downgradeChance, reevalChance, callCaution,
        callingStationTendency, betVariation, preDrawAggressiveness;
    Magnitude betLevel;
    Fraction noShowdownWinSuspicionLevel;
    Ratio winWithoutShowdownRatio;
    ExpectedWin expectedWin;

    // The hand's randomizer of the expectation: (four draws of random(spread) + base) / 100.
    int randomizer1Spread, randomizer1Base;
    const Shortcut* shortcuts;
    int shortcutCount;
    // The call test's weight of the expectation before the call threshold.
    double callFactor;
    // A bet-or-raise strategy facing a bet raises when random(raiseOutOf) > raiseAbove.
    int raiseOutOf, raiseAbove;

    // Sets the seat's hand class, switching to a drawing class before the draw when that promises more.
    void (*determineHandStrategy)(PokerDrawDecision&, bool bPreDraw, int players);
    // How much the seat respects an opponent's betting (1 for none).
    double (*respect)(PokerDrawDecision&, bool bPreDraw, PokerSeatView& other, const PokerDrawBetting& betting,
                      bool asEarlierBetting);
    // Five-card draw: after the draw an opener beats a pair of jacks or worse.
    bool openerBeatsJacks;
    int (*fudgedBettingChance)(PokerDrawDecision&, bool bPreDraw, short magnitude, int playersLeftInPot);
};

extern const PokerDrawFamily kFiveCardDrawFamily;
extern const PokerDrawFamily kLowballFamily;

class PokerDrawDecision {
public:
    using State = PokerDrawDecisionState;

    PokerDrawDecision(PokerTableView& table, const PokerDrawFamily& family);

    // A current seat inside the table and the state's slots, with a seat.
    bool IsValid() const { return state != nullptr; }
    // The whole betting decision of a valid seat, the raise war applied.
    // `lAnteMultiplier` above 1 (five-card draw's redealt jacks-or-better
    // pots) lets a fair hand open aggressively.
    int Decide(bool bPreDraw, int playersInPot, int playersLeftInPot, long lAnteMultiplier);
    // What a seat that cannot be decided does: check if free, else fold.
    int Abstain() const;
    // A discard's start: no card thrown, the hand's randomizers when the
    // seat made no decision before the draw, its hand class, no snow bluff.
    // False (and nothing else done) for no flags or a seat that cannot be decided.
    bool PrepareDiscard(bool* discards, int playersLeftInPot);

    void SetRandomizers();
    double Expectation(bool bPreDraw, int players, bool asEarlierBetting);
    bool DetermineBettingStrength(bool bPreDraw, int playersLeftInPot);
    // The expected win of a hand class, as a share of 1.
    double ExpectedWin(short handIndex) const;
    PokerDrawBetting Betting(int potIndex) const;
    // The seat's own bets and raises this round.
    int OwnBetsThisRound() const;
    short Param(PokerDrawFamily::Whole getter) const;

    PokerTableView& table;
    PokerPot& pot;
    const PokerDrawFamily& family;
    int seat = -1;
    PokerSeatView* view = nullptr;
    PokerPersonality* personality = nullptr;
    State::Seat* state = nullptr;

private:
    void Evaluate(bool bPreDraw, int playersInPot, int playersLeftInPot);
    void ApplyShortcut();
    int OpenProgressively(int playersInPot, long lAnteMultiplier);
    int PlayHardHand(int checkOneIn);
    // -1 when the seat goes on to bet by its strategy.
    int CallOrFold(bool bPreDraw, int playersLeftInPot);
    // The call test: the pot a fold gives up against the chips the call costs.
    bool FoldsToTheBet(bool bPreDraw, int playersLeftInPot);
    int BluffMeetsABet(bool bPreDraw, int playersLeftInPot);
    int BetByStrategy(bool bPreDraw, int playersLeftInPot);
    int PlayPassively(bool bPreDraw, int playersLeftInPot);
};

// A family's operations on the table's current seat, for its public names;
// a seat that cannot be decided is left alone and answers 0 or false.
double PokerDrawFamilyExpectation(PokerTableView& table, const PokerDrawFamily& family, bool bPreDraw, int players,
                                  bool asEarlierBetting);
void PokerDrawFamilyHandStrategy(PokerTableView& table, const PokerDrawFamily& family, bool bPreDraw, int players);
bool PokerDrawFamilyBettingStrength(PokerTableView& table, const PokerDrawFamily& family, bool bPreDraw,
                                    int playersLeftInPot);
void PokerDrawFamilyRandomizers(PokerTableView& table, const PokerDrawFamily& family);
int PokerDrawFamilyFudgedChance(PokerTableView& table, const PokerDrawFamily& family, bool bPreDraw, short magnitude,
                                int playersLeftInPot);

// The table's draw is still to come.
bool PokerBeforeTheDraw(PokerTableView& table);

// Checks the counts an opponent's respect is made of (they are never negative).
void PokerCheckDrawCounts(int currentBets, int currentCalls, int checks, int oldBets, int oldCalls);
