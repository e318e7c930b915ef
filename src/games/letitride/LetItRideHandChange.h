#pragma once
// How a seat's hand changed when a community card was turned, for the
// characters' comments: improved (a better hand, or a partial straight or
// flush that became a paying one) or got worse (a partial straight or
// flush that the card broke). A pair of nines or lower counts as nothing.

#include "cards/Card.h"

// `hand` holds the seat's n cards now; `turned` is the community card
// turned last (kNoCard: none, the hand before is the first n - 1 cards).
bool LetItRideHandImproved(const CardValue* hand, int n, CardValue turned);
bool LetItRideHandGotWorse(const CardValue* hand, int n, CardValue turned);

// The seat that comments: the first of the four seats, starting at `start`
// and going up (wrapping from 3 to 0), whose flag is set; -1 for none.
int LetItRideFirstSeatFrom(int start, const bool qualifies[4]);
