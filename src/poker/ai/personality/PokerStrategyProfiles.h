#pragma once
// The ten strategy profiles as constant data: the limit bet-size chances and,
// per family, one row of ten values (strategies 1 to 10) for each field of
// the family's record, in the record's order.

#include <cstdint>

#include "poker/ai/personality/PokerVariantStrategyInfo.h"

constexpr int kPokerStrategyCount = 10;

struct PokerStrategyRow {
    PokerStrategyField field;
    int16_t value[kPokerStrategyCount];
};

struct PokerFamilyProfile {
    PokerVariantFamily family;
    const PokerStrategyRow* rows;
    int rowCount;
};

extern const PokerFamilyProfile kPokerFamilyProfiles[kPokerVariantFamilyCount];

// Bands of a home-betting bet, in the order their chances are drawn.
enum PokerLimitBand { kMinimumBet, kLowishBet, kMedianBet, kHighishBet, kMaximumBet, kPokerLimitBands };
constexpr int kPokerLimitAggressions = 3;

extern const int16_t kPokerLimitBetChances[kPokerLimitBands][kPokerLimitAggressions][kPokerStrategyCount];
