/*
 * Checks how a card fits in one byte, suit in the high nibble and rank in the low one, and how a
 * hand value packs category, strength and four kickers so that values can be ordered. Broken rules
 * are provoked while an AssertLog is alive; the tests then look for the text of the failed
 * condition and often for the result still returned. The log must exist before the offending call.
 */
#include <gtest/gtest.h>

#include "PokerTestSupport.h"
#include "poker/PokerCard.h"
#include "poker/PokerHandValue.h"

using namespace pokertest;

// Rank codes run from two at 0 to ace at 0xC and suits from clubs at 1 to spades at 4, so the ace
// of spades is 0x4C. The bug and the wild card have suit and rank codes of their own.
TEST(PokerCard, BytesOfStandardAndSpecialCards) {
    EXPECT_EQ(PokerCard(PokerCard::AceRank, PokerCard::SpadesSuit).ucSuitAndRank, 0x4C);
    EXPECT_EQ(PokerCard(PokerCard::TwoRank, PokerCard::ClubsSuit).ucSuitAndRank, 0x10);
    EXPECT_EQ(PokerCard(PokerCard::BugRank, PokerCard::BugSuit).ucSuitAndRank, 0x5D);
    EXPECT_EQ(PokerCard(PokerCard::WildRank, PokerCard::WildSuit).ucSuitAndRank, 0x6E);
    EXPECT_EQ(PokerCard().ucSuitAndRank, 0xFF);

    PokerCard c = Card("Qh");
    EXPECT_EQ(c.GetRank(), PokerCard::QueenRank);
    EXPECT_EQ(c.GetSuit(), PokerCard::HeartsSuit);
    EXPECT_TRUE(Card("W") == Card("W"));  // all wild cards are one byte
    EXPECT_TRUE(Card("Qh") != Card("Qs"));
}

// Each setter replaces its own nibble: diamonds is 2 and seven is 5, hence 0x25, and the later
// change to spades gives 0x45.
TEST(PokerCard, SuitThenRankMakesAStandardCardOfAnEmptyOne) {
    PokerCard c;
    c.SetSuit(PokerCard::DiamondsSuit);
    c.SetRank(PokerCard::SevenRank);
    EXPECT_EQ(c.ucSuitAndRank, 0x25);
    c.SetSuit(PokerCard::SpadesSuit);  // keeps the rank
    EXPECT_EQ(c.ucSuitAndRank, 0x45);
}

// A special rank belongs only with its own special suit. A mismatch is reported but still stored,
// so the wild rank 0xE in spades reads 0x4E.
TEST(PokerCard, BrokenRulesAreReportedAndTheByteKept) {
    AssertLog log;
    PokerCard wildSpade(PokerCard::WildRank, PokerCard::SpadesSuit);
    EXPECT_EQ(wildSpade.ucSuitAndRank, 0x4E);
    EXPECT_TRUE(log.Contains("((pcr.ucRank != WildRank.ucRank) && (pcs.ucSuit != WildSuit.ucSuit)) || "
                             "((pcr.ucRank == WildRank.ucRank) && (pcs.ucSuit == WildSuit.ucSuit))"));
    log.Clear();
    PokerCard bugHeart(PokerCard::AceRank, PokerCard::BugSuit);
    EXPECT_EQ(bugHeart.ucSuitAndRank, 0x5C);
    EXPECT_EQ(log.Lines().size(), 1u);
    log.Clear();
    PokerCard c = Card("5c");
    c.SetRank(PokerCard::BugRank);
    c.SetSuit(PokerCard::WildSuit);
    EXPECT_TRUE(log.Contains("pcr.ucRank != BugRank.ucRank"));
    EXPECT_TRUE(log.Contains("pcs.ucSuit != WildSuit.ucSuit"));
}

TEST(PokerCard, EmptyCardIsReportedWhenRead) {
    AssertLog log;
    PokerCard empty;
    // The raw nibble comes back, and this one call checks both nibbles, so it leaves two messages.
    EXPECT_EQ(empty.GetRank().ucRank, 0x0F);
    EXPECT_TRUE(log.Contains("(ucSuitAndRank & 0x0Fu) != 0x0Fu"));
    EXPECT_TRUE(log.Contains("(ucSuitAndRank & 0xF0u) != 0xF0u"));
    log.Clear();
    EXPECT_FALSE(Card("2c") == empty);
    EXPECT_TRUE(log.Contains("(pcRHS.ucSuitAndRank & 0x0Fu) != 0x0Fu"));
    EXPECT_TRUE(log.Contains("(pcRHS.ucSuitAndRank & 0xF0u) != 0xF0u"));
}

