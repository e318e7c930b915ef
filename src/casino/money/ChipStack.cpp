/*
 * Breaks a dollar amount into chips, largest denomination first, and gives each its cel and place
 * in the stack.
 */
#include "casino/money/ChipStack.h"

#include "engine/core/zebGlue.h"

namespace {
constexpr int32_t kDenominations[kChipDenominations] = {100000000, 10000000, 1000000, 500000, 100000, 50000,
                                                        25000,     10000,    5000,    1000,   500,    100,
                                                        50,        25,       10,      5,      1};

int CelFor(int index) {
    if (index <= 2) return 32;
    if (index <= 5) return 31;
    // Three cels for each of these denominations: index 6 draws 28 to 30, index 15 draws 1 to 3.
    if (index <= 15) return 46 - 3 * index + random(3);
    return 0;
}
}  // namespace

int32_t ChipDenomination(int index) {
    return index >= 0 && index < kChipDenominations ? kDenominations[index] : 0;
}

std::vector<ChipPlacement> SplitIntoChips(int64_t dollars) {
    std::vector<ChipPlacement> chips;
    for (int i = 0; i < kChipDenominations && dollars > 0; ++i) {
        while (dollars >= kDenominations[i]) {
            // A full stack drops the remainder, so the chips may show less than the amount.
            if (static_cast<int>(chips.size()) == kMaxChipsInStack) return chips;
            const int k = static_cast<int>(chips.size());
            // Each further chip sits 2 less in y and one priority higher.
            chips.push_back({i, CelFor(i), 75, 81 - 2 * k, 201 + k});
            dollars -= kDenominations[i];
        }
    }
    return chips;
}
