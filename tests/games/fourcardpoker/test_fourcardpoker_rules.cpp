// Four Card Poker's rules: the best four in this game's order, the seat
// against the dealer, the pay tables, what a seat's bets pay and in which
// order, and the chip rules of the three circles.

#include <gtest/gtest.h>

#include <array>

#include "FourCardPokerTestCards.h"
#include "games/fourcardpoker/FourCardPokerRules.h"
#include "games/stud/TableHandRanking.h"

namespace {

Money FcpDollars(int dollars) { return MakeMoney(dollars, 0); }

int FcpValue(const char* text, int slots) {
    const auto hand = FcpHand(text);
    return FourCardPokerHandValue(hand.data(), slots);
}

}  // namespace

// Every five-card hand of one deck by the value of its best four.
TEST(FourCardPokerRules, BestFourOfEveryFiveCardHand) {
    CardValue deck[52];
    for (int i = 0; i < 52; ++i) deck[i] = MakeCard(i % 13 + 2, i / 13 + SUIT_CLUBS);
    std::array<int64_t, 11> counts{};
    CardValue hand[5];
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        hand[0] = deck[a], hand[1] = deck[b], hand[2] = deck[c], hand[3] = deck[d], hand[4] = deck[e];
                        ++counts[FourCardPokerHandValue(hand, 5)];
                    }
    EXPECT_EQ(counts[TABLE_HAND_STRAIGHT_FLUSH], 2072);
    EXPECT_EQ(counts[TABLE_HAND_FOUR_OF_A_KIND], 624);
    EXPECT_EQ(counts[TABLE_HAND_THREE_OF_A_KIND], 58656);
    EXPECT_EQ(counts[TABLE_HAND_FLUSH], 114616);
    EXPECT_EQ(counts[TABLE_HAND_STRAIGHT], 101808);
    EXPECT_EQ(counts[TABLE_HAND_TWO_PAIR], 123552);
    EXPECT_EQ(counts[TABLE_HAND_PAIR], 1047552);
    EXPECT_EQ(counts[TABLE_HAND_HIGH_CARD], 1150080);
    EXPECT_EQ(counts[TABLE_HAND_FULL_HOUSE] + counts[TABLE_HAND_ROYAL_FLUSH], 0);
}
