// Ace-to-five lows: the best low against the evaluator, the stud low
// counters and the criss-cross opponent counts against card-by-card loops.

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "AnalysisTestSupport.h"
#include "poker/PokerHand.h"

using namespace pokertest;

namespace {

// Reaches the low through the general evaluator with its ace-low flag set, a different route from
// CheckBestLowHand, so that the two can be compared.
PokerHandValue AceLowEvaluator(const PokerHand& h) { return h.GetBestHandValue(false, false, true, false, false, false, false); }

// Counters 0 to 8 stand for lows from five-high to king-high, and 9 for hands with no five
// different values.
struct StudLows {
    short c[10] = {};
    int Sum() const {
        int s = 0;
        for (short v : c) s += v;
        return s;
    }
};

// The bag holds the cards that can still be drawn. The caller leaves out those already in the
// hand, or they would be dealt twice.
StudLows StudLowsOf(const PokerHand& h, PokerCardBag bag) {
    StudLows r;
    h.Get7StudLowProbabilities(bag, r.c[0], r.c[1], r.c[2], r.c[3], r.c[4], r.c[5], r.c[6], r.c[7], r.c[8], r.c[9]);
    return r;
}

// One step above a king-high low, so a real low compares as less than this value.
PokerHandValue NoLowHand() { return Value(PokerHandValue::NoPair, 14); }

// A plain low of a card set: its five lowest different ace-low values, or
// no low with fewer than five.
PokerHandValue PlainLow(const std::vector<PokerCard>& cards) {
    bool present[14] = {};
    // Ranks start at 0 for the deuce, so adding 2 gives 2 to 13 and the ace is moved to 1. Marking
    // values instead of counting cards makes pairs collapse. Jokers have no place in this array,
    // so the input must be standard cards.
    for (PokerCard c : cards) present[c.GetRank() == PokerCard::AceRank ? 1 : c.GetRank().ucRank + 2] = true;
    int chosen[5], n = 0;
    for (int v = 1; v <= 13 && n < 5; ++v)
        if (present[v]) chosen[n++] = v;
    if (n < 5) return NoLowHand();
    // The values were gathered upwards from the ace, while Value takes the highest first:
    // A-2-3-4-6-6-K yields 6, 4, 3, 2, 1.
    return Value(PokerHandValue::NoPair, chosen[4], chosen[3], chosen[2], chosen[1], chosen[0]);
}

}  // namespace

TEST(LowAnalysisSlow, BestLowEqualsTheAceLowEvaluatorOnEveryFiveCardHand) {
    long checked = 0;
    ForEachHand(5, [&](const PokerHand& h) {
        // Records the failure without stopping, so one run shows all the hands that disagree.
        if (h.CheckBestLowHand() != AceLowEvaluator(h)) ADD_FAILURE() << Describe(h.CheckBestLowHand());
        ++checked;
    });
    EXPECT_EQ(checked, 2598960);
}

TEST(LowAnalysis, BestLowEqualsTheAceLowEvaluatorOnSampledSixAndSevenCardHands) {
    std::mt19937 rng(43);
    for (int n : {6, 7})
        for (int trial = 0; trial < 50000; ++trial) {
            const PokerHand h = RandomCards(rng, n);
            ASSERT_EQ(h.CheckBestLowHand(), AceLowEvaluator(h)) << n << " cards";
        }
}

TEST(LowAnalysis, BestLowCases) {
    const struct {
        const char* hand;
        PokerHandValue low;
    } cases[] = {
        {"As 2h 3d 4c 6s 6h Kd", Value(PokerHandValue::NoPair, 6, 4, 3, 2, 1)},
        {"As 2h 3d 4c W", Value(PokerHandValue::NoPair, 13, 4, 3, 2, 1)},  // the wild card as a king
        {"B 2h 3d 4c 5s", Value(PokerHandValue::NoPair, 5, 4, 3, 2, 1)},   // the bug as an ace
        {"As Ah 2d 2c 3s 3h 4d", AceLowEvaluator(Hand("As Ah 2d 2c 3s 3h 4d"))},
        {"", AceLowEvaluator(Hand(""))},
    };
    for (const auto& c : cases) EXPECT_EQ(Hand(c.hand).CheckBestLowHand(), c.low) << c.hand;
    // Seven cards with only four different values cannot avoid a pair, and the lowest is a pair of
    // aces with 4-3-2. Writing the value out guards against both routes agreeing on a wrong
    // answer.
    EXPECT_EQ(Hand("As Ah 2d 2c 3s 3h 4d").CheckBestLowHand(), Value(PokerHandValue::OnePair, 1, 4, 3, 2));
}

