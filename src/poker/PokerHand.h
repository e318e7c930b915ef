#pragma once
// The logical hand of the poker code: an ordered multiset of poker cards
// with value semantics. A player's cards, the widow, the cards seen so far
// and candidate five-card hands are all PokerHands. The same class carries
// the best-hand evaluator and the hand features that the players' AI asks.

#include <cstdint>

#include "poker/PokerCard.h"
#include "poker/PokerCardBag.h"
#include "poker/PokerHandValue.h"

class PokerHand {
public:
    static constexpr short MAXTEXASHOLDEMHANDSTRENGTH = 6;
    // Class indices a computer player keeps one expected result for.
    static constexpr short LOWBALLNUMBEROFINDICES = 69;
    static constexpr short DRAWNUMBEROFINDICES = 32;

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

    // Ace-to-five lows. The best low of any number of cards.
    PokerHandValue CheckBestLowHand() const;
    // Completions to seven cards by five-high .. king-high lows, then "worse".
    void Get7StudLowProbabilities(PokerCardBag pcbUnseen, short& shFiveHigh, short& shSixHigh, short& shSevenHigh,
                                  short& shEightHigh, short& shNineHigh, short& shTenHigh, short& shJackHigh,
                                  short& shQueenHigh, short& shKingHigh, short& shWorse) const;
    void GetCrissCrossLowProbabilities(short& shFiveHigh, short& shSixHigh, short& shSevenHigh, short& shEightHigh,
                                       short& shNineHigh, short& shTenHigh, short& shJackHigh, short& shQueenHigh,
                                       short& shKingHigh, short& shWorse) const;
    // Opponent four-card holdings against two low values, weighted by cards.
    void GetCrissCrossLowOpponentProbabilities(PokerHandValue phvFirst, PokerHandValue phvSecond, PokerHand phWidow,
                                               PokerHand phOtherWidow, long& lBetterThanFirst,
                                               long& lEqualToFirst, long& lWorseThanFirst,
                                               long& lBetterThanSecond, long& lEqualToSecond,
                                               long& lWorseThanSecond) const;

    // Lowball classes: made hands 0-41, draws of one 42-49, two 50-58,
    // three 59-68 (-1: no such draw). Flags: true throws the card.
    short GetLowballHandIndex() const;
    short GetLowballHandDrawing1Index() const;
    short GetLowballHandDrawing2Index() const;
    short GetLowballHandDrawing3Index() const;
    void GetLowballDiscard(short shHandIndex, bool* bDiscard) const;

    // Draw poker classes 0-28 (29-31 from GetDrawHandDrawingIndex) and the
    // discard for a class and a bluff index (-1 straight play, 0 stand pat,
    // 1 and 2 keep more).
    short GetDrawHandIndex() const;
    void GetDrawDiscard(short shHandIndex, bool* bDiscard, short shBluffIndex) const;

    // Pass the trash: three positions to pass, largest first.
    void GetPassTheTrashPass(int* pnPass, PokerHand& phPassed, PokerHand& phKept) const;

    // Cincinnati classes 1-27 of zero to four cards (criss-cross: up to three)
    // and the suit and straight characteristics of a partial hand.
    short GetCincinnatiHandIndex() const;
    short GetCrissCrossHandIndex() const;
    void GetCincinnatiCharacteristics(int& straightWays, short& mostOfOneSuit) const;
    void GetCrissCrossCharacteristics(int& straightWays, short& mostOfOneSuit) const;

    // Hold'em board class of the widow: 0 empty, 1-12 flop, 13-41 turn,
    // 42-70 river.
    unsigned GetHoldemHighWidowIndex() const;

    // Share of the 1,326 two-card hold'em starting hands in a strength class.
    static double GetTexasHoldemHandStrengthProbability(short strength);

private:
    // Appends without the duplicate check and drops the last card: for
    // enumerations that extend a working hand by cards known to be new and
    // shrink it again.
    void PushCard(PokerCard pc) {
        if (shSize == shCapacity) Reserve(static_cast<short>(shCapacity + 7), "ppcNew");
        if (shSize < shCapacity) ppcCardsInHand[shSize++] = pc;
    }
    void PopCard() {
        if (shSize > 0) --shSize;
    }

    void Reserve(short capacity, const char* failure);
    void CheckNoSpecialCards() const;
    void GetCharacteristics(int& straightWays, short& mostOfOneSuit, short maxSize, const char* sizeText) const;

    PokerCard* ppcCardsInHand = nullptr;
    short shSize = 0;
    short shCapacity = 0;
};
