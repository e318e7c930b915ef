// Best-hand selection, Omaha outcome counts and characteristics, and the
// Omaha board completion counts.

#include <gtest/gtest.h>

#include <random>

#include "AnalysisTestSupport.h"
#include "poker/PokerHand.h"

using namespace pokertest;

namespace {

// Seven positional switches, handed in this order to the hand-value and best-hand calls. f[0] has
// a second job: Better reads it to learn whether the larger or the smaller value wins, so it must
// agree with the ranking the evaluator is asked for.
struct RuleFlags {
    bool f[7];
};
const RuleFlags kOmahaHigh{{true, true, true, true, false, false, false}};
const RuleFlags kOmahaLow{{false, false, true, false, false, false, false}};

PokerHandValue Eval(const PokerHand& h, const RuleFlags& x) {
    return h.GetBestHandValue(x.f[0], x.f[1], x.f[2], x.f[3], x.f[4], x.f[5], x.f[6]);
}
PokerHand BestHand(const PokerHand& h, const RuleFlags& x) {
    return h.GetBestHand(x.f[0], x.f[1], x.f[2], x.f[3], x.f[4], x.f[5], x.f[6]);
}
PokerHand BestOmaha(const PokerHand& h, const PokerHand& widow, const RuleFlags& x) {
    return h.GetBestOmahaHoldEmHand(widow, x.f[0], x.f[1], x.f[2], x.f[3], x.f[4], x.f[5], x.f[6]);
}
// The comparison is strict in both directions. The loops below rely on that: an equal candidate
// does not replace the current best, so the earliest of several tied hands is kept.
bool Better(const PokerHandValue& v, const PokerHandValue& best, const RuleFlags& x) { return x.f[0] ? v > best : v < best; }

// Upper bound for a low that counts. Qualified maps any value at or above it to this one value, so
// two hands without a qualifying low compare equal instead of being ranked by how bad they are.
PokerHandValue NoEightsLow() { return Value(PokerHandValue::NoPair, 9); }
PokerHandValue Qualified(const PokerHandValue& v) { return v >= NoEightsLow() ? NoEightsLow() : v; }

// The best Omaha value of two of `own` and three of `widow`, by loops; the
// first best candidate in `bestHand` when asked.
PokerHandValue OmahaByLoop(const PokerHand& own, const PokerHand& widow, const RuleFlags& x,
                           PokerHand* bestHand = nullptr) {
    // Marks that no candidate has been taken yet. Without it the first comparison would be against
    // a default-constructed value, which could win or lose for reasons unrelated to the cards.
    bool first = true;
    PokerHandValue best;
    const short w = widow.GetSize();
    // Increasing indices visit each pair of own cards and each triple of widow cards once. Four
    // own and five widow cards give 6 * 10 = 60 hands. With fewer than three widow cards the inner
    // body never runs and the default value is returned.
    for (short a = 0; a < own.GetSize(); ++a)
        for (short b = a + 1; b < own.GetSize(); ++b)
            for (short i = 0; i < w; ++i)
                for (short j = i + 1; j < w; ++j)
                    for (short k = j + 1; k < w; ++k) {
                        PokerHand h;
                        // Own cards go in before widow cards, each group in its original order.
                        // The tests compare the resulting hand by its bytes, so this order is part
                        // of the expected result.
                        for (PokerCard c : {own.Cards()[a], own.Cards()[b], widow.Cards()[i], widow.Cards()[j],
                                            widow.Cards()[k]})
                            h.AddCard(c);
                        const PokerHandValue v = Eval(h, x);
                        if (first || Better(v, best, x)) {
                            best = v;
                            if (bestHand) *bestHand = h;
                        }
                        first = false;
                    }
    return best;
}

// Counts are seen from our side of the table: better is the number of opponent holdings that beat
// ours, worse the number that lose to it.
struct OmahaThree {
    long better = 0, equal = 0, worse = 0;
};

OmahaThree Omaha(const PokerHand& own, const PokerHand& widow, bool high) {
    OmahaThree t;
    own.GetOmahaHoldemProbabilities(widow, t.better, t.equal, t.worse, high);
    return t;
}

std::vector<long> PostFlop(const PokerHand& own, const PokerHand& widow) {
    // All nineteen outputs start at zero and are passed in index order, so a position in this
    // vector is the position in the argument list. The enum below names those positions.
    std::vector<long> o(19);
    own.GetOmahaHoldemHiLoPostFlopProbabilities(widow, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9],
                                                o[10], o[11], o[12], o[13], o[14], o[15], o[16], o[17], o[18]);
    return o;
}
// Indices into the vector from PostFlop, so the order must follow the argument order of that call.
// The groups are lows 0 to 3, trips 4 to 6, full houses 7 to 10, flushes 11 to 14 and straights 15
// to 18; inserting a name shifts all later ones.
enum {
    kNoLows, kBestLows, kLesserLows, kMissedLows,
    kNoTrips, kMatchedTrips, kUnmatchedTrips,
    kNoFullHouses, kBestFullHouses, kLesserFullHouses, kMissedFullHouses,
    kNoFlushes, kBestFlushes, kLesserFlushes, kMissedFlushes,
    kNoStraights, kBestStraights, kLesserStraights, kMissedStraights
};

