/*
 * Checks the numbers and values that PokerHand derives from a set of cards: suit and sequence
 * counts, draw indexes, low values and the shares of starting-hand classes. Hands are written as
 * short strings and parsed by Hand, while expected results are built with Value and compared
 * through Describe. Input that breaks a precondition is checked for the assertion text as well,
 * and often for the fallback result. For that an AssertLog is created before the offending call
 * and searched afterwards.
 */
#include <gtest/gtest.h>

#include "PokerTestSupport.h"
#include "poker/PokerHand.h"

using namespace pokertest;
using V = PokerHandValue;

// Jokers are left out of these counts: the wild card beside three hearts leaves the suit count at
// 3, and a hand of jokers alone returns 0 but also reports, because a non-empty hand is expected
// to hold some suit. An empty hand returns 0 as a normal answer.
TEST(PokerHandFeatures, SuitsAndSequences) {
    EXPECT_EQ(Hand("Ah 9h 3h 2s W").GetMostOfOneSuit(), 3);
    EXPECT_EQ(Hand("").GetMostOfOneSuit(), 0);
    {
        AssertLog log;
        EXPECT_EQ(Hand("W B").GetMostOfOneSuit(), 0);
        EXPECT_TRUE(log.Contains("(shSize == 0) || (shReturn > 0)"));
    }

    // The gap count is the number of values missing between the four cards. K-9-5-2 spans 11 steps
    // where four neighbours span 3, so the count is 8. With A-2-3-5 the ace counts as 1 and only
    // the four is missing. A-K-Q-J is pinned at 1 although nothing is missing between its cards.
    struct Gap {
        const char* hand;
        short gaps;
    } gaps[] = {{"9c 8d 7h 6s", 0}, {"9c 8d 6h 5s", 1}, {"Ac Kd Qh Js", 1}, {"Ac 2d 3h 5s", 1}, {"Kc 9d 5h 2s", 8}};
    for (const Gap& g : gaps) EXPECT_EQ(Hand(g.hand).GetGapCount(), g.gaps) << g.hand;

    EXPECT_EQ(Hand("Tc Jd Qh Ks As").GetLongestSequence(), 5);
    // The ace joins the 2 here, giving four in a row, and the sequence does not wrap round to take
    // in the king as a fifth.
    EXPECT_EQ(Hand("Ac 2d 3h 4s Kc").GetLongestSequence(), 4);
    EXPECT_EQ(Hand("7d").GetLongestSequence(), 1);
    EXPECT_EQ(Hand("").GetLongestSequence(), 0);
    EXPECT_EQ(Hand("W B 5c").GetLongestSequence(), 1);
}

// The second argument is how many higher cards are tolerated: the single ten fails against 9 with
// none allowed and passes with one. An ace does not count as higher than a nine, so it is taken as
// low, and jokers do not count either.
TEST(PokerHandFeatures, HighCards) {
    EXPECT_TRUE(Hand("9c 8d 7h 3s Ac").NoCardsHigher(9, 0));
    EXPECT_FALSE(Hand("Tc 8d 7h 3s 2c").NoCardsHigher(9, 0));
    EXPECT_TRUE(Hand("Tc 8d 7h 3s 2c").NoCardsHigher(9, 1));
    EXPECT_TRUE(Hand("W B 2c").NoCardsHigher(2, 0));
}

