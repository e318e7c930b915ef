// The house way on many seeded hands and on samples of each structured
// family: every split is two cards of the hand, higher first, legal, of a
// known type and description, logs nothing, and does not depend on the
// order the cards come in or on which suit is which.

#include <algorithm>
#include <cstdio>
#include <random>

#include "PaiGowReference.h"
#include "PaiGowTestSupport.h"

using namespace paigowtest;

namespace {

using Hand = std::array<CardValue, 7>;

Hand RandomHand(std::mt19937& rng) {
    std::array<CardValue, 53> deck = HandOrderDeck();
    Hand h{};
    for (int i = 0; i < 7; ++i) {
        std::uniform_int_distribution<int> pick(i, 52);
        std::swap(deck[i], deck[pick(rng)]);
        h[i] = deck[i];
    }
    return h;
}

// Draws random hands until one holds what `want` asks for.
template <typename Want>
Hand RandomHandWhere(std::mt19937& rng, Want want) {
    for (;;) {
        Hand h = RandomHand(rng);
        if (want(h)) return h;
    }
}

// Builds hands of a family directly: `ranks` are read ranks (15 the
// joker), suits drawn at random without repeating a card.
Hand HandOfRanks(std::mt19937& rng, const std::vector<int>& ranks) {
    Hand h{};
    bool used[15][5] = {};
    for (size_t i = 0; i < 7; ++i) {
        if (ranks[i] == 15) {
            h[i] = kPaiGowJoker;
            continue;
        }
        int s;
        do s = 1 + static_cast<int>(rng() % 4);
        while (used[ranks[i]][s]);
        used[ranks[i]][s] = true;
        h[i] = MakeCard(ranks[i], s);
    }
    return h;
}

struct Checker {
    bool lowSecond;
    PaiGowFixedTable table;
    PaiGowAI ai{&table};
    int failures = 0;
    long checked = 0;
    long fallbackTotal = 0;

    explicit Checker(bool lowSecond) : lowSecond(lowSecond) { table.SetLowStraightSecond(lowSecond); }

    void Check(const Hand& hand) {
        if (failures > 10) return;
        AssertCounter log;
        table.SetHand(0, hand.data());
        const long fallbacksBefore = ai.FallbackCount();
        CardValue l1, l2;
        const int description = ai.GetHouseWay(0, &l1, &l2);
        const int type = ai.LastHandType();
        const long fallbacks = ai.FallbackCount() - fallbacksBefore;
        std::string where = Names(ai.Analysis().cards, 7) + " -> " + Name(l1) + " " + Name(l2) +
                            " type " + std::to_string(type) + " description " + std::to_string(description);
        bool ok = true;
        auto expect = [&](bool condition, const char* what) {
            if (!condition) {
                ADD_FAILURE() << what << ": " << where << " " << log.Last();
                ok = false;
            }
        };
        expect(l1 != l2 && std::count(hand.begin(), hand.end(), l1) == 1 && std::count(hand.begin(), hand.end(), l2) == 1,
               "two distinct cards of the hand");
        expect(PaiGowAI::GetRank(l1) >= PaiGowAI::GetRank(l2), "higher card first");
        expect(type >= 0 && type < kPaiGowHandTypes, "hand type");
        expect(description >= PaiGowDescriptionBase(type) &&
                   description < PaiGowDescriptionBase(type) + PaiGowDescriptionCodes(type),
               "description within its type");
        expect(ai.FiveCardBeatsTwoCard(0, l1, l2), "legal split");
        expect(log.Asserts() == 0, "no assertion");
        fallbackTotal += fallbacks;

        // The high hand's category read a second way.
        CardValue five[5];
        int n = 0;
        for (CardValue c : ai.Analysis().cards)
            if (c != l1 && c != l2) five[n++] = c;
        HandValue v;
        ai.GetFiveCardHandValue(0, l1, l2, &v);
        expect(v.category == ReferenceFiveCategory(five, lowSecond), "five-card category");

        // Order and suits, on every other hand to keep the test short.
        if (++checked % 2 == 0) {
            if (!ok) ++failures;
            return;
        }
        // The same cards in another order.
        Hand shuffled = hand;
        std::reverse(shuffled.begin(), shuffled.end());
        std::swap(shuffled[1], shuffled[4]);
        table.SetHand(0, shuffled.data());
        CardValue s1, s2;
        expect(ai.GetHouseWay(0, &s1, &s2) == description && s1 == l1 && s2 == l2, "order of the cards");

        // Suits relabelled: the same ranks go low, for the same reason.
        Hand relabelled = hand;
        static const int perm[5] = {0, 3, 1, 4, 2};
        for (CardValue& c : relabelled)
            if (c != kPaiGowJoker) c = MakeCard(GetRank(c), perm[GetSuit(c)]);
        table.SetHand(0, relabelled.data());
        CardValue r1, r2;
        const int relabelledDescription = ai.GetHouseWay(0, &r1, &r2);
        expect(relabelledDescription == description && ai.LastHandType() == type && GetRank(r1) == GetRank(l1) &&
                   GetRank(r2) == GetRank(l2),
               "suits relabelled");
        if (!ok) ++failures;
    }
};

// 250,000 seeded hands in three parts, so each stays short.
void CheckRandomHands(bool lowSecond, unsigned seed, int hands) {
    Checker checker(lowSecond);
    std::mt19937 rng(seed);
    for (int i = 0; i < hands && checker.failures <= 10; ++i) checker.Check(RandomHand(rng));
    // Rules that found no legal split were mended, rarely.
    EXPECT_LT(checker.fallbackTotal, hands / 200);
    std::printf("A-2-3-4-5 %s: %ld of %d hands mended to the best legal split\n", lowSecond ? "second" : "lowest",
                checker.fallbackTotal, hands);
}

}  // namespace

