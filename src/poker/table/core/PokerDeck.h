#pragma once
// The poker table's 52 cards, in dealing order. A new deck (and Reset)
// holds the card of face p at position p: the ace of spades first, the king
// of hearts last. The cards keep their faces for ever; shuffling changes
// only their order. The deck owns its cards; hands and the discard pile
// only point at them.

#include <vector>

#include "engine/core/zebObject.h"

class Card;

class Deck : public zebList {
public:
    // `gameRules` decides where aces sort: below the twos in lowball.
    explicit Deck(int gameRules);
    ~Deck() override;
    Deck(const Deck&) = delete;
    Deck& operator=(const Deck&) = delete;

    // Position p gets face p, its count value (ace 11, court cards 10) and
    // sort rank (the rank index; the ace 13, or 0 under lowball rules).
    void Reset(int gameRules);
    // Null outside 0 to Size() - 1.
    Card* GetCardAt(int position) const;
    // A uniform new order from the engine's random source. The deck does
    // not know the table's deal position: the table resets it.
    void Shuffle();
    // Puts the cards in the order of `faces` (52 distinct faces 0-51);
    // anything else is refused, with an assertion, and the order kept.
    bool Arrange(const std::vector<int>& faces);

    // Lowball variants, whose aces sort low.
    static bool AcesSortLow(int gameRules);
};
