#pragma once
// The poker arena: the computer players' hands against simple bots.

#include "OddsGame.h"
#include "poker/ai/PokerEquity.h"

// Prints a line per bot at the table's variant `master` (0 Texas hold'em,
// 1 Omaha, 2 Omaha high-low, 3 seven-card stud, 4 stud high-low); the exit status.
int RunPokerArena(const OddsOptions& options, int master);
