// Every five-card hand of each family's deck, counted by its value.

#include <gtest/gtest.h>

#include <vector>

#include "games/videopoker/VideoPokerHand.h"

namespace {

// Counts by value, the hands that pay nothing last.
std::vector<long> CountHands(int machineType) {
    // Builds 52 cards with the ace as the high rank, plus one joker on the types that use it.
    std::vector<CardValue> deck;
    for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank)
        for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit) deck.push_back(MakeCard(rank, suit));
    if (VideoPokerMachineUsesJokers(machineType)) deck.push_back(MakeCard(RANK_JOKER, SUIT_NONE));
    const int rows = GetVideoPokerPayRowCount(machineType), n = static_cast<int>(deck.size());
    // One slot for each pay row and one more for the hands with a negative value.
    std::vector<long> counts(rows + 1, 0);
    // Each index starts after the one before it, so every set of five cards is counted once and in
    // one order. That makes 2,598,960 hands from 52 cards and 2,869,685 from 53.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        const CardValue hand[5] = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        int value = VideoPokerHand(machineType, hand).GetValue();
                        ++counts[value < 0 ? rows : value];
                    }
    return counts;
}

TEST(VideoPokerHandCountsSlow, JacksOrBetter) {
    const std::vector<long> expected = {4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920, 2062860};
    EXPECT_EQ(CountHands(0), expected);
    EXPECT_EQ(CountHands(1), expected);
}

TEST(VideoPokerHandCountsSlow, TensOrBetter) {
    // Paying tens moves 84,480 hands, the pairs of one rank, from the last count to the one before
    // it. The other counts match jacks or better.
    const std::vector<long> expected = {4, 36, 624, 3744, 5108, 10200, 54912, 123552, 422400, 1978380};
    EXPECT_EQ(CountHands(3), expected);
    EXPECT_EQ(CountHands(4), expected);
}

TEST(VideoPokerHandCountsSlow, BonusQuads) {
    // The 624 hands with four of a kind split by rank: 48 with aces, 144 with jacks to kings and
    // 432 with twos to tens.
    const std::vector<long> expected = {4, 36, 48, 144, 432, 3744, 5108, 10200, 54912, 123552, 337920, 2062860};
    EXPECT_EQ(CountHands(2), expected);
}

TEST(VideoPokerHandCountsSlow, DeucesWild) {
    // The second count is four deuces with any of the 48 other cards.
    const std::vector<long> expected = {4, 48, 480, 624, 2068, 31552, 12672, 14472, 62232, 355080, 2119728};
    for (int type : {5, 6, 7}) EXPECT_EQ(CountHands(type), expected) << "type " << type;
}

TEST(VideoPokerHandCountsSlow, JokerWild) {
    std::vector<long> kings = {4, 13, 20, 180, 3120, 6552, 7804, 20532, 137280, 123552, 262956};
    long paid = 0;
    for (long count : kings) paid += count;
    // The losing hands are all 2,869,685 hands less the paid ones, so that last entry also checks
    // the total.
    kings.push_back(2869685 - paid);
    EXPECT_EQ(CountHands(8), kings);
    // Type 9 has no row for a pair, so the 262,956 hands in that row on type 8 join those that pay
    // nothing.
    const std::vector<long> twoPair = {4, 13, 20, 180, 3120, 6552, 7804, 20532, 137280, 123552, 2570628};
    EXPECT_EQ(CountHands(9), twoPair);
}

TEST(VideoPokerHandCountsSlow, DeucesAndJokerWild) {
    // The single top hand is the four deuces with the joker. The 48 further on are the four deuces
    // with any other card.
    const std::vector<long> expected = {1, 4, 48, 980, 1372, 3648, 51688, 15048, 18956, 84000, 458040, 2235900};
    EXPECT_EQ(CountHands(10), expected);
}

}  // namespace
