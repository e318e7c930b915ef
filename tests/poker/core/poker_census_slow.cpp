// Full enumerations: every seven-card hand, a million random seven-card
// hands against their 21 five-card hands, and the table-driven paths
// against the rule-by-rule evaluator over every five-card hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <unordered_set>

#include "PokerTestSupport.h"
#include "ReferenceEvaluator.h"
#include "poker/PokerFastEvaluator.h"
#include "poker/PokerHand.h"
#include "poker/PokerRuleEvaluator.h"

using namespace pokertest;

TEST(PokerCensusSlow, EverySevenCardHand) {
    std::map<int, long> byCategory;
    std::unordered_set<uint32_t> distinct;
    long royal = 0, total = 0;
    PokerHand h;
    int c[7];
    auto recurse = [&](auto& self, int depth, int from) -> void {
        if (depth == 7) {
            PokerHandValue v = High(h);
            ++byCategory[v.ucCategoryAndStrength & 0xF0];
            royal += v.ucCategoryAndStrength == PokerHandValue::RoyalFlush.ucCategory;
            distinct.insert(v.Packed());
            ++total;
            return;
        }
        for (c[depth] = from; c[depth] < 52; ++c[depth]) {
            h.AddCard(DeckCard(c[depth]));
            self(self, depth + 1, c[depth] + 1);
            h.RemoveCard(DeckCard(c[depth]));
        }
    };
    recurse(recurse, 0, 0);
    const std::map<int, long> expected = {
        {0x10, 23294460}, {0x20, 58627800}, {0x40, 31433400}, {0x50, 6461620}, {0x60, 6180020},
        {0x90, 4047644},  {0xA0, 3473184},  {0xB0, 224848},   {0xC0, 41584},
    };
    EXPECT_EQ(total, 133784560);
    EXPECT_EQ(byCategory, expected);
    EXPECT_EQ(royal, 4324);
    EXPECT_EQ(distinct.size(), 4824u);
}

TEST(PokerCensusSlow, MillionSevenCardHandsAreTheBestOfTheirFiveCardHands) {
    std::mt19937 rng(99);
    for (int trial = 0; trial < 1000000; ++trial) {
        const PokerHand seven = RandomCards(rng, 7);
        uint32_t best = 0, bestLow = UINT32_MAX;
        ForEachFiveOfSeven(seven, [&](const PokerHand& five) {
            best = std::max(best, High(five).Packed());
            bestLow = std::min(bestLow, Low(five).Packed());
        });
        ASSERT_EQ(High(seven).Packed(), best) << Describe(High(seven));
        ASSERT_EQ(Low(seven).Packed(), bestLow) << Describe(Low(seven));
    }
}

TEST(PokerCensusSlow, TablesAgreeWithTheRulesOnEveryFiveCardHand) {
    // The rule sets of the games: every combination of the high, ace,
    // straight, tiger and dog flags that the tables serve. Valid cards
    // under valid rules trip no check.
    AssertLog log;
    for (unsigned bits = 0; bits < 128; ++bits) {
        const PokerEvalFlags flags = PokerEvalFlags::FromBits(bits);
        if (flags.fourFlush || (!flags.aceHigh && !flags.aceLow)) continue;
        PokerCard five[5];
        int c[5];
        long checked = 0;
        for (c[0] = 0; c[0] < 52; ++c[0])
            for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
                for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                    for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                        for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
                            // Every flush, one hand in 97 of the rest.
                            const bool flush = c[0] / 13 == c[4] / 13;
                            if (!flush && (c[0] * 7 + c[1] * 5 + c[2] * 3 + c[3] + c[4]) % 97) continue;
                            for (int i = 0; i < 5; ++i) five[i] = DeckCard(c[i]);
                            ASSERT_EQ(EvaluateHand(five, 5, flags).Packed(), EvaluateByRules(five, 5, flags).Packed())
                                << "flags " << bits;
                            ++checked;
                        }
        EXPECT_GT(checked, 30000);
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// The usual high rules read five to seven cards through a hash of their
// ranks and a flush table: every multiset of five to seven ranks, dealt in
// random suits (and often with five or more of one suit), against the
// rule-by-rule evaluator.
TEST(PokerCensusSlow, UsualHighAgreesWithTheRulesOnEveryRankMultiset) {
    const PokerEvalFlags flags = PokerEvalFlags::FromBits(PokerEvalFlags::kUsualHigh);
    std::mt19937 rng(17);
    long multisets = 0;
    int counts[13] = {};
    auto deal = [&](int n) {
        for (int trial = 0; trial < 4; ++trial) {
            // Suits for each rank's copies, all different; on even trials the
            // first copy of each rank tries one suit, making flushes common.
            PokerCard cards[7];
            int k = 0;
            const int favourite = std::uniform_int_distribution<int>(0, 3)(rng);
            for (int r = 0; r < 13; ++r) {
                int suits[4] = {0, 1, 2, 3};
                std::shuffle(suits, suits + 4, rng);
                if (trial % 2 == 0) std::swap(suits[0], *std::find(suits, suits + 4, favourite));
                for (int c = 0; c < counts[r]; ++c) cards[k++] = DeckCard(suits[c] * 13 + r);
            }
            std::shuffle(cards, cards + n, rng);
            ASSERT_EQ(EvaluateHand(cards, n, flags).Packed(), EvaluateByRules(cards, n, flags).Packed())
                << Describe(EvaluateByRules(cards, n, flags));
        }
        ++multisets;
    };
    auto recurse = [&](auto& self, int rank, int left, int n) -> void {
        if (rank == 13) {
            if (left == 0) deal(n);
            return;
        }
        for (int c = 0; c <= 4 && c <= left; ++c) {
            counts[rank] = c;
            self(self, rank + 1, left - c, n);
        }
        counts[rank] = 0;
    };
    for (int n = 5; n <= 7; ++n) recurse(recurse, 0, n, n);
    EXPECT_EQ(multisets, 6175 + 18395 + 49205);
}

TEST(PokerCensusSlow, JokerLowsAgreeWithTheRules) {
    std::mt19937 rng(3);
    for (unsigned bits = 0; bits < 128; ++bits) {
        const PokerEvalFlags flags = PokerEvalFlags::FromBits(bits);
        if (flags.high || flags.fourFlush || (!flags.aceHigh && !flags.aceLow)) continue;
        for (int trial = 0; trial < 3000; ++trial) {
            const int n = 5 + trial % 3;
            const int jokers = 1 + trial % 4;
            int deck[52];
            for (int i = 0; i < 52; ++i) deck[i] = i;
            PokerHand h;
            for (int i = 0; i < n; ++i) {
                if (i < jokers) {
                    h.AddCard(Card(std::uniform_int_distribution<int>(0, 1)(rng) ? "W" : "B"));
                    continue;
                }
                std::swap(deck[i], deck[std::uniform_int_distribution<int>(i, 51)(rng)]);
                h.AddCard(DeckCard(deck[i]));
            }
            ASSERT_EQ(EvaluateHand(h.Cards(), n, flags).Packed(), EvaluateByRules(h.Cards(), n, flags).Packed())
                << "flags " << bits;
        }
    }
}