TEST(PaiGowHouseWaySample, RandomHands) { CheckRandomHands(true, 2024, 100000); }
TEST(PaiGowHouseWaySample, MoreRandomHands) { CheckRandomHands(true, 2025, 100000); }
TEST(PaiGowHouseWaySample, RandomHandsWithTheWheelLowest) { CheckRandomHands(false, 77, 50000); }

TEST(PaiGowHouseWaySample, StructuredFamilies) {
    std::mt19937 rng(5);
    Checker checker(true);
    auto analysis = [&](const Hand& h) -> const PaiGowAnalysis& {
        checker.ai.InitWithCards(h.data());
        return checker.ai.Analysis();
    };
    for (int i = 0; i < 3000; ++i) {
        // The joker with a straight.
        checker.Check(RandomHandWhere(rng, [&](const Hand& h) {
            return std::count(h.begin(), h.end(), kPaiGowJoker) == 1 && analysis(h).hasStraight;
        }));
        // Two pairs, full houses and quads, built from their ranks.
        std::vector<int> ranks;
        auto distinct = [&](int n, std::vector<int> avoid) {
            std::vector<int> out;
            while (static_cast<int>(out.size()) < n) {
                const int r = 2 + static_cast<int>(rng() % 13);
                if (std::count(out.begin(), out.end(), r) || std::count(avoid.begin(), avoid.end(), r)) continue;
                out.push_back(r);
            }
            return out;
        };
        std::vector<int> r = distinct(5, {});
        checker.Check(HandOfRanks(rng, {r[0], r[0], r[1], r[1], r[2], r[3], r[4]}));
        r = distinct(4, {});
        checker.Check(HandOfRanks(rng, {r[0], r[0], r[0], r[1], r[1], r[2], r[3]}));
        r = distinct(4, {});
        checker.Check(HandOfRanks(rng, {r[0], r[0], r[0], r[0], r[1], r[2], r[3]}));
        r = distinct(3, {});
        checker.Check(HandOfRanks(rng, {r[0], r[0], r[0], r[0], r[1], r[1], r[2]}));
        // Families with the joker standing in the group.
        r = distinct(4, {14});
        checker.Check(HandOfRanks(rng, {15, 14, r[0], r[0], r[1], r[2], r[3]}));
        checker.Check(HandOfRanks(rng, {15, 14, 14, r[0], r[0], r[1], r[2]}));
        checker.Check(HandOfRanks(rng, {15, 14, 14, 14, r[0], r[1], r[2]}));
        // Straights and flushes with pairs.
        checker.Check(RandomHandWhere(rng, [&](const Hand& h) {
            const PaiGowAnalysis& a = analysis(h);
            return (a.hasStraight || a.hasFlush) && a.hasPair;
        }));
    }
}

TEST(PaiGowBonusSample, AgreesWithABruteForceReading) {
    std::mt19937 rng(11);
    PaiGowFixedTable table;
    PaiGowAI ai(&table);
    int failures = 0;
    for (int i = 0; i < 40000 && failures < 10; ++i) {
        Hand h = RandomHand(rng);
        if (i % 2 == 0) h[static_cast<size_t>(rng() % 7)] = kPaiGowJoker;
        if (std::count(h.begin(), h.end(), kPaiGowJoker) > 1) continue;
        if (std::adjacent_find(h.begin(), h.end()) != h.end()) continue;
        Hand sorted = h;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) continue;
        const int got = ai.GetBonusHandTypeOfCards(h.data());
        const int want = ReferenceBonusType(h);
        if (got != want) {
            ++failures;
            ADD_FAILURE() << Names(ai.Analysis().cards, 7) << ": " << got << " want " << want;
        }
    }
}
