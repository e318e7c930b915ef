/*
 * Looks up credit thresholds and loans by level.
 */
#include "casino/money/CreditLevels.h"

namespace {
constexpr int64_t kThresholds[7] = {5000, 10000, 50000, 100000, 1000000, 100000000, 1000000000};
}

int64_t CreditLevelThreshold(int level) {
    if (level < 0) level = 0;
    if (level > 6) level = 6;
    return kThresholds[level];
}

int32_t LoanAmountForLevel(int level) {
    if (level <= 0) return 2500;
    return static_cast<int32_t>(CreditLevelThreshold(level - 1));
}

int HighestCreditLevelFor(int64_t bankDollars, int from) {
    // Starting above the current level means it never drops: $60,000 from level 0 gives 2, and
    // level 6 stays 6.
    int i = from + 1;
    while (i < 7 && kThresholds[i] <= bankDollars) ++i;
    return i - 1;
}
