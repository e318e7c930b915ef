// Five-card draw hand classes and the discard for a class and a bluff: the
// straight play, standing pat, or keeping more cards than the hand needs.

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"

using namespace pokeranalysis;

namespace {

// For a five-card hand without a pat class or a two pair, a bluff index of 0 or more works out as
// the number of cards thrown: 0 throws none, 2 throws two, and other values fall through to
// throwing one. -1 plays the hand for what it is.
constexpr short kStraightPlay = -1;
constexpr short kStandPat = 0;
constexpr short kKeepTwoMore = 2;

// Ten high or lower shares class 0; jack to ace give 1 to 4.
short NoPairClass(int strength) { return static_cast<short>(strength <= 10 ? 0 : strength - 10); }
short HighCardClass(int strength, short first) {
    return static_cast<short>(strength <= 10 ? first : strength == 14 ? first + 2 : first + 1);
}

// Working on at most five flags, a card by its ace-high value.
class DrawFlags {
public:
    // The array stays the caller's and needs room for five flags even for a shorter hand, because
    // SetAll writes all five. True means throw. The Keep methods just clear flags, so SetAll(true)
    // has to come before them.
    DrawFlags(const PokerHand& hand, bool* flags)
        : hand_(hand), flags_(flags), size_(hand.GetSize() < 5 ? hand.GetSize() : short{5}) {}

    void SetAll(bool value) {
        for (int i = 0; i < 5; ++i) flags_[i] = value;
    }
    void KeepValue(int value) {
        for (short i = 0; i < size_; ++i)
            if (AceHighValueOf(hand_.Cards()[i]) == value) flags_[i] = false;
    }
    void KeepSuit(int suit) {
        for (short i = 0; i < size_; ++i)
            if (SuitIndexOf(hand_.Cards()[i]) == suit) flags_[i] = false;
    }
    // The first suit, spades .. clubs, with exactly `count` cards; 4: none.
    int SuitWith(int count) const {
        int perSuit[4] = {};
        for (short i = 0; i < size_; ++i) {
            const int suit = SuitIndexOf(hand_.Cards()[i]);
            if (suit >= 0) ++perSuit[suit];
        }
        int shSuitIndex = 0;
        while (shSuitIndex < 4 && perSuit[shSuitIndex] != count) ++shSuitIndex;
        return shSuitIndex;
    }
    // Throws only the first card of the value; false if none has it.
    bool ThrowFirstOf(int value) {
        SetAll(false);
        for (short i = 0; i < size_; ++i)
            if (AceHighValueOf(hand_.Cards()[i]) == value) {
                flags_[i] = true;
                return true;
            }
        return false;
    }
    // Ace counted at 14 and at 1.
    void Tally(bool present[15]) const {
        // Only sets entries, so the caller must pass a cleared array.
        for (short i = 0; i < size_; ++i) {
            const int v = AceHighValueOf(hand_.Cards()[i]);
            present[v] = true;
            if (v == 14) present[1] = true;
        }
    }
    // Keeps the cards whose ace-low value is aceLow or whose value lies in
    // from .. to.
    void KeepRun(int aceLow, int from, int to) {
        for (short i = 0; i < size_; ++i) {
            const PokerCard card = hand_.Cards()[i];
            const int v = AceHighValueOf(card);
            // The two readings let an ace serve at either end: as 1 through aceLow when the run
            // starts at the ace, as 14 through the range when it ends there.
            if (AceLowValueOf(card) == aceLow || (v >= from && v <= to)) flags_[i] = false;
        }
    }

private:
    const PokerHand& hand_;
    bool* flags_;
    short size_;
};

}  // namespace

// The result is 0 to 28: no pair 0-4, a pair 5-17 (twos 5, aces 17), two pair 18-20, three of a
// kind 21-23, then one class for each higher category. The draw classes 29 to 31 that
// GetDrawDiscard accepts are not returned here.
short PokerHand::GetDrawHandIndex() const {
    const PokerHandValue h = HighValueOf(*this);
    const PokerHandValueCategory c = h.GetCategory();
    const int s = StrengthOf(h);
    if (c == PokerHandValue::NoPair) return NoPairClass(s);
    if (c == PokerHandValue::OnePair) return static_cast<short>(s + 3);
    if (c == PokerHandValue::TwoPair) return HighCardClass(s, 18);
    if (c == PokerHandValue::ThreeOfAKind) return HighCardClass(s, 21);
    if (c == PokerHandValue::Straight) return 24;
    if (c == PokerHandValue::Flush) return 25;
    if (c == PokerHandValue::FullHouse) return 26;
    if (c == PokerHandValue::FourOfAKind) return 27;
    if (c == PokerHandValue::StraightFlush) return 28;
    PokerCheck(false, "phv.GetCategory() == NoPair");
    return NoPairClass(s);
}

