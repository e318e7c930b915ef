/*
 * Checks the hand evaluator first against a table of hands with known values under named rule
 * sets, then on random hands against other ways to reach the same answer: the best five-card
 * subset, the rule-by-rule evaluator and a separate reference. Most of these comparisons use the
 * packed value, where a high game wants the largest number and a low game the smallest. The
 * generators have fixed seeds, and an AssertLog collects the checks that a hand trips.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "PokerTestSupport.h"
#include "ReferenceEvaluator.h"
#include "poker/PokerCombinations.h"
#include "poker/PokerFastEvaluator.h"
#include "poker/PokerHand.h"
#include "poker/PokerRuleEvaluator.h"

using namespace pokertest;
using V = PokerHandValue;

namespace {

// Keeps the order of the parameters of GetBestHandValue. The constants below fill the fields by
// position and all are bool, so a reordering would change their meaning without a compile error.
struct Flags {
    bool high, aceHigh, aceLow, straights, fourFlush, tigers, dogs;
};
constexpr Flags kHigh{true, true, true, true, false, false, false};
constexpr Flags kHighFourFlush{true, true, true, true, true, false, false};
constexpr Flags kHighTigers{true, true, true, true, false, true, false};
constexpr Flags kHighDogs{true, true, true, true, false, false, true};
constexpr Flags kLowAceLow{false, false, true, false, false, false, false};
constexpr Flags kLowAceLowStraights{false, false, true, true, false, false, false};
// With both ace rules on, a low hand may pick the better one: A 2 3 4 5 avoids the straight by
// playing its ace high, as 14 5 4 3 2 without a pair.
constexpr Flags kLowBothStraights{false, true, true, true, false, false, false};
constexpr Flags kLowBoth{false, true, true, false, false, false, false};
// The ace is high only, so 5 4 3 2 A is no straight but an ace-high hand, and 7 5 4 3 2 is the
// better low.
constexpr Flags kDeuceToSeven{false, true, false, true, false, false, false};

PokerHandValue Evaluate(const PokerHand& h, const Flags& f) {
    return h.GetBestHandValue(f.high, f.aceHigh, f.aceLow, f.straights, f.fourFlush, f.tigers, f.dogs);
}

struct Case {
    const char* hand;
    Flags flags;
    PokerHandValue expected;
};

// Converts to rank 0 to 12 and suit 0 to 3: the ace of spades, 0x4C, becomes rank 12 and suit 3.
// The bug and wild cards are dropped, so a caller must pass their numbers separately.
std::vector<pokerref::RefCard> RefCards(const PokerHand& h) {
    std::vector<pokerref::RefCard> out;
    for (short i = 0; i < h.GetSize(); ++i) {
        const uint8_t b = h.Cards()[i].ucSuitAndRank;
        if (PokerCard::FromByte(b).IsStandard()) out.push_back({b & 0x0F, (b >> 4) - 1});
    }
    return out;
}

}  // namespace

TEST(PokerEvaluator, HandsUnderEveryRule) {
    // Wild cards become the best missing cards: with A 9 3 of hearts, two of them play as king and
    // queen. The bug is narrower: beside four kings it is an ace kicker, not a fifth king, yet
    // with Q J T 9 it completes the king-high straight. In a low game with straights, a wild card
    // beside A 2 3 4 plays as a six, since a five would make a straight.
    const Case cases[] = {
        // The usual high game.
        {"As Ks Qs Js Ts", kHigh, Value(V::StraightFlush, 14)},
        {"Ah 2c 3d 4s 5h", kHigh, Value(V::Straight, 5)},
        {"Kc Kd Kh 2s 2c 7d 9h", kHigh, Value(V::FullHouse, 13, 2)},
        {"Kc Kd Kh 5s 5c 9d 9h", kHigh, Value(V::FullHouse, 13, 9)},
        {"Ac Ad 8h 8s 4c 4d 7h", kHigh, Value(V::TwoPair, 14, 8, 7)},
        {"9c 9d 9h 9s 2c 2d Kh", kHigh, Value(V::FourOfAKind, 9, 13)},
        {"Jd Jc 8h 5s 4c 3d 2h", kHigh, Value(V::OnePair, 11, 8, 5, 4)},
        {"Ad Jd 8d 5d 3d 2d Kh", kHigh, Value(V::Flush, 14, 11, 8, 5, 3)},
        {"Kd 7c", kHigh, Value(V::NoPair, 13, 7)},
        {"7c 7d 7s", kHigh, Value(V::ThreeOfAKind, 7)},
        {"", kHigh, Value(V::NoPair, 0)},
        // Wild cards and the bug.
        {"W Kc Kd 7h 4s 2c", kHigh, Value(V::ThreeOfAKind, 13, 7, 4)},
        {"W Kc Kd 7h 7s 2c", kHigh, Value(V::FullHouse, 13, 7)},
        {"W W W W 9d", kHigh, Value(V::FiveOfAKind, 9)},
        {"W 9h 8h 7h 6h", kHigh, Value(V::StraightFlush, 10)},
        {"W W Ah 5h 3h", kHigh, Value(V::StraightFlush, 5)},
        {"W W Ah 9h 3h", kHigh, Value(V::Flush, 14, 13, 12, 9, 3)},
        {"W 9s 8d 7c 5h Kh", kHigh, Value(V::Straight, 9)},
        {"W W", kHigh, Value(V::OnePair, 14)},
        {"B Kc Qd 9h 6s", kHigh, Value(V::NoPair, 14, 13, 12, 9, 6)},
        {"B Ac Ad 9h 6s 3c", kHigh, Value(V::ThreeOfAKind, 14, 9, 6)},
        {"B As Ah Ad Ac", kHigh, Value(V::FiveOfAKind, 14)},
        {"B Kc Kd Kh Ks", kHigh, Value(V::FourOfAKind, 13, 14)},
        {"B Qh Jd Tc 9s", kHigh, Value(V::Straight, 13)},
        {"B 7h 5h 4h 2h Ks", kHigh, Value(V::Flush, 14, 7, 5, 4, 2)},
        // Lows.
        {"Ah 2c 3d 4s 5h", kLowAceLow, Value(V::NoPair, 5, 4, 3, 2, 1)},
        {"Ah 2c 3d 4s 5h", kLowAceLowStraights, Value(V::Straight, 5)},
        {"Ah 2c 3d 4s 5h", kLowBothStraights, Value(V::NoPair, 14, 5, 4, 3, 2)},
        {"As 2c 3d 4h 5s", kDeuceToSeven, Value(V::NoPair, 14, 5, 4, 3, 2)},
        {"7c 5d 4h 3s 2c", kDeuceToSeven, Value(V::NoPair, 7, 5, 4, 3, 2)},
        {"Kc Kd 2h 3s 4c 6d 7h", kLowBoth, Value(V::NoPair, 7, 6, 4, 3, 2)},
        {"B 2c 3d 4s 6h", kLowAceLow, Value(V::NoPair, 6, 4, 3, 2, 1)},
        {"W 2c 3d 4s Kh", kLowAceLow, Value(V::NoPair, 13, 4, 3, 2, 1)},
        {"W Ac 2d 3s 4h", kLowAceLowStraights, Value(V::NoPair, 6, 4, 3, 2, 1)},
        {"W W 3c 4d 5s", kLowAceLowStraights, Value(V::NoPair, 6, 5, 4, 3, 1)},
        {"W 9c 9d 9h 9s", kLowAceLow, Value(V::FourOfAKind, 9, 1)},
        {"W Kc Kd Kh Ac", kLowAceLow, Value(V::ThreeOfAKind, 13, 2, 1)},
        // Four-flushes, tigers and dogs.
        {"Ah Kh 7h 2h", kHighFourFlush, Value(V::FourFlush, 14, 13, 7, 2)},
        {"Ah Qh 7h 2h Ks", kHighFourFlush, Value(V::FourFlush, 14, 12, 7, 2, 13)},
        {"Ah Qh 7h 2h Ks", kHigh, Value(V::NoPair, 14, 13, 12, 7, 2)},
        {"Kc Qd Jh 9s 8c", kHighTigers, Value(V::Tiger, 13, 12, 11, 9, 8)},
        {"8c 7d 6h 5s 3c", kHighTigers, Value(V::Tiger, 8, 7, 6, 5, 3)},
        {"Kh Qh Jh Th 9h 8h", kHighTigers, Value(V::TigerFlush, 13, 12, 11, 10, 8)},
        {"Ac Kd Jh Ts 9c", kHighDogs, Value(V::Dog, 14, 13, 11, 10, 9)},
        {"7c 6d 5h 4s 2c", kHighDogs, Value(V::Dog, 7, 6, 5, 4, 2)},
        {"Ah Kh Qh Jh 9h", kHighDogs, Value(V::DogFlush, 14, 13, 12, 11, 9)},
        {"W Kc Qd 9h 8c", kHighTigers, Value(V::Tiger, 13, 12, 11, 9, 8)},
    };
    AssertLog log;
    for (const Case& c : cases) {
        PokerHandValue v = Evaluate(Hand(c.hand), c.flags);
        EXPECT_EQ(Describe(v), Describe(c.expected)) << c.hand;
    }
    // The streamed part runs only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// The full byte also covers the strength of 14, which a comparison of categories would miss.
TEST(PokerEvaluator, RoyalFlushIsTheWholeByte) {
    EXPECT_EQ(High(Hand("Ah Kh Qh Jh Th 2c 3d")).ucCategoryAndStrength, PokerHandValue::RoyalFlush.ucCategory);
}

TEST(PokerEvaluator, NoAceRuleIsReported) {
    AssertLog log;
    Hand("As 2c 3d 4h 5s").GetBestHandValue(true, false, false, true, false, false, false);
    EXPECT_TRUE(log.Contains("bAllowAceHigh || bAllowAceLow"));
}

TEST(PokerEvaluator, DamagedAndRepeatedCardsAreEvaluatedSafely) {
    AssertLog log;
    PokerHand h = Hand("As Ks");
    h.AddCard(PokerCard());  // empty card
    // A wild rank in the spade suit is neither a standard nor a wild card. Like the empty card it
    // adds nothing to the value, which stays ace and king.
    h.AddCard(PokerCard::FromByte(0x4E));
    PokerHandValue v = High(h);
    EXPECT_EQ(Describe(v), Describe(Value(V::NoPair, 14, 13)));
    EXPECT_FALSE(log.Lines().empty());

    PokerHand twice = Hand("7c 7d 7h 7s");
    twice.AddCard(Card("7s"));  // reported, and counted as a fifth seven
    EXPECT_EQ(Describe(High(twice)), Describe(Value(V::FiveOfAKind, 7)));
}

TEST(PokerEvaluator, SevenCardLowIsTheBestOfItsFiveCardLows) {
    const Flags lowFlags[] = {kLowBoth, kLowAceLow, kLowAceLowStraights, kLowBothStraights, kDeuceToSeven,
                              {false, true, true, true, false, true, true}};
    std::mt19937 rng(7);
    for (const Flags& f : lowFlags) {
        for (int trial = 0; trial < 300; ++trial) {
            PokerHand seven = RandomCards(rng, 7);
            // The smallest packed value is the best low, so the search starts at the maximum and
            // takes the minimum over the 21 ways to choose five of seven cards.
            uint32_t best = UINT32_MAX;
            Combinations choice(7, 5);
            while (choice.GenerateNext()) {
                PokerHand five;
                for (int i = 0; i < 5; ++i) five.AddCard(seven.Cards()[choice.GetIndex(i)]);
                best = std::min(best, Evaluate(five, f).Packed());
            }
            ASSERT_EQ(Evaluate(seven, f).Packed(), best) << Describe(Evaluate(seven, f));
        }
    }
}

// The table-driven paths against the rule-by-rule evaluator, under every
// rule set with an ace rule and for every hand size.
TEST(PokerEvaluator, FastPathsAgreeWithTheRulesUnderEveryRuleSet) {
    AssertLog log;  // distinct standard cards under valid rules never trip a check
    size_t checksTripped = 0;
    std::mt19937 rng(13);
    for (unsigned bits = 0; bits < 128; ++bits) {
        const PokerEvalFlags flags = PokerEvalFlags::FromBits(bits);
        // Having no ace rule is itself reported, which would spoil the count of tripped checks.
        // This leaves 96 of the 128 rule sets.
        if (!flags.aceHigh && !flags.aceLow) continue;
        for (int trial = 0; trial < 120; ++trial) {
            const int n = 1 + trial % 9;
            PokerHand h = RandomCards(rng, n);
            if (trial % 4 == 0) {  // often enough, five or more of one suit
                h.RemoveAllCards();
                int suit = 1 + trial % 4;
                // The first five cards share a suit and later ones take the next. Trial 4 has five
                // cards, starting at rank code 4 in steps of 2: the 6, 8, 10, queen and ace of
                // clubs, a flush.
                for (int rank = trial % 5, i = 0; i < n; ++i, rank = (rank + 1 + trial % 3) % 13) {
                    uint8_t b = uint8_t(((i < 5 ? suit : 1 + (suit % 4)) << 4) | rank);
                    if (!h.ContainsCard(PokerCard::FromByte(b))) h.AddCard(PokerCard::FromByte(b));
                }
            }
            // Joker lows build tables of their own: a third of the low rule sets
            // here, every one in the slow program.
            const bool jokers = trial % 3 == 1 && n >= 3 && (flags.high || bits % 3 == 0);
            if (jokers) {  // jokers in place of some cards
                PokerHand withJokers;
                // Index 2 becomes a bug and index 5 a wild card, which is why a hand needs at
                // least three cards to take part.
                for (short i = 0; i < h.GetSize(); ++i)
                    withJokers.AddCard(i % 3 == 2 ? Card(i % 2 ? "W" : "B") : h.Cards()[i]);
                h = withJokers;
            }
            ASSERT_EQ(EvaluateHand(h.Cards(), h.GetSize(), flags).Packed(),
                      EvaluateByRules(h.Cards(), h.GetSize(), flags).Packed())
                << "flags " << bits << " cards " << h.GetSize();
            // Must come before the clear, so that each trial adds only its own messages. Hands
            // with jokers are left out of the count.
            if (!jokers) checksTripped += log.Lines().size();
            log.Clear();
        }
    }
    EXPECT_EQ(checksTripped, 0u);
}

TEST(PokerEvaluator, StandardHandsAgreeWithThePlainReference) {
    std::mt19937 rng(21);
    for (int trial = 0; trial < 6000; ++trial) {
        PokerHand h = RandomCards(rng, 5 + trial % 3);
        ASSERT_EQ(High(h).Packed(), pokerref::High(RefCards(h))) << Describe(High(h));
        ASSERT_EQ(Low(h).Packed(), pokerref::Low(RefCards(h))) << Describe(Low(h));
    }
}

// Wild cards stand for any card and the bug for an ace or a card that
// completes a straight or flush: the evaluator must find the best of every
// such substitution.
TEST(PokerEvaluator, WildCardsAndTheBugPlayAsTheirBestSubstitution) {
    std::mt19937 rng(5);
    for (int trial = 0; trial < 240; ++trial) {
        const int wilds = trial % 3 == 0 ? 1 + trial % 2 : trial % 2;
        const int bugs = trial % 3 == 0 ? 0 : 1;
        // One joker completes a hand of seven, two jokers a hand of five: trial 2 has a bug and
        // six standard cards, trial 3 two wild cards and three standard cards.
        const int standard = (wilds + bugs == 2 ? 5 : 7) - wilds - bugs;
        PokerHand h = RandomCards(rng, standard);
        for (int i = 0; i < wilds; ++i) h.AddCard(Card("W"));
        for (int i = 0; i < bugs; ++i) h.AddCard(Card("B"));
        ASSERT_EQ(Describe(High(h)),
                  Describe(PokerHandValue::FromPacked(pokerref::HighWithJokers(RefCards(h), wilds, bugs))))
            << "wilds " << wilds << " bugs " << bugs << " trial " << trial;
    }
}