TEST(LowAnalysis, StudLowCounters) {
    // Seven cards: one evaluation.
    StudLows seven = StudLowsOf(Hand("As 2h 3d 4c 6s 6h Kd"), BagWithout({}));
    // Index 1 is a six-high low. Nothing is left to draw for a hand of seven, so the full bag
    // makes no difference and the counters add up to one.
    EXPECT_EQ(seven.c[1], 1);
    EXPECT_EQ(seven.Sum(), 1);
    StudLows paired = StudLowsOf(Hand("As Ah 2d 2c 3s 3h 4d"), BagWithout({}));
    // A-2-3-4 are the only different values, so the hand lands in the last counter.
    EXPECT_EQ(paired.c[9], 1);
    EXPECT_EQ(paired.Sum(), 1);

    // Five cards and the 47 others: 1,081 pairs, every one a five-high low.
    const PokerHand wheel = Hand("As 2h 3d 4c 5s");
    StudLows five = StudLowsOf(wheel, BagWithout({&wheel}));
    EXPECT_EQ(five.c[0], 1081);
    EXPECT_EQ(five.Sum(), 1081);

    // Six cards take one more; smaller hands two.
    std::mt19937 rng(7);
    // Two cards are drawn even for hands too small to reach seven, so an empty hand gives 1326
    // results, five cards give 1081 and six cards 46.
    for (int n = 0; n <= 6; ++n) {
        const PokerHand h = RandomCards(rng, n);
        const PokerCardBag bag = BagWithout({&h});
        const int unseen = 52 - n;
        EXPECT_EQ(StudLowsOf(h, bag).Sum(), n == 6 ? unseen : unseen * (unseen - 1) / 2) << n;
    }

    // An empty bag leaves every counter 0.
    PokerCardBag empty;
    // With no card to draw there is no finished hand to count, not even for the six cards that
    // already hold a low.
    empty.SetEmpty();
    EXPECT_EQ(StudLowsOf(Hand("As 2h 3d 4c 5s 6d"), empty).Sum(), 0);
    EXPECT_EQ(StudLowsOf(Hand("As 2h"), empty).Sum(), 0);
}

