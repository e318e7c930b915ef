#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "platform/base/RandomSteps.h"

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
    // bits.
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

// Known answers of the published algorithms, and the generator built on
// them: its seeding fills the state from SplitMix64 at the seed, and each
// draw is the top 31 bits of xoshiro256**'s next output.
TEST(OSRandomTest, FollowsThePublishedSplitMix64AndXoshiro256StarStar) {
    uint64_t mixer = 0;
    EXPECT_EQ(SplitMix64Next(mixer), 0xE220A8397B1DCDAFull);

    uint64_t state[4] = {1, 2, 3, 4};
    const uint64_t published[4] = {11520ull, 0ull, 1509978240ull, 1215971899390074240ull};
    for (uint64_t want : published) EXPECT_EQ(Xoshiro256StarStarNext(state), want);

    // A state buffer is a tag word, then the four words: seeding with 0
    // writes SplitMix64's first outputs from 0 there.
    OSRandom r(9);
    alignas(8) char buffer[OSRandom::kStateBytes];
    ASSERT_NE(r.initstate(0, buffer, sizeof buffer), nullptr);
    uint64_t words[4];
    std::memcpy(words, buffer + 4, sizeof words);
    uint64_t fromZero = 0;
    for (uint64_t word : words) EXPECT_EQ(word, SplitMix64Next(fromZero));
    EXPECT_EQ(words[0], 0xE220A8397B1DCDAFull);

    // The raw state {1, 2, 3, 4}: the draws are the published outputs' top bits.
    const uint64_t raw[4] = {1, 2, 3, 4};
    std::memcpy(buffer + 4, raw, sizeof raw);
    for (uint64_t want : published) EXPECT_EQ(static_cast<uint64_t>(r.random()), want >> 33);
    uint64_t after[4];
    std::memcpy(after, buffer + 4, sizeof after);
    uint64_t twin[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) Xoshiro256StarStarNext(twin);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], twin[i]) << i;
}

TEST(BsdRandomTest, InitstateAndSetstateSwitchStates) {
    OSRandom r(3);
    OSRandom twin(3);
    alignas(8) char small[OSRandom::kStateBytes - 1];
    EXPECT_EQ(r.initstate(1, small, sizeof small), nullptr);  // too small: ignored
    EXPECT_EQ(r.GetRandom(), twin.GetRandom());

    // A caller's buffer at any alignment takes the state; srandom(n) there
    // draws what a generator seeded with n draws.
    alignas(8) char buffer[OSRandom::kStateBytes + 3];
    char* own = r.initstate(5, buffer + 1, OSRandom::kStateBytes);
    ASSERT_NE(own, nullptr);
    OSRandom five(5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.random(), five.GetRandom());

    // Back to the object's own state: it goes on where it stopped.
    EXPECT_EQ(r.setstate(own), buffer + 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.GetRandom(), twin.GetRandom());
    // And the buffer goes on where it stopped too.
    EXPECT_EQ(r.setstate(buffer + 1), own);
    EXPECT_EQ(r.random(), five.GetRandom());
    r.setstate(own);

    // A buffer that initstate never filled is refused.
    alignas(8) char junk[OSRandom::kStateBytes] = {};
    EXPECT_EQ(r.setstate(junk), nullptr);
    EXPECT_EQ(r.GetRandom(), twin.GetRandom());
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
