#pragma once
// The cards of a PokerScenario table: the 52 standard logical cards in an
// order the test or benchmark chooses, dealt from the top. It starts (and
// resets) in suit order, clubs two first; cards can be stacked on top, taken
// out by name, or the rest shuffled with random().

#include <vector>

#include "poker/PokerCard.h"
#include "poker/PokerHand.h"

class PokerScenarioDeck {
public:
    PokerScenarioDeck() { Reset(); }

    // All 52 back, clubs two to ace, then diamonds, hearts, spades.
    void Reset();
    // The cards still in the deck in a random order.
    void Shuffle();
    // Puts these cards on top, the hand's first card first to be dealt. A
    // card that is not in the deck is reported and left out.
    void Stack(const PokerHand& cards);
    // Takes a card out wherever it lies; false (without a report) when it is not there.
    bool Remove(PokerCard card);
    // The top card; the empty card, reported, when the deck is out.
    PokerCard Deal();

    int CardsLeft() const { return static_cast<int>(cards_.size()) - top_; }
    // What is left, top first.
    PokerHand Remaining() const;

private:
    std::vector<PokerCard> cards_;
    int top_ = 0;
};
