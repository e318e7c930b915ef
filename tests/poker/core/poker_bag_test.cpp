/*
 * Checks the card bag and the generator of index combinations. The bag keeps one bit for each
 * standard card, in a mask per suit, and counts wild cards and bugs apart. It has to be set full
 * or empty before use, and the generator has to be stepped once before an index is read. Breaking
 * either rule is reported as an assertion, which AssertLog collects so that a test can look for
 * its text and carry on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PokerTestSupport.h"
#include "poker/PokerCardBag.h"
#include "poker/PokerCombinations.h"

using namespace pokertest;

TEST(PokerCardBag, FullBagDrainsSpadesHeartsDiamondsClubsLowestFirst) {
    PokerCardBag bag;
    bag.SetFull();
    std::vector<uint8_t> drained;
    PokerCard out;  // starts empty: suit then rank make it a card
    while (bag.RemoveAnyCard(out)) drained.push_back(out.ucSuitAndRank);
    ASSERT_EQ(drained.size(), 52u);
    const uint8_t suits[4] = {0x40, 0x30, 0x20, 0x10};
    // The suit changes every 13 cards and the rank counts up from the deuce at 0. Card 14 is 0x30
    // | 1, the three of hearts.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(drained[i], suits[i / 13] | (i % 13)) << i;
    // When nothing is left to remove, the caller's card must keep its old value.
    PokerCard untouched = Card("9d");
    EXPECT_FALSE(bag.RemoveAnyCard(untouched));
    EXPECT_EQ(untouched.ucSuitAndRank, Card("9d").ucSuitAndRank);
}

TEST(PokerCardBag, BugComesBeforeWildCards) {
    PokerCardBag bag;
    bag.SetEmpty();
    bag.AddCard(Card("W"));
    bag.AddCard(Card("B"));
    bag.AddCard(Card("3h"));
    PokerCard out;
    ASSERT_TRUE(bag.RemoveAnyCard(out));
    EXPECT_EQ(out.ucSuitAndRank, Card("3h").ucSuitAndRank);
    ASSERT_TRUE(bag.RemoveAnyCard(out));
    EXPECT_TRUE(out.IsBug());
    ASSERT_TRUE(bag.RemoveAnyCard(out));
    EXPECT_TRUE(out.IsWild());
    EXPECT_FALSE(bag.RemoveAnyCard(out));
}

TEST(PokerCardBag, MembershipAddAndRemove) {
    PokerCardBag bag;
    bag.SetEmpty();
    EXPECT_FALSE(bag.ContainsCard(Card("Kc")));
    bag.AddCard(Card("Kc"));
    EXPECT_TRUE(bag.ContainsCard(Card("Kc")));
    EXPECT_FALSE(bag.ContainsCard(Card("Ks")));
    // The king has rank 11 counted from the deuce at 0, so it alone sets bit 11.
    EXPECT_EQ(bag.usClubs, 1u << 11);

    bag.SetFull();
    bag.RemoveCards(Hand("As 2h Td"));
    EXPECT_FALSE(bag.ContainsCard(Card("As")));
    EXPECT_FALSE(bag.ContainsCard(Card("Td")));
    EXPECT_TRUE(bag.ContainsCard(Card("Ah")));
    bag.RemoveCard(Card("As"));  // absent standard card: nothing happens
    // Bits 0 to 11 are the deuce to the king. The ace is bit 12, and adding it back gives 0x1FFF.
    EXPECT_EQ(bag.usSpades, 0x0FFF);
    bag.AddCards(Hand("As W W"));
    EXPECT_EQ(bag.usSpades, 0x1FFF);
    EXPECT_EQ(bag.ucWilds, 2);
}

TEST(PokerCardBag, CountsOfSpecialCardsNeverWrap) {
    AssertLog log;
    PokerCardBag bag;
    bag.SetEmpty();
    bag.RemoveCard(Card("W"));
    bag.RemoveCard(Card("B"));
    EXPECT_EQ(bag.ucWilds, 0);
    EXPECT_EQ(bag.ucBugs, 0);
    EXPECT_TRUE(log.Contains("ucWilds"));
    EXPECT_TRUE(log.Contains("ucBugs"));

    log.Clear();
    bag.AddCard(Card("B"));
    bag.AddCard(Card("B"));  // a second bug is accepted silently
    EXPECT_TRUE(log.Lines().empty());
    bag.AddCard(Card("B"));
    EXPECT_TRUE(log.Contains("ucBugs <= 0x1u"));
    // The third bug is reported but still counted.
    EXPECT_EQ(bag.ucBugs, 3);

    // This is the most an eight-bit count can hold, so one more would wrap to 0 if the count did
    // not stop here.
    bag.ucWilds = 0xFF;
    bag.AddCard(Card("W"));
    EXPECT_EQ(bag.ucWilds, 0xFF);
}

TEST(PokerCardBag, UnfilledBagIsReported) {
    AssertLog log;
    PokerCardBag bag;
    bag.ContainsCard(Card("2c"));
    EXPECT_TRUE(log.Contains("usSpades != 0xFFFFu"));
    log.Clear();
    PokerCard out;
    // A wild card belongs to no suit. The call reports that and falls back to the clubs.
    EXPECT_EQ(bag.GetSuitBag(Card("W")), bag.usClubs);
    EXPECT_TRUE(log.Contains("0"));
}

TEST(Combinations, FiveChooseThreeInLexicographicOrder) {
    Combinations c(5, 3);
    std::vector<std::vector<long>> seen;
    while (c.GenerateNext()) seen.push_back({c.GetIndex(0), c.GetIndex(1), c.GetIndex(2)});
    const std::vector<std::vector<long>> expected = {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {0, 2, 3}, {0, 2, 4},
                                                     {0, 3, 4}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(c.GenerateNext());  // and stays on the last choice
    // The last choice is 2, 3, 4, so its first index is still 2 after the failed step.
    EXPECT_EQ(c.GetIndex(0), 2);
}

TEST(Combinations, CountsMatchBinomials) {
    struct Case {
        long n, k, count;
    } cases[] = {{4, 4, 1}, {7, 5, 21}, {52, 2, 1326}, {10, 1, 10}};
    for (const Case& cs : cases) {
        Combinations c(cs.n, cs.k);
        long count = 0;
        while (c.GenerateNext()) ++count;
        EXPECT_EQ(count, cs.count) << cs.n << " choose " << cs.k;
    }
}

TEST(Combinations, BadRequestsAreReportedAndStaySafe) {
    AssertLog log;
    Combinations tooMany(3, 5);
    EXPECT_TRUE(log.Contains("lObjectsAvailableIn >= lGetHowManyIn"));
    EXPECT_FALSE(tooMany.GenerateNext());

    Combinations c(4, 2);
    log.Clear();
    EXPECT_EQ(c.GetIndex(0), 0);
    EXPECT_TRUE(log.Contains("plIndices[0] != -1L"));
    c.GenerateNext();
    log.Clear();
    // With two chosen, the valid places are 0 and 1, so 2 is the first one outside. It gives 0 and
    // a report.
    EXPECT_EQ(c.GetIndex(2), 0);
    EXPECT_TRUE(log.Contains("lIndex<lGetHowMany"));
    EXPECT_EQ(c.GetIndex(-1), 0);
    EXPECT_TRUE(log.Contains("lIndex>=0"));
}
