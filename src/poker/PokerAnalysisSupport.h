#pragma once
// Small card and value helpers shared by the hand features and the hand
// analysis of the computer players.

#include <cstdint>

#include "poker/PokerAssert.h"
#include "poker/PokerCard.h"
#include "poker/PokerCardBag.h"
#include "poker/PokerHand.h"
#include "poker/PokerHandValue.h"

namespace pokeranalysis {

// The value of a card with the ace low (ace 1 .. king 13; the bug counts as
// an ace and a wild card as a king), 0 for a damaged card.
inline int AceLowValueOf(PokerCard card) {
    const uint8_t b = card.ucSuitAndRank;
    if (b == PokerCard::BugByte) return 1;
    if (b == PokerCard::WildByte) return 13;
    if (!card.IsStandard()) return 0;
    const int rank = b & 0x0F;
    return rank == PokerCard::AceRank.ucRank ? 1 : rank + 2;
}

// Two 2 .. king 13, ace 14; the bug and a wild card count 14, a damaged
// card 0.
inline int AceHighValueOf(PokerCard card) {
    if (card.IsBug() || card.IsWild()) return 14;
    if (!card.IsStandard()) return 0;
    return (card.ucSuitAndRank & 0x0F) + 2;
}

// Suits in the order the analysis counts them: spades 0, hearts 1,
// diamonds 2, clubs 3; -1 for a card of no standard suit.
inline int SuitIndexOf(PokerCard card) {
    if (!card.IsStandard()) return -1;
    return 4 - (card.ucSuitAndRank >> 4);
}

inline int StrengthOf(const PokerHandValue& v) { return v.ucCategoryAndStrength & 0x0F; }
inline int Kicker1Of(const PokerHandValue& v) { return (v.usKickers >> 12) & 0x0F; }
inline int Kicker2Of(const PokerHandValue& v) { return (v.usKickers >> 8) & 0x0F; }
inline int Kicker3Of(const PokerHandValue& v) { return (v.usKickers >> 4) & 0x0F; }
inline int Kicker4Of(const PokerHandValue& v) { return v.usKickers & 0x0F; }

inline PokerCardValue ValueOf(int v) { return PokerCardValue{static_cast<uint8_t>(v)}; }

// NoPair with the fifth chosen value as strength and the others descending
// (chosen ascending).
inline PokerHandValue LowOfChosen(const int chosen[5]) {
    PokerHandValue v;
    v.SetTo(PokerHandValue::NoPair, ValueOf(chosen[4]), ValueOf(chosen[3]), ValueOf(chosen[2]),
            ValueOf(chosen[1]), ValueOf(chosen[0]));
    return v;
}

// The best high hand: aces both ways, straights and flushes, nothing else.
inline PokerHandValue HighValueOf(const PokerHand& hand) {
    return hand.GetBestHandValue(true, true, true, true, false, false, false);
}

// The cards of a bag in the order RemoveAnyCard hands them out. Loops over
// i < j (< k) of this list visit every set of cards once, in the order of
// taking the outer card from the bag and the inner ones from copies of it.
struct BagCards {
    static constexpr int kMax = 64;
    PokerCard cards[kMax];
    int count = 0;

    explicit BagCards(PokerCardBag bag) {
        PokerCard pc;
        while (count < kMax && bag.RemoveAnyCard(pc)) cards[count++] = pc;
        // A bag holds 52 cards and a few jokers at most.
        PokerCheck(bag.IsEmpty(), "count < kMax");
    }
};

}  // namespace pokeranalysis
