// Pass the trash and the Cincinnati and criss-cross classes and counts.

#include <gtest/gtest.h>

#include <random>

#include "AnalysisTestSupport.h"
#include "poker/PokerHand.h"

using namespace pokertest;

namespace {

// `list` holds positions in the original seven-card hand, while `passed` and `kept` hold the cards
// themselves. The positions refer to the hand before any card was removed.
struct Pass {
    int list[3] = {};
    PokerHand passed, kept;
};

Pass PassOf(const PokerHand& h) {
    Pass p;
    h.GetPassTheTrashPass(p.list, p.passed, p.kept);
    return p;
}

// Card sets of k unseen cards of different ranks that complete a straight
// with the hand, counted card by card.
int StraightWaysByCards(const PokerHand& h, int k) {
    const std::vector<PokerCard> unseen = CardsOf(BagWithout({&h}));
    bool held[15] = {};
    for (short i = 0; i < h.GetSize(); ++i) {
        const int v = h.Cards()[i].GetRank().ucRank + 2;
        held[v] = true;
        // The ace is entered a second time as 1, so the window from 1 to 5 is found without a
        // special case.
        if (v == 14) held[1] = true;
    }
    int ways = 0;
    std::vector<size_t> idx(k);
    // The lambda receives itself as a parameter because it cannot refer to its own name while
    // `auto` is being deduced. Each level starts after the card chosen above it, so a set of cards
    // is visited once and not in all its orders.
    auto recurse = [&](auto& self, int depth, size_t from) -> void {
        if (depth == k) {
            // A fresh copy for each complete set. Marking the ranks in `held` directly would leak
            // them into the sets tried afterwards.
            bool present[15];
            std::copy(held, held + 15, present);
            // Sets with a repeated rank are dropped before any window is tried, even if the
            // remaining ranks would complete a straight.
            for (int i = 0; i < k; ++i)
                for (int j = 0; j < i; ++j)
                    if (unseen[idx[i]].GetRank() == unseen[idx[j]].GetRank()) return;
            for (int i = 0; i < k; ++i) {
                const int v = unseen[idx[i]].GetRank().ucRank + 2;
                present[v] = true;
                if (v == 14) present[1] = true;
            }
            for (int low = 1; low <= 10; ++low) {
                bool run = true;
                for (int v = low; v < low + 5; ++v) run = run && present[v];
                if (run) {
                    ++ways;
                    // Leaving at the first run counts a set once, also when its ranks together
                    // with the hand cover two or more windows.
                    return;
                }
            }
            return;
        }
        for (size_t c = from; c < unseen.size(); ++c) {
            idx[depth] = c;
            self(self, depth + 1, c + 1);
        }
    };
    recurse(recurse, 0, 0);
    return ways;
}

}  // namespace

TEST(PassTheTrash, Cases) {
    // The four lowest cards, ace included, stay together. The passed cards come out in list order,
    // from the highest position down, which is why the king is first.
    Pass p = PassOf(Hand("As 2h 3d 4c 8s Qh Kd"));
    EXPECT_EQ(std::vector<int>(p.list, p.list + 3), (std::vector<int>{6, 5, 4}));
    EXPECT_EQ(Bytes(p.passed), Bytes(Hand("Kd Qh 8s")));
    EXPECT_EQ(Bytes(p.kept), Bytes(Hand("As 2h 3d 4c")));

    p = PassOf(Hand("9s 9h 5d 5c Ks Kh 2d"));
    EXPECT_EQ(std::vector<int>(p.list, p.list + 3), (std::vector<int>{2, 1, 0}));

    // The first ace is kept, the second passed.
    p = PassOf(Hand("As 2h Ad 3c 4s 9h Td"));
    EXPECT_EQ(std::vector<int>(p.list, p.list + 3), (std::vector<int>{6, 5, 2}));
    EXPECT_EQ(Bytes(p.passed), Bytes(Hand("Td 9h Ad")));

    // Removal moves the last card into the gap.
    p = PassOf(Hand("Ks 2h Qd 3c Js 4h 5d"));
    EXPECT_EQ(std::vector<int>(p.list, p.list + 3), (std::vector<int>{4, 2, 0}));
    p = PassOf(Hand("As Ks 2h Qd 3c Jh 4d"));
    EXPECT_EQ(std::vector<int>(p.list, p.list + 3), (std::vector<int>{5, 3, 1}));
    // Taking out position 5 moves 4d there, taking out 3 moves 4d on to 3, and taking out 1 moves
    // 3c to 1, leaving As 3c 2h 4d. Working downwards keeps the lower positions valid, since a
    // removal disturbs nothing below its own position.
    EXPECT_EQ(Bytes(p.kept), Bytes(Hand("As 3c 2h 4d")));
}

TEST(PassTheTrash, EveryListIsDescendingAndSplitsThreeFromFour) {
    std::mt19937 rng(3);
    for (int trial = 0; trial < 20000; ++trial) {
        const PokerHand h = RandomCards(rng, 7);
        const Pass p = PassOf(h);
        // Strictly descending positions within 0 to 6 also prove that the three are different, so
        // no card can be passed twice.
        ASSERT_TRUE(p.list[0] > p.list[1] && p.list[1] > p.list[2] && p.list[2] >= 0 && p.list[0] <= 6);
        ASSERT_EQ(p.passed.GetSize(), 3);
        ASSERT_EQ(p.kept.GetSize(), 4);
        EXPECT_EQ(Bytes(p.passed + p.kept).size(), 7u);
        for (int i = 0; i < 3; ++i) ASSERT_EQ(p.passed.Cards()[i], h.Cards()[p.list[i]]);
    }
}

