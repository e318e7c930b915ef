/*
 * Checks what the strategy setters load into a PokerPersonality: a limit betting table and a set
 * of numbers for each game family. Numbers 1 to 10 load directly, 0 draws from ten and loads the
 * result plus one, and other numbers fail an assertion and leave the loaded data in place.
 * SetPrimaryStrategy loads the limit table first and then the family sets, so scripted draws must
 * be queued in that order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PersonalityTestSupport.h"

using namespace pokertest;

namespace {

// Compares through the public getter over aggressiveness 1 to 3, the levels that hold chances; 0
// and 4 answer 0.
bool SameLimitTable(const PokerPersonality& a, const PokerPersonality& b) {
    for (int band = 0; band < kPokerLimitBands; ++band)
        for (int agg = 1; agg <= 3; ++agg)
            if (a.GetLimitBetChance(PokerLimitBand(band), agg) != b.GetLimitBetChance(PokerLimitBand(band), agg))
                return false;
    return true;
}

// Compares raw bytes, so a field added later is covered without a change here. This needs the
// struct to stay plain data.
bool SameSet(const PokerVariantStrategyInfo& a, const PokerVariantStrategyInfo& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Must match the text of the setters' assertion character for character. Strategy 0 does not trip
// it, because a drawn number takes its place first.
const char kBadStrategy[] = "(shStrategyID > 0) && (shStrategyID <= 10)";

}  // namespace

TEST_F(PersonalityTest, EveryStrategyLoadsWithoutAComplaint) {
    for (int s = 1; s <= 10; ++s) {
        PokerPersonality p;
        Load(p, s);
        EXPECT_NE(p.GetVariantStrategyInfo(PokerVariantFamily::Draw).ExpectedWin[27], 0) << s;
    }
    EXPECT_TRUE(asserts.Lines().empty());
}

TEST_F(PersonalityTest, OnlyStrategiesOneSevenEightAndNineShareALimitTable) {
    // Slot 0 stays unused so that a strategy's number is its index.
    PokerPersonality p[11];
    for (short s = 1; s <= 10; ++s) p[s].SetLimitStrategy(s);
    auto sharing = [](int s) { return s == 1 || s == 7 || s == 8 || s == 9; };
    // Goes through all 45 pairs and checks both directions: the six pairs among 1, 7, 8 and 9 must
    // match and the other 39 must differ.
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            EXPECT_EQ(SameLimitTable(p[a], p[b]), sharing(a) && sharing(b)) << a << " and " << b;
}

TEST_F(PersonalityTest, StrategyFourBetsTheMinimumRarelyAtTheLowestAggressiveness) {
    PokerPersonality p;
    p.SetLimitStrategy(4);
    const int expected[kPokerLimitBands] = {2, 28, 25, 20, 25};
    for (int band = 0; band < kPokerLimitBands; ++band)
        EXPECT_EQ(p.GetLimitBetChance(PokerLimitBand(band), 1), expected[band]) << band;
    EXPECT_EQ(p.GetLimitBetChance(kMinimumBet, 0), 0);
    EXPECT_EQ(p.GetLimitBetChance(kMinimumBet, 4), 0);
}

TEST_F(PersonalityTest, AnUnknownStrategyLeavesTheSetAsItWas) {
    const short bad[] = {11, -1, 32767};
    for (short id : bad) {
        SCOPED_TRACE(id);
        PokerPersonality p;
        p.SetDrawStrategy(5);
        p.SetLimitStrategy(5);
        const PokerVariantStrategyInfo before = p.GetVariantStrategyInfo(PokerVariantFamily::Draw);
        // A copy of the whole personality, since the limit table can only be compared through its
        // getters.
        const PokerPersonality limitBefore = p;
        asserts.Clear();
        p.SetDrawStrategy(id);
        p.SetLimitStrategy(id);
        EXPECT_TRUE(SameSet(p.GetVariantStrategyInfo(PokerVariantFamily::Draw), before));
        EXPECT_TRUE(SameLimitTable(p, limitBefore));
        // One assertion from each of the two setters.
        EXPECT_EQ(asserts.Lines().size(), 2u);
        EXPECT_TRUE(asserts.Contains(kBadStrategy));
    }
}

TEST_F(PersonalityTest, StrategyZeroDrawsAFreshStrategyForEachLoad) {
    PokerPersonality p;
    draws.Expect({{10, 2}, {10, 7}});  // hold'em 3, Omaha 8
    p.SetTxStrategy(0);
    p.SetOmStrategy(0);
    // The 8 is a field value belonging to hold'em strategy 3, not the strategy drawn for Omaha.
    EXPECT_EQ(p.GetVariantStrategyInfo(PokerVariantFamily::Tx).Get(PokerStrategyField::ExpectedUseBias), 8);
    EXPECT_EQ(p.GetVariantStrategyInfo(PokerVariantFamily::Om).Get(PokerStrategyField::GeneralBluffLevel), 95);
    EXPECT_TRUE(asserts.Lines().empty());
}

TEST_F(PersonalityTest, APrimaryStrategyLoadsTheLimitTableThenTheTenSetsInOrder) {
    // Strategy 0 lets each load draw its own: the order of the draws is the order of the loads.
    PokerPersonality p;
    // The first draw, 3, gives limit strategy 4. The ten after it run from 0 to 9, so family f
    // gets strategy f + 1 and a swapped load order would show.
    draws.Expect({{10, 3}, {10, 0}, {10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}});
    p.SetPrimaryStrategy(0);
    PokerPersonality limit4;
    limit4.SetLimitStrategy(4);
    EXPECT_TRUE(SameLimitTable(p, limit4));
    for (int f = 0; f < kPokerVariantFamilyCount; ++f) {
        PokerPersonality single;
        Load(single, f + 1);
        const auto family = static_cast<PokerVariantFamily>(f);
        EXPECT_TRUE(SameSet(p.GetVariantStrategyInfo(family), single.GetVariantStrategyInfo(family))) << f;
    }
}

TEST_F(PersonalityTest, PrimaryStrategiesOutsideTheDealtOnes) {
    struct Case {
        int n;
        bool valid;
        bool loads;
    };
    // Strategies 3 and 8 are not valid as primary ones, yet they still load after the assertion.
    // Numbers outside 0 to 10 load nothing.
    const Case cases[] = {{1, true, true},  {2, true, true},   {3, false, true},  {4, true, true},
                          {5, true, true},  {6, true, true},   {7, true, true},   {8, false, true},
                          {9, true, true},  {10, true, true},  {11, false, false}, {-1, false, false},
                          {100, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(PokerPersonality::IsValidAsPrimaryStrategy(c.n), c.valid);
        PokerPersonality p;
        // Starting from 6 gives a refused number something recognisable to leave behind.
        p.SetPrimaryStrategy(6);
        asserts.Clear();
        p.SetPrimaryStrategy(c.n);
        EXPECT_EQ(asserts.Lines().empty(), c.valid);
        EXPECT_EQ(p.GetPrimaryStrategy(), c.loads ? c.n : 6);
        PokerPersonality expected;
        Load(expected, c.loads ? c.n : 6);
        EXPECT_TRUE(SameSet(p.GetVariantStrategyInfo(PokerVariantFamily::Lowball),
                            expected.GetVariantStrategyInfo(PokerVariantFamily::Lowball)));
    }
}