void PokerHand::GetDrawDiscard(short shHandIndex, bool* bDiscard, short shBluffIndex) const {
    PokerCheck(shHandIndex >= 0, "shHandIndex>=0");
    PokerCheck(shHandIndex < DRAWNUMBEROFINDICES, "shHandIndex<DRAWNUMBEROFINDICES");
    DrawFlags flags(*this, bDiscard);
    // Standing pat needs no class, so it is settled before an index out of range makes the method
    // return with the flags untouched.
    if (shBluffIndex == kStandPat) {
        flags.SetAll(false);
        return;
    }
    if (shHandIndex < 0 || shHandIndex >= DRAWNUMBEROFINDICES) {
        PokerCheck(false, "0");
        return;
    }
    // Only reports another bluff index; the branch then goes on with the straight play.
    auto straightPlayOnly = [&] { PokerCheck(shBluffIndex == kStraightPlay, "shBluffIndex == -1"); };
    const PokerHandValue h = HighValueOf(*this);
    const PokerHandValueCategory c = h.GetCategory();
    const int s = StrengthOf(h), k1 = Kicker1Of(h), k2 = Kicker2Of(h), k3 = Kicker3Of(h);

    if (shHandIndex == 29) {
        straightPlayOnly();
        flags.SetAll(true);
        // Class 29 keeps the four cards of one suit and throws the fifth.
        const int suit = flags.SuitWith(4);
        if (!PokerCheck(suit < 4, "shSuitIndex<4")) return;
        flags.KeepSuit(suit);
        return;
    }
    if (shHandIndex == 30 || shHandIndex == 31) {
        straightPlayOnly();
        // With a pair, the four-card straight uses one card of it, so the other goes: 5 6 7 8 8
        // throws the first eight.
        if (c == PokerHandValue::OnePair) {
            if (flags.ThrowFirstOf(s)) return;
            PokerCheck(false, "0");
        }
        flags.SetAll(true);
        bool present[15] = {};
        flags.Tally(present);
        if (shHandIndex == 30) {
            int run = 0, shMostInARowSoFar = 0, top = 0;
            for (int v = 1; v <= 14; ++v) {
                run = present[v] ? run + 1 : 0;
                // For 5 6 7 8 K the run reaches 4 at v = 8, so 5 to 8 are kept and the king is
                // thrown.
                if (run > shMostInARowSoFar) {
                    shMostInARowSoFar = run;
                    top = v;
                }
            }
            PokerCheck(shMostInARowSoFar == 4, "shMostInARowSoFar == 4");
            flags.KeepRun(top, top - 3, top - 1);
        } else {
            int ucLastOneBaseIndex = 0;
            for (int b = 1; b <= 10; ++b) {
                int shHaveIt = 0;
                for (int v = b; v < b + 5; ++v) shHaveIt += present[v] ? 1 : 0;
                PokerCheck(shHaveIt != 5, "shHaveIt != 5");
                // The last window with four cards wins, which favours the higher straight: 2 4 5 6
                // 8 fits b = 2 and b = 4, so the two is thrown.
                if (shHaveIt == 4) ucLastOneBaseIndex = b;
            }
            PokerCheck(ucLastOneBaseIndex != 0, "ucLastOneBaseIndex != 0");
            flags.KeepRun(ucLastOneBaseIndex, ucLastOneBaseIndex + 1, ucLastOneBaseIndex + 4);
        }
        return;
    }
    // Must come before the 24-28 range, which would otherwise keep the fifth card as well.
    if (shHandIndex == 27) {
        straightPlayOnly();
        flags.SetAll(true);
        PokerCheck(c == PokerHandValue::FourOfAKind, "phvTemp.GetCategory() == FourOfAKind");
        flags.KeepValue(s);
        return;
    }
    if (shHandIndex >= 24 && shHandIndex <= 28) {
        straightPlayOnly();
        flags.SetAll(false);
        return;
    }
    if (shHandIndex >= 21) {
        flags.SetAll(true);
        PokerCheck(c == PokerHandValue::ThreeOfAKind, "phvTemp.GetCategory() == ThreeOfAKind");
        flags.KeepValue(s);
        // With 8 8 8 K 4 the king stays and the four goes, but bluff index 2 throws both.
        if (shBluffIndex != kKeepTwoMore) flags.KeepValue(k1);
        return;
    }
    if (shHandIndex >= 18) {
        straightPlayOnly();
        flags.SetAll(true);
        PokerCheck(c == PokerHandValue::TwoPair, "phvTemp.GetCategory() == TwoPair");
        flags.KeepValue(s);
        flags.KeepValue(k1);
        return;
    }
    if (shHandIndex >= 5) {
        flags.SetAll(true);
        PokerCheck(c == PokerHandValue::OnePair, "phvTemp.GetCategory() == OnePair");
        flags.KeepValue(s);
        // With 8 8 A Q 4, index -1 keeps the eights, 2 adds the ace, and 1 adds the ace and the
        // queen.
        if (shBluffIndex != kStraightPlay) flags.KeepValue(k1);
        if (shBluffIndex != kStraightPlay && shBluffIndex != kKeepTwoMore) flags.KeepValue(k2);
        return;
    }
    // When two cards are to go, three of one suit are kept in preference to the three highest
    // cards.
    if (shBluffIndex == kKeepTwoMore && GetMostOfOneSuit() == 3) {
        flags.SetAll(true);
        const int suit = flags.SuitWith(3);
        if (!PokerCheck(suit < 4, "shSuitIndex<4")) return;
        flags.KeepSuit(suit);
        return;
    }
    flags.SetAll(true);
    PokerCheck(c == PokerHandValue::NoPair, "phvTemp.GetCategory() == NoPair");
    flags.KeepValue(s);
    flags.KeepValue(k1);
    // With A Q 9 6 3, index -1 keeps A Q, 2 keeps A Q 9, and 1 keeps A Q 9 6.
    if (shBluffIndex != kStraightPlay) flags.KeepValue(k2);
    if (shBluffIndex != kStraightPlay && shBluffIndex != kKeepTwoMore) flags.KeepValue(k3);
}
