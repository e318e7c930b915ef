// Every five-card hand of one deck by hand value.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/stud/TableHandRanking.h"
#include "stud_test_hands.h"

namespace {

// Deals each of the 2,598,960 five-card hands once, by keeping the five deck indices in rising
// order, and counts them by the value GetHandValue() returns.
TEST(TableFiveCardCountsTest, EveryFiveCardHandByValue) {
    const std::vector<CardValue> deck = StudFullDeck();
    std::array<int, 11> byValue{};
    CardValue hand[5];
    for (int a = 0; a < 52; ++a) {
        hand[0] = deck[a];
        for (int b = a + 1; b < 52; ++b) {
            hand[1] = deck[b];
            for (int c = b + 1; c < 52; ++c) {
                hand[2] = deck[c];
                for (int d = c + 1; d < 52; ++d) {
                    hand[3] = deck[d];
                    for (int e = d + 1; e < 52; ++e) {
                        hand[4] = deck[e];
                        ++byValue[GetHandValue(hand, 5, false)];
                    }
                }
            }
        }
    }
    // By hand value: high card 1,302,540 up to royal flush 4.
    const std::array<int, 11> expected = {0, 1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4};
    EXPECT_EQ(byValue, expected);
}

}  // namespace
