#pragma once
// The eight numbers that shape a computer opponent's tournament play, in the
// order the tournament tables hold them.

#include <cstdint>

struct PokerTournamentStrategyInfo {
    int32_t PreFlopCallThreshold = 0;
    int32_t CallThreshold = 0;
    int32_t CallPercentage = 0;
    int32_t FeelingLuckyThreshold = 0;
    int32_t RaiseThreshold = 0;
    int32_t BluffThreshold = 0;
    int32_t RaiseStrength = 0;
    int32_t BluffStrength = 0;
};
