#pragma once
// The logical hand of the poker code: an ordered multiset of poker cards
// with value semantics. A player's cards, the widow, the cards seen so far
// and candidate five-card hands are all PokerHands. The same class carries
// the best-hand evaluator and the hand features that the players' AI asks.

#include <array>
#include <cstdint>

#include "poker/PokerCard.h"
#include "poker/PokerCardBag.h"
#include "poker/PokerHandValue.h"

// The evaluator's entry for the usual high rules (PokerFastEvaluator.h).
PokerHandValue EvaluateUsualHigh(const PokerCard* cards, int count);

namespace pokerhand_detail {
constexpr std::array<uint64_t, 256> MakeStandardBits() {
    std::array<uint64_t, 256> bits{};
    for (unsigned b = 0; b < 256; ++b) {
        const unsigned suit = (b >> 4) - 1u, rank = b & 0x0Fu;
        bits[b] = suit <= 3u && rank <= 12u ? uint64_t{1} << (16 * suit + rank) : 0;
    }
    return bits;
}
inline constexpr std::array<uint64_t, 256> kStandardBits = MakeStandardBits();
}  // namespace pokerhand_detail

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
    void AddCard(PokerCard pcAdd) {
        // A new standard card among set cards, with room: nothing to check.
        const uint64_t bit = StandardBit(pcAdd.ucSuitAndRank);
        if (bit && !(ullStandardCards & bit) && shUnsetCards == 0 && shSize < shCapacity && shSize < kMaxCards) {
            ppcCardsInHand[shSize++] = pcAdd;
            ullStandardCards |= bit;
            return;
        }
        AddCardChecked(pcAdd);
    }
    // Removes the first equal card, moving the last card into its place. A
    // card that is not held is reported and the hand stays as it was.
    void RemoveCard(PokerCard pcRemove);
    // Size 0, keeping the array for refilling.
    void RemoveAllCards() {
        shSize = 0;
        ullStandardCards = 0;
        shUnsetCards = 0;
        bRepeatedCard = false;
    }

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
                                    bool bAllowDogs) const {
        // The usual high rules, the most asked, straight to their tables.
        if (bHighValue && bAllowAceHigh && bAllowAceLow && bAllowStraightsAndFlushes && !bAllowFourFlush &&
            !bAllowTigers && !bAllowDogs)
            return EvaluateUsualHigh(ppcCardsInHand, shSize);
        return GetBestHandValueUnderRules(bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                                          bAllowFourFlush, bAllowTigers, bAllowDogs);
    }

    // Suit and sequence features.
    short GetMostOfOneSuit() const;
    short GetGapCount() const;
    short GetLongestSequence() const;
    bool NoCardsHigher(short value, short count) const;
    short GetDrawHandDrawingIndex() const;

    // Eights-or-better lows (values ace to eight).
    short GetDifferentEightsOrBetterCount() const;
    PokerHandValue GetBestEightsOrBetterFromWidow() const;
    PokerHandValue CheckBestOmahaHoldemEightsOrBetter(const PokerHand& widow) const;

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

    // Stud: counts over the opponent's possible hole cards (better, equal
    // and worse are said of the opponent; nine-way outputs go by split value
    // better, equal, worse, each by high value better, equal, worse).
    void GetStudOpponentProbabilities(PokerCardBag pcbUnseen, PokerHand phOpponentShowing, short shHoleCards,
                                      long& lOpponentBetterHands, long& lOpponentEqualHands,
                                      long& lOpponentWorseHands) const;
    void GetStudHiLoOpponentProbabilities(PokerCardBag pcbUnseen, PokerHand phOpponentShowing, short shHoleCards,
                                          long& l1, long& l2, long& l3, long& l4, long& l5, long& l6, long& l7,
                                          long& l8, long& l9) const;
    void GetStudHiHighSpadeHoleOpponentProbabilities(PokerCardBag pcbUnseen, PokerHand phOwnHoleCards,
                                                     PokerHand phOpponentShowing, short shHoleCards, long& l1,
                                                     long& l2, long& l3, long& l4, long& l5, long& l6, long& l7,
                                                     long& l8, long& l9) const;
    void GetStudHiHighSpadeBitchWildOpponentProbabilities(PokerCardBag pcbUnseen, PokerHand phOpponentShowing,
                                                          short shHoleCards, long& l1, long& l2, long& l3, long& l4,
                                                          long& l5, long& l6, long& l7, long& l8, long& l9) const;
    void GetStudHiBitchHoleOpponentProbabilities(PokerCardBag pcbUnseen, PokerHand phOpponentShowing,
                                                 short shHoleCards, long& l1, long& l2, long& l3, long& l4, long& l5,
                                                 long& l6, long& l7, long& l8, long& l9) const;
    // The best high value this hand reaches with one more card of the bag.
    PokerHandValue Get5StudBestPossible(PokerCardBag pcbUnseen) const;
    // Completions by final category: five of a kind, straight flush, four of
    // a kind, full house, flush, straight, three of a kind, two pair, one
    // pair, anything else.
    void Get5StudProbabilities(PokerCardBag pcbUnseen, short& shQuint, short& shStraightFlush, short& shQuad,
                               short& shFullHouse, short& shFlush, short& shStraight, short& shTrips,
                               short& shTwoPair, short& shPair, short& shBust) const;
    void Get7StudProbabilities(PokerCardBag pcbUnseen, short& shQuint, short& shStraightFlush, short& shQuad,
                               short& shFullHouse, short& shFlush, short& shStraight, short& shTrips,
                               short& shTwoPair, short& shPair, short& shBust) const;

    // The best five cards under the rules (a hand under six cards whole);
    // Omaha: exactly two of this hand's cards with three of the widow.
    PokerHand GetBestHand(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow, bool bAllowStraightsAndFlushes,
                          bool bAllowFourFlush, bool bAllowTigers, bool bAllowDogs) const;
    PokerHand GetBestOmahaHoldEmHand(const PokerHand& phWidow, bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                     bool bAllowStraightsAndFlushes, bool bAllowFourFlush, bool bAllowTigers,
                                     bool bAllowDogs) const;
    PokerHandValue GetBestOmahaHoldEmHandValue(const PokerHand& phWidow, bool bHighValue, bool bAllowAceHigh,
                                               bool bAllowAceLow, bool bAllowStraightsAndFlushes,
                                               bool bAllowFourFlush, bool bAllowTigers, bool bAllowDogs) const;
    // Opponent two-card holdings against this Omaha hand; bHigh false
    // compares eights-or-better lows.
    void GetOmahaHoldemProbabilities(PokerHand phWidow, long& lBetterHands, long& lEqualHands, long& lWorseHands,
                                     bool bHigh) const;
    void GetOmahaHoldemPreFlopCharacteristics(short& shStraightFlops, short& shMostPaired, short& shHighPair,
                                              short& shNextPair, short& shHighest, short& shSecondHighest,
                                              short& shSuitedExtra, short& shFirstSuitedHigh,
                                              short& shSecondSuitedHigh) const;
    void GetOmahaHoldemHiLoPreFlopCharacteristics(short& shStraightFlops, short& shMostPaired, short& shHighPair,
                                                  short& shNextPair, short& shHighest, short& shSecondHighest,
                                                  short& shSuitedExtra, short& shFirstSuitedHigh,
                                                  short& shSecondSuitedHigh, short& shLowCount, short& shLowest,
                                                  short& shSecondLowest) const;
    // Omaha board completions after the flop, per kind: trips, full houses,
    // flushes, straights (and lows in high-low).
    void GetOmahaHoldemPostFlopProbabilities(PokerHand phWidow, long& lNoTripsInWidow, long& lMatchedTripsInWidow,
                                             long& lUnmatchedTripsInWidow, long& lNoFullHousesPossible,
                                             long& lBestFullHouses, long& lLesserFullHouses,
                                             long& lMissedFullHouses, long& lNoFlushesPossible, long& lBestFlushes,
                                             long& lLesserFlushes, long& lMissedFlushes, long& lNoStraightsPossible,
                                             long& lBestStraights, long& lLesserStraights,
                                             long& lMissedStraights) const;
    void GetOmahaHoldemHiLoPostFlopProbabilities(PokerHand phWidow, long& lNoLowsPossible, long& lBestLows,
                                                 long& lLesserLows, long& lMissedLows, long& lNoTripsInWidow,
                                                 long& lMatchedTripsInWidow, long& lUnmatchedTripsInWidow,
                                                 long& lNoFullHousesPossible, long& lBestFullHouses,
                                                 long& lLesserFullHouses, long& lMissedFullHouses,
                                                 long& lNoFlushesPossible, long& lBestFlushes, long& lLesserFlushes,
                                                 long& lMissedFlushes, long& lNoStraightsPossible,
                                                 long& lBestStraights, long& lLesserStraights,
                                                 long& lMissedStraights) const;

    // Hold'em: the strength class 1-6 of two hole cards, counts of opponent
    // holdings (shStrength 1-6: only holdings of that class) and of the next
    // board card, and whether the widow leaves a straight flush open.
    short GetTexasHoldemHandStrength() const;
    void GetTexasHoldemProbabilities(PokerHand phWidow, long& lBetterHands, long& lEqualHands, long& lWorseHands,
                                     short shStrength) const;
    void GetTexasHoldemImprovementProbabilities(PokerHand phWidow, long& lImproveStraightOrBetterHands,
                                                long& lImprovementHands, long& lSmallImprovementHands,
                                                long& lNoImprovementHands) const;
    bool IsHoldemWidowStraightFlushPossible(bool bThreeOrMore) const;

    // Share of the 1,326 two-card hold'em starting hands in a strength class.
    static double GetTexasHoldemHandStrengthProbability(short strength);

