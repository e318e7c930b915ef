// A million seeded draws of each machine match its chance table within
// four standard errors, symbol by symbol.

#include <gtest/gtest.h>

#include <cmath>

#include "VideoSlotTestSupport.h"

namespace {

// Draws from both machines a million times, sorts the results into one counter a symbol plus a
// last one for losing draws, and compares the counters with the win tables. The losing share is
// not in a table: it is what remains of the draws once the wins are taken off.
class VideoSlotChanceTest : public VideoSlotFixture {};

constexpr int kDraws = 1000000;

// The standard error is that of a binomial count. With p = 0.2 and a million draws, 200,000 are
// expected, the error is 400 and the count may be off by 1,600.
void ExpectWithinFourErrors(long seen, double p, int draws, int symbol) {
    const double expected = p * draws;
    const double se = std::sqrt(draws * p * (1 - p));
    EXPECT_NEAR(static_cast<double>(seen), expected, 4 * se) << "symbol " << symbol;
}

TEST_F(VideoSlotChanceTest, RoadPizzaDrawsMatchTheTable) {
    std::array<long, kRoadPizzaSymbols + 1> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const RoadPizzaReels r = RoadPizzaDrawReels();
        counts[RoadPizzaFourOfAKind(r) ? RoadPizzaWinningSymbol(r) : kRoadPizzaSymbols]++;
    }
    int losing = kRoadPizzaDraws;
    for (int s = 0; s < kRoadPizzaSymbols; ++s) {
        // A win of another symbol keeps one reel that symbol, so only a
        // wild win shows four wilds.
        const double p = static_cast<double>(kRoadPizzaWinCounts[s]) / kRoadPizzaDraws;
        losing -= kRoadPizzaWinCounts[s];
        ExpectWithinFourErrors(counts[s], p, kDraws, s);
    }
    ExpectWithinFourErrors(counts[kRoadPizzaSymbols], static_cast<double>(losing) / kRoadPizzaDraws, kDraws, -1);
}

TEST_F(VideoSlotChanceTest, ThreeWishesDrawsAndMultipliersMatchTheTables) {
    std::array<long, kThreeWishesSymbols + 1> counts{};
    std::array<long, kThreeWishesMultipliers> multipliers{};
    for (int i = 0; i < kDraws; ++i) {
        const ThreeWishesIcons icons = ThreeWishesDrawIcons();
        counts[ThreeWishesAllEqual(icons) ? icons[0] : kThreeWishesSymbols]++;
        // Drawn on each pass whatever the icons show, so the multipliers are judged on the full
        // million draws as well.
        multipliers[ThreeWishesDrawMultiplier()]++;
    }
    int losing = kThreeWishesDraws;
    for (int s = 0; s < kThreeWishesSymbols; ++s) {
        losing -= kThreeWishesWinCounts[s];
        ExpectWithinFourErrors(counts[s], static_cast<double>(kThreeWishesWinCounts[s]) / kThreeWishesDraws, kDraws, s);
    }
    ExpectWithinFourErrors(counts[kThreeWishesSymbols], static_cast<double>(losing) / kThreeWishesDraws, kDraws, -1);
    for (int i = 0; i < kThreeWishesMultipliers; ++i)
        ExpectWithinFourErrors(multipliers[i], kThreeWishesMultiplierCounts[i] / 100000.0, kDraws, i);
}

}  // namespace
