#pragma once
// The poker arena: the computer players' hands against simple bots.

#include "OddsGame.h"
#include "poker/ai/PokerEquity.h"

// Prints a line per bot; the exit status.
int RunPokerArena(const OddsOptions& options, PokerEquityRules rules);
