#pragma once
// The shoe of a card game: the cards of one deck type, shuffled, dealt one
// at a time from the end of the array.

#include <cstdint>

#include "cards/Card.h"
#include "engine/core/zebObject.h"

class OSRandom;

enum DeckType : int32_t {
    DECK_52_ACE_HIGH = 0,
    DECK_2X52_ACE_HIGH = 1,
    DECK_4X52_ACE_LOW = 2,
    DECK_6X52_ACE_LOW = 3,
    DECK_8X52_ACE_LOW = 4,
    DECK_52_ACE_LOW = 5,
    DECK_2X52_ACE_LOW = 6,
    DECK_52_ONE_JOKER = 7,
    DECK_52_TWO_JOKERS = 8,
    DECK_EMPTY_9 = 9,
    DECK_EMPTY_10 = 10,
    DECK_EMPTY_11 = 11,
    DECK_40_ONE_JOKER = 12,
    DECK_2X54 = 13,
    DECK_TAROT = 14,
    DECK_32 = 15,
    DECK_32_B = 16,
    DECK_PINOCHLE = 17,
    NUM_DECK_TYPES = 18,
};

class LogicalDeck : public zebObject {
public:
    LogicalDeck() = default;
    ~LogicalDeck() override = default;

    // Fills the deck of that type in its unshuffled order; the top card is
    // the last one. An unknown type asserts and leaves an empty deck.
    void Init(DeckType type);
    // Fisher-Yates over every card, drawing from `generator` or, when null,
    // from random(). With `reset` every card is back in play.
    void Shuffle(bool reset, OSRandom* generator);
    // The next card; 0 (after an assertion) when the deck is exhausted.
    CardValue GetTopCard();
    bool IsEmpty() const { return topCardIndex < 0; }
    // -1 .. numCards - 1; anything else asserts and changes nothing.
    void SetTopCardIndex(int index);
    // Stores the card at the top index and moves the index up one; asserts
    // and changes nothing unless the index lies within the deck.
    void SetTopCard(int rank, int suit);
    // Swaps the first copy of `card` into `position`; 1 on success.
    int MoveCard(CardValue card, int position);
    // Stacks the next cards from the ini keys "<prefix>Hand<n>" (a test aid).
    void ArrangeCards(int numHands, int cardsPerHand, const char* keyPrefix, bool roundByRound);

    DeckType GetDeckType() const { return deckType; }
    int GetTopCardIndex() const { return topCardIndex; }
    int GetNumCards() const { return numCards; }
    CardValue GetCard(int index) const { return (index >= 0 && index < numCards) ? cards[index] : kNoCard; }

private:
    // Moves the card a word of an arranging string names; false when the
    // word names a card that is not in the deck.
    bool PlaceArrangedCard(int rank, int suit, int position, bool retryOtherAce);

    CardValue cards[MAX_DECK_SIZE] = {};
    DeckType deckType = DECK_52_ACE_HIGH;
    int32_t topCardIndex = 0;  // next card to deal; -1 when exhausted
    int32_t numCards = 0;
};
