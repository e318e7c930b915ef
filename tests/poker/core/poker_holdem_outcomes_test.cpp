// Hold'em strength classes and outcome counts, against the class table and
// against plain loops over the unseen cards with the reference evaluator.

#include <gtest/gtest.h>

#include <random>

#include "AnalysisTestSupport.h"
#include "ReferenceEvaluator.h"
#include "poker/PokerHand.h"

using namespace pokertest;

namespace {

// Suited hands right of the diagonal (row the higher card), offsuit left
// (row the lower card), pairs on it. Rows and columns A, K .. 2.
const char* const kClassTable[13] = {
    "6665544444444", "6665543333333", "6665543222222", "5555543222222", "5555544222222",
    "4444444322222", "4333344432222", "4322223442222", "4322222233222", "4322111113322",
    "4322111111322", "4322111111132", "4322111111113",
};

// Takes card values from 2 to 14 with h not below l, because swapping them would read the suited
// half for an offsuit hand. Ace-deuce offsuit reads row 12, column 0, which is class 4. For a pair
// both branches hit the same cell on the diagonal.
int TableClass(int h, int l, bool suited) {
    // Value 14 is row 0, 2 is row 12.
    const int hi = 14 - h, lo = 14 - l;
    return suited ? kClassTable[hi][lo] - '0' : kClassTable[lo][hi] - '0';
}

// Translates cards for the reference evaluator. The rank keeps its 0 to 12 scale, and the suit
// comes from the high half of the byte, counted down from 4: 2c, byte 0x10, becomes rank 0 and
// suit 3. This works for standard cards only.
std::vector<pokerref::RefCard> Ref(const std::vector<PokerCard>& cards) {
    std::vector<pokerref::RefCard> out;
    for (PokerCard c : cards) out.push_back({c.GetRank().ucRank, 4 - (c.ucSuitAndRank >> 4)});
    return out;
}
std::vector<PokerCard> HandCardsOf(const PokerHand& h) { return std::vector<PokerCard>(h.Cards(), h.Cards() + h.GetSize()); }

// Better, equal and worse describe the opponent's hand as seen from ours, so a high first number
// is bad for us.
struct Three {
    long better = 0, equal = 0, worse = 0;
    bool operator==(const Three& o) const { return better == o.better && equal == o.equal && worse == o.worse; }
};
std::ostream& operator<<(std::ostream& os, const Three& t) { return os << t.better << "/" << t.equal << "/" << t.worse; }

// A strength of 0 counts all opposing hands, and 1 to 6 restricts the count to one starting-hand
// class.
Three Holdem(const char* ours, const char* widow, short strength = 0) {
    Three t;
    Hand(ours).GetTexasHoldemProbabilities(Hand(widow), t.better, t.equal, t.worse, strength);
    return t;
}

// The slow answer to compare with: our value on the present widow is fixed once, then each
// unordered pair of unseen cards is given to the opponent on the same widow. No further widow
// cards are dealt, so the counts describe the position as it stands and not at the river.
Three HoldemByLoop(const PokerHand& ours, const PokerHand& widow, short strength) {
    Three t;
    std::vector<PokerCard> mine = HandCardsOf(ours + widow);
    const uint32_t our = pokerref::High(Ref(mine));
    const std::vector<PokerCard> unseen = pokertest::CardsOf(BagWithout({&ours, &widow}));
    for (size_t a = 0; a < unseen.size(); ++a)
        for (size_t b = a + 1; b < unseen.size(); ++b) {
            // Ranks run from 0 to 12 while the table lookup expects 2 to 14.
            const int va = unseen[a].GetRank().ucRank + 2, vb = unseen[b].GetRank().ucRank + 2;
            const bool suited = unseen[a].GetSuit() == unseen[b].GetSuit();
            if (strength > 0 && TableClass(std::max(va, vb), std::min(va, vb), suited) != strength) continue;
            std::vector<PokerCard> theirs = HandCardsOf(widow);
            theirs.push_back(unseen[a]);
            theirs.push_back(unseen[b]);
            const uint32_t v = pokerref::High(Ref(theirs));
            (v > our ? t.better : v == our ? t.equal : t.worse)++;
        }
    return t;
}

// straightOrBetter is a part of improvement and not a fourth group. The other three are exclusive
// and add up to the number of unseen cards.
struct Improvement {
    long straightOrBetter = 0, improvement = 0, small = 0, none = 0;
};

Improvement ImprovementOf(const PokerHand& ours, const PokerHand& widow) {
    Improvement r;
    ours.GetTexasHoldemImprovementProbabilities(widow, r.straightOrBetter, r.improvement, r.small, r.none);
    return r;
}

}  // namespace

