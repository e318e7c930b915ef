#pragma once
// Stacked deals for tests and walks: after a shuffle the application ini's
// keys "VideoBlackjackHand0" (the player) and "VideoBlackjackHand1" (the
// dealer) put their cards on top of the deck in deal order: the player's
// first, the dealer's hole card, the player's second, the dealer's up card,
// then alternately the next words of each key for the cards drawn after.

class LogicalDeck;

constexpr int kVBStackedCardsPerKey = 6;

// Arranges the deck from the keys; keys that name one card twice are logged
// and the deck is left as shuffled.
void StackVideoBlackjackDeck(LogicalDeck& deck);
// The two keys' texts name some card twice (aces high or low alike).
bool VideoBlackjackStackNamesACardTwice(const char* player, const char* dealer);
