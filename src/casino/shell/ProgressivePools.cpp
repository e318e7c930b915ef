#include "casino/shell/ProgressivePools.h"

namespace {

struct PoolRule {
    int key;
    int32_t start;
    int driftBound;
    int resetDraw;
};
constexpr PoolRule kPoolRules[kNumProgressivePools] = {
    {0, 2500, 30, 98}, {1, 10000, 45, 15}, {5, 50000, 75, 23}, {25, 100000, 150, 45}, {100, 1000000, 500, 57},
};
constexpr int kPoolResetChance = 8000;

}  // namespace

int32_t ProgressivePoolStart(int pool) {
    return pool >= 0 && pool < kNumProgressivePools ? kPoolRules[pool].start : 0;
}

int ProgressivePoolOfKey(int key) {
    for (int pool = 0; pool < kNumProgressivePools; ++pool)
        if (kPoolRules[pool].key == key) return pool;
    return -1;
}

void DriftProgressivePools(int32_t (&pools)[kNumProgressivePools], const std::function<int(int)>& draw) {
    const int r = draw(kPoolResetChance);
    for (int pool = 0; pool < kNumProgressivePools; ++pool) {
        const PoolRule& rule = kPoolRules[pool];
        if (r == rule.resetDraw) {
            pools[pool] = rule.start;
            continue;
        }
        pools[pool] += draw(rule.driftBound);
        if (pools[pool] > kProgressivePoolCeiling) pools[pool] = kProgressivePoolCeiling;
    }
}
