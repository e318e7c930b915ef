#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"

TEST(OSRandomTest, SrandomOneMatchesTheBsdSequence) {
    // The library's own seeding is kept for callers that need its sequence.
    OSRandom r(77);
    r.srandom(1);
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

TEST(OSRandomTest, BoundedDrawTakesTheHighBits) {
    // A power-of-two limit is never rejected: its draw is the raw draw's top
    // bits (the additive generator's low bits are its weakest).
    for (int bits : {1, 2, 6, 16, 31}) {
        OSRandom r(99);
        OSRandom raw(99);
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(r.GetRandom(1u << bits), static_cast<uint32_t>(raw.GetRandom()) >> (31 - bits)) << bits;
    }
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
    OSRandom r(3);
    alignas(4) char small[4];
    EXPECT_EQ(r.initstate(1, small, sizeof small), nullptr);  // too small: ignored

    // Type 0 (a linear congruential generator) with an 8-byte state.
    alignas(4) char type0[8];
    char* previous = r.initstate(5, type0, sizeof type0);
    ASSERT_NE(previous, nullptr);
    uint32_t w = 5;
    for (int i = 0; i < 5; ++i) {
        w = (1103515245u * w + 12345u) & 0x7FFFFFFFu;
        EXPECT_EQ(r.random(), static_cast<long>(w));
    }

    // Back to the previous (type 3) state, then a fresh type-3 buffer seeded
    // with 1 gives the library's sequence again.
    EXPECT_EQ(r.setstate(previous), type0);
    alignas(4) char type3[128 + 3];
    r.initstate(1, type3 + 1, 128);  // any alignment works
    EXPECT_EQ(r.random(), 2078917053);
    EXPECT_EQ(r.random(), 143302914);
    r.setstate(previous);
}

namespace {

// The first deck a seed deals: Fisher-Yates over 52 cards, as the shoe shuffles.
std::vector<int> FirstShuffle(int seed) {
    OSRandom r(seed);
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
    for (int i = 51; i >= 1; --i) std::swap(deck[static_cast<size_t>(i)], deck[r.GetRandom(static_cast<unsigned>(i + 1))]);
    return deck;
}

}  // namespace

TEST(OSRandomSeedTest, ConsecutiveSeedsDealDistinctDecks) {
    std::set<std::vector<int>> decks;
    for (int seed = 0; seed < 5000; ++seed) decks.insert(FirstShuffle(seed));
    EXPECT_EQ(decks.size(), 5000u);
}

TEST(OSRandomSeedTest, EveryBitOfTheSeedMatters) {
    // The library's fill let the low k bits of the draws depend on the seed
    // modulo 2^k only: s and s + 128 dealt the same deck.
    for (int seed : {0, 1, 5, 7, 135, 999, 123456789}) {
        const std::vector<int> deck = FirstShuffle(seed);
        for (int step : {1, 128, 1 << 16, 1 << 30}) EXPECT_NE(FirstShuffle(seed + step), deck) << seed << " " << step;
        EXPECT_NE(FirstShuffle(seed ^ static_cast<int>(0x80000000u)), deck) << seed;
    }
}

TEST(OSRandomSeedTest, FirstDrawOverManySeedsIsUniform) {
    constexpr int kSeeds = 52000, kCells = 52;
    std::vector<int> counts(kCells);
    for (int seed = 0; seed < kSeeds; ++seed) counts[OSRandom(seed).GetRandom(static_cast<unsigned>(kCells))]++;
    const double expected = static_cast<double>(kSeeds) / kCells;
    double chiSquare = 0;
    for (int n : counts) chiSquare += (n - expected) * (n - expected) / expected;
    // 51 degrees of freedom: above 90.6 one time in 2,000.
    EXPECT_LT(chiSquare, 90.6);
}

TEST(OSRandomSeedTest, EachObjectKeepsItsOwnStream) {
    OSRandom first(5);
    OSRandom twin(5);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(first.GetRandom(), twin.GetRandom());
    // Making, seeding and drawing from others leaves the first's stream alone.
    OSRandom second(1);
    second.Seed(1234);
    for (int i = 0; i < 50; ++i) second.GetRandom(52u);
    OSRandom copy(first);
    for (int i = 0; i < 7; ++i) copy.GetRandom();
    second.srandom(9);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(first.GetRandom(), twin.GetRandom()) << i;
}

TEST(OSRandomSeedTest, ACopyDrawsOnFromTheSamePlace) {
    OSRandom a(31);
    for (int i = 0; i < 40; ++i) a.GetRandom();
    OSRandom b(a);
    OSRandom c(8);
    c = a;
    for (int i = 0; i < 100; ++i) {
        const int32_t v = a.GetRandom();
        ASSERT_EQ(b.GetRandom(), v);
        ASSERT_EQ(c.GetRandom(), v);
    }
    b.Reset();
    a.Reset();
    for (int i = 0; i < 10; ++i) ASSERT_EQ(a.GetRandom(), b.GetRandom());
}

TEST(OSRandomSeedTest, SystemSeedingDiffersEachTimeAndResetRepeatsIt) {
    OSRandom a(0), b(0);
    a.SeedFromSystem();
    b.SeedFromSystem();
    std::vector<int32_t> first;
    bool differ = false;
    for (int i = 0; i < 8; ++i) {
        first.push_back(a.GetRandom());
        differ |= first.back() != b.GetRandom();
    }
    EXPECT_TRUE(differ);
    a.Reset();
    for (int32_t v : first) EXPECT_EQ(a.GetRandom(), v);
}
