#pragma once
// The extra hands of the multi-hand machine: up to 49 hands on a 7 x 7 grid
// around the main hand. At the draw each one takes the main hand's held
// cards at their places and fills the rest from its own shuffle of the cards
// the main hand was not dealt, so an extra hand never holds a card twice and
// never gets back a card the main hand threw away.

#include "cards/LogicalDeck.h"
#include "games/videopoker/VideoPokerDeal.h"

class OSRandom;

constexpr int kVPMaxExtraHands = 49;
constexpr int kVPGridSide = 7;
// The hand counts a player can choose, smallest first.
constexpr int kVPHandCounts[] = {1, 5, 10, 25, 50};

class VPExtraHands {
public:
    // numHands extra hands in play: 0, 4, 9, 24 or 48 (any other counts as 49).
    void SetNumHands(int extra) { numHands = extra; }
    int GetNumHands() const { return numHands; }
    int GetNumHandsLastGame() const { return numHandsLastGame; }
    // Whether grid hand 0 to 48 is in play now, or in the last hand dealt.
    bool IsHandActive(int hand, bool lastGame) const;

    // Every hand in play gets five cards of a fresh shuffle (the deck's full
    // set); they stand until the draw replaces them.
    void DoFirstDealToHands(int machineType, OSRandom* random);
    // The draw: `heldAtPlace` holds the main hand's held card at each place
    // (0 elsewhere); `mainDealt` the five cards the main hand was dealt.
    void DoFinalDealToHands(int machineType, const CardValue* heldAtPlace, const CardValue* mainDealt,
                            OSRandom* random);
    // Empties the cards and held flags of the hands in play.
    void ClearHands();

    CardValue GetCard(int hand, int place) const;
    bool CardIsBeingHeld(int hand, int place) const;
    int GetHandSize(int hand) const;
    bool IsValidHand(int hand) const;
    // The hand in ascending rank order, for evaluation.
    void GetSortedHand(int hand, CardValue* out) const;
    void DumpHands(const char* title) const;
    // The deal lines of the debug log (off for long simulations).
    void SetLogging(bool on) { logging = on; }

private:
    // The machine's deck less the `n` cards of `excluded`; its size.
    int BuildPool(int machineType, const CardValue* excluded, int n);
    // The first five cards of a fresh shuffle of the pool: only the five
    // drawn are shuffled into place, and the pool stays the same set.
    void DrawFive(CardValue* out, OSRandom* random);

    CardValue pool[MAX_DECK_SIZE] = {};
    int poolSize = 0;

    CardValue cards[kVPMaxExtraHands][kVideoPokerCards] = {};
    bool heldFlags[kVPMaxExtraHands][kVideoPokerCards] = {};
    int numHands = kVPMaxExtraHands;
    int numHandsLastGame = kVPMaxExtraHands;
    bool logging = true;
};