// Runs through all 1326 two-card hands. DeckCard lists a whole suit before the next one, so equal
// quotients by 13 mean a suited hand.
TEST(HoldemStrength, EveryStartingHandFollowsTheClassTable) {
    int perClass[7] = {};
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b) {
            PokerHand h;
            h.AddCard(DeckCard(a));
            h.AddCard(DeckCard(b));
            const int va = DeckCard(a).GetRank().ucRank + 2, vb = DeckCard(b).GetRank().ucRank + 2;
            const short c = h.GetTexasHoldemHandStrength();
            ASSERT_EQ(c, TableClass(std::max(va, vb), std::min(va, vb), a / 13 == b / 13)) << a << " " << b;
            ++perClass[c];
        }
    // Slot 0 is a filler, since classes start at 1.
    const int expected[7] = {0, 312, 372, 214, 238, 124, 66};
    for (short c = 1; c <= 6; ++c) {
        EXPECT_EQ(perClass[c], expected[c]) << c;
        // The shares the AI reads agree with the classifier.
        EXPECT_DOUBLE_EQ(PokerHand::GetTexasHoldemHandStrengthProbability(c), perClass[c] / 1326.0);
    }
}

TEST(HoldemStrength, Cases) {
    const struct {
        const char* hand;
        short strength;
    } cases[] = {{"As Ks", 6}, {"As 2h", 4}, {"9s 8h", 4}, {"Ts 8h", 3}, {"8s 7h", 3}, {"7s 2h", 1}, {"2s 2h", 3}};
    for (const auto& c : cases) EXPECT_EQ(Hand(c.hand).GetTexasHoldemHandStrength(), c.strength) << c.hand;
    AssertLog log;
    // With a third card the size is reported, yet the result is still 6, the class of As Ks alone.
    EXPECT_EQ(Hand("As Ks Qs").GetTexasHoldemHandStrength(), 6);
    EXPECT_TRUE(log.Contains("shSize == 2"));
    Hand("As W").GetTexasHoldemHandStrength();
    EXPECT_TRUE(log.Contains("!ContainsCard(PokerCard(WildRank,WildSuit))"));
}

TEST(HoldemOutcomes, ExactCases) {
    // With 47 unseen cards there are 1081 pairs, and 432 + 9 + 640 accounts for them all. The 9
    // ties are the three other aces combined with the three other kings.
    EXPECT_EQ(Holdem("As Ks", "Qs Js 2d"), (Three{432, 9, 640}));
    // These rows split the 1081 pairs by the opponent's class, so their columns add up to 432, 9
    // and 640 again. All the ties fall in class 6, where ace-king belongs.
    const Three byClass[6] = {{72, 0, 216}, {162, 0, 148}, {60, 0, 112}, {51, 0, 140}, {60, 0, 24}, {27, 9, 0}};
    for (short c = 1; c <= 6; ++c) EXPECT_EQ(Holdem("As Ks", "Qs Js 2d", c), byClass[c - 1]) << "class " << c;
    // Sevens full of kings loses to 9 of the 1035 pairs: the last two kings together, a king with
    // one of three deuces (6 pairs), and a king with the last seven (2 pairs).
    EXPECT_EQ(Holdem("7h 7d", "7s Kc Kd 2h"), (Three{9, 0, 1026}));
    EXPECT_EQ(Holdem("Th 9h", "8h 7c 2h"), (Three{880, 9, 192}));

    AssertLog log;
    // No hand belongs to class 7, so after the report all three counters are 0.
    EXPECT_EQ(Holdem("As Ks", "Qs Js 2d", 7), (Three{0, 0, 0}));
    EXPECT_TRUE(log.Contains("shStrength <= MAXTEXASHOLDEMHANDSTRENGTH"));
    Holdem("As Ks", "Qs Js");
    EXPECT_TRUE(log.Contains("phWidow.shSize >= 3"));
}

TEST(HoldemOutcomes, CountsEqualALoopOverUnseenPairs) {
    std::mt19937 rng(143);
    for (int widowSize : {3, 4, 5}) {
        const PokerHand cards = RandomCards(rng, 2 + widowSize);
        PokerHand ours, widow;
        // The random cards are distinct, so dealing the first two to the player and the rest to
        // the widow cannot produce an overlap. It leaves 50 - widowSize unseen cards.
        for (short i = 0; i < cards.GetSize(); ++i) (i < 2 ? ours : widow).AddCard(cards.Cards()[i]);
        const int unseen = 50 - widowSize;
        long total = 0;
        for (short strength = 0; strength <= 6; ++strength) {
            Three got;
            ours.GetTexasHoldemProbabilities(widow, got.better, got.equal, got.worse, strength);
            EXPECT_EQ(got, HoldemByLoop(ours, widow, strength)) << widowSize << " widow cards, class " << strength;
            if (strength == 0) EXPECT_EQ(got.better + got.equal + got.worse, unseen * (unseen - 1) / 2);
            else total += got.better + got.equal + got.worse;
        }
        // Each opposing pair must fall in exactly one class, so the six filtered counts together
        // equal the unfiltered total.
        EXPECT_EQ(total, unseen * (unseen - 1) / 2);
    }
}

