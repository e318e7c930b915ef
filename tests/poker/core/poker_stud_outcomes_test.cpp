// Stud outcome counts against plain loops over the opponent's possible hole
// cards, and the completion counts by category.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "AnalysisTestSupport.h"
#include "ReferenceEvaluator.h"
#include "poker/PokerHand.h"

using namespace pokertest;

namespace {

// Translates a hand for the reference evaluator. The rank is passed on unchanged, while the suit
// comes from the upper four bits and is reversed by subtracting from 4, so 1 becomes 3.
std::vector<pokerref::RefCard> Ref(const PokerHand& h) {
    std::vector<pokerref::RefCard> out;
    for (short i = 0; i < h.GetSize(); ++i)
        out.push_back({h.Cards()[i].GetRank().ucRank, 4 - (h.Cards()[i].ucSuitAndRank >> 4)});
    return out;
}

using Split = std::function<PokerHandValue(const PokerHand& all, const PokerHand& holes)>;

// The nine counts of each split rule by one loop over every hole-card set
// of the bag.
std::vector<std::vector<long>> NineByLoop(const PokerHand& ours, const PokerHand& ourHoles, const PokerHand& showing,
                                          const PokerCardBag& bag, int holeCards, const std::vector<Split>& splits) {
    std::vector<std::vector<long>> out(splits.size(), std::vector<long>(9));
    // The high side is judged by the reference evaluator, so a ranking error in PokerHand cannot
    // hide by appearing on both sides. The split values do come from PokerHand, through the
    // functions passed in.
    const uint32_t ourHigh = pokerref::High(Ref(ours));
    std::vector<PokerHandValue> ourSplits;
    for (const Split& split : splits) ourSplits.push_back(split(ours, ourHoles));
    const std::vector<PokerCard> unseen = CardsOf(bag);
    std::vector<size_t> idx(holeCards);
    auto recurse = [&](auto& self, int depth, size_t from) -> void {
        if (depth == holeCards) {
            // Two hands are built because split rules differ: some look at shown and hole cards
            // together, others at the hole cards alone.
            PokerHand all = showing, holes;
            for (size_t i : idx) {
                all.AddCard(unseen[i]);
                holes.AddCard(unseen[i]);
            }
            const uint32_t high = pokerref::High(Ref(all));
            const int hi = high > ourHigh ? 0 : high == ourHigh ? 1 : 2;
            for (size_t k = 0; k < splits.size(); ++k) {
                const PokerHandValue s = splits[k](all, holes);
                // Split values are compared in the opposite direction from the high: the smaller
                // one wins. Zero again stands for a better opponent.
                const int lo = s < ourSplits[k] ? 0 : s == ourSplits[k] ? 1 : 2;
                // The split result picks the group of three and the high result the place inside
                // it. An equal split with a better opponent high gives 1 * 3 + 0 = 3, the fourth
                // output.
                ++out[k][lo * 3 + hi];
            }
            return;
        }
        // Starting after the previous card keeps the indices ascending, so each set of hole cards
        // is evaluated once.
        for (size_t c = from; c < unseen.size(); ++c) {
            idx[depth] = c;
            self(self, depth + 1, c + 1);
        }
    };
    recurse(recurse, 0, 0);
    return out;
}

struct Position {
    PokerHand ours, ourHoles, showing;
    PokerCardBag bag;
};

// Our seven (or five) cards, the first `holes` of them face down, against
// four shown cards; the bag holds every other card.
Position RandomPosition(std::mt19937& rng, int ourCards, int ourHoleCards, int shownCards) {
    const PokerHand cards = RandomCards(rng, ourCards + shownCards);
    Position p;
    for (short i = 0; i < cards.GetSize(); ++i) {
        if (i < ourCards) p.ours.AddCard(cards.Cards()[i]);
        else p.showing.AddCard(cards.Cards()[i]);
        // Hole cards are added to `ourHoles` in addition to `ours`, not instead of it, so `ours`
        // remains the complete hand.
        if (i < ourHoleCards) p.ourHoles.AddCard(cards.Cards()[i]);
    }
    p.bag = BagWithout({&cards});
    return p;
}

}  // namespace

TEST(StudOutcomes, ExactCase) {
    const PokerHand ours = Hand("Qs Qh 8d 5c 3s"), showing = Hand("Jd Tc 9s");
    long better, equal, worse;
    ours.GetStudOpponentProbabilities(BagWithout({&ours, &showing}), showing, 2, better, equal, worse);
    // The 75 are 26 straights, 12 pairs of aces or kings, 9 sets of trips, 27 two pairs, and the
    // last two queens with better kickers. Together with the 871 they make 946, the pairs from 44
    // unseen cards.
    EXPECT_EQ(better, 75);
    EXPECT_EQ(equal, 0);
    EXPECT_EQ(worse, 871);
}

