#pragma once
// The profiles' hand tables as constant data, one column per strategy.

#include <cstdint>

#include "poker/ai/personality/PokerStrategyProfiles.h"

extern const int16_t kPokerTxOwnUse[kPokerOwnUseClasses][kPokerStrategyCount][kPokerOwnUseCounts];
extern const int16_t kPokerDrawExpectedWin[kPokerDrawExpectedWinSize][kPokerStrategyCount];
extern const int16_t kPokerLowballExpectedWin[kPokerLowballExpectedWinSize][kPokerStrategyCount];
