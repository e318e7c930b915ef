/*
 * Pins down how card values are packed, searched, sorted, compared and turned into text. Hands are
 * plain arrays with a capacity, in which the value 0 marks an empty slot, and many cases check
 * what happens at the first such slot or when none is left. Calls that break a rule are expected
 * to return a harmless value and write an assertion line, which a LogCapture declared just before
 * them picks up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardsTestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"

namespace {
using Hand = std::vector<CardValue>;


// Returns a std::string, so the text is copied out before the local buffer goes away.
std::string Code(int rank, int suit, bool tarot = false) {
    char buffer[kCardDescriptionSize];
    return WriteCardDescription(buffer, rank, suit, tarot);
}
}  // namespace

TEST(CardValueTest, FieldsAndColours) {
    // The suit fills the high byte and the rank the low byte: 4 and 14 give 0x040E.
    EXPECT_EQ(MakeCard(14, 4), 0x040E);
    EXPECT_EQ(GetSuit(0x040E), 4);
    EXPECT_EQ(GetRank(0x040E), 14);
    // 0x102 shifted by 8 is 0x10200; or-ed with 0x1FF it is 0x103FF, and the low 16 bits are
    // 0x03FF.
    EXPECT_EQ(MakeCard(0x1FF, 0x102), 0x03FF);  // or-ed, then cut to 16 bits
    EXPECT_EQ(SetRank(0x030A, 2), 0x0302);
    EXPECT_EQ(SetSuit(0x030A, 0x104), 0x040A);  // only the low byte of the suit
    EXPECT_FALSE(IsCardFaceUp(0xFFFF));
    EXPECT_FALSE(IsCardFaceUp(0));
    EXPECT_TRUE(IsCardFaceUp(0x0102));
    EXPECT_TRUE(IsCardBlack(C(5, 1)));
    EXPECT_TRUE(IsCardBlack(C(5, 4)));
    // Red is tested well beyond diamonds and hearts: suits 0, 5 and 6 count as red too.
    for (int suit : {0, 2, 3, 5, 6}) EXPECT_TRUE(IsCardRed(C(5, suit))) << suit;
}

TEST(HandTest, SearchesStopAtTheFirstEmptySlot) {
    Hand hand = {C(5, 1), C(15, 0), C(13, 3), 0, C(13, 4)};
    const int n = static_cast<int>(hand.size());
    // Suit 0 in a search stands for any suit, so the 13 of suit 3 is found at index 2.
    EXPECT_EQ(GetCardIndex(hand.data(), n, 13, 0), 2);
    EXPECT_EQ(GetCardIndex(hand.data(), n, 13, 4), -1);  // behind the empty slot
    // With rank 0 as well, anything matches, and the first card is the answer.
    EXPECT_EQ(GetCardIndex(hand.data(), n, 0, 0), 0);
    EXPECT_EQ(GetCardIndex(hand.data(), -3, 0, 0), -1);  // negative capacity acts as 0
    EXPECT_EQ(GetLengthOfCardString(hand.data()), 3);
    // The second 13 lies behind the empty slot and is not counted.
    EXPECT_EQ(CountRank(hand.data(), n, 13), 1);
    EXPECT_TRUE(HasCard(hand.data(), n, 5, 1));
    EXPECT_FALSE(HasCard(hand.data(), n, 5, 2));
}

TEST(HandTest, HasCardWithSuitlessJokerMatchesAnyJoker) {
    Hand hand = {C(2, 1), C(15, 2), 0};
    // 0x000F is rank 15 with suit 0 and accepts the joker of suit 2. A joker that names suit 1 has
    // to match exactly, as the next line shows.
    EXPECT_TRUE(HasCard(hand.data(), 3, CardValue{0x000F}));
    EXPECT_FALSE(HasCard(hand.data(), 3, C(15, 1)));
    LogCapture log;
    // Asking for the empty value is an error: the answer is false and an assertion is logged.
    EXPECT_FALSE(HasCard(hand.data(), 3, CardValue{0}));
    EXPECT_TRUE(log.Contains("Assert"));
}

TEST(HandTest, CountsAndTotals) {
    Hand hand = {C(14, 1), C(15, 0), C(21, 5), C(3, 1), C(15, 2), C(1, 6), 0};
    const int n = static_cast<int>(hand.size());
    // Suit 0 counts ranks 1 to 15: jokers yes, tarot trump 21 no.
    EXPECT_EQ(CountSuit(hand.data(), n, 0), 5);
    EXPECT_EQ(CountSuit(hand.data(), n, 1), 2);
    // The rank range 15 to 15 with suit 0 finds both jokers, whatever their suit.
    EXPECT_EQ(CountSuitRange(hand.data(), n, 0, 15, 15), 2);
    EXPECT_EQ(CountTarotSuit(hand.data(), n, 5), 1);
    // 14 + 3 = 17.
    EXPECT_EQ(TotalSuitRanks(hand.data(), n, 1), 17);
    // For totals, suit 0 is a suit like the others and not a wildcard, unlike in CountSuit above.
    EXPECT_EQ(TotalSuitRanks(hand.data(), n, 0), 15);  // only the suit-less joker
}

TEST(HandTest, LastCards) {
    Hand hand = {C(2, 1), C(3, 1), C(4, 1), 0};
    EXPECT_EQ(GetLastCard(hand.data(), 4), C(4, 1));
    EXPECT_EQ(GetSecondToLastCard(hand.data(), 4), C(3, 1));
    Hand one = {C(2, 1), 0};
    LogCapture log;
    EXPECT_EQ(GetSecondToLastCard(one.data(), 2), 0);
    Hand none = {0, 0};
    EXPECT_EQ(GetLastCard(none.data(), 2), 0);
    // One line comes from the hand with a single card and one from the empty hand.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(HandTest, AddingToFullHands) {
    Hand full = {C(2, 1), C(3, 1), C(4, 1)};
    {
        LogCapture log;
        // AddCard needs an empty slot. Without one it leaves the hand alone and logs, whereas
        // AddCardAt below makes room by pushing out the last card.
        AddCard(full.data(), 3, C(9, 2));
        EXPECT_EQ(full, (Hand{C(2, 1), C(3, 1), C(4, 1)}));
        EXPECT_TRUE(log.Contains("Assert: false"));
    }
    AddCardAt(full.data(), 3, C(9, 2), 1);  // the last card drops out
    EXPECT_EQ(full, (Hand{C(2, 1), C(9, 2), C(3, 1)}));
    // Positions are clamped into the hand.
    AddCardAt(full.data(), 3, C(8, 2), 7);
    EXPECT_EQ(full, (Hand{C(2, 1), C(9, 2), C(8, 2)}));
    AddCardAt(full.data(), 3, C(7, 2), -4);
    EXPECT_EQ(full, (Hand{C(7, 2), C(2, 1), C(9, 2)}));
    AddCardAt(full.data(), 0, C(7, 2), 0);  // nothing to write
}

TEST(HandTest, AddCardAfterCard) {
    Hand hand = {C(2, 1), C(3, 1), 0, 0};
    AddCardAfterCard(hand.data(), 4, C(9, 2), C(2, 1));
    EXPECT_EQ(hand, (Hand{C(2, 1), C(9, 2), C(3, 1), 0}));
    AddCardAfterCard(hand.data(), 4, C(8, 2), C(13, 4));  // not there: first empty slot
    EXPECT_EQ(hand, (Hand{C(2, 1), C(9, 2), C(3, 1), C(8, 2)}));
    LogCapture log;
    // The 8 is found in the last slot, so there is no place after it and the hand stays as it was.
    AddCardAfterCard(hand.data(), 4, C(7, 2), C(8, 2));  // after the last slot
    EXPECT_EQ(hand, (Hand{C(2, 1), C(9, 2), C(3, 1), C(8, 2)}));
    EXPECT_TRUE(log.Contains("Assert"));
}

TEST(HandTest, SortedInsertion) {
    Hand hand(5, 0);
    for (CardValue c : {C(9, 1), C(3, 2), C(12, 3), C(9, 4)}) AddCardSortedByRankAscending(hand.data(), 5, c);
    // The two 9s show the tie rule: suit 1 comes before suit 4 going up, and after it going down.
    EXPECT_EQ(hand, (Hand{C(3, 2), C(9, 1), C(9, 4), C(12, 3), 0}));
    Hand down(5, 0);
    for (CardValue c : {C(9, 1), C(3, 2), C(12, 3), C(9, 4)}) AddCardSortedByRankDescending(down.data(), 5, c);
    EXPECT_EQ(down, (Hand{C(12, 3), C(9, 4), C(9, 1), C(3, 2), 0}));
}

TEST(HandTest, Removing) {
    const CardValue A = C(14, 4), X = C(5, 2);
    Hand hand = {A, X, A};
    // The last card is looked up again by value, so the equal card at the front is taken out. The
    // hand becomes X, A and not A, X.
    EXPECT_EQ(RemoveLastCard(hand.data(), 3), A);
    EXPECT_EQ(hand, (Hand{X, A, 0}));  // the first equal card went
    // Removing a card that is not in the hand changes nothing.
    RemoveCard(hand.data(), 3, C(2, 2));
    EXPECT_EQ(hand, (Hand{X, A, 0}));
    RemoveCard(hand.data(), 3, X);
    EXPECT_EQ(hand, (Hand{A, 0, 0}));
    LogCapture log;
    Hand empty = {0, 0};
    EXPECT_EQ(RemoveLastCard(empty.data(), 2), 0);
    EXPECT_TRUE(log.Contains("Assert"));
}

TEST(HandTest, NthRanks) {
    Hand hand = {C(13, 2), C(12, 2), C(13, 2), C(2, 1), C(5, 2), 0};
    const int n = static_cast<int>(hand.size());
    EXPECT_EQ(GetHighestRankInSuit(hand.data(), n, 2), 13);
    EXPECT_EQ(GetNthHighestRankInSuit(2, hand.data(), n, 2), 13);
    // Equal ranks each take a place: suit 2 holds 13, 13, 12 and 5, so the third highest is 12 and
    // a fifth does not exist, which gives 0.
    EXPECT_EQ(GetNthHighestRankInSuit(3, hand.data(), n, 2), 12);
    EXPECT_EQ(GetNthHighestRankInSuit(5, hand.data(), n, 2), 0);
    EXPECT_EQ(GetLowestRankInSuit(hand.data(), n, 2), 5);
    EXPECT_EQ(GetNthLowestRankInSuit(2, hand.data(), n, 2), 12);
    EXPECT_EQ(GetLowestRankInSuit(hand.data(), n, 1), 2);
    LogCapture log;
    // Places count from 1, so 0 is refused with a logged assertion.
    EXPECT_EQ(GetNthHighestRankInSuit(0, hand.data(), n, 2), 0);
    EXPECT_TRUE(log.Contains("n > 0"));
    // More slots than a deck: the first 1,024 are looked at, nothing beyond.
    std::vector<CardValue> big(MAX_DECK_SIZE + 10, C(7, 3));
    EXPECT_EQ(GetNthHighestRankInSuit(1, big.data(), static_cast<int>(big.size()), 3), 7);
    EXPECT_TRUE(log.Contains("maxCount <= MAX_DECK_SIZE"));
}

TEST(CardOrderTest, PlainAndByRankSorts) {
    Hand hand = {0x020A, 0, 0x0103};
    SortHand(hand.data(), 3);
    // Empty slots go to the end here, although their value 0 is the smallest.
    EXPECT_EQ(hand, (Hand{0x0103, 0x020A, 0}));
    Hand down = {0x020A, 0, 0x0103};
    SortHandByRankDescending(down.data(), 3);
    // Going down by rank, the empty slot comes first. The searches tested above stop at the first
    // empty slot, so they would find nothing in a hand left like this.
    EXPECT_EQ(down, (Hand{0, 0x020A, 0x0103}));
    Hand up = {C(9, 4), C(9, 1), 0, C(2, 3)};
    SortHandByRankAscending(up.data(), 4);
    EXPECT_EQ(up, (Hand{C(2, 3), C(9, 1), C(9, 4), 0}));
}

TEST(CardOrderTest, SuitOrders) {
    // With clubs on top, clubs outrank hearts whatever the rank.
    EXPECT_EQ(CardOutranks(0x0302, 0x010E, 1), 0);
    EXPECT_EQ(CardOutranks(0x010E, 0x0302, 1), 1);
    // topSuit 1: clubs, hearts, spades, diamonds.
    Hand hand = {C(5, 2), C(5, 4), C(5, 3), C(5, 1)};
    SortHand(hand.data(), 4, 1);
    // The sort runs from weakest to strongest, so the top suit ends up last.
    EXPECT_EQ(hand, (Hand{C(5, 2), C(5, 4), C(5, 3), C(5, 1)}));
    SortHand(hand.data(), 4, 3);  // hearts, spades, diamonds, clubs
    EXPECT_EQ(hand, (Hand{C(5, 1), C(5, 2), C(5, 4), C(5, 3)}));
    SortHand(hand.data(), 4, 0);  // plain order
    EXPECT_EQ(hand, (Hand{C(5, 1), C(5, 2), C(5, 3), C(5, 4)}));
    // Tarot: trumps compare by rank and beat the excuse in the suit order;
    // the plain order puts suit 6 above suit 5.
    EXPECT_EQ(CardOutranks(C(20, 5), C(3, 5), 1, 2, 3, 4), 1);
    EXPECT_EQ(CardOutranks(C(1, 5), C(1, 6), 1, 2, 3, 4), 1);
    EXPECT_EQ(CardOutranks(C(1, 6), C(1, 5), 1, 2, 3, 4), 0);
    EXPECT_EQ(CardOutranks(C(1, 6), C(1, 5)), 1);
    EXPECT_EQ(CardOutranks(C(1, 6), C(13, 4), 1, 2, 3, 4), 1);
    // Suit 0 weighs least.
    EXPECT_EQ(CardOutranks(C(15, 0), C(2, 4), 1, 2, 3, 4), 0);
}

TEST(CardOrderTest, Tricks) {
    EXPECT_EQ(CardBeats(C(2, 4), C(14, 1), 4), 1);   // a trump wins
    EXPECT_EQ(CardBeats(C(14, 1), C(2, 4), 4), 0);
    EXPECT_EQ(CardBeats(C(14, 1), C(2, 3), 4), 0);   // off-suit, no trump
    EXPECT_EQ(CardBeats(C(10, 3), C(9, 3), 4), 1);   // same suit: by rank
    EXPECT_EQ(CardBeats(C(2, 2), C(14, 4), 4, 2), 1);  // the priority suit beats trumps
    EXPECT_EQ(CardBeats(C(14, 4), C(2, 2), 4, 2), 0);
    // Neither card is of the priority suit 2, so the trump decides as it did before.
    EXPECT_EQ(CardBeats(C(2, 4), C(14, 1), 4, 2), 1);
}

TEST(CardOrderTest, SortValueForSuit) {
    // In the rows where suit equals trump the value is 4. The flags move the other suits: under
    // trump 1, suit 4 drops from 2 to 1 when the second flag is set.
    struct Case { int suit, trump; bool first, second; int want; } cases[] = {
        {1, 1, false, false, 4}, {2, 1, false, true, 2}, {4, 1, false, true, 1}, {4, 1, false, false, 2},
        {1, 2, true, false, 2}, {3, 2, true, false, 1}, {2, 2, false, false, 4}, {4, 2, false, false, 3},
        {2, 3, true, false, 1}, {3, 3, false, false, 4}, {1, 0, false, true, 1}, {4, 7, false, false, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSortValueForSuit(c.suit, c.trump, c.first, c.second), c.want) << c.suit << " " << c.trump;
    LogCapture log;
    // Suit 5 is outside the four plain suits and gives 0 with an assertion.
    EXPECT_EQ(GetSortValueForSuit(5, 1, false, false), 0);
    EXPECT_TRUE(log.Contains("Assert"));
}

TEST(CardTextTest, Descriptions) {
    // The tarot flag changes the letters: rank 14 of suit 3 is RH with it and AH without. Suit 7
    // has no letter, so only the rank is written. The longest case, -32768C, needs eight
    // characters with its terminator.
    struct Case { int rank, suit; bool tarot; const char* want; } cases[] = {
        {14, 4, false, "AS"}, {10, 3, false, "10H"}, {15, 2, false, "JoD"}, {15, 0, false, "Jo"},
        {21, 5, true, "21T"}, {1, 6, true, "1E"}, {12, 3, true, "CH"}, {14, 3, true, "RH"},
        {14, 3, false, "AH"}, {1, 1, false, "AC"}, {11, 2, false, "JD"}, {9, 7, false, "9"},
        {-32768, 1, false, "-32768C"},
    };
    for (const Case& c : cases) EXPECT_EQ(Code(c.rank, c.suit, c.tarot), c.want);
}

TEST(CardTextTest, ParseWords) {
    const char* text = "10H AS JoD";
    // Word 3 is past the end of the text and must give 0, 0. The outputs start at -1, so a parser
    // that left them untouched would fail.
    struct Case { int word, rank, suit; } cases[] = {{0, 10, 3}, {1, 14, 4}, {2, 15, 2}, {3, 0, 0}};
    for (const Case& c : cases) {
        int rank = -1, suit = -1;
        ParseCardDescription(text, c.word, rank, suit);
        EXPECT_EQ(rank, c.rank) << c.word;
        EXPECT_EQ(suit, c.suit) << c.word;
    }
    // Several letters share a rank: R and A are 14, D and K are 13, C and Q are 12, V and J are
    // 11. Case matters, as a small a is rank 1, and JoA gives a joker with suit 0.
    struct Letter { const char* text; int rank, suit; } letters[] = {
        {"RC", 14, 1}, {"QD", 12, 2}, {"CH", 12, 3}, {"KS", 13, 4}, {"DH", 13, 3}, {"JC", 11, 1},
        {"VD", 11, 2}, {"aS", 1, 4}, {"JoA", 15, 0}, {"21T", 21, 5}, {"1E", 1, 6}, {"9S", 9, 4},
    };
    for (const Letter& l : letters) {
        int rank = 0, suit = -1;
        ParseCardDescription(l.text, 0, rank, suit);
        EXPECT_EQ(rank, l.rank) << l.text;
        EXPECT_EQ(suit, l.suit) << l.text;
    }
}

TEST(CardTextTest, UnreadableCodesKeepTheOutputs) {
    LogCapture log;
    int rank = 99, suit = 99;
    ParseCardDescription("XS", 0, rank, suit);
    EXPECT_EQ(rank, 99);
    // Rank and suit are read separately: the X leaves the rank at 99, but the S still sets the
    // suit.
    EXPECT_EQ(suit, 4);
    ParseCardDescription("K", 0, rank, suit);  // no suit letter
    EXPECT_EQ(rank, 13);
    // This 4 is left over from the call before, as the code K has no suit to read.
    EXPECT_EQ(suit, 4);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("FALSE"));
    // Nothing to read is no card, without complaint.
    ParseCardDescription("", 0, rank, suit);
    ParseCardDescription(nullptr, 2, rank, suit);
    EXPECT_EQ(rank, 0);
    EXPECT_EQ(suit, 0);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(CardTextTest, CardTextLooksUpTheCode) {
    // Without string tables the lookup answers the key itself.
    EXPECT_STREQ(GetCardText(14, 4, false), "SID_CARD_AS");
}

TEST(HandTest, JumbleKeepsTheCards) {
    // A fixed seed makes the order repeatable. One of the 720 orders of six cards is the original,
    // so with a changing seed the inequality below could fail by chance.
    TheRandomGenerator().Seed(7);
    Hand hand = {C(2, 1), C(3, 1), C(4, 1), C(5, 1), C(6, 1), C(7, 1)};
    Hand jumbled = hand;
    JumbleHand(jumbled.data(), static_cast<int>(jumbled.size()));
    EXPECT_NE(jumbled, hand);
    // The hand began in plain sorted order, so sorting the jumbled one must give it back exactly
    // if no card was lost or doubled.
    Hand sorted = jumbled;
    SortHand(sorted.data(), static_cast<int>(sorted.size()));
    EXPECT_EQ(sorted, hand);
}