// Both the size of the hand and the size of the passed part are reported, yet the three cards are
// still divided between the two results with none lost or repeated.
TEST(PassTheTrash, ReportsAHandNotOfSevenCards) {
    AssertLog log;
    const Pass p = PassOf(Hand("As 2h 3d"));
    EXPECT_TRUE(log.Contains("shSize == 7"));
    EXPECT_TRUE(log.Contains("phPassed.shSize == 3"));
    EXPECT_EQ(p.passed.GetSize() + p.kept.GetSize(), 3);
}

TEST(CincinnatiClasses, Cases) {
    // Indices run by hand size: 1 for no card, 2 for one, 3 to 5 for two, 6 to 11 for three and 12
    // to 27 for four. Within a size, pairing and shared suits decide. The rows with the sevens
    // apart show that card order does not matter.
    const struct {
        const char* hand;
        short index;
    } cases[] = {
        {"", 1},
        {"As", 2},
        {"As Kh", 3},
        {"As Ks", 4},
        {"As Ah", 5},
        {"As Kh Qd", 6},
        {"As Kh Qs", 7},
        {"As Ks Qs", 8},
        {"As Ah Qd", 9},
        {"As Ah Qs", 10},
        {"As Ah Ad", 11},
        {"As Kh Qd Jc", 12},
        {"As Kh Qs Jc", 13},
        {"As Kh Qs Jh", 14},
        {"As Ks Qh Ts", 15},
        {"As Ks Qs Ts", 16},
        {"7s 7h 7d 7c", 27},
        {"7s 7h 2d 9c", 17},
        {"7s 7h 2s 9d", 18},
        {"7s 7h 2d 9d", 19},
        {"7s 7h 2s 9h", 20},
        {"7s 7h 2s 9s", 21},
        {"2s 7h 9d 7c", 17},
        {"7s 2d 7h 9d", 19},
        {"7s 7h 2s 2h", 24},
        {"7s 7h 2s 2d", 23},
        {"7s 7h 2d 2c", 22},
        {"7s 7h 7d 2c", 25},
        {"7s 7h 7d 2s", 26},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hand(c.hand).GetCincinnatiHandIndex(), c.index) << c.hand;
        // Both games number hands of up to three cards alike. Criss-cross accepts no more than
        // three, so longer rows would set off its size report.
        if (Hand(c.hand).GetSize() <= 3) {
            EXPECT_EQ(Hand(c.hand).GetCrissCrossHandIndex(), c.index) << c.hand;
        }
    }
    AssertLog log;
    // The size report does not stop the calculation: the result is the same 12 that the four-card
    // table gives for this hand.
    EXPECT_EQ(Hand("As Kh Qd Jc").GetCrissCrossHandIndex(), 12);
    EXPECT_TRUE(log.Contains("shSize<=3"));
    EXPECT_EQ(Hand("As Kh Qd Jc Tc").GetCincinnatiHandIndex(), 27);
    EXPECT_TRUE(log.Contains("shSize<=4"));
    EXPECT_TRUE(log.Contains("shSize == 4"));
}

TEST(CincinnatiClasses, Characteristics) {
    // Starting from -1 shows that the zeros expected for an empty hand are really written by the
    // call.
    int ways = -1;
    short most = -1;
    Hand("").GetCincinnatiCharacteristics(ways, most);
    EXPECT_EQ(ways, 0);
    EXPECT_EQ(most, 0);

    // Five to eight: every rank set with a four or a nine completes, and
    // those sets reach the four other ranks through the four cards.
    Hand("5s 6h 7d 8c").GetCincinnatiCharacteristics(ways, most);
    EXPECT_EQ(most, 1);
    EXPECT_EQ(ways, StraightWaysByCards(Hand("5s 6h 7d 8c"), 4));

    Hand("As Ks Qs").GetCrissCrossCharacteristics(ways, most);
    EXPECT_EQ(most, 3);
    EXPECT_EQ(ways, StraightWaysByCards(Hand("As Ks Qs"), 4));

    AssertLog log;
    // Three separate preconditions follow: no bug in the hand, at most seven cards for Cincinnati,
    // and at most six for criss-cross. The values left in `ways` and `most` are not examined.
    Hand("As B").GetCincinnatiCharacteristics(ways, most);
    EXPECT_TRUE(log.Contains("!ContainsCard(PokerCard(BugRank,BugSuit))"));
    Hand("As Ks Qs Js Ts 9s 8s 7s").GetCincinnatiCharacteristics(ways, most);
    EXPECT_TRUE(log.Contains("shSize <= 7"));
    Hand("As Ks Qs Js Ts 9s 8s").GetCrissCrossCharacteristics(ways, most);
    EXPECT_TRUE(log.Contains("shSize <= 6"));
}

TEST(CincinnatiClassesSlow, StraightWaysEqualACountOverUnseenCards) {
    std::mt19937 rng(134);
    for (int n = 0; n <= 4; ++n)
        for (int trial = 0; trial < 2; ++trial) {
            const PokerHand h = RandomCards(rng, n);
            int ways = 0;
            short most = 0;
            h.GetCincinnatiCharacteristics(ways, most);
            // For hands of up to four cards min(4, 8 - n) is 4, so four unseen cards are added
            // each time. An empty hand alone makes the loop walk 270725 sets, which is where the
            // time goes.
            EXPECT_EQ(ways, StraightWaysByCards(h, std::min(4, 8 - n))) << n << " cards";
            EXPECT_EQ(most, h.GetMostOfOneSuit());
            if (n <= 3) {
                h.GetCrissCrossCharacteristics(ways, most);
                // With at most three cards in hand, min(4, 7 - n) is also 4, so both games must
                // report the same number here.
                EXPECT_EQ(ways, StraightWaysByCards(h, std::min(4, 7 - n))) << n << " cards, criss-cross";
            }
        }
}
