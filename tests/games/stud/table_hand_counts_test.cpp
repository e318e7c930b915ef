// The hand values by full enumeration of every three-card hand, and the
// counts of how one hand fares against every hand left in a deck.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/stud/TableHandRanking.h"
#include "stud_test_hands.h"
#include "support/log_capture.h"

namespace {

TEST(TableHandCountsTest, EveryThreeCardHandByValue) {
    const std::vector<CardValue> deck = StudFullDeck();
    std::array<int, 11> byValue{};
    CardValue hand[3];
    for (int a = 0; a < 52; ++a) {
        for (int b = a + 1; b < 52; ++b) {
            for (int c = b + 1; c < 52; ++c) {
                hand[0] = deck[a];
                hand[1] = deck[b];
                hand[2] = deck[c];
                ++byValue[GetHandValue(hand, 3, false)];
            }
        }
    }
    // Best first as Three Card Poker orders them.
    EXPECT_EQ(byValue[TABLE_HAND_STRAIGHT_FLUSH], 48);
    EXPECT_EQ(byValue[TABLE_HAND_THREE_OF_A_KIND], 52);
    EXPECT_EQ(byValue[TABLE_HAND_STRAIGHT], 720);
    EXPECT_EQ(byValue[TABLE_HAND_FLUSH], 1096);
    EXPECT_EQ(byValue[TABLE_HAND_PAIR], 3744);
    EXPECT_EQ(byValue[TABLE_HAND_HIGH_CARD], 16440);
    EXPECT_EQ(byValue[TABLE_HAND_ROYAL_FLUSH] + byValue[TABLE_HAND_TWO_PAIR] + byValue[TABLE_HAND_FULL_HOUSE] +
                  byValue[TABLE_HAND_FOUR_OF_A_KIND],
              0);
}

// Counts by trying every n-card hand of the deck directly (n up to 3).
std::array<int, 3> StudBruteForceOutcomes(const std::vector<CardValue>& hand, const std::vector<CardValue>& deck) {
    std::array<int, 3> outcomes{};  // losses, wins, ties: indexed by the comparison code
    const int size = static_cast<int>(deck.size());
    for (int a = 0; a < size; ++a) {
        for (int b = a + 1; b < size; ++b) {
            for (int c = b + 1; c < size; ++c) {
                const CardValue other[3] = {deck[a], deck[b], deck[c]};
                ++outcomes[GetResult(hand.data(), other, 3)];
            }
        }
    }
    return outcomes;
}

TEST(TableHandCountsTest, CountsAHandAgainstEveryHandLeftInTheDeck) {
    LogCapture quiet;  // kickers a three-card hand lacks are logged
    const std::vector<CardValue> hand = StudHand("Qh 6d 4c");
    for (const char* deckText : {"2c 3c 4c 5d Qh Ks 6d 6h Qs Qd 4h 5s 9c", "Ac Kc Qc 2d 3d"}) {
        std::vector<CardValue> deck = StudHand(deckText);
        std::vector<CardValue> left;
        for (CardValue card : deck) {
            if (card != hand[0] && card != hand[1] && card != hand[2]) left.push_back(card);
        }
        const std::array<int, 3> expected = StudBruteForceOutcomes(hand, left);
        int wins = 100;  // counters are added to
        int losses = 200;
        int ties = 300;
        GetNumHandsThatBeatLoseTieHand(hand.data(), deck.data(), static_cast<int>(deck.size()), &wins, &losses, &ties,
                                       3, 0);
        EXPECT_EQ(wins - 100, expected[TABLE_RESULT_FIRST_WINS]) << deckText;
        EXPECT_EQ(losses - 200, expected[TABLE_RESULT_SECOND_WINS]) << deckText;
        EXPECT_EQ(ties - 300, expected[TABLE_RESULT_TIE]) << deckText;
        // The hand's cards stay out of the deck; the rest keep their order.
        left.resize(deck.size(), kNoCard);
        EXPECT_EQ(deck, left) << deckText;
    }
}

TEST(TableHandCountsTest, AThreeCardHandAgainstAFullDeck) {
    LogCapture quiet;
    const std::vector<CardValue> hand = StudHand("Qh 6d 4c");
    std::vector<CardValue> deck = StudFullDeck();
    int wins = 0;
    int losses = 0;
    int ties = 0;
    GetNumHandsThatBeatLoseTieHand(hand.data(), deck.data(), 52, &wins, &losses, &ties, 3, 0);
    EXPECT_EQ(wins + losses + ties, 18424);  // 49 choose 3
    // Q-6-4 ties only the other Q-6-4s: 3 queens x 3 sixes x 3 fours, less Qs-6s-4s.
    EXPECT_EQ(ties, 26);
    deck.resize(49);
    const std::array<int, 3> expected = StudBruteForceOutcomes(hand, deck);
    EXPECT_EQ(wins, expected[TABLE_RESULT_FIRST_WINS]);
    EXPECT_EQ(losses, expected[TABLE_RESULT_SECOND_WINS]);
}

}  // namespace
