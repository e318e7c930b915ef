#pragma once
// Play or fold: play with queen-6-4 or better. The computer players decide
// by it, and the tutorial, hint and practice suggestions give it as advice.

#include "cards/Card.h"

// True to fold the three cards.
bool ThreeCardPokerShouldFold(const CardValue* hand);
// The text key of the advice for a hand of that value and that choice.
const char* ThreeCardPokerStrategyTextKey(int handValue, bool fold);