std::vector<short> PreFlop(const char* hand) {
    std::vector<short> o(12);
    Hand(hand).GetOmahaHoldemHiLoPreFlopCharacteristics(o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9],
                                                        o[10], o[11]);
    return o;
}

}  // namespace

// Six-card hands have 6 choices of five and seven-card hands have 21. The expected hand is built
// with the cards in their original order and compared by bytes, so returning a different hand of
// equal value fails too.
TEST(BestHand, EqualsALoopOverEveryChoiceKeepingTheEarlierOfTies) {
    std::mt19937 rng(142);
    for (int trial = 0; trial < 300; ++trial) {
        const PokerHand h = RandomCards(rng, 6 + trial % 2);
        for (const RuleFlags& x : {kOmahaHigh, kOmahaLow}) {
            bool first = true;
            PokerHandValue best;
            PokerHand bestHand;
            const short n = h.GetSize();
            for (short a = 0; a < n; ++a)
                for (short b = a + 1; b < n; ++b)
                    for (short c = b + 1; c < n; ++c)
                        for (short d = c + 1; d < n; ++d)
                            for (short e = d + 1; e < n; ++e) {
                                PokerHand five;
                                for (short i : {a, b, c, d, e}) five.AddCard(h.Cards()[i]);
                                const PokerHandValue v = Eval(five, x);
                                // Value and hand are replaced together through the comma
                                // expression. Splitting them would let the remembered hand drift
                                // away from the value it is supposed to have.
                                if (first || Better(v, best, x)) best = v, bestHand = five;
                                first = false;
                            }
            ASSERT_EQ(Bytes(BestHand(h, x)), Bytes(bestHand));
        }
    }
    // A five-card hand has a single choice, so high and low must both give back the same cards in
    // the order they came in.
    const PokerHand five = Hand("Kd 2s 7h 7c As");
    EXPECT_EQ(Bytes(BestHand(five, kOmahaHigh)), Bytes(five));
    EXPECT_EQ(Bytes(BestHand(five, kOmahaLow)), Bytes(five));
}

TEST(BestHand, OmahaUsesTwoOwnAndThreeWidowCards) {
    // The spade ace and king join the three spade widow cards for a royal flush. The pairs of aces
    // and kings in the hand cannot be used together with it, because just two own cards may play.
    EXPECT_EQ(Bytes(BestOmaha(Hand("As Ah Ks Kh"), Hand("Qs Js Ts 2c 3d"), kOmahaHigh)), Bytes(Hand("As Ks Qs Js Ts")));
    EXPECT_EQ(Bytes(BestOmaha(Hand("9c 2d"), Hand("As Kh 4d"), kOmahaHigh)), Bytes(Hand("9c 2d As Kh 4d")));
    EXPECT_EQ(Hand("As Ah Ks Kh").GetBestOmahaHoldEmHandValue(Hand("Qs Js Ts 2c 3d"), true, true, true, true, false,
                                                              false, false),
              Value(PokerHandValue::StraightFlush, 14));

    std::mt19937 rng(5);
    for (int trial = 0; trial < 200; ++trial) {
        // Eight or nine cards are dealt: the first four become the hand and the other four or five
        // the widow.
        const PokerHand cards = RandomCards(rng, 4 + 4 + trial % 2);
        PokerHand own, widow;
        for (short i = 0; i < cards.GetSize(); ++i) (i < 4 ? own : widow).AddCard(cards.Cards()[i]);
        for (const RuleFlags& x : {kOmahaHigh, kOmahaLow}) {
            const PokerHand best = BestOmaha(own, widow, x);
            ASSERT_EQ(best.GetSize(), 5);
            PokerHand expected;
            // This call also fills `expected`, so it has to run before the byte comparison. The
            // value check comes first and tells a wrong ranking apart from a wrong choice among
            // ties.
            ASSERT_EQ(Eval(best, x), OmahaByLoop(own, widow, x, &expected));
            ASSERT_EQ(Bytes(best), Bytes(expected));
            // Two own cards exactly.
            int fromOwn = 0;
            for (short i = 0; i < 5; ++i) fromOwn += own.ContainsCard(best.Cards()[i]);
            ASSERT_EQ(fromOwn, 2);
        }
    }
    // Installed after the random trials, so the text searched for comes from the three-card hand
    // below. The returned hand is ignored; the report is what is tested.
    AssertLog log;
    BestOmaha(Hand("As Ah Ks"), Hand("Qs Js Ts"), kOmahaHigh);
    EXPECT_TRUE(log.Contains("(shSize == 4) || (shSize == 2)"));
}

