// Lowball (ace-to-five) hand classes and the discards that go with them.
// A made-hand class means standing pat; a draw class keeps the lowest
// different values and throws the rest.

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"

using namespace pokeranalysis;

namespace {

// First classes of the three draw tables, which follow one another without gaps: 42 to 49 throw
// one card, 50 to 58 two, 59 to 68 three. GetLowballDiscard reads the number of cards to throw
// from these bounds.
constexpr int kFirstDraw1 = 42;
constexpr int kFirstDraw2 = 50;
constexpr int kFirstDraw3 = 59;

// The parts of a low value; what they mean depends on category. Without a pair, s is the highest
// card and the kickers follow downwards. Otherwise s is the value of the pair, higher pair or
// larger set, and k1 onwards hold the rest; for two pair, k1 is the lower pair and k2 the odd
// card.
struct Low {
    PokerHandValueCategory category;
    int s, k1, k2, k3;
};

Low LowOf(const PokerHand& hand) {
    // Ace low, no straights or flushes: 5-4-3-2-A reads as an unpaired five, the best hand here.
    const PokerHandValue v = hand.GetBestHandValue(false, false, true, false, false, false, false);
    return {v.GetCategory(), StrengthOf(v), Kicker1Of(v), Kicker2Of(v), Kicker3Of(v)};
}

// Value v of a draw table whose first class `first` stands for value
// `lowest`, one class per value up to ten and one for jack to king.
short DrawClass(int v, int first, int lowest) {
    if (v < lowest) v = lowest;
    // Jack, queen and king share the last class of each table. For a one-card draw, keeping up to
    // an 8 gives 42 + 8 - 4 = 46, and keeping a jack or a king both give 49.
    if (v > 11) v = 11;
    return static_cast<short>(first + v - lowest);
}

int Max(int a, int b) { return a > b ? a : b; }

// The flags of one discard, on the hand's cards by ace-low value.
class Discard {
public:
    // Flags are only set here, never cleared, so the caller must start from a cleared array of
    // five. The hand is held by reference and has to outlive this object.
    Discard(const PokerHand& hand, bool* flags) : hand_(hand), flags_(flags) {}

    void All(int value) {
        for (short i = 0; i < Size(); ++i)
            if (AceLowValueOf(hand_.Cards()[i]) == value) flags_[i] = true;
    }
    // The first n cards of the value in hand order.
    void First(int value, int n = 1) {
        // The position is kept from one card to the next, and cards already flagged are passed
        // over, so n takes mark n different cards.
        short shTemp = 0;
        for (int taken = 0; taken < n; ++taken) {
            while (shTemp < Size() && (flags_[shTemp] || AceLowValueOf(hand_.Cards()[shTemp]) != value)) ++shTemp;
            // Running out of cards ends the search before flags_ could be written past the hand.
            if (!PokerCheck(shTemp < Size(), "shTemp < 5")) return;
            flags_[shTemp] = true;
        }
    }
    // Keeps one card of the value and throws its duplicates: two cards of three of a kind, three
    // of four of a kind.
    void AllButFirst(int value) {
        bool first = true;
        for (short i = 0; i < Size(); ++i) {
            if (AceLowValueOf(hand_.Cards()[i]) != value) continue;
            if (!first) flags_[i] = true;
            first = false;
        }
    }

private:
    // The cap at five matches the length of the flag array.
    short Size() const { return hand_.GetSize() < 5 ? hand_.GetSize() : short{5}; }

    const PokerHand& hand_;
    bool* flags_;
};

}  // namespace