TEST(StudOutcomes, OpponentCountsEqualLoopsOverHoleCards) {
    std::mt19937 rng(140);
    const Split hiLo = [](const PokerHand& all, const PokerHand&) {
        return all.GetBestHandValue(false, false, true, false, false, false, false);
    };
    // Ignores the full hand on purpose: in this game the split is decided by hole cards, so a
    // spade among the shown cards must not count.
    const Split highSpadeHole = [](const PokerHand&, const PokerHand& holes) {
        return holes.GetBestHighSpadeFakeLowHandValue();
    };
    const Split highSpade = [](const PokerHand& all, const PokerHand&) {
        return all.GetBestHighSpadeFakeLowHandValue();
    };
    const Split bitch = [](const PokerHand& all, const PokerHand&) { return all.GetBestBitchSplitFakeLowHandValue(); };
    for (int holeCards = 1; holeCards <= 3; ++holeCards) {
        // Seven of our cards and four shown leave 41 unseen, giving 41, 820 or 10660 sets for one,
        // two or three hole cards.
        Position p = RandomPosition(rng, 7, 3, 4);
        // Keep the queen of spades off the shown cards for the split-card game.
        const PokerCard queen = Card("Qs");
        if (p.showing.ContainsCard(queen)) p = RandomPosition(rng, 7, 3, 4);
        // The order of the rules in the call fixes the index used further down: 0 for the queen
        // split, 1 for high-low, 2 for spades in the hole and 3 for spades in the whole hand.
        const std::vector<std::vector<long>> expected =
            NineByLoop(p.ours, p.ourHoles, p.showing, p.bag, holeCards, {bitch, hiLo, highSpadeHole, highSpade});
        const std::vector<long>& plain = expected[0];

        long three[3];
        p.ours.GetStudOpponentProbabilities(p.bag, p.showing, short(holeCards), three[0], three[1], three[2]);
        // Adding up the three split groups for one high result removes the split from the count.
        // Any of the four rules would do, since the high comparison is the same in all of them.
        for (int hi = 0; hi < 3; ++hi) EXPECT_EQ(three[hi], plain[hi] + plain[3 + hi] + plain[6 + hi]) << hi;
        const long n = long(CardsOf(p.bag).size());
        EXPECT_EQ(three[0] + three[1] + three[2],
                  holeCards == 1 ? n : holeCards == 2 ? n * (n - 1) / 2 : n * (n - 1) * (n - 2) / 6);

        long r[9];
        p.ours.GetStudHiLoOpponentProbabilities(p.bag, p.showing, short(holeCards), r[0], r[1], r[2], r[3], r[4], r[5],
                                                r[6], r[7], r[8]);
        EXPECT_EQ(std::vector<long>(r, r + 9), expected[1]);
        p.ours.GetStudHiHighSpadeHoleOpponentProbabilities(p.bag, p.ourHoles, p.showing, short(holeCards), r[0], r[1],
                                                           r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
        EXPECT_EQ(std::vector<long>(r, r + 9), expected[2]);
        p.ours.GetStudHiHighSpadeBitchWildOpponentProbabilities(p.bag, p.showing, short(holeCards), r[0], r[1], r[2],
                                                                r[3], r[4], r[5], r[6], r[7], r[8]);
        EXPECT_EQ(std::vector<long>(r, r + 9), expected[3]);
        p.ours.GetStudHiBitchHoleOpponentProbabilities(p.bag, p.showing, short(holeCards), r[0], r[1], r[2], r[3], r[4],
                                                       r[5], r[6], r[7], r[8]);
        EXPECT_EQ(std::vector<long>(r, r + 9), plain);
    }
    // Three hole cards from 45 unseen.
    Position p = RandomPosition(rng, 3, 3, 4);
    long b, e, w;
    p.ours.GetStudOpponentProbabilities(p.bag, p.showing, 3, b, e, w);
    EXPECT_EQ(b + e + w, 14190);
}

TEST(StudOutcomes, SplitEdges) {
    // No spade in anyone's hole cards: equal split values, a better high
    // lands in output 4.
    const PokerHand ours = Hand("2h 3d 7c 9h 4d"), ourHoles = Hand("2h 3d"), showing = Hand("Ah Ad Ac");
    PokerCardBag bag;
    bag.SetEmpty();
    // A bag of one card leaves a single outcome. The king joins three shown aces and beats our
    // nine-high, so index 3 receives the 1.
    bag.AddCard(Card("Kh"));
    long r[9];
    ours.GetStudHiHighSpadeHoleOpponentProbabilities(bag, ourHoles, showing, 1, r[0], r[1], r[2], r[3], r[4], r[5],
                                                     r[6], r[7], r[8]);
    EXPECT_EQ(std::vector<long>(r, r + 9), (std::vector<long>{0, 0, 0, 1, 0, 0, 0, 0, 0}));

    // Without the queen of spades anywhere, every outcome is an equal split.
    const PokerHand mine = Hand("2h 3d 7c 9h 4d"), theirs = Hand("Kh Kd");
    PokerCardBag noQueen = BagWithout({&mine, &theirs});
    // BagWithout takes out just the cards of the two hands, so the queen has to be removed
    // separately. Five, two and one cards gone leave 44, hence the 44 * 43 / 2 below.
    noQueen.RemoveCard(Card("Qs"));
    mine.GetStudHiBitchHoleOpponentProbabilities(noQueen, theirs, 2, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7],
                                                 r[8]);
    // These six positions are the outcomes in which one side wins the split. The middle three,
    // where it is tied, must take the whole total.
    EXPECT_EQ(r[0] + r[1] + r[2] + r[6] + r[7] + r[8], 0);
    EXPECT_EQ(r[3] + r[4] + r[5], 44 * 43 / 2);

    // In murder a wild card is the queen of spades for the split.
    const PokerHand wild = Hand("W 2h 3d"), opponent = Hand("Ks Kd");
    PokerCardBag one;
    one.SetEmpty();
    one.AddCard(Card("Kc"));
    wild.GetStudHiHighSpadeBitchWildOpponentProbabilities(one, opponent, 1, r[0], r[1], r[2], r[3], r[4], r[5], r[6],
                                                          r[7], r[8]);
    // The opponent's king of spades beats our queen for the split, and his
    // three kings beat our wild pair of threes.
    EXPECT_EQ(std::vector<long>(r, r + 9), (std::vector<long>{1, 0, 0, 0, 0, 0, 0, 0, 0}));

    AssertLog log;
    // The queen of spades is face up in the opponent's hand, which this call reports. The nine
    // outputs are not examined afterwards.
    mine.GetStudHiBitchHoleOpponentProbabilities(one, Hand("Qs"), 1, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7],
                                                 r[8]);
    EXPECT_TRUE(log.Contains("!phOpponentShowing.ContainsCard(PokerCard(QueenRank,SpadesSuit))"));
}

