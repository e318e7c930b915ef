#pragma once
// A compact set of poker cards: four 13-bit suit masks (bit r = rank r) and
// counts of bugs and wild cards. The AI keeps the unseen cards in one,
// passes it by value and draws enumerations from it.

#include <cstdint>

#include "poker/PokerCard.h"

class PokerHand;

class PokerCardBag {
public:
    static constexpr uint16_t FullSuit = 0x1FFF;
    static constexpr uint16_t NotFilled = 0xFFFF;

    // Not filled yet: SetFull or SetEmpty must come first.
    PokerCardBag() = default;

    void SetFull();
    void SetEmpty();

    // The mask of a standard card's suit; another suit is reported and gives
    // the clubs mask.
    uint16_t GetSuitBag(PokerCard pc) const;
    uint16_t& GetSuitBag(PokerCard pc);

    bool ContainsCard(PokerCard pc) const;
    // Removing a bug or wild card the bag does not hold is reported and
    // changes nothing; an absent standard card changes nothing either.
    void RemoveCard(PokerCard pc);
    void AddCard(PokerCard pc);
    void RemoveCards(const PokerHand& hand);
    void AddCards(const PokerHand& hand);

    // Takes out one card in a fixed order: spades, hearts, diamonds, clubs,
    // lowest rank first, then bugs, then wild cards. False when empty.
    bool RemoveAnyCard(PokerCard& out);
    // Takes the lowest rank out of one mask into out's rank.
    void RemoveAnyCardFromSuitBag(uint16_t& usSuitBag, PokerCard& out);

    bool IsEmpty() const { return (usSpades | usHearts | usDiamonds | usClubs) == 0 && ucBugs == 0 && ucWilds == 0; }

    uint16_t usSpades = NotFilled;
    uint16_t usHearts = 0;
    uint16_t usDiamonds = 0;
    uint16_t usClubs = 0;
    uint8_t ucBugs = 0;
    uint8_t ucWilds = 0;

private:
    bool CheckFilled() const;
};