// A higher class is a better pat hand: 0 for two pair or worse, 1 to 11 for pairs from the high
// ones down to aces, 12 to 41 for unpaired hands from king-high down to 5-4-3-2-A.
short PokerHand::GetLowballHandIndex() const {
    const Low l = LowOf(*this);
    if (l.category > PokerHandValue::OnePair) return 0;
    if (l.category == PokerHandValue::OnePair) {
        if (l.s >= 11) return 1;
        if (l.s == 1) return 11;
        // Tens give 2 and twos give 10; jacks, queens and kings have already shared class 1.
        return static_cast<short>(12 - l.s);
    }
    PokerCheck(l.category == PokerHandValue::NoPair, "phv.GetCategory() == NoPair");
    switch (l.s) {
        // King-, queen- and jack-high hands get three classes each, split by their second card.
        case 13: return l.k1 >= 10 ? 12 : l.k1 >= 7 ? 13 : 14;
        case 12: return l.k1 >= 9 ? 15 : l.k1 >= 7 ? 16 : 17;
        case 11: return l.k1 >= 9 ? 18 : l.k1 >= 7 ? 19 : 20;
        // From ten-high down each second card has its own class, and a lower one ranks higher:
        // 10-9 gives 21, 10-4 gives 26, and 9-8 carries on with 27. The second card is never below
        // 4, as four different values lie under the highest.
        case 10: if (l.k1 >= 4 && l.k1 <= 9) return static_cast<short>(30 - l.k1); break;
        case 9: if (l.k1 >= 4 && l.k1 <= 8) return static_cast<short>(35 - l.k1); break;
        case 8: if (l.k1 >= 4 && l.k1 <= 7) return static_cast<short>(39 - l.k1); break;
        case 7: if (l.k1 >= 4 && l.k1 <= 6) return static_cast<short>(42 - l.k1); break;
        case 6: if (l.k1 >= 4 && l.k1 <= 5) return static_cast<short>(44 - l.k1); break;
        case 5: if (l.k1 == 4) return 41; break;
        default: break;
    }
    PokerCheck(false, "0");
    return 0;
}

// The class comes from the highest of the four cards kept. 9-6-4-3-2 throws the 9 and keeps up to
// a 6: 42 + 6 - 4 = 44. Two pair or worse has no four different values to keep, hence -1.
short PokerHand::GetLowballHandDrawing1Index() const {
    const Low l = LowOf(*this);
    int v;
    if (l.category == PokerHandValue::NoPair) v = l.k1;
    else if (l.category == PokerHandValue::OnePair) v = Max(l.s, l.k1);
    else return -1;
    return DrawClass(v, kFirstDraw1, 4);
}

// The class comes from the highest of the three lowest different values. For a pair the position
// of its value among the kickers matters: 5-5-9-7-2 keeps 7-5-2, so v is 7 and the class 50 + 7 -
// 3 = 54. Full houses and four of a kind have only two values and give -1.
short PokerHand::GetLowballHandDrawing2Index() const {
    const Low l = LowOf(*this);
    int v;
    if (l.category == PokerHandValue::NoPair) v = l.k2;
    else if (l.category == PokerHandValue::OnePair) v = l.s > l.k1 ? l.k1 : l.s > l.k2 ? l.s : l.k2;
    else if (l.category == PokerHandValue::TwoPair) v = Max(l.s, l.k2);
    else if (l.category == PokerHandValue::ThreeOfAKind) v = Max(l.s, l.k1);
    else return -1;
    return DrawClass(v, kFirstDraw2, 3);
}

// Keeps the two lowest different values and takes the class from the higher one. 8-8-6-6-3 keeps
// 6-3, which gives 59 + 6 - 2 = 63. These choices must stay in step with the three-card branch of
// GetLowballDiscard.
short PokerHand::GetLowballHandDrawing3Index() const {
    const Low l = LowOf(*this);
    int v;
    if (l.category == PokerHandValue::NoPair) v = l.k3;
    else if (l.category == PokerHandValue::OnePair) v = l.s > l.k2 ? l.k2 : l.s > l.k3 ? l.s : l.k3;
    else if (l.category == PokerHandValue::TwoPair) v = l.s <= l.k2 ? l.s : Max(l.k1, l.k2);
    else if (l.category == PokerHandValue::ThreeOfAKind) v = l.s > l.k1 ? l.k1 : l.s > l.k2 ? l.s : l.k2;
    else if (l.category == PokerHandValue::FullHouse || l.category == PokerHandValue::FourOfAKind)
        v = Max(l.s, l.k1);
    else {
        PokerCheck(false, "0");
        return -1;
    }
    return DrawClass(v, kFirstDraw3, 2);
}

