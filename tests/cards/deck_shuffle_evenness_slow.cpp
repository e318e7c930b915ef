// A million shuffles of a fresh deck through the shoe's own shuffle: every
// card must land at every position equally often. The old additive
// generator failed this at the first twenty positions (chi-square up to
// 1,850 where 51 is expected).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "cards/LogicalDeck.h"
#include "platform/base/OSRandom.h"

namespace {

constexpr int kCards = 52;
constexpr int kShuffles = 1000000;

// The worst chi-square over the positions (51 degrees of freedom each).
double WorstPositionChiSquare(int seed) {
    OSRandom generator(seed);
    static std::array<std::array<int, kCards>, kCards> counts;  // [position][card]
    for (auto& row : counts) row.fill(0);
    LogicalDeck deck;
    deck.Init(DECK_52_ACE_HIGH);
    std::map<CardValue, int> index;  // each card's place in a new deck
    for (int i = 0; i < kCards; ++i) index[deck.GetTopCard()] = i;
    EXPECT_EQ(index.size(), static_cast<size_t>(kCards));
    for (int n = 0; n < kShuffles; ++n) {
        deck.Init(DECK_52_ACE_HIGH);
        deck.Shuffle(true, &generator);
        for (int position = 0; position < kCards; ++position) {
            counts[static_cast<size_t>(position)][static_cast<size_t>(index[deck.GetTopCard()])]++;
        }
    }
    const double expected = static_cast<double>(kShuffles) / kCards;
    double worst = 0;
    for (const auto& row : counts) {
        double chiSquare = 0;
        for (int n : row) chiSquare += (n - expected) * (n - expected) / expected;
        worst = std::max(worst, chiSquare);
    }
    return worst;
}

}  // namespace

TEST(DeckShuffleEvennessSlow, EveryCardLandsAtEveryPositionEquallyOften) {
    // 51 degrees of freedom: a sound source passes 110 at all 52 positions
    // about 9,998 times in 10,000.
    for (int seed : {1, 20261218}) EXPECT_LT(WorstPositionChiSquare(seed), 110.0) << "seed " << seed;
}
