#pragma once
// The house's recorded voice lines: each row is a line base and how many
// recorded variants it has; variant i of a line is sound number base + i.
// Lookups scan from the first row and take the first match.

#include <array>
#include <cstdint>

struct DealerLineRow {
    int32_t base;
    int32_t count;
};

inline constexpr int kDealerLineRows = 216;

extern const std::array<DealerLineRow, kDealerLineRows> dealerLineCounts;

// The row of a line base, or null when the table has none.
const DealerLineRow* FindDealerLine(int base);
