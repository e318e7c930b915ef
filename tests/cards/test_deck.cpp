/*
 * Checks a deck kept as an array of cards plus a top index: its contents by type, shuffling,
 * dealing, and placing chosen cards. Init fills the array and sets the index to the last card;
 * dealing returns the card there and moves the index down, so cards leave from the end of the
 * array and -1 means exhausted. Shuffle and MoveCard rearrange the array without changing which
 * cards it holds. ArrangeCards reads hands from the application's ini file and puts their cards
 * where dealing will reach them, so it has to run after the shuffle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardsTestSupport.h"
#include "cards/LogicalDeck.h"
#include "engine/core/zebGlue.h"
#include "platform/base/IniFile.h"
#include "platform/base/OSRandom.h"
#include "support/temp_dir.h"
#include "support/test_application.h"

namespace {

// Reads the array in index order, dealt cards included, and leaves the top index alone.
std::vector<CardValue> Cards(const LogicalDeck& deck) {
    std::vector<CardValue> out;
    for (int i = 0; i < deck.GetNumCards(); ++i) out.push_back(deck.GetCard(i));
    return out;
}

// Sorting removes the order, so two decks compare equal when they hold the same cards the same
// number of times.
std::vector<CardValue> Sorted(std::vector<CardValue> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

// Unlike Cards, this uses the deck up and returns the cards in dealing order, from the top index
// down.
std::vector<CardValue> DealAll(LogicalDeck& deck) {
    std::vector<CardValue> out;
    while (!deck.IsEmpty()) out.push_back(deck.GetTopCard());
    return out;
}
}  // namespace

TEST(LogicalDeckTest, EveryDeckTypeHoldsItsCards) {
    struct Case { DeckType type; int count; int copiesOfEach; int lowRank, highRank; } cases[] = {
        {DECK_52_ACE_HIGH, 52, 1, 2, 14},  {DECK_2X52_ACE_HIGH, 104, 2, 2, 14}, {DECK_4X52_ACE_LOW, 208, 4, 1, 13},
        {DECK_6X52_ACE_LOW, 312, 6, 1, 13}, {DECK_8X52_ACE_LOW, 416, 8, 1, 13}, {DECK_52_ACE_LOW, 52, 1, 1, 13},
        {DECK_2X52_ACE_LOW, 104, 2, 1, 13}, {DECK_32, 32, 1, 7, 14},           {DECK_32_B, 32, 1, 7, 14},
        {DECK_PINOCHLE, 48, 2, 9, 14},
    };
    for (const Case& c : cases) {
        LogicalDeck deck;
        deck.Init(c.type);
        ASSERT_EQ(deck.GetNumCards(), c.count) << c.type;
        EXPECT_EQ(deck.GetTopCardIndex(), c.count - 1);
        std::map<CardValue, int> seen;
        for (CardValue card : Cards(deck)) ++seen[card];
        // Four suits of each rank: pinochle has 4 x (14 - 9 + 1) = 24 different cards, and two
        // copies of each make its 48.
        EXPECT_EQ(static_cast<int>(seen.size()), 4 * (c.highRank - c.lowRank + 1)) << c.type;
        for (const auto& [card, n] : seen) {
            EXPECT_EQ(n, c.copiesOfEach) << c.type;
            EXPECT_GE(GetRank(card), c.lowRank);
            EXPECT_LE(GetRank(card), c.highRank);
        }
    }
}

TEST(LogicalDeckTest, ArrayOrderAndSpecialCards) {
    LogicalDeck deck;
    deck.Init(DECK_52_ACE_HIGH);
    // A card holds its suit in the high byte and its rank in the low byte, so 0x0102 is the two of
    // suit 1 and 0x040E the ace, rank 14, of suit 4.
    EXPECT_EQ(deck.GetCard(0), 0x0102);
    EXPECT_EQ(deck.GetCard(51), 0x040E);
    EXPECT_EQ(deck.GetTopCard(), C(14, 4));  // unshuffled: the ace of spades first
    EXPECT_EQ(deck.GetTopCard(), C(13, 4));

    deck.Init(DECK_52_ONE_JOKER);
    EXPECT_EQ(deck.GetNumCards(), 53);
    // A joker has rank 15. A lone joker in the 53-card deck has suit 0, while a pair is told apart
    // by suits 1 and 2.
    EXPECT_EQ(deck.GetCard(52), 0x000F);
    deck.Init(DECK_52_TWO_JOKERS);
    EXPECT_EQ(deck.GetNumCards(), 54);
    EXPECT_EQ(deck.GetCard(52), 0x010F);
    EXPECT_EQ(deck.GetCard(53), 0x020F);
    deck.Init(DECK_2X54);
    EXPECT_EQ(deck.GetNumCards(), 108);
    EXPECT_EQ(deck.GetCard(52), 0x010F);
    EXPECT_EQ(deck.GetCard(53), 0x020F);
    // Each 54-card pack ends with its own two jokers, so the second pair sits at 52 + 54 = 106 and
    // 107.
    EXPECT_EQ(deck.GetCard(106), 0x010F);
    EXPECT_EQ(deck.GetCard(107), 0x020F);
    deck.Init(DECK_40_ONE_JOKER);
    EXPECT_EQ(deck.GetNumCards(), 41);
    EXPECT_EQ(deck.GetCard(9), C(10, 1));
    EXPECT_EQ(deck.GetCard(40), 0x010F);
    deck.Init(DECK_TAROT);
    EXPECT_EQ(deck.GetNumCards(), 78);
    EXPECT_EQ(deck.GetCard(55), C(14, 4));
    // Four suits of 14 fill indices 0 to 55. The 21 cards of suit 5 follow at 56 to 76, with rank
    // 0x15 = 21 last, and a single card of suit 6 ends the deck.
    EXPECT_EQ(deck.GetCard(56), 0x0501);
    EXPECT_EQ(deck.GetCard(76), 0x0515);
    EXPECT_EQ(deck.GetCard(77), 0x0601);
    deck.Init(DECK_PINOCHLE);
    EXPECT_EQ(deck.GetCard(0), 0x0109);
    // Pinochle keeps the two copies of a card next to each other, whereas the 2x52 deck repeats
    // the whole pack after 52 cards.
    EXPECT_EQ(deck.GetCard(1), 0x0109);
    EXPECT_EQ(deck.GetCard(2), 0x010A);
}

TEST(LogicalDeckTest, EmptyAndUnknownTypes) {
    LogCapture log;
    for (DeckType type : {DECK_EMPTY_9, DECK_EMPTY_10, DECK_EMPTY_11}) {
        LogicalDeck deck;
        deck.Init(type);
        EXPECT_TRUE(deck.IsEmpty());
        EXPECT_EQ(deck.GetNumCards(), 0);
    }
    // The empty types are legal, so choosing one logs nothing, unlike the unknown type 18 below.
    EXPECT_TRUE(log.Lines().empty());
    LogicalDeck deck;
    deck.Init(DECK_52_ACE_HIGH);
    // Starts from a full deck to show that an unknown type also discards the cards already there.
    deck.Init(static_cast<DeckType>(18));
    EXPECT_TRUE(log.Contains("Assert: false"));
    EXPECT_TRUE(deck.IsEmpty());
    EXPECT_EQ(deck.GetNumCards(), 0);
    EXPECT_EQ(deck.GetTopCardIndex(), -1);
    EXPECT_EQ(deck.GetTopCard(), 0);
    EXPECT_TRUE(log.Contains("Assert: FALSE"));
}

TEST(LogicalDeckTest, DealingToExhaustion) {
    LogicalDeck deck;
    deck.Init(DECK_52_ACE_HIGH);
    deck.Shuffle(true, nullptr);
    std::vector<CardValue> dealt;
    for (int i = 0; i < 52; ++i) dealt.push_back(deck.GetTopCard());
    EXPECT_TRUE(deck.IsEmpty());
    LogCapture log;
    // An empty deck deals 0, which is no card's value, and logs an assert.
    EXPECT_EQ(deck.GetTopCard(), 0);
    EXPECT_TRUE(log.Contains("FALSE"));
    LogicalDeck fresh;
    fresh.Init(DECK_52_ACE_HIGH);
    // Equal sorted contents prove that shuffling and dealing neither lost nor repeated a card.
    EXPECT_EQ(Sorted(dealt), Sorted(Cards(fresh)));
}

TEST(LogicalDeckTest, SeededShuffleIsReproducible) {
    OSRandom generator(12345);
    LogicalDeck a, b;
    a.Init(DECK_8X52_ACE_LOW);
    b.Init(DECK_8X52_ACE_LOW);
    a.Shuffle(true, &generator);
    // Reset takes the generator back to its seed, so the second shuffle draws the same numbers as
    // the first.
    generator.Reset();
    b.Shuffle(true, &generator);
    EXPECT_EQ(Cards(a), Cards(b));
    // Compared with an unshuffled deck, because two shuffles that did nothing would also be equal
    // to each other.
    EXPECT_NE(Cards(a), [] {
        LogicalDeck d;
        d.Init(DECK_8X52_ACE_LOW);
        return Cards(d);
    }());
    EXPECT_EQ(Sorted(Cards(a)), Sorted(Cards(b)));

    // Through random() when no generator is given.
    TheRandomGenerator().Seed(99);
    a.Init(DECK_TAROT);
    a.Shuffle(true, nullptr);
    TheRandomGenerator().Seed(99);
    b.Init(DECK_TAROT);
    b.Shuffle(true, nullptr);
    EXPECT_EQ(DealAll(a), DealAll(b));
}

TEST(LogicalDeckTest, ShuffleWithoutResetKeepsTheTopIndex) {
    LogicalDeck deck;
    deck.Init(DECK_52_ACE_HIGH);
    for (int i = 0; i < 10; ++i) deck.GetTopCard();
    std::vector<CardValue> before = Cards(deck);
    deck.Shuffle(false, nullptr);
    // Ten cards were dealt, so the index is 51 - 10 = 41, and a shuffle without reset must leave
    // it there.
    EXPECT_EQ(deck.GetTopCardIndex(), 41);
    EXPECT_NE(Cards(deck), before);  // all 52 took part
    deck.Shuffle(true, nullptr);
    EXPECT_EQ(deck.GetTopCardIndex(), 51);
}

TEST(LogicalDeckTest, TopCardIndexAndSetTopCardStayInsideTheDeck) {
    LogicalDeck deck;
    deck.Init(DECK_52_ACE_HIGH);
    LogCapture log;
    // The index may run from -1, for exhausted, to the card count minus one. A value outside that
    // is logged and ignored.
    deck.SetTopCardIndex(52);
    deck.SetTopCardIndex(-2);
    deck.SetTopCardIndex(5000);
    EXPECT_EQ(deck.GetTopCardIndex(), 51);
    EXPECT_EQ(log.Lines().size(), 3u);

    deck.SetTopCardIndex(10);
    // Writes into the slot at the top index and then raises the index by one, from 10 to 11.
    deck.SetTopCard(5, 3);
    EXPECT_EQ(deck.GetCard(10), C(5, 3));
    EXPECT_EQ(deck.GetTopCardIndex(), 11);

    // An exhausted deck has no slot to write into.
    deck.SetTopCardIndex(-1);
    EXPECT_TRUE(deck.IsEmpty());
    std::vector<CardValue> before = Cards(deck);
    deck.SetTopCard(9, 1);
    EXPECT_EQ(Cards(deck), before);
    EXPECT_EQ(deck.GetTopCardIndex(), -1);

    LogicalDeck empty;
    empty.Init(DECK_EMPTY_9);
    empty.SetTopCard(9, 1);
    EXPECT_EQ(empty.GetTopCardIndex(), -1);
}

TEST(LogicalDeckTest, MoveCard) {
    LogicalDeck shoe;
    shoe.Init(DECK_2X52_ACE_HIGH);
    // The copy with the lowest index moves; the cards swap places.
    EXPECT_EQ(shoe.MoveCard(C(2, 1), 103), 1);
    EXPECT_EQ(shoe.GetCard(103), C(2, 1));
    EXPECT_EQ(shoe.GetCard(0), C(14, 4));
    EXPECT_EQ(shoe.GetCard(52), C(2, 1));
    // Named twice, a card of a single deck moves twice.
    LogicalDeck deck;
    deck.Init(DECK_52_ACE_HIGH);
    deck.MoveCard(C(5, 2), 51);
    deck.MoveCard(C(5, 2), 50);
    EXPECT_EQ(deck.GetCard(50), C(5, 2));
    // The first move brings the five to 51; the second swaps it with the king at 50, which
    // therefore ends up on top.
    EXPECT_EQ(deck.GetCard(51), C(13, 4));
    LogCapture log;
    EXPECT_EQ(shoe.MoveCard(C(15, 0), 3), 0);
    EXPECT_TRUE(log.Contains("problem arranging deck"));
    // Positions just outside 0 to 103 must be refused without touching a card.
    std::vector<CardValue> before = Cards(shoe);
    EXPECT_EQ(shoe.MoveCard(C(2, 1), 104), 0);
    EXPECT_EQ(shoe.MoveCard(C(2, 1), -1), 0);
    EXPECT_TRUE(log.Contains("(0<=pos) && (pos<numCards)"));
    EXPECT_EQ(Cards(shoe), before);
}

// Gives each test its own application and folder, so the ini keys of one test cannot reach
// another.
class ArrangeCardsTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<TestApplication>(); }
    // Writes the ini file and opens it as the application's.
    void Keys(const std::string& lines) {
        WriteTestFile(dir.Path("Casino.ini"), "[Settings]\n" + lines);
        // The application holds a plain pointer, so the old file object is deleted before it is
        // replaced. A test may call Keys more than once.
        delete app->iniFile;
        app->iniFile = new IniFile(dir.Path("Casino.ini").c_str(), "Settings");
    }

    // Declared before app so that the folder outlives the application whose ini file lies in it.
    TempDir dir;
    std::unique_ptr<TestApplication> app;
};

TEST_F(ArrangeCardsTest, RoundByRoundStacksTheNextCards) {
    // The key is the game name, the word Hand and the hand's number from 0. Each word is a rank
    // and a suit letter, so AS is rank 14 of suit 4.
    Keys("VideoPokerHand0=AS KS QS JS 10S\n");
    LogicalDeck deck;
    deck.Init(DECK_52_ACE_HIGH);
    deck.Shuffle(true, nullptr);
    deck.ArrangeCards(1, 5, "VideoPoker", true);
    std::vector<CardValue> want = {C(14, 4), C(13, 4), C(12, 4), C(11, 4), C(10, 4)};
    for (CardValue card : want) EXPECT_EQ(deck.GetTopCard(), card);

    // An ace-low deck takes the ace written high through the retry.
    LogicalDeck low;
    low.Init(DECK_52_ACE_LOW);
    low.Shuffle(true, nullptr);
    LogCapture log;
    // AS is first looked up as rank 14, which this deck lacks, and then found as rank 1. The
    // failed first try must not log the assert for a missing card.
    low.ArrangeCards(1, 5, "VideoPoker", true);
    EXPECT_EQ(low.GetTopCard(), C(1, 4));
    EXPECT_EQ(low.GetTopCard(), C(13, 4));
    EXPECT_FALSE(log.Contains("success"));
}

TEST_F(ArrangeCardsTest, HandByHandAndRoundByRoundPositions) {
    Keys("BaccaratHand0=2C 3C 4C\nBaccaratHand1=2D 3D\n");
    LogicalDeck deck;
    deck.Init(DECK_52_ACE_HIGH);
    deck.Shuffle(true, nullptr);
    deck.ArrangeCards(2, 3, "Baccarat", true);
    // Card c of hand h goes to position top - (c x hands + h).
    EXPECT_EQ(deck.GetCard(51), C(2, 1));
    EXPECT_EQ(deck.GetCard(50), C(2, 2));
    EXPECT_EQ(deck.GetCard(49), C(3, 1));
    // The second card of hand 1 lands at 51 - (1 x 2 + 1) = 48.
    EXPECT_EQ(deck.GetCard(48), C(3, 2));
    EXPECT_EQ(deck.GetCard(47), C(4, 1));

    // A new shuffle breaks up the first arrangement, so the checks below do not depend on cards it
    // had already placed.
    deck.Shuffle(true, nullptr);
    deck.ArrangeCards(2, 3, "Baccarat", false);
    // Hand by hand: top - (h x cardsPerHand + c); the missing word leaves its slot.
    EXPECT_EQ(deck.GetCard(51), C(2, 1));
    EXPECT_EQ(deck.GetCard(50), C(3, 1));
    EXPECT_EQ(deck.GetCard(49), C(4, 1));
    // Hand 1 starts a full hand of three below the top, at 51 - (1 x 3 + 0) = 48.
    EXPECT_EQ(deck.GetCard(48), C(2, 2));
    EXPECT_EQ(deck.GetCard(47), C(3, 2));
}

TEST_F(ArrangeCardsTest, NoKeysChangeNothingAndBoundsHold) {
    Keys("");
    LogicalDeck deck;
    deck.Init(DECK_52_ACE_HIGH);
    deck.Shuffle(true, nullptr);
    std::vector<CardValue> before = Cards(deck);
    LogCapture log;
    deck.ArrangeCards(3, 5, "PaiGow", false);
    EXPECT_EQ(Cards(deck), before);
    EXPECT_TRUE(log.Lines().empty());

    // More hands than allowed and more cards than the deck: asserted, bounded.
    Keys("BigHand0=AS\nBigHand6=KS\n");
    LogicalDeck small;
    small.Init(DECK_32);
    // Nine hands of 100 cards ask for far more positions than the 32 available, so the loops have
    // to stop at the limits of the deck.
    small.ArrangeCards(9, 100, "Big", true);
    EXPECT_TRUE(log.Contains("nHands <= 6"));
    EXPECT_EQ(small.GetCard(31), C(14, 4));
    // Cards are placed by swapping, so the deck must still hold its original 32 cards after the
    // oversized request.
    EXPECT_EQ(Sorted(Cards(small)), [] {
        LogicalDeck d;
        d.Init(DECK_32);
        return Sorted(Cards(d));
    }());

    // A card the deck lacks asserts in the round-by-round form.
    Keys("XHand0=2C\n");
    // This deck starts at rank 7, so the two of clubs is missing, and the retry that helps an ace
    // cannot find it.
    small.ArrangeCards(1, 1, "X", true);
    EXPECT_TRUE(log.Contains("success"));
}