TEST(LowAnalysis, StudLowCountersEqualALoopOverPairs) {
    std::mt19937 rng(11);
    for (int trial = 0; trial < 4; ++trial) {
        const PokerHand h = RandomCards(rng, 5);
        const std::vector<PokerCard> unseen = CardsOf(BagWithout({&h}));
        short expected[10] = {};
        for (size_t a = 0; a < unseen.size(); ++a)
            for (size_t b = a + 1; b < unseen.size(); ++b) {
                std::vector<PokerCard> cards(h.Cards(), h.Cards() + 5);
                cards.push_back(unseen[a]);
                cards.push_back(unseen[b]);
                const PokerHandValue low = PlainLow(cards);
                // The low half of this byte is the highest card of the low, so subtracting 5 turns
                // five-high into counter 0 and king-high (13) into 8.
                ++expected[low == NoLowHand() ? 9 : (low.ucCategoryAndStrength & 0x0F) - 5];
            }
        StudLows got = StudLowsOf(h, BagWithout({&h}));
        for (int i = 0; i < 10; ++i) EXPECT_EQ(got.c[i], expected[i]) << "counter " << i;

        StudLows crissCross;
        short* c = crissCross.c;
        // This method takes no bag, yet for five cards it must arrive at the same ten counts as
        // the stud version given the 47 unseen cards.
        h.GetCrissCrossLowProbabilities(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(crissCross.c[i], expected[i]);
    }
}

TEST(LowAnalysisSlow, CrissCrossOpponentCountsEqualALoopOverCardQuadruples) {
    const struct {
        const char *own, *widow, *other;
    } positions[] = {
        {"As 2h 7d Kc", "3s 4h 9d", ""},
        {"5s 5h 8d 8c", "As", "2c 3c 4c"},
        {"Ks Qh Jd Tc", "2s 2h", "6c"},
    };
    // The six counters come in two groups of three. The first group compares the opponent with
    // this 8-7-4-2-A, the second with having no low at all.
    const PokerHandValue first = Value(PokerHandValue::NoPair, 8, 7, 4, 2, 1);
    for (const auto& p : positions) {
        const PokerHand own = Hand(p.own), widow = Hand(p.widow), other = Hand(p.other);
        long got[6];
        own.GetCrissCrossLowOpponentProbabilities(first, NoLowHand(), widow, other, got[0], got[1], got[2], got[3],
                                                  got[4], got[5]);
        // Our own cards and the other widow take no part in the opponent's low, but they are known
        // and so cannot be among his four cards.
        const std::vector<PokerCard> unseen = CardsOf(BagWithout({&own, &widow, &other}));
        long expected[6] = {};
        const size_t n = unseen.size();
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1; b < n; ++b)
                for (size_t c = b + 1; c < n; ++c)
                    for (size_t d = c + 1; d < n; ++d) {
                        // The opponent's low is taken from the shared widow cards plus four unseen
                        // ones, five to seven cards in these positions.
                        std::vector<PokerCard> cards(widow.Cards(), widow.Cards() + widow.GetSize());
                        cards.insert(cards.end(), {unseen[a], unseen[b], unseen[c], unseen[d]});
                        const PokerHandValue low = PlainLow(cards);
                        ++expected[low < first ? 0 : low == first ? 1 : 2];
                        ++expected[low < NoLowHand() ? 3 : low == NoLowHand() ? 4 : 5];
                    }
        for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], expected[i]) << p.own << " counter " << i;
        // The product of four consecutive numbers is divisible by 24, so dividing last is exact.
        // For 45 unseen cards it gives 148,995.
        const long total = long(n) * (n - 1) * (n - 2) * (n - 3) / 24;
        EXPECT_EQ(got[0] + got[1] + got[2], total);
        EXPECT_EQ(got[3] + got[4] + got[5], total);
        // Against no low, nothing is worse.
        EXPECT_EQ(got[5], 0);
    }
    // Four own, three widow, no other cards: C(45, 4).
    long r[6];
    Hand("As 2h 7d Kc").GetCrissCrossLowOpponentProbabilities(first, NoLowHand(), Hand("3s 4h 9d"), Hand(""), r[0],
                                                              r[1], r[2], r[3], r[4], r[5]);
    EXPECT_EQ(r[0] + r[1] + r[2], 148995);
}

// The cases break one rule apiece: hand size, widow sizes, or a joker in one of the three hands.
// An empty second widow is allowed, while the first needs at least one card.
TEST(LowAnalysis, CrissCrossOpponentReportsBadHands) {
    const struct {
        const char *own, *widow, *other, *report;
    } cases[] = {
        {"As 2h 3d", "4s", "", "shSize == 4"},
        {"As 2h 3d 4c", "", "", "(phWidow.shSize >=1) && (phWidow.shSize <= 3)"},
        {"As 2h 3d 4c", "5s 6s 7s 8s", "", "(phWidow.shSize >=1) && (phWidow.shSize <= 3)"},
        {"As 2h 3d 4c", "5s", "6s 7s 8s 9s", "(phOtherWidow.shSize >=0) && (phOtherWidow.shSize <= 3)"},
        {"As 2h 3d B", "5s", "", "!ContainsCard(PokerCard(BugRank,BugSuit))"},
        {"As 2h 3d W", "5s", "", "!ContainsCard(PokerCard(WildRank,WildSuit))"},
        {"As 2h 3d 4c", "B", "", "!phWidow.ContainsCard(PokerCard(BugRank,BugSuit))"},
        {"As 2h 3d 4c", "W", "", "!phWidow.ContainsCard(PokerCard(WildRank,WildSuit))"},
        {"As 2h 3d 4c", "5s", "B", "!phOtherWidow.ContainsCard(PokerCard(BugRank,BugSuit))"},
        {"As 2h 3d 4c", "5s", "W", "!phOtherWidow.ContainsCard(PokerCard(WildRank,WildSuit))"},
    };
    for (const auto& c : cases) {
        // A new log for each case keeps a report from an earlier one from satisfying the check.
        AssertLog log;
        long r[6];
        Hand(c.own).GetCrissCrossLowOpponentProbabilities(NoLowHand(), NoLowHand(), Hand(c.widow), Hand(c.other), r[0],
                                                          r[1], r[2], r[3], r[4], r[5]);
        EXPECT_TRUE(log.Contains(c.report)) << c.report;
    }
}