// Four to a flush gives 29, and four in a row open at both ends gives 30. Index 31 covers
// straights that one value alone completes, whether at an end (A-2-3-4 needs the five, J-Q-K-A the
// ten) or inside (5-6-8-9 needs the seven). A finished straight, two pair and a hand with no such
// draw give -1.
TEST(PokerHandFeatures, DrawingIndex) {
    struct Case {
        const char* hand;
        short index;
    } cases[] = {
        {"Ah 9h 6h 2h Kc", 29}, {"5c 6d 7h 8s Kc", 30}, {"Ac 2d 3h 4s Kc", 31}, {"Jc Qd Kh As 4c", 31},
        {"5c 6d 8h 9s Kc", 31}, {"5c 6d 7h 8s 9c", -1}, {"Ac Kd 8h 5s 2c", -1}, {"Kc Kd 8h 8s 2c", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Hand(c.hand).GetDrawHandDrawingIndex(), c.index) << c.hand;
}

TEST(PokerHandFeatures, EightsOrBetterFromTheWidow) {
    // Values are counted with the ace as 1, so ace, seven and eight make 3 while king and queen
    // are ignored.
    EXPECT_EQ(Hand("Ac 7d 8h Ks Qc").GetDifferentEightsOrBetterCount(), 3);
    EXPECT_EQ(Hand("B Ac W 2d").GetDifferentEightsOrBetterCount(), 2);  // the bug is an ace, the wild card a king
    AssertLog log;
    // The result fills the widow's low values with the lowest ones it lacks: 8, 7 and ace are
    // joined by 2 and 3. In the next case 2, 3 and 4 need an ace, and a five completes the wheel.
    EXPECT_EQ(Describe(Hand("Ac 7d 8h Ks Qc").GetBestEightsOrBetterFromWidow()), Describe(Value(V::NoPair, 8, 7, 3, 2, 1)));
    EXPECT_EQ(Describe(Hand("2c 3d 4h 5s 6c").GetBestEightsOrBetterFromWidow()), Describe(Value(V::NoPair, 5, 4, 3, 2, 1)));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PokerHandFeatures, WidowWalkStopsAtTheEight) {
    // Against its precondition: four aces leave too few values by the eight.
    AssertLog log;
    PokerHandValue v = Hand("Ac Ad Ah As 8c").GetBestEightsOrBetterFromWidow();
    EXPECT_TRUE(log.Contains("GetDifferentEightsOrBetterCount() >= 3"));
    // A lone nine, one step above the eight, is also what the Omaha check returns when no low
    // qualifies.
    EXPECT_EQ(Describe(v), Describe(Value(V::NoPair, 9)));
}

TEST(PokerHandFeatures, OmahaEightsOrBetter) {
    PokerHand widow = Hand("3c 4d 5h Qs Jc");
    // The ace and deuce from the hand join 3-4-5 from the widow, which makes the best possible
    // low.
    EXPECT_EQ(Describe(Hand("Ah 2d Kc Kd").CheckBestOmahaHoldemEightsOrBetter(widow)),
              Describe(Value(V::NoPair, 5, 4, 3, 2, 1)));
    // Exactly two cards must come from the hand, and A-A-K-K offers just one value of eight or
    // less, so no low qualifies even with 3-4-5 in the widow.
    EXPECT_EQ(Describe(Hand("Ah Ad Kc Kd").CheckBestOmahaHoldemEightsOrBetter(widow)), Describe(Value(V::NoPair, 9)));
    // Two own cards exactly: with A-2-3-4 in hand and 5-6-7 on board, the
    // best is 7-6-5-2-A.
    EXPECT_EQ(Describe(Hand("Ah 2d 3c 4d").CheckBestOmahaHoldemEightsOrBetter(Hand("5c 6d 7h Ks Kc"))),
              Describe(Value(V::NoPair, 7, 6, 5, 2, 1)));
    // The widow repeats the ace and deuce of the hand. This costs nothing, because the widow has
    // to supply just its 3, 4 and 5.
    EXPECT_EQ(Describe(Hand("Ah 2d 9c 9d").CheckBestOmahaHoldemEightsOrBetter(Hand("Ac 2c 3h 4s 5c"))),
              Describe(Value(V::NoPair, 5, 4, 3, 2, 1)));
}

TEST(PokerHandFeatures, FakeLowValues) {
    // A hand without the required card gets a five-of-a-kind value, which cannot be mistaken for
    // the no-pair values given to holders.
    const PokerHandValue notQualifying = Value(V::FiveOfAKind, 14);
    PokerHand hearts = Hand("3h Jh 9c 2s");
    // The lowest heart decides, so the three counts and the jack does not. With the flag set, the
    // same three gives 4, one step higher. An ace counts as 1, as the A-K case shows.
    EXPECT_EQ(Describe(hearts.GetRandomSplitFakeLowHandValue(PokerCard::HeartsSuit, false)), Describe(Value(V::NoPair, 3)));
    EXPECT_EQ(Describe(hearts.GetRandomSplitFakeLowHandValue(PokerCard::HeartsSuit, true)), Describe(Value(V::NoPair, 4)));
    EXPECT_EQ(Describe(hearts.GetRandomSplitFakeLowHandValue(PokerCard::DiamondsSuit, true)), Describe(notQualifying));
    EXPECT_EQ(Describe(Hand("Ah Kh").GetRandomSplitFakeLowHandValue(PokerCard::HeartsSuit, false)),
              Describe(Value(V::NoPair, 1)));

    EXPECT_EQ(Describe(Hand("As 2c").GetBestHighSpadeFakeLowHandValue()), Describe(Value(V::NoPair, 1)));
    // For spades the order is reversed so that the highest spade gives the lowest value, 15 minus
    // the card: an ace gives 1 and a nine 15 - 9 = 6. The deuce of spades beside the nine plays no
    // part.
    EXPECT_EQ(Describe(Hand("2s 9s").GetBestHighSpadeFakeLowHandValue()), Describe(Value(V::NoPair, 6)));
    EXPECT_EQ(Describe(Hand("2c").GetBestHighSpadeFakeLowHandValue()), Describe(notQualifying));

    // Only the queen of spades earns the value 1; the queen of hearts is treated as not holding
    // the card.
    EXPECT_EQ(Describe(Hand("Qs 2c").GetBestBitchSplitFakeLowHandValue()), Describe(Value(V::NoPair, 1)));
    EXPECT_EQ(Describe(Hand("Qh 2c").GetBestBitchSplitFakeLowHandValue()), Describe(notQualifying));

    AssertLog log;
    Hand("W 2s").GetBestHighSpadeFakeLowHandValue();
    EXPECT_TRUE(log.Contains("ppcCardsInHand[shCardIndex].GetSuit() != WildSuit"));
}

TEST(PokerHandFeatures, HoldemStrengthClassesShareAllStartingHands) {
    // The counts are numbers of two-card hands per class and add up to 1326, the number of pairs
    // in 52 cards. Classes start at 1 and the array at 0, hence the c - 1 below.
    const int counts[] = {312, 372, 214, 238, 124, 66};
    double sum = 0;
    for (short c = 1; c <= PokerHand::MAXTEXASHOLDEMHANDSTRENGTH; ++c) {
        EXPECT_DOUBLE_EQ(PokerHand::GetTexasHoldemHandStrengthProbability(c), counts[c - 1] / 1326.0);
        sum += PokerHand::GetTexasHoldemHandStrengthProbability(c);
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
    AssertLog log;
    // A class outside 1 to 6 reports the bound it breaks and then returns 0, so such a call adds
    // nothing to a sum.
    EXPECT_EQ(PokerHand::GetTexasHoldemHandStrengthProbability(0), 0.0);
    EXPECT_TRUE(log.Contains("shStrength>0"));
    EXPECT_TRUE(log.Contains("0"));
    EXPECT_EQ(PokerHand::GetTexasHoldemHandStrengthProbability(7), 0.0);
    EXPECT_TRUE(log.Contains("shStrength<=MAXTEXASHOLDEMHANDSTRENGTH"));
}
