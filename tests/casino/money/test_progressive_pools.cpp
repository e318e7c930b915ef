// The pools' drift with scripted draws: the reset draw of one pool, the
// ceiling, and the reseeding every 1,000 drifts before that drift's draws.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "casino/shell/ProgressivePools.h"

namespace {

// Checks how a drift changes the five pools by feeding it chosen draws. ScriptedPoolDraws hands
// out its script in order and notes the limit asked for at each draw, so a test can check the
// amounts and the draws behind them. The drift takes its reset draw first and the growth draws
// after it in pool order, so the first number of a script decides the reset. The last test looks
// up keys and starting amounts without any drift.
struct ScriptedPoolDraws {
    std::deque<int> script;
    std::vector<int> limits;  // the limit of every draw made, in order
    int operator()(int limit) {
        limits.push_back(limit);
        // A script that has run out goes on as zeros, though the limit of such a draw is still
        // noted.
        if (script.empty()) return 0;
        const int value = script.front();
        script.pop_front();
        return value;
    }
};

int32_t poolsAtStart[kNumProgressivePools] = {2500, 10000, 50000, 100000, 1000000};

TEST(ProgressivePoolsTest, DrawFifteenResetsPoolOneOnlyAndSkipsItsGrowth) {
    int32_t pools[kNumProgressivePools] = {3000, 12000, 50010, 100020, 1000030};
    ScriptedPoolDraws draws;
    draws.script = {15, 7, 11, 13, 17};
    // std::ref keeps the calls on this object; a copy would take the noted limits away with it.
    DriftProgressivePools(pools, std::ref(draws));
    EXPECT_EQ(pools[0], 3007);
    EXPECT_EQ(pools[1], 10000);
    EXPECT_EQ(pools[2], 50021);
    EXPECT_EQ(pools[3], 100033);
    EXPECT_EQ(pools[4], 1000047);
    // The reset draw, then one growth for each pool that was not reset.
    EXPECT_EQ(draws.limits, (std::vector<int>{8000, 30, 75, 150, 500}));
}

TEST(ProgressivePoolsTest, EachResetDrawBelongsToItsPool) {
    const int resetDraws[kNumProgressivePools] = {98, 15, 23, 45, 57};
    for (int pool = 0; pool < kNumProgressivePools; ++pool) {
        // Each pool begins above its starting amount, so equality below can only come from a
        // reset.
        int32_t pools[kNumProgressivePools] = {5000, 20000, 60000, 200000, 2000000};
            ScriptedPoolDraws draws;
        draws.script = {resetDraws[pool], 1, 1, 1, 1};
        DriftProgressivePools(pools, std::ref(draws));
        for (int other = 0; other < kNumProgressivePools; ++other) {
            if (other == pool)
                EXPECT_EQ(pools[other], poolsAtStart[other]) << pool;
            else
                EXPECT_GT(pools[other], poolsAtStart[other]) << pool << " " << other;
        }
    }
}

TEST(ProgressivePoolsTest, GrowthStopsAtTheCeiling) {
    int32_t pools[kNumProgressivePools] = {98999990, 98999990, 10000000, 98999999, 99000000};
    ScriptedPoolDraws draws;
    // The leading 0 resets nothing. Pool 0 would reach 99000019 and is held at 99000000, while
    // pool 1 gains 9 and stays one below the ceiling.
    draws.script = {0, 29, 9, 5, 1, 499};
    DriftProgressivePools(pools, std::ref(draws));
    EXPECT_EQ(pools[0], 99000000);
    EXPECT_EQ(pools[1], 98999999);
    EXPECT_EQ(pools[2], 10000005);
    EXPECT_EQ(pools[3], 99000000);
    EXPECT_EQ(pools[4], 99000000);
}

TEST(ProgressivePoolsTest, KeysAndStarts) {
    EXPECT_EQ(ProgressivePoolOfKey(0), 0);
    EXPECT_EQ(ProgressivePoolOfKey(1), 1);
    EXPECT_EQ(ProgressivePoolOfKey(5), 2);
    EXPECT_EQ(ProgressivePoolOfKey(25), 3);
    EXPECT_EQ(ProgressivePoolOfKey(100), 4);
    EXPECT_EQ(ProgressivePoolOfKey(10), -1);
    for (int pool = 0; pool < kNumProgressivePools; ++pool) EXPECT_EQ(ProgressivePoolStart(pool), poolsAtStart[pool]);
    EXPECT_EQ(ProgressivePoolStart(5), 0);
}

}  // namespace