private:
    static constexpr short kMaxCards = 32760;

    PokerHandValue GetBestHandValueUnderRules(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                              bool bAllowStraightsAndFlushes, bool bAllowFourFlush,
                                              bool bAllowTigers, bool bAllowDogs) const;

    void AddCardChecked(PokerCard pcAdd);
    // Appends without the duplicate check and drops the last card: for
    // enumerations that extend a working hand by cards known to be new and
    // shrink it again.
    void PushCard(PokerCard pc) {
        if (shSize == shCapacity) Reserve(static_cast<short>(shCapacity + 7), "ppcNew");
        if (shSize < shCapacity) {
            ppcCardsInHand[shSize++] = pc;
            shUnsetCards = kSummaryStale;
        }
    }
    void PopCard() {
        if (shSize > 0) {
            --shSize;
            shUnsetCards = kSummaryStale;
        }
    }
    // Keeps the first `size` cards.
    void KeepFirst(short size) {
        if (shSize > size) {
            shSize = size;
            shUnsetCards = kSummaryStale;
        }
    }

    // The bit of a standard card in ullStandardCards (16 bits a suit); 0 for
    // any other card.
    static constexpr uint64_t StandardBit(uint8_t b) { return pokerhand_detail::kStandardBits[b]; }
    // A card with an unset half compares through the checked comparison.
    static constexpr bool IsUnset(uint8_t b) { return (b & 0x0Fu) == 0x0Fu || (b & 0xF0u) == 0xF0u; }
    // Keeps the summary of the cards beside the array up to date.
    void Note(PokerCard pc) const {
        const uint64_t bit = StandardBit(pc.ucSuitAndRank);
        bRepeatedCard |= (ullStandardCards & bit) != 0;
        ullStandardCards |= bit;
        shUnsetCards = static_cast<short>(shUnsetCards + IsUnset(pc.ucSuitAndRank));
    }
    void Forget(PokerCard pc);
    // The enumerations' pushes and pops leave the summary to be counted
    // again when next asked.
    static constexpr short kSummaryStale = -1;
    void Refresh() const {
        if (shUnsetCards == kSummaryStale) Recount();
    }
    void Recount() const;

    void Reserve(short capacity, const char* failure);
    void CheckNoSpecialCards() const;
    // The best Omaha candidate's value and, if asked, its cards.
    PokerHandValue BestOmahaCandidate(const PokerHand& phWidow, unsigned flags, PokerHand& scratch,
                                      PokerHand* best) const;
    template <class Visit>
    void ForEachHoleSet(PokerCardBag bag, short shHoleCards, PokerHand& opponent, PokerHand* holes,
                        Visit visit) const;
    void CountStudCategories(PokerCardBag pcbUnseen, short cardsToAdd, short* counters[10]) const;
    void GetCharacteristics(int& straightWays, short& mostOfOneSuit, short maxSize, const char* sizeText) const;

    PokerCard* ppcCardsInHand = nullptr;
    short shSize = 0;
    short shCapacity = 0;
    // The standard cards held, the number of cards with an unset half
    // (kSummaryStale: not counted yet), and whether a standard card is held
    // twice (then a removal looks for a second copy).
    mutable uint64_t ullStandardCards = 0;
    mutable short shUnsetCards = 0;
    mutable bool bRepeatedCard = false;
};
