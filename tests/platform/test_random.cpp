#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"

TEST(OSRandomTest, SeedOneMatchesTheBsdSequence) {
    OSRandom r(1);
    const int32_t expected[] = {2078917053, 143302914, 1027100827, 1953210302, 755253631};
    for (int32_t e : expected) EXPECT_EQ(r.GetRandom(), e);
}

TEST(OSRandomTest, SameSeedSameSequenceAndResetRestarts) {
    OSRandom a(12345);
    int32_t first[20];
    for (auto& v : first) v = a.GetRandom();
    OSRandom b(12345);
    for (int32_t v : first) EXPECT_EQ(b.GetRandom(), v);
    for (int i = 0; i < 57; ++i) b.GetRandom();
    b.Reset();
    for (int32_t v : first) EXPECT_EQ(b.GetRandom(), v);
}

TEST(OSRandomTest, BoundedDrawEdgeLimits) {
    std::string log;
    SetDebugStringSink([&](const char* t) { log += t; });
    OSRandom r(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(r.GetRandom(1u), 0u);
    EXPECT_EQ(log, "");
    EXPECT_EQ(r.GetRandom(0u), 0u);
    EXPECT_NE(log.find("Assert: limit\t"), std::string::npos);
    log.clear();
    // A limit beyond the generator's range is clamped, with an assertion.
    for (int i = 0; i < 100; ++i) EXPECT_LT(r.GetRandom(0xF0000000u), 0x80000000u);
    EXPECT_NE(log.find("Assert:"), std::string::npos);
    SetDebugStringSink(nullptr);
}

TEST(OSRandomTest, BoundedDrawIsMaskAndReject) {
    // The generator's state is process-wide, so record the bounded draws
    // first, then replay the raw draws from the same seed.
    OSRandom r(99);
    std::vector<uint32_t> four, three;
    for (int i = 0; i < 200; ++i) four.push_back(r.GetRandom(4u));   // mask 7, not 3
    for (int i = 0; i < 200; ++i) three.push_back(r.GetRandom(3u));  // mask 3
    r.Reset();
    auto next = [&](uint32_t mask, uint32_t limit) {
        uint32_t v;
        do v = static_cast<uint32_t>(r.GetRandom()) & mask;
        while (v >= limit);
        return v;
    };
    for (uint32_t v : four) ASSERT_EQ(v, next(7, 4));
    for (uint32_t v : three) ASSERT_EQ(v, next(3, 3));
}

TEST(OSRandomTest, BoundedDrawCoversTheRangeEvenly) {
    OSRandom r(2024);
    std::map<uint32_t, int> counts;
    for (int i = 0; i < 60000; ++i) counts[r.GetRandom(6u)]++;
    ASSERT_EQ(counts.size(), 6u);
    for (auto& [value, n] : counts) {
        EXPECT_LT(value, 6u);
        EXPECT_NEAR(n, 10000, 500);
    }
}

TEST(OSRandomTest, ParkMillerFromOne) {
    OSRandom r(1);
    r.LCSeed(1);
    EXPECT_EQ(r.LCRand(), 16807u);
    EXPECT_EQ(r.LCRand(), 16807u * 16807u);
}

TEST(BsdRandomTest, InitstateAndSetstateSwitchStates) {
    alignas(4) char small[4];
    EXPECT_EQ(bsdrandom::initstate(1, small, sizeof small), nullptr);  // too small: ignored

    // Type 0 (a linear congruential generator) with an 8-byte state.
    alignas(4) char type0[8];
    char* previous = bsdrandom::initstate(5, type0, sizeof type0);
    ASSERT_NE(previous, nullptr);
    uint32_t w = 5;
    for (int i = 0; i < 5; ++i) {
        w = (1103515245u * w + 12345u) & 0x7FFFFFFFu;
        EXPECT_EQ(bsdrandom::random(), static_cast<long>(w));
    }

    // Back to the previous (type 3) state, then a fresh type-3 buffer seeded
    // with 1 gives the library's sequence again.
    EXPECT_EQ(bsdrandom::setstate(previous), type0);
    alignas(4) char type3[128 + 3];
    bsdrandom::initstate(1, type3 + 1, 128);  // any alignment works
    EXPECT_EQ(bsdrandom::random(), 2078917053);
    EXPECT_EQ(bsdrandom::random(), 143302914);
    bsdrandom::setstate(previous);
}
