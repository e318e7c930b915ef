#pragma once
// The one-byte poker card: suit in the high nibble, rank in the low nibble.
// Besides the 52 standard cards there is the bug (0x5D), a joker that plays
// as an ace or completes a straight or flush, and the wild card (0x6E), which
// stands for any card. 0xFF is the empty card.

#include <cstdint>

struct PokerCardRank;

// Strength of a card inside a hand value; fits in four bits so that four
// kickers pack into one 16-bit word. The named values live in PokerHandValue.
struct PokerCardValue {
    uint8_t ucValue = 0;

    constexpr bool operator==(PokerCardValue o) const { return ucValue == o.ucValue; }
    constexpr bool operator!=(PokerCardValue o) const { return ucValue != o.ucValue; }
    constexpr bool operator<(PokerCardValue o) const { return ucValue < o.ucValue; }
    constexpr bool operator<=(PokerCardValue o) const { return ucValue <= o.ucValue; }
    constexpr bool operator>(PokerCardValue o) const { return ucValue > o.ucValue; }
    constexpr bool operator>=(PokerCardValue o) const { return ucValue >= o.ucValue; }

    // Ace low and ace high both give the ace rank.
    PokerCardRank GetRank() const;
};

// Rank 0 (two) .. 12 (ace), 13 bug, 14 wild. The rank is also the card's bit
// in a card bag's suit mask.
struct PokerCardRank {
    uint8_t ucRank = 0;

    constexpr bool operator==(PokerCardRank o) const { return ucRank == o.ucRank; }
    constexpr bool operator!=(PokerCardRank o) const { return ucRank != o.ucRank; }

    // Two..king give 2..13; ace, bug and wild give 14.
    constexpr PokerCardValue GetValueWithAceHigh() const {
        return PokerCardValue{static_cast<uint8_t>(ucRank < 12 ? ucRank + 2 : 14)};
    }
    // A wild card counts as a king here; ace and bug give 1.
    constexpr PokerCardValue GetValueWithAceLow() const {
        if (ucRank == 14) return PokerCardValue{13};
        return PokerCardValue{static_cast<uint8_t>(ucRank < 12 ? ucRank + 2 : 1)};
    }
};

// The suit, already shifted into the high nibble.
struct PokerCardSuit {
    uint8_t ucSuit = 0;

    constexpr bool operator==(PokerCardSuit o) const { return ucSuit == o.ucSuit; }
    constexpr bool operator!=(PokerCardSuit o) const { return ucSuit != o.ucSuit; }
};

class PokerCard {
public:
    static constexpr PokerCardRank TwoRank{0};
    static constexpr PokerCardRank ThreeRank{1};
    static constexpr PokerCardRank FourRank{2};
    static constexpr PokerCardRank FiveRank{3};
    static constexpr PokerCardRank SixRank{4};
    static constexpr PokerCardRank SevenRank{5};
    static constexpr PokerCardRank EightRank{6};
    static constexpr PokerCardRank NineRank{7};
    static constexpr PokerCardRank TenRank{8};
    static constexpr PokerCardRank JackRank{9};
    static constexpr PokerCardRank QueenRank{10};
    static constexpr PokerCardRank KingRank{11};
    static constexpr PokerCardRank AceRank{12};
    static constexpr PokerCardRank BugRank{13};
    static constexpr PokerCardRank WildRank{14};

    static constexpr PokerCardSuit ClubsSuit{0x10};
    static constexpr PokerCardSuit DiamondsSuit{0x20};
    static constexpr PokerCardSuit HeartsSuit{0x30};
    static constexpr PokerCardSuit SpadesSuit{0x40};
    static constexpr PokerCardSuit BugSuit{0x50};
    static constexpr PokerCardSuit WildSuit{0x60};

    static constexpr uint8_t EmptyByte = 0xFF;
    static constexpr uint8_t BugByte = 0x5D;
    static constexpr uint8_t WildByte = 0x6E;

    constexpr PokerCard() = default;
    PokerCard(PokerCardRank pcr, PokerCardSuit pcs);

    // The card whose byte is b, without checks (for tables and conversions).
    static constexpr PokerCard FromByte(uint8_t b) {
        PokerCard c;
        c.ucSuitAndRank = b;
        return c;
    }
    constexpr uint8_t GetByte() const { return ucSuitAndRank; }

    void SetRankAndSuit(PokerCardRank pcr, PokerCardSuit pcs);
    // Keeps the rank nibble; an empty card given a suit and then a rank
    // becomes a standard card.
    void SetSuit(PokerCardSuit pcs);
    void SetRank(PokerCardRank pcr);

    PokerCardRank GetRank() const;
    PokerCardSuit GetSuit() const;

    constexpr bool IsWild() const { return ucSuitAndRank == WildByte; }
    constexpr bool IsBug() const { return ucSuitAndRank == BugByte; }
    // One of the 52: a suit of clubs..spades and a rank of two..ace.
    constexpr bool IsStandard() const {
        return ucSuitAndRank >= 0x10 && ucSuitAndRank < 0x50 && (ucSuitAndRank & 0x0F) <= 12;
    }

    bool operator==(const PokerCard& pcRHS) const;
    bool operator!=(const PokerCard& pcRHS) const { return !(*this == pcRHS); }

    uint8_t ucSuitAndRank = EmptyByte;

private:
    static void CheckRankGoesWithSuit(PokerCardRank pcr, PokerCardSuit pcs);
    void CheckSet() const;
};