TEST(StudOutcomes, HoleCardCountsOutOfRangeAndEmptyBags) {
    const PokerHand ours = Hand("Qs Qh 8d 5c 3s"), showing = Hand("Jd Tc 9s 2h 2d");
    const PokerCardBag bag = BagWithout({&ours, &showing});
    long b, e, w;
    AssertLog log;
    ours.GetStudOpponentProbabilities(bag, showing, 0, b, e, w);
    EXPECT_TRUE(log.Contains("shHoleCards >= 1"));
    // With no hole cards requested there is still one comparison, the shown cards as they stand,
    // so the total is 1 and not 0.
    EXPECT_EQ(b + e + w, 1);
    ours.GetStudOpponentProbabilities(bag, showing, 4, b, e, w);
    EXPECT_TRUE(log.Contains("shHoleCards <= 3"));
    // Ten known cards leave 42. The expected total of 861 is the number of pairs, even though four
    // hole cards were asked for.
    EXPECT_EQ(b + e + w, 42 * 41 / 2);

    PokerCardBag empty;
    empty.SetEmpty();
    // No pair can be drawn from an empty bag, so the three counts must come back as zero and not
    // keep the values of the call before.
    ours.GetStudOpponentProbabilities(empty, showing, 2, b, e, w);
    EXPECT_EQ(b + e + w, 0);
    EXPECT_EQ(ours.Get5StudBestPossible(empty), Value(PokerHandValue::NoPair, 0));
}

