#pragma once
// The logical hand of the poker code: an ordered multiset of poker cards
// with value semantics. A player's cards, the widow, the cards seen so far
// and candidate five-card hands are all PokerHands. The same class carries
// the best-hand evaluator and the hand features that the players' AI asks.

#include <cstdint>

#include "poker/PokerCard.h"
#include "poker/PokerHandValue.h"

class PokerHand {
public:
    static constexpr short MAXTEXASHOLDEMHANDSTRENGTH = 6;

    PokerHand() = default;
    PokerHand(const PokerHand& other);
    PokerHand& operator=(const PokerHand& other);
    ~PokerHand() { Cleanup(); }

    // Size 0 and no array.
    void Cleanup();

    short GetSize() const { return shSize; }
    // Slots in the array (a multiple of seven; 0 without an array).
    short GetCapacity() const { return shCapacity; }
    // The card at a position; out of range reports and gives the empty card.
    PokerCard GetCard(short index) const;
    const PokerCard* Cards() const { return ppcCardsInHand; }

    bool ContainsCard(PokerCard pc) const;
    // Appends; a duplicate standard card is reported and kept.
    void AddCard(PokerCard pcAdd);
    // Removes the first equal card, moving the last card into its place. A
    // card that is not held is reported and the hand stays as it was.
    void RemoveCard(PokerCard pcRemove);
    // Size 0, keeping the array for refilling.
    void RemoveAllCards() { shSize = 0; }

    PokerHand& operator+=(const PokerHand& other);
    // other's cards first, then this hand's.
    PokerHand operator+(const PokerHand& other) const;
    // Removes one equal card per card of other, where held.
    PokerHand& operator-=(const PokerHand& other);
    PokerHand operator-(const PokerHand& other) const;

    // The value of the best five-card hand the cards make under the given
    // rules. Low evaluations give values where the smaller is the better low.
    PokerHandValue GetBestHandValue(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                    bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                    bool bAllowDogs) const;

    // Suit and sequence features.
    short GetMostOfOneSuit() const;
    short GetGapCount() const;
    short GetLongestSequence() const;
    bool NoCardsHigher(short value, short count) const;
    short GetDrawHandDrawingIndex() const;

    // Eights-or-better lows (values ace to eight).
    short GetDifferentEightsOrBetterCount() const;
    PokerHandValue GetBestEightsOrBetterFromWidow() const;
    PokerHandValue CheckBestOmahaHoldemEightsOrBetter(PokerHand widow) const;

    // Fake low values for split-pot home games: the smaller value wins and
    // FiveOfAKind ace high means "does not qualify".
    PokerHandValue GetBestHighSpadeFakeLowHandValue() const;
    PokerHandValue GetBestBitchSplitFakeLowHandValue() const;
    PokerHandValue GetRandomSplitFakeLowHandValue(PokerCardSuit suit, bool highest) const;

    // Share of the 1,326 two-card hold'em starting hands in a strength class.
    static double GetTexasHoldemHandStrengthProbability(short strength);

private:
    void Reserve(short capacity, const char* failure);
    void CheckNoSpecialCards() const;

    PokerCard* ppcCardsInHand = nullptr;
    short shSize = 0;
    short shCapacity = 0;
};