TEST(HoldemOutcomes, Improvement) {
    // The first row can be checked by hand. Nine hearts and six other fives and tens make 15
    // straights or flushes, and 14 more cards pair something, which gives 29. The nine aces,
    // queens and jacks outside hearts only raise the high cards, and the nine low cards left do
    // nothing. In the second row a king turns aces and sevens into aces and kings, still two pair,
    // so it counts as small.
    const struct {
        const char *ours, *widow;
        long straightOrBetter, improvement, small, none;
    } cases[] = {
        {"8h 9h", "6h 7c Kh", 15, 29, 9, 9},
        {"Ac Kc", "Ad 7s 7h 2c", 4, 4, 3, 39},
        {"As Ks", "Qs Js Ts", 0, 0, 0, 47},
    };
    for (const auto& c : cases) {
        const Improvement r = ImprovementOf(Hand(c.ours), Hand(c.widow));
        EXPECT_EQ(r.straightOrBetter, c.straightOrBetter) << c.ours;
        EXPECT_EQ(r.improvement, c.improvement) << c.ours;
        EXPECT_EQ(r.small, c.small) << c.ours;
        EXPECT_EQ(r.none, c.none) << c.ours;
    }

    std::mt19937 rng(5);
    for (int trial = 0; trial < 20; ++trial) {
        // The widow alternates between three and four cards, because there must be a card still to
        // come.
        const int widowSize = 3 + trial % 2;
        const PokerHand cards = RandomCards(rng, 2 + widowSize);
        PokerHand ours, widow;
        for (short i = 0; i < cards.GetSize(); ++i) (i < 2 ? ours : widow).AddCard(cards.Cards()[i]);
        Improvement expected;
        const uint32_t old = pokerref::High(Ref(HandCardsOf(cards)));
        for (PokerCard c : pokertest::CardsOf(BagWithout({&cards}))) {
            std::vector<PokerCard> more = HandCardsOf(cards);
            more.push_back(c);
            const uint32_t v = pokerref::High(Ref(more));
            // The category sits above bit 20 of a reference value. The kStraight constant carries
            // it four bits higher up, hence its own shift below.
            const uint32_t category = v >> 20, oldCategory = old >> 20;
            if (category > oldCategory) {
                ++expected.improvement;
                if (category >= (pokerref::kStraight >> 4)) ++expected.straightOrBetter;
            } else {
                // The category did not rise here, so a higher value means better cards within the
                // same category, and an equal one means that the new card is not used.
                ++(v > old ? expected.small : expected.none);
            }
        }
        const Improvement got = ImprovementOf(ours, widow);
        EXPECT_EQ(got.straightOrBetter, expected.straightOrBetter);
        EXPECT_EQ(got.improvement, expected.improvement);
        EXPECT_EQ(got.small, expected.small);
        EXPECT_EQ(got.none, expected.none);
        EXPECT_EQ(got.improvement + got.small + got.none, 50 - widowSize);
    }
}

TEST(HoldemOutcomes, StraightFlushPossible) {
    // The flag chooses between three or more suited cards in some five-value window and exactly
    // three in some window. A longer run meets both: A-K-Q-J holds four in the ace-high window but
    // three in the king-high one. In the row with As 2s 5s the ace counts low.
    const struct {
        const char* widow;
        bool threeOrMore, exactlyThree;
    } cases[] = {
        {"As Ks Qs", true, true},           {"As Ks Qs Js", true, true},   {"As Kh Qd Jc 2s", false, false},
        {"", false, false},                 {"2s 3s 4s 5s 6s", true, true},  {"2s 7s Ks", false, false},
        {"As 2s 5s 9h", true, true},        {"9s Ts Js Qs Ks", true, true},  // the jack-high window holds three
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hand(c.widow).IsHoldemWidowStraightFlushPossible(true), c.threeOrMore) << c.widow;
        EXPECT_EQ(Hand(c.widow).IsHoldemWidowStraightFlushPossible(false), c.exactlyThree) << c.widow;
    }
    AssertLog log;
    Hand("As Ks").IsHoldemWidowStraightFlushPossible(true);
    EXPECT_TRUE(log.Contains("(shSize==0) || ((shSize>=3) && (shSize<=5))"));
}
