#pragma once
// The poker arena: the computer players' hands against simple bots.

#include "OddsGame.h"
#include "poker/ai/PokerEquity.h"

// Prints a line per bot; the exit status.
int RunPokerArena(const OddsOptions& options, PokerEquityRules rules);
// The draw games' arena (five-card draw, or lowball) at options.seats seats
// (4 when not given), against the bots that play without an equity.
int RunPokerDrawArena(const OddsOptions& options, bool lowball);