// A standard rank is worth its code plus two. The ace moves between 14 and 1 and the bug follows
// it, while a wild card takes the top of either scale: 14 with the ace high, 13 with it low.
TEST(PokerCard, ValuesWithAceHighAndLow) {
    struct Case {
        PokerCardRank rank;
        int high, low;
    } cases[] = {
        {PokerCard::TwoRank, 2, 2},   {PokerCard::NineRank, 9, 9},  {PokerCard::KingRank, 13, 13},
        {PokerCard::AceRank, 14, 1},  {PokerCard::BugRank, 14, 1},  {PokerCard::WildRank, 14, 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rank.GetValueWithAceHigh().ucValue, c.high) << int(c.rank.ucRank);
        EXPECT_EQ(c.rank.GetValueWithAceLow().ucValue, c.low) << int(c.rank.ucRank);
    }
    EXPECT_EQ(PokerHandValue::AceLowValue.GetRank(), PokerCard::AceRank);
    EXPECT_EQ(PokerHandValue::AceHighValue.GetRank(), PokerCard::AceRank);
    EXPECT_EQ(PokerHandValue::TwoValue.GetRank(), PokerCard::TwoRank);
    EXPECT_EQ(PokerHandValue::KingValue.GetRank(), PokerCard::KingRank);
    AssertLog log;
    EXPECT_EQ(PokerHandValue::EmptyValue.GetRank(), PokerCard::TwoRank);  // reported, and still a real rank
    EXPECT_TRUE(log.Contains("*this != EmptyValue"));
}

// One pair is category 2 and the jack is 11, or 0xB, giving 0x2B. The kickers ace, nine, two and
// empty fill the nibbles E, 9, 2 and 0.
TEST(PokerHandValue, PacksCategoryStrengthAndKickers) {
    PokerHandValue v;
    v.SetTo(PokerHandValue::OnePair, PokerHandValue::JackValue, PokerHandValue::AceHighValue,
            PokerHandValue::NineValue, PokerHandValue::TwoValue, PokerHandValue::EmptyValue);
    EXPECT_EQ(v.ucCategoryAndStrength, 0x2B);
    EXPECT_EQ(v.usKickers, 0xE920);
    EXPECT_EQ(v.GetCategory(), PokerHandValue::OnePair);
    EXPECT_EQ(v.GetStrength(), PokerHandValue::JackValue);
    EXPECT_EQ(v.GetKicker1(), PokerHandValue::AceHighValue);
    EXPECT_EQ(v.GetKicker2(), PokerHandValue::NineValue);
    EXPECT_EQ(v.GetKicker3(), PokerHandValue::TwoValue);
    EXPECT_EQ(v.GetKicker4(), PokerHandValue::EmptyValue);

    // A royal flush is a straight flush of strength 14, so its constant equals the whole byte
    // while GetCategory still answers StraightFlush.
    PokerHandValue royal = Value(PokerHandValue::StraightFlush, 14);
    EXPECT_EQ(royal.ucCategoryAndStrength, PokerHandValue::RoyalFlush.ucCategory);
    EXPECT_EQ(royal.GetCategory(), PokerHandValue::StraightFlush);
    EXPECT_EQ(Value(PokerHandValue::FiveOfAKind, 14).ucCategoryAndStrength, 0xFE);
}

TEST(PokerHandValue, OrdersByCategoryThenStrengthThenKickers) {
    // Each value is worth more than the one before it.
    const PokerHandValue ladder[] = {
        Value(PokerHandValue::NoPair, 14, 13, 12, 11, 9),
        Value(PokerHandValue::OnePair, 2, 4, 3, 1),
        Value(PokerHandValue::OnePair, 2, 5, 3, 1),
        Value(PokerHandValue::OnePair, 2, 5, 3, 2),
        Value(PokerHandValue::OnePair, 3),
        Value(PokerHandValue::FourFlush, 14, 13, 12, 11, 9),
        Value(PokerHandValue::TwoPair, 3, 2, 4),
        Value(PokerHandValue::Straight, 14),
        Value(PokerHandValue::Dog, 7, 6, 5, 4, 2),
        Value(PokerHandValue::Tiger, 8, 7, 6, 5, 3),
        Value(PokerHandValue::Flush, 7, 5, 4, 3, 2),
        Value(PokerHandValue::StraightFlush, 14),
        Value(PokerHandValue::DogFlush, 7, 6, 5, 4, 2),
        Value(PokerHandValue::TigerFlush, 8, 7, 6, 5, 3),
        Value(PokerHandValue::FiveOfAKind, 2),
    };
    // Only neighbours are compared, so a new entry must go in its sorted place and equal no other.
    for (size_t i = 1; i < std::size(ladder); ++i) {
        EXPECT_TRUE(ladder[i] > ladder[i - 1]) << i;
        EXPECT_TRUE(ladder[i] >= ladder[i - 1]) << i;
        EXPECT_TRUE(ladder[i - 1] < ladder[i]) << i;
        EXPECT_TRUE(ladder[i - 1] <= ladder[i]) << i;
        EXPECT_FALSE(ladder[i] == ladder[i - 1]) << i;
        EXPECT_FALSE(ladder[i] < ladder[i - 1]) << i;
    }
    EXPECT_TRUE(ladder[3] == Value(PokerHandValue::OnePair, 2, 5, 3, 2));
    EXPECT_TRUE(ladder[3] <= Value(PokerHandValue::OnePair, 2, 5, 3, 2));
}

TEST(PokerHandValue, UnsetValueIsReportedAndAnsweredFromZeros) {
    AssertLog log;
    PokerHandValue unset;
    EXPECT_EQ(unset.GetCategory().ucCategory, 0);
    EXPECT_TRUE(log.Contains("ucCategoryAndStrength != 0u"));
    log.Clear();
    // The unset value has a zero category byte, which is below 0x12 for NoPair with a two, so the
    // order still comes out while the right operand is reported.
    EXPECT_TRUE(Value(PokerHandValue::NoPair, 2) > unset);
    EXPECT_TRUE(log.Contains("phRHS.ucCategoryAndStrength != 0u"));
}
