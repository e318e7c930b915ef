#pragma once
// The comparable worth of a poker hand: a category-and-strength byte and a
// word of four 4-bit kickers. Values compare by the byte, then the word, so
// the order is category, strength, kicker 1 .. kicker 4. High and low games
// share the type: in a low game the smaller value is the better low.

#include <cstdint>

#include "poker/PokerCard.h"

// The category sits in the high nibble.
struct PokerHandValueCategory {
    uint8_t ucCategory = 0;

    constexpr bool operator==(PokerHandValueCategory o) const { return ucCategory == o.ucCategory; }
    constexpr bool operator!=(PokerHandValueCategory o) const { return ucCategory != o.ucCategory; }
    constexpr bool operator<(PokerHandValueCategory o) const { return ucCategory < o.ucCategory; }
    constexpr bool operator<=(PokerHandValueCategory o) const { return ucCategory <= o.ucCategory; }
    constexpr bool operator>(PokerHandValueCategory o) const { return ucCategory > o.ucCategory; }
    constexpr bool operator>=(PokerHandValueCategory o) const { return ucCategory >= o.ucCategory; }
};

class PokerHandValue {
public:
    static constexpr PokerHandValueCategory NoPair{0x10};
    static constexpr PokerHandValueCategory OnePair{0x20};
    static constexpr PokerHandValueCategory FourFlush{0x30};
    static constexpr PokerHandValueCategory TwoPair{0x40};
    static constexpr PokerHandValueCategory ThreeOfAKind{0x50};
    static constexpr PokerHandValueCategory Straight{0x60};
    static constexpr PokerHandValueCategory Dog{0x70};
    static constexpr PokerHandValueCategory Tiger{0x80};
    static constexpr PokerHandValueCategory Flush{0x90};
    static constexpr PokerHandValueCategory FullHouse{0xA0};
    static constexpr PokerHandValueCategory FourOfAKind{0xB0};
    static constexpr PokerHandValueCategory StraightFlush{0xC0};
    // Not a category: the whole byte of an ace-high straight flush.
    static constexpr PokerHandValueCategory RoyalFlush{0xCE};
    static constexpr PokerHandValueCategory DogFlush{0xD0};
    static constexpr PokerHandValueCategory TigerFlush{0xE0};
    static constexpr PokerHandValueCategory FiveOfAKind{0xF0};

    static constexpr PokerCardValue EmptyValue{0};
    static constexpr PokerCardValue AceLowValue{1};
    static constexpr PokerCardValue TwoValue{2};
    static constexpr PokerCardValue ThreeValue{3};
    static constexpr PokerCardValue FourValue{4};
    static constexpr PokerCardValue FiveValue{5};
    static constexpr PokerCardValue SixValue{6};
    static constexpr PokerCardValue SevenValue{7};
    static constexpr PokerCardValue EightValue{8};
    static constexpr PokerCardValue NineValue{9};
    static constexpr PokerCardValue TenValue{10};
    static constexpr PokerCardValue JackValue{11};
    static constexpr PokerCardValue QueenValue{12};
    static constexpr PokerCardValue KingValue{13};
    static constexpr PokerCardValue AceHighValue{14};

    constexpr PokerHandValue() = default;

    void SetTo(PokerHandValueCategory category, PokerCardValue strength, PokerCardValue kicker1 = EmptyValue,
               PokerCardValue kicker2 = EmptyValue, PokerCardValue kicker3 = EmptyValue,
               PokerCardValue kicker4 = EmptyValue) {
        ucCategoryAndStrength = static_cast<uint8_t>(category.ucCategory + strength.ucValue);
        usKickers = static_cast<uint16_t>(kicker1.ucValue * 4096 + kicker2.ucValue * 256 + kicker3.ucValue * 16 +
                                          kicker4.ucValue);
    }

    PokerHandValueCategory GetCategory() const;
    PokerCardValue GetStrength() const;
    PokerCardValue GetKicker1() const;
    PokerCardValue GetKicker2() const;
    PokerCardValue GetKicker3() const;
    PokerCardValue GetKicker4() const;

    bool operator==(const PokerHandValue& phRHS) const;
    bool operator!=(const PokerHandValue& phRHS) const { return !(*this == phRHS); }
    bool operator>(const PokerHandValue& phRHS) const;
    bool operator>=(const PokerHandValue& phRHS) const;
    bool operator<(const PokerHandValue& phRHS) const { return phRHS > *this; }
    bool operator<=(const PokerHandValue& phRHS) const { return phRHS >= *this; }

    // The byte above the word: one integer that orders like the value.
    constexpr uint32_t Packed() const { return (uint32_t{ucCategoryAndStrength} << 16) | usKickers; }
    static constexpr PokerHandValue FromPacked(uint32_t packed) {
        PokerHandValue v;
        v.ucCategoryAndStrength = static_cast<uint8_t>(packed >> 16);
        v.usKickers = static_cast<uint16_t>(packed);
        return v;
    }

    uint8_t ucCategoryAndStrength = 0;  // 0: not set yet
    uint16_t usKickers = 0;             // kicker 1 in bits 15-12 .. kicker 4 in bits 3-0

private:
    void CheckSet() const;
    static void CheckOtherSet(const PokerHandValue& phRHS);
};
