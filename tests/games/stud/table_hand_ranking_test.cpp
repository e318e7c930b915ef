// The stud table games' hand ranking: values, tie-break ranks, comparisons
// (aces play low only as the lowest straights), the best hand of up to nine
// cards, the small helpers and the hand names.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "games/stud/TableHandRanking.h"
#include "stud_test_hands.h"
#include "support/log_capture.h"

namespace {

// Checks the ranking functions from the bottom up: hand values first, then the tie-break ranks,
// then the comparison of two hands, and last the choice of the best cards and the small helpers.
// The cases are tables of hands written as text, which StudHand() turns into cards. Random deals
// add a second opinion: comparisons are held against a separately built key, and best hands
// against a search of the subsets. Where a function logs a problem, a LogCapture catches the
// lines, either to check them or to keep the output quiet.
struct HandValueCase {
    const char* hand;
    // When set, fewer than five cards make no straight or flush: A-K-Q-J of one suit is then a
    // high card instead of a straight flush.
    bool fiveCardsForStraightsAndFlushes;
    int value;
};

TEST(TableHandValueTest, RanksHandsOfThreeToFiveCards) {
    const HandValueCase cases[] = {
        {"2c 3d Ah", false, TABLE_HAND_STRAIGHT},
        {"2c 3d Ah", true, TABLE_HAND_HIGH_CARD},
        {"Qc Kd Ah", false, TABLE_HAND_STRAIGHT},
        {"Kc Ad 2h", false, TABLE_HAND_HIGH_CARD},  // no wrapping round the ace
        {"Ah Kh Qh", false, TABLE_HAND_STRAIGHT_FLUSH},
        {"Ah Kh Qh Jh", false, TABLE_HAND_STRAIGHT_FLUSH},
        {"Ah Kh Qh Jh", true, TABLE_HAND_HIGH_CARD},
        {"Th Jh Qh Kh Ah", false, TABLE_HAND_ROYAL_FLUSH},
        {"Th Jh Qh Kh Ah", true, TABLE_HAND_ROYAL_FLUSH},
        {"Ah 2h 3h 4h 5h", false, TABLE_HAND_STRAIGHT_FLUSH},
        {"9c Tc Jc Qc Kc", false, TABLE_HAND_STRAIGHT_FLUSH},
        {"7c 7d 7h 7s 2c", false, TABLE_HAND_FOUR_OF_A_KIND},
        {"7c 7d 7h 7s", false, TABLE_HAND_FOUR_OF_A_KIND},
        {"7c 7d 7h 2s 2c", false, TABLE_HAND_FULL_HOUSE},
        {"2c 5c 9c Jc Kc", false, TABLE_HAND_FLUSH},
        {"2h 7h 9h", false, TABLE_HAND_FLUSH},
        {"2h 7h 9h", true, TABLE_HAND_HIGH_CARD},
        {"Ad 2c 3h 4s 5c", false, TABLE_HAND_STRAIGHT},
        {"6d 2c 3h 4s 5c", false, TABLE_HAND_STRAIGHT},
        {"7c 7d 7h 2s 3c", false, TABLE_HAND_THREE_OF_A_KIND},
        {"5c 5d 5h", false, TABLE_HAND_THREE_OF_A_KIND},
        {"4c 4d 9h 9s Kc", false, TABLE_HAND_TWO_PAIR},
        {"5c 5d 9h 9s", false, TABLE_HAND_TWO_PAIR},
        {"7c 7d 2h 3s 4c", false, TABLE_HAND_PAIR},
        {"2c 5d 9h Jc Kc", false, TABLE_HAND_HIGH_CARD},
    };
    for (const HandValueCase& c : cases) {
        const std::vector<CardValue> hand = StudHand(c.hand);
        EXPECT_EQ(GetHandValue(hand.data(), static_cast<int>(hand.size()), c.fiveCardsForStraightsAndFlushes), c.value)
            << c.hand << (c.fiveCardsForStraightsAndFlushes ? " (five cards for straights)" : "");
    }
}

TEST(TableHandValueTest, PredicatesAgreeWithTheValues) {
    const std::vector<CardValue> wheel = StudHand("5h 3h Ah 2h 4h");
    EXPECT_TRUE(IsStraight(wheel.data(), 5));
    // The predicates overlap: a straight flush is also a straight and a flush, while
    // GetHandValue() gives one value, the best.
    EXPECT_TRUE(IsFlush(wheel.data(), 5));
    EXPECT_TRUE(IsStraightFlush(wheel.data(), 5));
    EXPECT_FALSE(IsRoyalFlush(wheel.data(), 5));
    const std::vector<CardValue> royal = StudHand("Kh Ah Th Qh Jh");
    EXPECT_TRUE(IsRoyalFlush(royal.data(), 5));
    EXPECT_FALSE(IsRoyalFlush(royal.data(), 4));  // A-K-Q-J suited is no royal flush
    const std::vector<CardValue> house = StudHand("7c 2d 7h 2s 7s");
    EXPECT_TRUE(IsFullHouse(house.data(), 5));
    EXPECT_TRUE(IsThreeOfAKind(house.data(), 5));
    // A full house counts as three of a kind but not as a pair, although it holds two 2s. Two
    // pair, further down, does count as a pair.
    EXPECT_FALSE(IsPair(house.data(), 5));
    EXPECT_FALSE(IsTwoPair(house.data(), 5));
    EXPECT_EQ(GetLargestNumOfSameRankInHand(house.data(), 5), 3);
    // The rank comes before the hand size here: two cards of rank 2 among five.
    EXPECT_EQ(GetNumOfThisRankInHand(house.data(), 2, 5), 2);
    EXPECT_EQ(GetNumOfThisRankInHand(house.data(), 14, 5), 0);
    // With no cards to look at the answer is 1, not 0.
    EXPECT_EQ(GetLargestNumOfSameRankInHand(house.data(), 0), 1);
    const std::vector<CardValue> twoPair = StudHand("4c 4d 9h 9s Kc");
    EXPECT_TRUE(IsTwoPair(twoPair.data(), 5));
    EXPECT_TRUE(IsPair(twoPair.data(), 5));
    const std::vector<CardValue> quads = StudHand("9c 9d 9h 9s");
    EXPECT_TRUE(IsFourOfAKind(quads.data(), 4));
}

TEST(TableHandValueTest, LeavesTheCallersCardsAsTheyWere) {
    // The cards are out of order on purpose, so a function that sorted the caller's array instead
    // of a copy would be noticed.
    const std::vector<CardValue> original = StudHand("Kh 2c Ah 9d 2s");
    std::vector<CardValue> hand = original;
    std::vector<CardValue> other = StudHand("Qh 3c Ad 9s 3s");
    GetHandValue(hand.data(), 5, false);
    IsStraight(hand.data(), 5);
    GetImportantRank(hand.data(), 1, 5);
    // Both hands are a pair, so the comparison has to go on from the hand values to the ranks.
    GetResult(hand.data(), other.data(), 5);
    EXPECT_EQ(hand, original);
    EXPECT_EQ(other, StudHand("Qh 3c Ad 9s 3s"));
}

struct ImportantRankCase {
    const char* hand;
    std::vector<int> ranks;  // for k = 0, 1, ...
};

// A rank may come twice in a row: a pair of 8s with A-5-2 gives 8, 14, 14, 5, 2. Two pair gives
// the higher pair, the lower pair and then the kicker, and a straight gives its top card for each
// k.
TEST(TableImportantRankTest, GivesEachTieBreakInTurn) {
    const ImportantRankCase cases[] = {
        {"4c 4d 9h 9s Kc", {9, 4, 13, 13, 13}},
        {"8c 8d Ah 5s 2c", {8, 14, 14, 5, 2}},
        {"Kc 8d Kh", {13, 8, 8}},
        {"7c 7d 7h 2s Kc", {7, 13, 2, 2, 2}},
        {"3c 3d 3h Ks Kc", {3, 13, 13, 13, 13}},
        {"9c 9d 9h 9s 5c", {9, 5, 5, 5, 5}},
        {"2c 5c 9c Jc Kc", {13, 11, 9, 5, 2}},
        {"Jd 3c 8h", {11, 8, 3}},
        {"9c Td Jh Qs Kc", {13, 13, 13, 13, 13}},
        // An ace that plays low leaves the run's top card the one that counts.
        {"Ac 2d 3h", {3, 3, 3}},
        {"3h Ac 2d 4s", {4, 4, 4, 4}},
        {"Ac 2d 3h 4s 5c", {5, 5, 5, 5, 5}},
        {"Ah 2h 3h 4h 5h", {5, 5, 5, 5, 5}},
        {"Qc Kd Ah", {14, 14, 14}},
        {"Jc Qd Kh Ac", {14, 14, 14, 14}},
    };
    for (const ImportantRankCase& c : cases) {
        const std::vector<CardValue> hand = StudHand(c.hand);
        for (size_t k = 0; k < c.ranks.size(); ++k) {
            EXPECT_EQ(GetImportantRank(hand.data(), static_cast<int>(k), static_cast<int>(hand.size())), c.ranks[k])
                << c.hand << " k=" << k;
        }
    }
}

// The rows ask one step past what the hand has: a royal flush has no tie-break at all, three 5s
// alone have no kicker, and three unpaired cards end at k = 2.
TEST(TableImportantRankTest, AMissingRankIsMinusOneAndLogged) {
    const struct {
        const char* hand;
        int k;
    } cases[] = {{"Th Jh Qh Kh Ah", 0}, {"5c 5d 5h", 1}, {"5c 5d 9h 9s", 2}, {"6c 6d 6h 6s", 1}, {"Kc 8d 2h", 3}};
    for (const auto& c : cases) {
        // A new capture for each row, so that the text found belongs to this call and not to an
        // earlier one.
        LogCapture log;
        const std::vector<CardValue> hand = StudHand(c.hand);
        EXPECT_EQ(GetImportantRank(hand.data(), c.k, static_cast<int>(hand.size())), -1) << c.hand;
        EXPECT_NE(log.text.find("false"), std::string::npos) << c.hand;
    }
}

struct ResultCase {
    const char* first;
    const char* second;
    // One of the TABLE_RESULT codes, seen from the first hand.
    int result;
};

TEST(TableResultTest, ComparesHandsOfTheSameSize) {
    const ResultCase cases[] = {
        // Ace-low straights are the lowest of their size.
        {"Ac 2d 3h", "2c 3d 4h", TABLE_RESULT_SECOND_WINS},
        {"Ac 2d 3h", "Qc Kd Ah", TABLE_RESULT_SECOND_WINS},
        {"Qc Kd Ah", "Ac 2d 3h", TABLE_RESULT_FIRST_WINS},
        {"Ac 2d 3h 4s", "Jc Qd Kh As", TABLE_RESULT_SECOND_WINS},
        {"Ac 2d 3h 4s 5c", "9c Td Jh Qs Kc", TABLE_RESULT_SECOND_WINS},
        {"Ac 2d 3h 4s 5c", "Tc Jd Qh Ks Ad", TABLE_RESULT_SECOND_WINS},
        {"Ac 2d 3h 4s 5c", "2c 3d 4h 5s 6c", TABLE_RESULT_SECOND_WINS},
        {"Ah 2h 3h 4h 5h", "2s 3s 4s 5s 6s", TABLE_RESULT_SECOND_WINS},
        {"Ac 2d 3h 4s 5c", "Ad 2c 3s 4h 5d", TABLE_RESULT_TIE},
        {"Ah 2h 3h 4h 5h", "Kc Kd Ks Kh Ac", TABLE_RESULT_FIRST_WINS},
        // Suits never decide.
        {"9c Td Jh", "9d Th Js", TABLE_RESULT_TIE},
        {"Ac Kc 9c 5c 3c", "Ad Kd 9d 5d 3d", TABLE_RESULT_TIE},
        // Kickers, down to the last card.
        {"8c 8d Ah 5s 2c", "8h 8s Ad 5c 3c", TABLE_RESULT_SECOND_WINS},
        {"8c 8d Ah 5s 3c", "8h 8s Kd Qc Jc", TABLE_RESULT_FIRST_WINS},
        {"4c 4d 9h 9s Kc", "4h 4s 9d 9c Qc", TABLE_RESULT_FIRST_WINS},
        {"Ac Kd 9h 4s 3c", "Ad Kc 9s 4h 2c", TABLE_RESULT_FIRST_WINS},
        {"9c 9d 9h 9s 5c", "8c 8d 8h 8s Kc", TABLE_RESULT_FIRST_WINS},
        {"Ac Ad Ah As", "2c 2d 2h 2s", TABLE_RESULT_FIRST_WINS},
        {"3c 3d 3h Ks Kc", "2c 2d 2h As Ac", TABLE_RESULT_FIRST_WINS},
        // A better hand value wins whatever the ranks.
        {"2c 2d 3h", "Ac Kd 9h", TABLE_RESULT_FIRST_WINS},
        {"2c 3d 4h", "Ac As Kd", TABLE_RESULT_FIRST_WINS},
        {"Th Jh Qh Kh Ah", "Ts Js Qs Ks As", TABLE_RESULT_TIE},
    };
    for (const ResultCase& c : cases) {
        const std::vector<CardValue> first = StudHand(c.first);
        const std::vector<CardValue> second = StudHand(c.second);
        // One size serves both hands, so the two hands of a row must have the same number of
        // cards.
        EXPECT_EQ(GetResult(first.data(), second.data(), static_cast<int>(first.size())), c.result)
            << c.first << " against " << c.second;
    }
}

TEST(TableResultTest, AnEmptySecondHandLosesWithoutRanking) {
    LogCapture log;
    const std::vector<CardValue> first = StudHand("2c 3d 5h");
    const CardValue empty[3] = {};
    EXPECT_EQ(GetResult(first.data(), empty, 3), TABLE_RESULT_FIRST_WINS);
    // Asking for a rank a hand lacks is logged, so an empty log shows that the comparison ended
    // before it came to that.
    EXPECT_TRUE(log.lines.empty());
}

// An independent reading of the usual poker order: hand value, then ranks by
// group size and rank, an ace that plays low counting as 1.
std::vector<int> StudReferenceKey(const std::vector<CardValue>& hand) {
    // The value is taken from GetHandValue() itself, so this key checks the tie-breaks and the
    // order of the values, not the values.
    std::vector<int> key{GetHandValue(hand.data(), static_cast<int>(hand.size()), false)};
    std::map<int, int> counts;
    for (CardValue card : hand) ++counts[GetRank(card)];
    // A straight with both an ace and a 2 can only be the low one. Its ace becomes 1, so A-2-3-4-5
    // has the ranks 5, 4, 3, 2, 1 and falls below 2-3-4-5-6. Q-K-A has no 2 and keeps its 14.
    if ((key[0] == TABLE_HAND_STRAIGHT || key[0] == TABLE_HAND_STRAIGHT_FLUSH) && counts.count(14) && counts.count(2)) {
        counts.erase(14);
        counts[1] = 1;
    }
    std::vector<std::pair<int, int>> groups;
    for (auto [rank, count] : counts) groups.emplace_back(count, rank);
    // Sorting through reverse iterators puts the largest group first and, among equal groups, the
    // highest rank. 8-8-A-5-2 becomes (2,8), (1,14), (1,5), (1,2), which adds 8, 14, 5, 2 to the
    // key.
    std::sort(groups.rbegin(), groups.rend());
    for (auto [count, rank] : groups) key.push_back(rank);
    return key;
}

TEST(TableResultTest, AgreesWithTheUsualPokerOrderOnRandomDeals) {
    // A fixed seed, so a failing deal number leads back to the same cards on the next run.
    std::mt19937 generator(30101);
    std::vector<CardValue> deck = StudFullDeck();
    for (int n = 3; n <= 5; ++n) {
        for (int deal = 0; deal < 4000; ++deal) {
            std::shuffle(deck.begin(), deck.end(), generator);
            const std::vector<CardValue> first(deck.begin(), deck.begin() + n);
            // Cut from the deck right behind the first hand, so the two share no card.
            const std::vector<CardValue> second(deck.begin() + n, deck.begin() + 2 * n);
            const std::vector<int> a = StudReferenceKey(first);
            const std::vector<int> b = StudReferenceKey(second);
            // Vectors compare element by element from the front: the hand value decides first, and
            // the ranks count only when it is equal.
            const int expected = a > b ? TABLE_RESULT_FIRST_WINS : a < b ? TABLE_RESULT_SECOND_WINS : TABLE_RESULT_TIE;
            LogCapture quiet;  // kickers a short hand lacks are logged
            ASSERT_EQ(GetResult(first.data(), second.data(), n), expected) << "n=" << n << " deal " << deal;
        }
    }
}

TEST(TableHandLimitsTest, HandsOverTwentyCardsAreJudgedOnTheirFirstTwenty) {
    std::vector<CardValue> hand = StudFullDeck();  // clubs, then diamonds
    hand.resize(25);
    // Cards 21 to 25 become 2s of hearts. The first twenty hold two 2s, so reading on would raise
    // that to seven.
    hand[20] = hand[21] = hand[22] = hand[23] = hand[24] = MakeCard(2, SUIT_HEARTS);
    {
        // The block ends this capture before the next begins, so each of the two functions must
        // log the limit itself.
        LogCapture log;
        EXPECT_EQ(GetHandValue(hand.data(), 25, false), GetHandValue(hand.data(), 20, false));
        EXPECT_NE(log.text.find("handSize < 21"), std::string::npos);
    }
    {
        LogCapture log;
        EXPECT_EQ(GetImportantRank(hand.data(), 0, 25), GetImportantRank(hand.data(), 0, 20));
        EXPECT_EQ(GetImportantRank(hand.data(), 0, 25), 2);
        EXPECT_NE(log.text.find("handSize < 21"), std::string::npos);
    }
    LogCapture quiet;
    std::vector<CardValue> other = hand;
    // The hand meets its own copy, so nothing but a tie is right, even over the limit.
    EXPECT_EQ(GetResult(hand.data(), other.data(), 25), TABLE_RESULT_TIE);
}

// The chosen cards come back in the order they were given. Of equal choices the search order
// decides: from K-K-7-7-7 the four cards are Kd and the 7s, not Kc, so a change of that order
// shows up here.
TEST(TableBestHandTest, PicksTheBestHandOutOfUpToNineCards) {
    const struct {
        int n;
        const char* cards;
        const char* best;
    } cases[] = {
        {5, "2c 7d Ah Kh Qh Jh Th", "Ah Kh Qh Jh Th"},
        {5, "Ac 2d 3h 4s 5c 9d 9h Kd Qs", "Ac 2d 3h 4s 5c"},
        {5, "Kc Kd 7h 7s 7c 2d 2h", "Kc Kd 7h 7s 7c"},
        {4, "Kc Kd 7h 7s 7c", "Kd 7h 7s 7c"},  // first of the equal subsets found
        {4, "2c 9d Jh Js Jd 9s", "Jh Js Jd 9s"},
        {3, "Qh 6d", "Qh 6d"},                 // fewer cards than asked: copied
    };
    for (const auto& c : cases) {
        const std::vector<CardValue> cards = StudHand(c.cards);
        const std::vector<CardValue> expected = StudHand(c.best);
        // The second run must give the same cards, which shows that nothing is carried over from
        // the first.
        for (int run = 0; run < 2; ++run) {
            CardValue best[kMaxBestHandCards] = {};
            GetBestNCardHand(c.n, cards.data(), static_cast<int>(cards.size()), best);
            // Compares as many cards as the row expects, which is two where only two were given.
            EXPECT_EQ(std::vector<CardValue>(best, best + expected.size()), expected) << c.cards;
        }
    }
}

TEST(TableBestHandTest, MatchesTheBestOfEverySubsetOnRandomDeals) {
    LogCapture quiet;
    std::mt19937 generator(30102);
    std::vector<CardValue> deck = StudFullDeck();
    for (int deal = 0; deal < 300; ++deal) {
        std::shuffle(deck.begin(), deck.end(), generator);
        const int n = 3 + deal % 3;
        // Deal 11, for example, gives n = 5 and m = 9. The remainders by 3 and 4 meet in 12 pairs,
        // so each pair of sizes comes up in 25 of the 300 deals.
        const int m = n + 1 + deal % 4;  // up to nine cards
        CardValue best[kMaxBestHandCards] = {};
        GetBestNCardHand(n, deck.data(), m, best);
        // No subset of the m cards beats it, and it is made of them.
        for (int i = 0; i < n; ++i) ASSERT_NE(std::find(deck.begin(), deck.begin() + m, best[i]), deck.begin() + m);
        // Each bit of the mask stands for one of the m cards, and masks without exactly n bits are
        // passed over. For 5 out of 9 that leaves 126 of 512.
        for (int mask = 0; mask < (1 << m); ++mask) {
            if (__builtin_popcount(mask) != n) continue;
            std::vector<CardValue> subset;
            for (int i = 0; i < m; ++i) {
                if (mask & (1 << i)) subset.push_back(deck[i]);
            }
            // A tie is allowed, since several subsets can be equally good; a subset that wins is
            // not.
            ASSERT_NE(GetResult(subset.data(), best, n), TABLE_RESULT_FIRST_WINS) << "deal " << deal;
        }
    }
}

TEST(TableBestHandTest, TakesNoMoreThanNineCardsWhateverTheResultArrayHeld) {
    const std::vector<CardValue> cards = StudHand("2c 3d 5h 7s 9c Jd Kh 4c 6d Ah Ad Ac");
    CardValue best[5];
    // Filled with high cards beforehand, so that a search which took the old contents for its best
    // hand so far would keep them.
    std::fill(best, best + 5, MakeCard(14, SUIT_SPADES));
    LogCapture log;
    GetBestNCardHand(5, cards.data(), static_cast<int>(cards.size()), best);
    EXPECT_FALSE(log.lines.empty());
    // Nine cards hold 3-4-5-6-7 and 5-7-9-J-K of no suit: the straight.
    EXPECT_EQ(GetHandValue(best, 5, false), TABLE_HAND_STRAIGHT);
    // 2-3-4-5-6 is among the nine cards too, so a top card of 7 shows that the higher straight was
    // chosen.
    EXPECT_EQ(GetImportantRank(best, 0, 5), 7);
}

TEST(TableHandHelpersTest, PairRankCombiningAndDiscards) {
    const struct {
        const char* hand;
        // With two pairs it is the rank of the lower one, 4 for 4s and 9s. Three of a kind or no
        // pair at all gives 0.
        int pairRank;
    } pairs[] = {{"8c 8d Ah 5s 2c", 8}, {"4c 4d 9h 9s Kc", 4}, {"7c 7d 7h", 0}, {"Ac Kd 9h", 0}, {"Ac Ad 3c", 14}};
    for (const auto& c : pairs) {
        const std::vector<CardValue> hand = StudHand(c.hand);
        EXPECT_EQ(GetRankOfPair(hand.data(), static_cast<int>(hand.size())), c.pairRank) << c.hand;
    }

    const std::vector<CardValue> a = StudHand("Ac Kd");
    const std::vector<CardValue> b = StudHand("5h 2s 9c");
    CardValue combined[6] = {};
    // The second hand is placed behind the first without sorting, and the result array must have
    // room for both.
    CombineHands(a.data(), 2, b.data(), 3, combined);
    std::vector<CardValue> expected = StudHand("Ac Kd 5h 2s 9c");
    expected.push_back(kNoCard);  // untouched
    EXPECT_EQ(std::vector<CardValue>(combined, combined + 6), expected);

    const std::vector<CardValue> from = StudHand("Ac Kd 5h 2s");
    // The answer is the index in the first hand of a card the second hand lacks: Kd at 1. When
    // nothing is missing it is -1, whatever the order of the cards.
    EXPECT_EQ(FindDiscard(from.data(), 4, StudHand("Ac 5h 2s").data(), 3), 1);
    EXPECT_EQ(FindDiscard(from.data(), 4, StudHand("2s Kd 5h Ac").data(), 4), -1);
    EXPECT_EQ(FindDiscard(from.data(), 4, StudHand("Ac Kh 5h 2s").data(), 4), 1);  // same rank, other suit
}

TEST(TableHandTextTest, NamesEveryValueByItsKeyAndEveryKeyHasAText) {
    // In the order of the hand values, which start at 1, so a value finds its key at value - 1.
    const char* const keys[] = {
        "SID_POKER_HIGHCARD",         "SID_POKER_PAIR",     "SID_POKER_TWOPAIR",
        "SID_POKER_HAND_THREEOFAKIND", "SID_POKER_STRAIGHT", "SID_POKER_FLUSH",
        "SID_POKER_FULLHOUSE",        "SID_POKER_HAND_FOUROFAKIND", "SID_POKER_STRAIGHTFLUSH",
        "SID_POKER_ROYALFLUSH",
    };
    LogCapture quiet;  // no shell here: the lookup answers with the key
    char buffer[64];
    for (int value = 1; value <= 10; ++value) {
        EXPECT_STREQ(GetHandValueText(value, buffer, sizeof buffer), keys[value - 1]);
    }
    // Values outside 1 to 10 are named as a high card.
    for (int value : {0, 11, -3}) EXPECT_STREQ(GetHandValueText(value, buffer, sizeof buffer), "SID_POKER_HIGHCARD");
    char small[5];
    // A short buffer gets a cut text that is still terminated: four characters and the closing
    // zero fill the five bytes.
    EXPECT_STREQ(GetHandValueText(10, small, sizeof small), "SID_");

    std::ifstream in(std::string(CASINO_SOURCE_DIR) + "/assets/strings/3200000.txt");
    std::map<std::string, std::string> texts;
    for (std::string line; std::getline(in, line);) {
        const size_t blank = line.find(' ');
        // A line counts when it starts with SID_ and has a blank: the key stands before the first
        // blank and the text after it. Other lines are skipped.
        if (line.rfind("SID_", 0) == 0 && blank != std::string::npos) {
            texts[line.substr(0, blank)] = line.substr(blank + 1);
        }
    }
    // Looking up a key that was not read creates an empty text, so a missing key, an empty text
    // and a strings file that did not open all fail here.
    for (const char* key : keys) EXPECT_FALSE(texts[key].empty()) << key;
}

}  // namespace
