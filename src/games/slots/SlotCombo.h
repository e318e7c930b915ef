#pragma once
// A winning combination of a reel slot theme: up to six symbols (100 for an
// empty place, -1 for a blank), how they must stand on a line (types 1 to
// 11), the pay-table column it pays, a multiplier and the pay-table row a
// multi-line machine lights (1000 for the top combination).

#include <cstdint>

constexpr int kSlotNoSymbol = 100;
constexpr int kSlotBlank = -1;
constexpr int kSlotTopDisplayIndex = 1000;

struct SlotCombo {
    int32_t s[6];
    int32_t type;
    int32_t payIndex;
    int32_t multiplier;
    int32_t displayIndex;
};
static_assert(sizeof(SlotCombo) == 40, "combination record layout");
