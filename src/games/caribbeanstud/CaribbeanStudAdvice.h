#pragma once
// Fold or call against the dealer's up card: call any pair; with ace-king
// high, call by the up card and the seat's other ranks; fold the rest. The
// computer players decide by it, and the tutorial, hint and practice
// suggestions give it as advice.

#include "cards/Card.h"

// True to fold the seat's five cards against the dealer's face-up card.
bool CaribbeanStudShouldFold(const CardValue* hand, CardValue upCard);
// The text key of the advice for a hand of that value and that choice.
const char* CaribbeanStudStrategyTextKey(int handValue, bool fold);