TEST(OmahaOutcomes, ExactCases) {
    // With three widow cards all of them must play, so our best is Q J T 8 3. The 9 ties are the
    // other three jacks times the other three tens. The three counts add up to 990, the pairs from
    // 45 unseen cards.
    const OmahaThree t = Omaha(Hand("Jh Td 9c 2s"), Hand("Qh 8s 3d"), true);
    EXPECT_EQ(t.better, 648);
    EXPECT_EQ(t.equal, 9);
    EXPECT_EQ(t.worse, 333);
    // No low can qualify: every holding ties.
    const OmahaThree none = Omaha(Hand("As 2h 3d 4c"), Hand("Ks Qh Jd"), false);
    EXPECT_EQ(none.equal, 990);

    AssertLog log;
    Omaha(Hand("As 2h 3d"), Hand("Ks Qh"), true);
    EXPECT_TRUE(log.Contains("shSize == 4"));
    EXPECT_TRUE(log.Contains("phWidow.shSize >= 3"));
    // Sizes are valid here, so the report must come from the wild card in the hand and not from
    // the earlier checks.
    Omaha(Hand("As 2h 3d W"), Hand("Ks Qh Jd"), true);
    EXPECT_TRUE(log.Contains("!ContainsCard(PokerCard(WildRank,WildSuit))"));
}

TEST(OmahaOutcomes, CountsEqualALoopOverOpponentPairs) {
    std::mt19937 rng(44);
    for (int widowSize : {3, 4, 5}) {
        for (bool high : {true, false}) {
            const PokerHand cards = RandomCards(rng, 4 + widowSize);
            PokerHand own, widow;
            for (short i = 0; i < cards.GetSize(); ++i) (i < 4 ? own : widow).AddCard(cards.Cards()[i]);
            const RuleFlags& x = high ? kOmahaHigh : kOmahaLow;
            // Our low is clamped in the same way as the opponent's in the loop below. Clamping one
            // side alone would turn ties between two unqualified hands into wins or losses.
            const PokerHandValue ours = high ? OmahaByLoop(own, widow, x) : Qualified(OmahaByLoop(own, widow, x));
            OmahaThree expected;
            const std::vector<PokerCard> unseen = CardsOf(BagWithout({&cards}));
            for (size_t a = 0; a < unseen.size(); ++a)
                for (size_t b = a + 1; b < unseen.size(); ++b) {
                    PokerHand theirs;
                    theirs.AddCard(unseen[a]);
                    theirs.AddCard(unseen[b]);
                    PokerHandValue v = OmahaByLoop(theirs, widow, x);
                    if (!high) v = Qualified(v);
                    // Better means a larger value for high and a smaller one for low. The
                    // increment that follows picks one of the three counters, so each holding is
                    // counted once.
                    const bool better = high ? v > ours : v < ours;
                    (better ? expected.better : v == ours ? expected.equal : expected.worse)++;
                }
            const OmahaThree got = Omaha(own, widow, high);
            EXPECT_EQ(got.better, expected.better) << widowSize << (high ? " high" : " low");
            EXPECT_EQ(got.equal, expected.equal) << widowSize << (high ? " high" : " low");
            EXPECT_EQ(got.worse, expected.worse) << widowSize << (high ? " high" : " low");
            // Four own cards and the widow leave 48 - widowSize unseen: 45, 44 or 43 cards, and so
            // 990, 946 or 903 opponent pairs. This total catches a dropped or repeated pair on its
            // own.
            const long n = 48 - widowSize;
            EXPECT_EQ(got.better + got.equal + got.worse, n * (n - 1) / 2);
        }
    }
}

