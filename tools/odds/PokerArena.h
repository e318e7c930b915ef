#pragma once
// The poker arena: the computer players' hands against simple bots.

#include "OddsGame.h"
#include "poker/ai/equity/PokerEquity.h"

// Prints a line per bot at the table's variant `master` (0 Texas hold'em,
// 1 Omaha, 2 Omaha high-low, 3 seven-card stud, 4 stud high-low, 5 five-card
// draw, 6 lowball) with options.seats seats (4 when not given); the exit
// status. `ruleSet`: a stud home game's rule set played on `master`'s table, or -1.
int RunPokerArena(const OddsOptions& options, int master, int ruleSet = -1);