// shHandIndex only settles how many cards go; which ones is worked out again from the hand. The
// index should therefore come from the matching index method for this same hand. bDiscard needs
// room for five flags, in hand order.
void PokerHand::GetLowballDiscard(short shHandIndex, bool* bDiscard) const {
    PokerCheck(shHandIndex >= 0, "shHandIndex>=0");
    PokerCheck(shHandIndex < LOWBALLNUMBEROFINDICES, "shHandIndex<LOWBALLNUMBEROFINDICES");
    for (int i = 0; i < 5; ++i) bDiscard[i] = false;
    // Pat classes throw nothing, and the cleared flags are already the answer.
    if (shHandIndex < kFirstDraw1) return;

    const Low l = LowOf(*this);
    const PokerHandValueCategory c = l.category;
    Discard d(*this, bDiscard);
    int expected;
    const char* countText;
    if (shHandIndex < kFirstDraw2) {
        expected = 1;
        countText = "((bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) + (bDiscard[3] ? 1 : 0) + "
                    "(bDiscard[4] ? 1 : 0) ) == 1";
        // A single pair loses one of its two cards and keeps four different values.
        if (c == PokerHandValue::NoPair) d.All(l.s);
        else if (c == PokerHandValue::OnePair) d.First(l.s);
    } else if (shHandIndex < kFirstDraw3) {
        expected = 2;
        countText = "((bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) + (bDiscard[3] ? 1 : 0) + "
                    "(bDiscard[4] ? 1 : 0) ) == 2";
        if (c == PokerHandValue::NoPair) {
            d.All(l.s);
            d.All(l.k1);
        } else if (c == PokerHandValue::OnePair) {
            // When the pair is above all kickers, its two cards are the whole discard. Otherwise
            // one of them stays and the highest kicker goes: 5-5-9-7-2 throws a 5 and the 9.
            if (l.s > l.k1) {
                d.All(l.s);
            } else {
                d.First(l.s);
                d.All(l.k1);
            }
        } else if (c == PokerHandValue::TwoPair) {
            d.First(l.s);
            d.First(l.k1);
        } else if (c == PokerHandValue::ThreeOfAKind) {
            // The first two of the three: the third stays.
            d.First(l.s, 2);
        }
    } else {
        expected = 3;
        countText = "((bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) + (bDiscard[3] ? 1 : 0) + "
                    "(bDiscard[4] ? 1 : 0) ) == 3";
        if (c == PokerHandValue::NoPair) {
            d.All(l.s);
            d.All(l.k1);
            d.All(l.k2);
        } else if (c == PokerHandValue::OnePair) {
            // A pair above k2 is not among the two lowest values, so both its cards go along with
            // k1. Below k2 one of its cards stays beside k3.
            if (l.s > l.k2) {
                d.All(l.s);
                d.All(l.k1);
            } else {
                d.All(l.k1);
                d.All(l.k2);
                d.First(l.s);
            }
        } else if (c == PokerHandValue::TwoPair) {
            // The odd card goes only when it is above both pairs; then one card of each pair
            // remains. Otherwise the higher pair goes whole, as in 8-8-6-6-3, which keeps a 6 and
            // the 3.
            if (l.k2 > l.s) {
                d.All(l.k2);
                d.First(l.s);
                d.First(l.k1);
            } else {
                d.All(l.s);
                d.First(l.k1);
            }
        } else if (c == PokerHandValue::ThreeOfAKind) {
            // A set above both kickers goes completely. In any other case one of its cards stays
            // with the lower kicker.
            if (l.s > l.k1) {
                d.All(l.s);
            } else {
                d.AllButFirst(l.s);
                d.All(l.k1);
            }
        } else if (c == PokerHandValue::FullHouse) {
            // Only two values exist, so one card of each is kept.
            d.AllButFirst(l.s);
            d.First(l.k1);
        } else if (c == PokerHandValue::FourOfAKind) {
            d.AllButFirst(l.s);
        } else {
            PokerCheck(false, "0");
        }
    }
    int thrown = 0;
    for (int i = 0; i < 5; ++i) thrown += bDiscard[i] ? 1 : 0;
    // Catches a class that does not fit the hand, such as a one-card draw asked of two pair, where
    // no flag was set above.
    PokerCheck(thrown == expected, countText);
}
