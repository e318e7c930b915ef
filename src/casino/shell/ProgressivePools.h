#pragma once
// The five progressive jackpot pools the credit machines share, keyed 0, 1,
// 5, 25 and 100 (dollars): their start values, their drift and their reset.
// The casino shell drifts them every 200 ticks; a drift draws one number in
// 8,000 that may put one pool back to its start, then a growth for every
// other pool, in pool order, up to a ceiling of $99,000,000.

#include <cstdint>
#include <functional>

constexpr int kNumProgressivePools = 5;
constexpr int32_t kProgressivePoolCeiling = 99000000;

// Start value of a pool (0 to 4); 0 for another index.
int32_t ProgressivePoolStart(int pool);
// The pool of a key (0, 1, 5, 25, 100); -1 for another key.
int ProgressivePoolOfKey(int key);

// One drift. `draw(limit)` gives 0 .. limit - 1. It only draws: nothing
// reseeds the random source during play.
void DriftProgressivePools(int32_t (&pools)[kNumProgressivePools], const std::function<int(int)>& draw);
