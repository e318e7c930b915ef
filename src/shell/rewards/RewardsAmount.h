#pragma once
// Amounts of the rewards currency ("ZB"): a trigger's value turns into an
// amount that doubles with every hundred and grows linearly inside one, in
// 64 bits so no value overflows; balances and totals saturate.

#include <cstddef>
#include <cstdint>
#include <string>

// 0 gives 0, 50 gives 5, 100 gives 20, 500 gives 320; negative values 0.
int64_t GetZarvoBucksAmountFromValue(int64_t value);
// "ZB 999.00", "ZB 1,000.00", "ZB 1,000,000.00": every thousand grouped.
std::string FormatRewardsAmount(int64_t amount);
// a + b kept within int64.
int64_t SaturatingAdd(int64_t a, int64_t b);
// The stored 32-bit form of an amount, clamped.
int32_t ClampToInt32(int64_t value);