TEST(OmahaPreFlop, Characteristics) {
    // Element 0 is taken from the same call, so it matches by construction and the comparison
    // really covers the other eleven outputs.
    EXPECT_EQ(PreFlop("As Ah Ks Kh"), (std::vector<short>{PreFlop("As Ah Ks Kh")[0], 0, 14, 13, 14, 13, 0, 14, 14, 0, 0, 0}));
    EXPECT_EQ(PreFlop("2c 2d 2h 2s"), (std::vector<short>{PreFlop("2c 2d 2h 2s")[0], 2, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    const std::vector<short> low = PreFlop("Ac 2d 3h Ks");
    EXPECT_EQ(low[9], 3);
    EXPECT_EQ(low[10], 1);
    EXPECT_EQ(low[11], 2);
    // OmahaThree spades and two hearts.
    const std::vector<short> suited = PreFlop("9s Ks 4s Qh");
    // The king, 13, is the highest of the three spades. The lone heart forms no second suited
    // group, so the next output stays 0, whereas the double-suited aces and kings above gave 14
    // twice.
    EXPECT_EQ(suited[6], 1);
    EXPECT_EQ(suited[7], 13);
    EXPECT_EQ(suited[8], 0);

    AssertLog log;
    PreFlop("As Ah Ks");
    EXPECT_TRUE(log.Contains("shSize == 4"));
}

TEST(OmahaPreFlop, StraightFlopsEqualACountOverFlops) {
    std::mt19937 rng(9);
    for (int trial = 0; trial < 12; ++trial) {
        const PokerHand own = trial == 0 ? Hand("As 2h 3d 4c") : trial == 1 ? Hand("Ts Jh Qd Kc") : RandomCards(rng, 4);
        const std::vector<PokerCard> unseen = CardsOf(BagWithout({&own}));
        // Indexed by rank value from 1 to 14. An ace sets both 14 and 1, so it can end a
        // ten-to-ace straight or start an ace-to-five one.
        bool held[15] = {};
        for (short i = 0; i < 4; ++i) {
            const int v = own.Cards()[i].GetRank().ucRank + 2;
            held[v] = true;
            if (v == 14) held[1] = true;
        }
        long expected = 0;
        const size_t n = unseen.size();
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1; b < n; ++b)
                for (size_t c = b + 1; c < n; ++c) {
                    const int v[3] = {unseen[a].GetRank().ucRank + 2, unseen[b].GetRank().ucRank + 2,
                                      unseen[c].GetRank().ucRank + 2};
                    // Three flop cards have to play, so a flop with a repeated rank cannot be part
                    // of a straight.
                    if (v[0] == v[1] || v[0] == v[2] || v[1] == v[2]) continue;
                    for (int low = 1; low <= 10; ++low) {
                        int inWindow = 0, ownNeeded = 0;
                        // The second clause counts an ace in the lowest window, where its value 14
                        // lies outside the range. In the window from 10 the first clause already
                        // covers it, so it is not counted twice.
                        for (int x : v) inWindow += (x >= low && x < low + 5) || (x == 14 && low == 1);
                        for (int w = low; w < low + 5; ++w) {
                            bool flop = false;
                            for (int x : v) flop = flop || x == w || (x == 14 && w == 1);
                            // Counts window ranks found neither on the flop nor in our hand. With
                            // three flop ranks inside the window two places remain, and zero here
                            // means our hand fills both.
                            if (!flop) ownNeeded += held[w] ? 0 : 1;
                        }
                        if (inWindow == 3 && ownNeeded == 0) {
                            ++expected;
                            // A flop counts once even if several windows fit. Holding 5 6 9 T, a
                            // flop of 7 8 9 completes both five-to-nine and six-to-ten.
                            break;
                        }
                    }
                }
        std::vector<short> o(9);
        own.GetOmahaHoldemPreFlopCharacteristics(o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8]);
        EXPECT_EQ(o[0], expected) << trial;
    }
}

TEST(OmahaPostFlop, EveryKindAddsUpToTheCompletions) {
    std::mt19937 rng(144);
    for (int widowSize : {3, 4, 5})
        for (int trial = 0; trial < 10; ++trial) {
            const PokerHand cards = RandomCards(rng, 4 + widowSize);
            PokerHand own, widow;
            for (short i = 0; i < cards.GetSize(); ++i) (i < 4 ? own : widow).AddCard(cards.Cards()[i]);
            const std::vector<long> o = PostFlop(own, widow);
            // Boards still to come: two cards from 45 unseen give 990, one from 44 gives 44, and a
            // full widow leaves just itself. Each group of outputs must split that total with no
            // board missing or counted twice.
            const long total = widowSize == 3 ? 990 : widowSize == 4 ? 44 : 1;
            EXPECT_EQ(o[0] + o[1] + o[2] + o[3], total);
            EXPECT_EQ(o[4] + o[5] + o[6], total);
            EXPECT_EQ(o[7] + o[8] + o[9] + o[10], total);
            EXPECT_EQ(o[11] + o[12] + o[13] + o[14], total);
            EXPECT_EQ(o[15] + o[16] + o[17] + o[18], total);
        }
}

TEST(OmahaPostFlop, Cases) {
    // The fourth nine is ours and the other three are the flop, so each of the 990 completions
    // contains trips that we match.
    std::vector<long> o = PostFlop(Hand("9c 2h 3d Kc"), Hand("9s 9h 9d"));
    EXPECT_EQ(o[kMatchedTrips], 990);
    // Ace and ten with K Q J already make the highest straight, and no later card can take that
    // away.
    o = PostFlop(Hand("Ac Th 2c 3d"), Hand("Ks Qh Jd"));
    EXPECT_EQ(o[kBestStraights], 990);
    // River: the nut card of a royal board flush is the nine.
    o = PostFlop(Hand("9s 2s 3h 4h"), Hand("As Ks Qs Js Ts"));
    EXPECT_EQ(o[kBestFlushes], 1);
    // With the eight in place of the nine, an opponent could hold the nine of spades, so the same
    // flush moves from best to lesser.
    o = PostFlop(Hand("8s 2s 3h 4h"), Hand("As Ks Qs Js Ts"));
    EXPECT_EQ(o[kLesserFlushes], 1);
    // OmahaThree suits on the flop: two clubs make no flush, two spades one that
    // a hand with one spade misses.
    o = PostFlop(Hand("Ac 3c Kh 7h"), Hand("2s 5h 9d Jc Qc"));
    EXPECT_EQ(o[kNoFlushes], 1);
    // The third spade on the board makes a flush possible, but our ace is a single spade and two
    // own cards are required.
    o = PostFlop(Hand("As 3c Kh 7h"), Hand("2s 5h 9d Js Qs"));
    EXPECT_EQ(o[kMissedFlushes], 1);
    // Board 2 4 5 7 with our ace and three: the best low.
    o = PostFlop(Hand("Ad 3c Ks Kh"), Hand("2s 5h 9c 4d 7h"));
    EXPECT_EQ(o[kBestLows], 1);
    // Trips on the board we do not hold, and a full house with our pair.
    o = PostFlop(Hand("Ad 3c Ks Kh"), Hand("2s 2h 2c 4d 7h"));
    EXPECT_EQ(o[kUnmatchedTrips], 1);
    // Our kings fill up the board's deuces, but a pair of aces would make a higher full house, so
    // ours is counted as lesser.
    EXPECT_EQ(o[kLesserFullHouses], 1);
    o = PostFlop(Hand("Ad Ac Ks Kh"), Hand("As 2h 2c 4d 7h"));
    EXPECT_EQ(o[kBestFullHouses], 1);

    AssertLog log;
    o = PostFlop(Hand("Ad Ac Ks Kh"), Hand("As 2h"));
    EXPECT_TRUE(log.Contains("(phWidow.shSize == 3) || (phWidow.shSize == 4) || (phWidow.shSize == 5)"));
    // PostFlop starts its outputs at zero, so this confirms that a widow of the wrong size adds
    // nothing to them.
    for (long v : o) EXPECT_EQ(v, 0);
}
