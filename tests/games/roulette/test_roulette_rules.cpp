// The layout's coverage, the winners table, the payouts and the wheel.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "games/roulette/RouletteLayout.h"
#include "games/roulette/RouletteRules.h"

namespace {
std::vector<int> RWins(int pocket) {
    std::vector<int> v;
    for (int b = 0; b < kRouletteBets; ++b)
        if (RouletteBetWins(b, pocket)) v.push_back(b);
    return v;
}
}  // namespace

TEST(RouletteRules, CoverageOfTellingBets) {
    const int dz = kRouletteDoubleZero;
    const std::map<int, std::vector<int>> cases = {
        {0, {0}},           {37, {dz}},          {38, {0, 1}},         {39, {0, 2}},
        {40, {1, 2}},       {41, {1, 4}},        {42, {2, 5}},         {43, {4, 5}},
        {57, {17, 20}},     {73, {34, 35}},      {74, {2, dz}},        {75, {3, dz}},
        {76, {2, 3}},       {77, {3, 6}},        {78, {5, 6}},         {98, {35, 36}},
        {99, {1, 2, 3}},    {110, {34, 35, 36}}, {111, {1, 2, 4, 5}},  {112, {2, 3, 5, 6}},
        {132, {32, 33, 35, 36}}, {133, {0, 1, 2, 3, dz}}, {134, {1, 2, 3, 4, 5, 6}},
        {144, {31, 32, 33, 34, 35, 36}}, {157, {0, dz}}, {158, {0, 1, 2}}, {159, {0, 2, dz}},
        {160, {2, 3, dz}},
    };
    for (const auto& [bet, numbers] : cases) EXPECT_EQ(RouletteCoverage(bet), numbers) << "bet " << bet;
    EXPECT_TRUE(RouletteCoverage(-1).empty());
    EXPECT_TRUE(RouletteCoverage(161).empty());
}

TEST(RouletteRules, CoverageSizeByPayoutClassAndEveryBetIsDistinct) {
    // Class: coverage size and multiplier; 36 / size - 1 is the fair pay.
    const int sizes[8] = {1, 2, 3, 4, 5, 6, 12, 18};
    const int pays[8] = {35, 17, 11, 8, 6, 5, 2, 1};
    std::set<std::vector<int>> seen;
    for (int b = 0; b < kRouletteBets; ++b) {
        const int c = RoulettePayoutClass(b);
        const auto cover = RouletteCoverage(b);
        EXPECT_EQ(static_cast<int>(cover.size()), sizes[c]) << "bet " << b;
        EXPECT_EQ(RoulettePayoutMultiplier(b), pays[c]) << "bet " << b;
        // The five numbers are the one class whose size is not 36 / (pay + 1).
        if (b != 133) {
            EXPECT_EQ(36 / static_cast<int>(cover.size()) - 1, pays[c]) << "bet " << b;
        }
        EXPECT_TRUE(seen.insert(cover).second) << "bet " << b << " covers what another does";
    }
}

TEST(RouletteRules, OutsideBetsSplitTheThirtySixNumbers) {
    for (int n = 1; n <= 36; ++n) {
        EXPECT_NE(RouletteIsRed(n), RouletteIsBlack(n)) << n;
        EXPECT_NE(RouletteBetWins(151, n), RouletteBetWins(156, n)) << n;
        EXPECT_NE(RouletteBetWins(152, n), RouletteBetWins(155, n)) << n;
        EXPECT_EQ(RouletteBetWins(153, n), RouletteIsRed(n)) << n;
        int columns = 0, dozens = 0;
        for (int b = 145; b <= 147; ++b) columns += RouletteBetWins(b, n);
        for (int b = 148; b <= 150; ++b) dozens += RouletteBetWins(b, n);
        EXPECT_EQ(columns, 1) << n;
        EXPECT_EQ(dozens, 1) << n;
    }
    for (int p : {0, kRouletteDoubleZero}) {
        EXPECT_FALSE(RouletteIsRed(p));
        EXPECT_FALSE(RouletteIsBlack(p));
    }
}

TEST(RouletteRules, WinnersRowsOfTellingPockets) {
    EXPECT_EQ(RWins(0), (std::vector<int>{0, 38, 39, 133, 157, 158, 159}));
    EXPECT_EQ(RWins(kRouletteDoubleZero), (std::vector<int>{37, 74, 75, 133, 157, 159, 160}));
    // Pocket 2 has the longest row.
    EXPECT_EQ(RWins(2), (std::vector<int>{2, 39, 40, 42, 74, 76, 99, 111, 112, 133, 134, 146, 148, 151, 152, 154,
                                          158, 159, 160}));
    size_t longest = 0;
    for (int p = 0; p < kRoulettePockets; ++p) {
        const auto& row = RouletteWinners()[p];
        const auto end = std::find(row.begin(), row.end(), -1);
        ASSERT_NE(end, row.end()) << "row " << p << " is not ended";
        longest = std::max(longest, static_cast<size_t>(end - row.begin()));
    }
    EXPECT_EQ(longest, 19u);
    EXPECT_FALSE(RouletteBetWins(0, -1));
    EXPECT_FALSE(RouletteBetWins(0, 38));
}

