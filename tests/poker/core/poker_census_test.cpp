// Whole-deck counts and cross-checks (the five-card census runs under the
// slow label, as its suite name says);
// the seven-card census and the million-hand check are in the slow program.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "PokerTestSupport.h"
#include "poker/PokerHand.h"

using namespace pokertest;

TEST(PokerFiveCardCensusSlow, EveryFiveCardHand) {
    std::map<int, int> byCategory;
    std::set<uint32_t> distinct;
    int royal = 0;
    PokerHand h;
    for (int a = 0; a < 52; ++a) {
        h.AddCard(DeckCard(a));
        for (int b = a + 1; b < 52; ++b) {
            h.AddCard(DeckCard(b));
            for (int c = b + 1; c < 52; ++c) {
                h.AddCard(DeckCard(c));
                for (int d = c + 1; d < 52; ++d) {
                    h.AddCard(DeckCard(d));
                    for (int e = d + 1; e < 52; ++e) {
                        h.AddCard(DeckCard(e));
                        PokerHandValue v = High(h);
                        ++byCategory[v.ucCategoryAndStrength & 0xF0];
                        royal += v.ucCategoryAndStrength == PokerHandValue::RoyalFlush.ucCategory;
                        distinct.insert(v.Packed());
                        h.RemoveCard(DeckCard(e));
                    }
                    h.RemoveCard(DeckCard(d));
                }
                h.RemoveCard(DeckCard(c));
            }
            h.RemoveCard(DeckCard(b));
        }
        h.RemoveCard(DeckCard(a));
    }
    const std::map<int, int> expected = {
        {0x10, 1302540}, {0x20, 1098240}, {0x40, 123552}, {0x50, 54912}, {0x60, 10200},
        {0x90, 5108},    {0xA0, 3744},    {0xB0, 624},    {0xC0, 40},
    };
    EXPECT_EQ(byCategory, expected);
    EXPECT_EQ(royal, 4);
    EXPECT_EQ(distinct.size(), 7462u);
}

// A seven-card value is the best of its 21 five-card values. The slow
// program checks a million hands.
TEST(PokerCensus, SevenCardHighIsTheBestOfItsFiveCardHands) {
    std::mt19937 rng(1);
    for (int trial = 0; trial < 20000; ++trial) {
        const PokerHand seven = RandomCards(rng, 7);
        uint32_t best = 0;
        ForEachFiveOfSeven(seven, [&](const PokerHand& five) { best = std::max(best, High(five).Packed()); });
        ASSERT_EQ(High(seven).Packed(), best) << Describe(High(seven));
    }
}