TEST(StudOutcomes, BestPossibleWithOneMoreCard) {
    const PokerHand up = Hand("9s Ts Js Qs");
    // The king of spades is still in the bag and extends nine to queen into a king-high straight
    // flush.
    EXPECT_EQ(up.Get5StudBestPossible(BagWithout({&up})), Value(PokerHandValue::StraightFlush, 13));
    PokerCardBag bag;
    bag.SetEmpty();
    bag.AddCard(Card("2c"));
    bag.AddCard(Card("9h"));
    // The deuce would leave queen-high, so the nine is the better of the two cards and pairs ours,
    // with queen, jack and ten as kickers.
    EXPECT_EQ(up.Get5StudBestPossible(bag), Value(PokerHandValue::OnePair, 9, 12, 11, 10));
}

TEST(StudOutcomes, CompletionCategories) {
    // Collects the ten category counts in argument order, strongest first: index 0 is five of a
    // kind, index 3 a full house and index 9 a hand with nothing. `seven` chooses between the two
    // stud games.
    auto counts = [](const PokerHand& h, const PokerCardBag& bag, bool seven) {
        std::vector<short> c(10);
        if (seven)
            h.Get7StudProbabilities(bag, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
        else
            h.Get5StudProbabilities(bag, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
        return c;
    };
    auto total = [](const std::vector<short>& c) {
        long s = 0;
        for (short v : c) s += v;
        return s;
    };
    // Seven cards: one evaluation, a full house.
    const PokerHand seven = Hand("As Ah Ad Kc Kd 2h 3s");
    EXPECT_EQ(counts(seven, BagWithout({&seven}), true), (std::vector<short>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    // Five cards from a bag of 40: 780 pairs.
    std::mt19937 rng(9);
    const PokerHand cards = RandomCards(rng, 12);
    PokerHand five;
    // Five of the twelve cards form the hand. The other seven are merely absent from the bag, as
    // dead cards would be, which leaves 40 to draw from.
    for (short i = 0; i < 5; ++i) five.AddCard(cards.Cards()[i]);
    EXPECT_EQ(total(counts(five, BagWithout({&cards}), true)), 780);
    // Pocket aces in five-card stud never end with nothing.
    const PokerHand aces = Hand("As Ah");
    const std::vector<short> acesCounts = counts(aces, BagWithout({&aces}), false);
    // Two aces are at least a pair whatever follows, so the last category stays empty while the
    // 19600 three-card completions spread over the others.
    EXPECT_EQ(acesCounts[9], 0);
    EXPECT_EQ(total(acesCounts), 50 * 49 * 48 / 6);
    // Sizes: five-card stud adds 3, 2, 1, 0 cards; seven-card stud 2, 1, 0.
    PokerCardBag empty;
    empty.SetEmpty();
    // One more card is needed and the bag has none, so nothing is counted. The complete five-card
    // hand after it needs no draw and counts once, bag or no bag.
    EXPECT_EQ(total(counts(Hand("As Ah 2d 3c"), empty, false)), 0);
    EXPECT_EQ(total(counts(Hand("As Ah 2d 3c 4c"), empty, false)), 1);
    EXPECT_EQ(total(counts(Hand("As Ah 2d 3c 4c 5h"), empty, true)), 0);
    const PokerHand four = Hand("As Ah 2d 3c");
    EXPECT_EQ(total(counts(four, BagWithout({&four}), false)), 48);

    // Every category against a loop with the reference evaluator.
    std::vector<short> expected(10);
    const std::vector<PokerCard> unseen = CardsOf(BagWithout({&cards}));
    // The categories stand in the order of the outputs, so the position of a match is the index to
    // increment. Reordering them would move counts to the wrong output.
    const uint32_t order[9] = {pokerref::kFiveOfAKind, pokerref::kStraightFlush, pokerref::kQuads,
                               pokerref::kFullHouse,   pokerref::kFlush,         pokerref::kStraight,
                               pokerref::kTrips,       pokerref::kTwoPair,       pokerref::kOnePair};
    for (size_t a = 0; a < unseen.size(); ++a)
        for (size_t b = a + 1; b < unseen.size(); ++b) {
            PokerHand h = five;
            h.AddCard(unseen[a]);
            h.AddCard(unseen[b]);
            const uint32_t category = (pokerref::High(Ref(h)) >> 16) & 0xF0;
            // Nine is the index for a hand with nothing. It stays when none of the nine listed
            // categories matches the bits taken from the reference value.
            int i = 9;
            for (int k = 0; k < 9; ++k)
                if (order[k] == category) i = k;
            ++expected[i];
        }
    // Compares all ten counts, so two categories that swap hands are caught here, although the
    // total of 780 checked earlier would still be right.
    EXPECT_EQ(counts(five, BagWithout({&cards}), true), expected);
}