TEST(RouletteRules, AmountBackIsExactAndCapped) {
    struct Case {
        Money stake;
        int multiplier;
        Money back;
    };
    const Case cases[] = {
        {{10, 0}, 17, {180, 0}},     {{10, 0}, 1, {20, 0}},       {{10, 0}, 35, {360, 0}},
        {{0, 50}, 35, {18, 0}},      {{7, 25}, 11, {87, 0}},      {{100000000, 0}, 35, {1000000000, 0}},
        {{999999999, 0}, 1, {1000000000, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(RouletteAmountBack(c.stake, c.multiplier), c.back) << c.stake.dollars;
}

TEST(RouletteRules, WheelOrderHoldsEveryPocketOnceAndStopsOnRestingCels) {
    std::set<int> pockets;
    for (int c = 0; c < kRouletteWheelCels; ++c) pockets.insert(RoulettePocketOfCel(c));
    EXPECT_EQ(pockets.size(), static_cast<size_t>(kRoulettePockets));
    EXPECT_EQ(RoulettePocketOfCel(0), 11);
    EXPECT_EQ(RoulettePocketOfCel(113), 30);
    EXPECT_EQ(RoulettePocketOfCel(44), kRouletteDoubleZero);
    EXPECT_EQ(RoulettePocketOfCel(114), -1);

    TheRandomGenerator().Seed(5);
    std::set<int> stops;
    for (int i = 0; i < 2000; ++i) {
        const int c = RouletteDrawStopCel();
        ASSERT_EQ(c % 3, 2) << c;
        stops.insert(c);
    }
    EXPECT_EQ(stops.size(), 38u);
}

TEST(RouletteRules, StopCelsAreUniformOverThePockets) {
    // Chi-square over 38,000 seeded spins; 37 degrees of freedom, the 0.999
    // point is about 69.3.
    TheRandomGenerator().Seed(1234);
    int counts[kRoulettePockets] = {};
    const int spins = 38000;
    for (int i = 0; i < spins; ++i) ++counts[RoulettePocketOfCel(RouletteDrawStopCel())];
    double chi = 0;
    const double expected = spins / 38.0;
    for (int n : counts) chi += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chi, 69.3);
}

TEST(RouletteRules, AIClassesAndNames) {
    struct Case {
        int bet, cls;
        const char* name;
    };
    const Case cases[] = {{1, 1, "Number"},    {36, 1, "Number"},   {0, 6, "Zero"},      {37, 7, "Double-zero"},
                          {38, 8, "Split"},    {98, 8, "Split"},    {157, 9, "Split zero"}, {99, 10, "Street"},
                          {111, 11, "Square"}, {133, 12, "5 line"}, {134, 13, "6 line"}, {150, 14, "12's"},
                          {156, 15, "18's"},   {158, 0, "No"}};
    for (const Case& c : cases) {
        EXPECT_EQ(RouletteAIBetClass(c.bet), c.cls) << c.bet;
        EXPECT_STREQ(RouletteAIBetClassName(c.cls), c.name);
    }
    EXPECT_STREQ(RoulettePocketName(37), "00");
    EXPECT_STREQ(RoulettePocketName(7), "7");
    EXPECT_STREQ(RoulettePocketName(36), "36");
}

TEST(RouletteRules, LayoutPointsFollowTheTable) {
    struct Case {
        int bet, x, y;
    };
    const Case anchors[] = {{0, 54, 179},    {37, 54, 109},   {1, 91, 191},    {2, 92, 143},    {3, 90, 94},
                            {34, 458, 191},  {145, 492, 192}, {148, 140, 240}, {151, 108, 289}, {156, 442, 288},
                            {157, 55, 143},  {158, 74, 168},  {160, 74, 119}};
    for (const Case& c : anchors) {
        const auto p = roulette_layout::BetPoint(c.bet);
        EXPECT_EQ(p.x, c.x) << c.bet;
        EXPECT_EQ(p.y, c.y) << c.bet;
    }
    // Every inside bet sits within the reach of the numbers it covers.
    for (int bet = 38; bet <= 144; ++bet) {
        const auto p = roulette_layout::BetPoint(bet);
        int minX = 1000, maxX = 0;
        for (int n : RouletteCoverage(bet)) {
            const auto q = roulette_layout::NumberPoint(n);
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
        }
        EXPECT_GE(p.x, minX - 20) << bet;
        EXPECT_LE(p.x, maxX + 1) << bet;
        EXPECT_GE(p.y, 80) << bet;
        EXPECT_LE(p.y, 220) << bet;
    }
}
