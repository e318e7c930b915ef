#pragma once
// The roulette tutorial page: betting, inside bets, outside bets, payouts,
// last bets (P), one seat's chips (the right button), players and statistics.

#include "casino/table/CasinoTutorialInfo.h"

const CasinoTutorialInfo& RouletteTutorialPage();
