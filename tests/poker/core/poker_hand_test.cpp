/*
 * Checks PokerHand as a container: how its card array grows, which order additions, removals and
 * hand arithmetic leave behind, and who owns the array after a copy. Order is part of what is
 * tested, so contents are compared through Bytes, one byte per card in array position. The fixed
 * cases pin one rule each. The last test then mixes the operations at random and compares the hand
 * with a plain vector that imitates the same moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "PokerTestSupport.h"
#include "poker/PokerHand.h"

using namespace pokertest;

// Seven cards fill the first block exactly, and the eighth makes the capacity 14. The bytes also
// pin the encoding: the high half is the suit, 1 for clubs, and the low half is the card's value
// minus 2, so 9c is 0x17.
TEST(PokerHand, GrowsInBlocksOfSevenKeepingOrder) {
    PokerHand h = Hand("2c 3c 4c 5c 6c 7c 8c");
    EXPECT_EQ(h.GetCapacity(), 7);
    h.AddCard(Card("9c"));
    EXPECT_EQ(h.GetCapacity(), 14);
    EXPECT_EQ(Bytes(h), (std::vector<uint8_t>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}));
}

// Removal does not keep the order. Taking the ace from slot 0 puts the ten, the last card, there,
// so a caller that walks the hand while removing must look at the same slot again.
TEST(PokerHand, RemovalMovesTheLastCardIntoTheGap) {
    PokerHand h = Hand("As Kh Qd Jc Ts");
    h.RemoveCard(Card("As"));
    EXPECT_EQ(Bytes(h), Bytes(Hand("Ts Kh Qd Jc")));
    h.RemoveCard(Card("Jc"));  // the last card: nothing moves
    EXPECT_EQ(Bytes(h), Bytes(Hand("Ts Kh Qd")));
}

// The search for a missing card runs off the end and is reported, but the size and order stay as
// they were. An empty hand must survive the same call without its size dropping below zero.
TEST(PokerHand, RemovingACardNotHeldLeavesTheHand) {
    AssertLog log;
    PokerHand h = Hand("As Kh");
    h.RemoveCard(Card("2c"));
    EXPECT_TRUE(log.Contains("nIndex<shSize"));
    EXPECT_EQ(Bytes(h), Bytes(Hand("As Kh")));
    PokerHand empty;
    empty.RemoveCard(Card("2c"));
    EXPECT_EQ(empty.GetSize(), 0);
}

// The two operators order their results differently: a + b puts the cards of b in front, while a
// += b appends them behind. Code that depends on card positions cannot swap one for the other.
TEST(PokerHand, SumListsTheRightHandFirst) {
    PokerHand ab = Hand("As Kh"), cd = Hand("Qd Jc");
    EXPECT_EQ(Bytes(ab + cd), Bytes(Hand("Qd Jc As Kh")));
    ab += cd;
    EXPECT_EQ(Bytes(ab), Bytes(Hand("As Kh Qd Jc")));
}

TEST(PokerHand, DifferenceRemovesOneCardPerCard) {
    PokerHand h = Hand("W As W Kh");
    // Traced from W As W Kh: removing one W pulls Kh into slot 0, removing Kh pulls the second W
    // there, and 2c is not held. That leaves W As, with one of the two wild cards still present.
    PokerHand less = h - Hand("W Kh 2c");
    EXPECT_EQ(Bytes(less), Bytes(Hand("W As")));  // each removal pulled the last card forward
    EXPECT_EQ(Bytes(h), Bytes(Hand("W As W Kh")));
    // Here the hand being emptied is also the list of cards to remove, so the subtraction must
    // cope with its right side changing as it goes.
    h -= h;
    EXPECT_EQ(h.GetSize(), 0);
}

TEST(PokerHand, CopiesAreDeepAndSizedToTheCards) {
    PokerHand empty;
    PokerHand copy(empty);
    // Copying an empty hand allocates nothing, and the first card added to the copy then gets a
    // block of seven.
    EXPECT_EQ(copy.Cards(), nullptr);
    copy.AddCard(Card("5d"));
    EXPECT_EQ(copy.GetCapacity(), 7);

    PokerHand big = Hand("2c 3c 4c 5c 6c 7c 8c 9c");
    // Eight cards forced a capacity of 14. With one removed the seven left fit a single block, and
    // the assigned hand takes its capacity from the cards rather than from the source array.
    big.RemoveCard(Card("9c"));
    PokerHand assigned;
    assigned = big;
    EXPECT_EQ(assigned.GetCapacity(), 7);
    EXPECT_NE(assigned.Cards(), big.Cards());
    // Self-assignment must not release the array before its cards have been read.
    assigned = assigned;
    EXPECT_EQ(Bytes(assigned), Bytes(big));
}

TEST(PokerHand, RemoveAllCardsKeepsTheArrayForRefilling) {
    PokerHand h = Hand("As Kh");
    const PokerCard* array = h.Cards();
    h.RemoveAllCards();
    h.AddCard(Card("2d"));
    // The same address shows that emptying resets the hand without giving up its array. Cleanup is
    // the call that lets the array go and leaves a null pointer.
    EXPECT_EQ(h.Cards(), array);
    EXPECT_EQ(Bytes(h), Bytes(Hand("2d")));
    h.Cleanup();
    EXPECT_EQ(h.Cards(), nullptr);
}

// Jokers may repeat, so two bugs and two wild cards pass silently. A second 7h is reported but
// still added, which makes the size 6: the check warns and does not reject.
TEST(PokerHand, DuplicateStandardCardIsReportedAndKept) {
    AssertLog log;
    PokerHand h = Hand("B B W W 7h");
    EXPECT_TRUE(log.Lines().empty());
    h.AddCard(Card("7h"));
    EXPECT_TRUE(log.Contains("!ContainsCard(pcAdd) || (pcAdd == PokerCard(BugRank,BugSuit)) || "
                             "(pcAdd == PokerCard(WildRank,WildSuit))"));
    EXPECT_EQ(h.GetSize(), 6);
    EXPECT_TRUE(h.ContainsCard(Card("B")));
    EXPECT_FALSE(h.ContainsCard(Card("7s")));
}

// The hand answers ContainsCard and checks AddCard from a summary kept beside
// its array: through any run of additions, removals, emptying, copies and
// hand arithmetic, with repeated, joker and unset cards among them, the
// answers must be those of the cards actually held.
TEST(PokerHand, CardsAskedForAreTheCardsHeldThroughEveryChange) {
    // Random additions repeat standard cards, and these are reported as the test above shows. The
    // log collects the reports; nothing here reads them.
    AssertLog log;
    std::mt19937 rng(31);
    // The order of the pool matters: 52 standard cards, then the two jokers, then two odd entries.
    // pick(54) therefore stays clear of the odd ones, and pick over the whole pool, used on each
    // 50th step, can reach them.
    std::vector<PokerCard> pool;
    for (int i = 0; i < 52; ++i) pool.push_back(DeckCard(i));
    for (const char* special : {"W", "B"}) pool.push_back(Card(special));
    pool.push_back(PokerCard());                 // empty
    pool.push_back(PokerCard::FromByte(0x4E));   // damaged rank
    auto pick = [&](int n) { return pool[std::uniform_int_distribution<int>(0, n - 1)(rng)]; };
    PokerHand h;
    // Holds the expected bytes in array order. A removal overwrites the found byte with the last
    // one and shortens the vector, the same move RemoveCard makes; a plain erase would keep the
    // order and fail the comparison.
    std::vector<uint8_t> model;
    for (int step = 0; step < 4000; ++step) {
        // Mostly standard cards; unset ones now and then.
        const PokerCard card = pick(step % 50 == 0 ? int(pool.size()) : 54);
        switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
            case 0:
                h.RemoveAllCards();
                model.clear();
                break;
            case 1: {
                const PokerHand copy = h;
                h = copy;
                break;
            }
            // Removal by way of -= instead of RemoveCard. It runs only when the hand itself says
            // it holds the card, so a wrong yes would make the search in the model fail.
            case 2: {
                PokerHand other;
                other.AddCard(card);
                if (h.ContainsCard(card)) {
                    h -= other;
                    *std::find(model.begin(), model.end(), card.ucSuitAndRank) = model.back();
                    model.pop_back();
                }
                break;
            }
            case 3:
            case 4:
                // The guard is needed for the draw below: with an empty model, size() - 1 would
                // wrap round to a huge index.
                if (!model.empty()) {
                    const uint8_t b = model[std::uniform_int_distribution<size_t>(0, model.size() - 1)(rng)];
                    h.RemoveCard(PokerCard::FromByte(b));
                    *std::find(model.begin(), model.end(), b) = model.back();
                    model.pop_back();
                }
                break;
            default:
                // The limit of 12 keeps the hand small but lets it pass seven cards, so growth
                // into a second block is exercised too.
                if (model.size() < 12) {
                    h.AddCard(card);
                    model.push_back(card.ucSuitAndRank);
                }
        }
        ASSERT_EQ(Bytes(h), model) << "step " << step;
        // The whole pool is probed after each step, including cards not held, so a summary that
        // forgets a card and one that keeps a removed card are both caught. With duplicates, a
        // card must stay present until its last copy is gone.
        for (const PokerCard& probe : pool)
            ASSERT_EQ(h.ContainsCard(probe), std::count(model.begin(), model.end(), probe.ucSuitAndRank) > 0)
                << "step " << step << " card " << int(probe.ucSuitAndRank);
    }
}
