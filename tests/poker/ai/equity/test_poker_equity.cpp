// A hand's equity against a plain count written here with the reference
// evaluator: exact heads-up figures, simulations within their error, and
// the queries refused.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ReferenceEvaluator.h"
#include "poker/PokerCardText.h"
#include "poker/ai/equity/PokerEquity.h"

namespace {

std::vector<PokerCard> Cards(const std::string& text) {
    std::vector<PokerCard> cards;
    std::string error;
    EXPECT_TRUE(ParsePokerCards(text, cards, error)) << error;
    return cards;
}

pokerref::RefCard Ref(PokerCard c) {
    const int index = PokerCardIndex(c);
    return pokerref::RefCard{index % 13, index / 13};
}

uint32_t RefHigh(const std::vector<PokerCard>& hole, const std::vector<PokerCard>& board) {
    std::vector<pokerref::RefCard> cards;
    for (PokerCard c : hole) cards.push_back(Ref(c));
    for (PokerCard c : board) cards.push_back(Ref(c));
    return pokerref::High(cards);
}

std::vector<PokerCard> Unseen(const std::vector<PokerCard>& hole, const std::vector<PokerCard>& board) {
    std::vector<PokerCard> out;
    for (int i = 0; i < kPokerStandardCards; ++i) {
        const PokerCard c = PokerCardFromIndex(i);
        bool known = false;
        for (PokerCard k : hole) known |= k == c;
        for (PokerCard k : board) known |= k == c;
        if (!known) out.push_back(c);
    }
    return out;
}

PokerEquityQuery Query(const std::string& hole, const std::string& board, int opponents = 1,
                       PokerEquityRules rules = PokerEquityRules::Texas) {
    PokerEquityQuery q;
    q.hole = Cards(hole);
    q.board = Cards(board);
    q.opponents = opponents;
    q.rules = rules;
    return q;
}

// Every opponent holding on a river, heads-up or three-way (each pair of
// disjoint holdings), by the reference evaluator.
double RiverEquityByReference(const std::string& holeText, const std::string& boardText, int opponents) {
    const auto hole = Cards(holeText), board = Cards(boardText);
    const auto unseen = Unseen(hole, board);
    const uint32_t ours = RefHigh(hole, board);
    struct Holding {
        int a, b;
        uint32_t value;
    };
    std::vector<Holding> holdings;
    for (int a = 0; a < static_cast<int>(unseen.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(unseen.size()); ++b)
            holdings.push_back({a, b, RefHigh({unseen[a], unseen[b]}, board)});
    double sum = 0;
    long count = 0;
    auto share = [&](std::initializer_list<uint32_t> others) {
        uint32_t best = ours;
        for (uint32_t v : others) best = std::max(best, v);
        if (ours < best) return 0.0;
        int tied = 1;
        for (uint32_t v : others) tied += v == best;
        return 1.0 / tied;
    };
    for (size_t i = 0; i < holdings.size(); ++i) {
        if (opponents == 1) {
            sum += share({holdings[i].value});
            ++count;
            continue;
        }
        for (size_t j = 0; j < holdings.size(); ++j) {
            const Holding &x = holdings[i], &y = holdings[j];
            if (x.a == y.a || x.a == y.b || x.b == y.a || x.b == y.b) continue;
            sum += share({x.value, y.value});
            ++count;
        }
    }
    return sum / count;
}

TEST(PokerEquity, CountsEveryCaseHeadsUpFromTheFlop) {
    struct Case {
        const char* hole;
        const char* board;
        double percent;
        long showdowns;
    };
    const Case cases[] = {
        {"TH 9H", "8H 7C 2H", 68.41, 1081L * 990},
        {"7H 7D", "7S KC KD 2H", 97.50, 46L * 990},
    };
    for (const Case& c : cases) {
        const PokerEquityResult r = HandEquity(Query(c.hole, c.board));
        SCOPED_TRACE(c.hole);
        ASSERT_TRUE(r.valid) << r.error;
        EXPECT_TRUE(r.exact);
        EXPECT_NEAR(r.equity * 100, c.percent, 0.005);
        EXPECT_EQ(r.showdowns, c.showdowns);
        EXPECT_EQ(r.wins + r.ties + r.losses, r.showdowns);
        EXPECT_NEAR(r.equity, (r.wins + r.ties / 2.0) / r.showdowns, 1e-12) << "a Texas tie shares in two";
    }
}

// Holdings that cannot make a flush are counted by their ranks, the rest
// card by card: boards with two to five cards of a suit, each showdown's
// outcome against the reference.
TEST(PokerEquitySlow, RiverMatchesTheReferenceCount) {
    const char* const rivers[][2] = {
        {"TH 9H", "8H 7C 2H 3S KD"},  // a flush: only better flushes beat it
        {"AS AD", "KS KD 7C 7H 2S"},  // two pair, aces up: the board plays against a king
        {"5C 4D", "AS KS QS JS TS"},  // the board's royal flush: every showdown a tie
        {"QC QD", "AH 7H 2H KC 9D"},  // three hearts: two more make a flush
        {"AC 5H", "KH 7H 2H JH 9D"},  // four hearts: any heart makes one
        {"6H 6C", "KH 7H 3H JH 9H"},  // five hearts: the board's flush or better
        {"8C 8D", "8H 8S QS QD 4S"},  // quads against full houses and straight-free pairs
    };
    for (const auto& river : rivers) {
        SCOPED_TRACE(river[1]);
        const PokerEquityResult r = HandEquity(Query(river[0], river[1]));
        ASSERT_TRUE(r.valid);
        EXPECT_TRUE(r.exact);
        EXPECT_NEAR(r.equity, RiverEquityByReference(river[0], river[1], 1), 1e-12);
        const auto hole = Cards(river[0]), board = Cards(river[1]), unseen = Unseen(hole, board);
        const uint32_t ours = RefHigh(hole, board);
        long wins = 0, ties = 0, losses = 0;
        for (size_t a = 0; a < unseen.size(); ++a)
            for (size_t b = a + 1; b < unseen.size(); ++b) {
                const uint32_t theirs = RefHigh({unseen[a], unseen[b]}, board);
                (ours > theirs ? wins : ours == theirs ? ties : losses) += 1;
            }
        EXPECT_EQ(r.wins, wins);
        EXPECT_EQ(r.ties, ties);
        EXPECT_EQ(r.losses, losses);
    }
}

TEST(PokerEquity, ThreeWaySimulationWithinFourStandardErrors) {
    const char* const rivers[][2] = {
        {"TH 9H", "8H 7C 2H 3S KD"},
        {"QC QD", "QS 9D 4C 2H 8S"},
        {"6S 5S", "AH KD 9C 4S 2D"},
    };
    for (const auto& river : rivers) {
        SCOPED_TRACE(river[0]);
        PokerEquityQuery q = Query(river[0], river[1], 2);
        q.trials = 4000;
        const PokerEquityResult r = HandEquity(q);
        ASSERT_TRUE(r.valid);
        EXPECT_FALSE(r.exact);
        const double truth = RiverEquityByReference(river[0], river[1], 2);
        EXPECT_GT(r.standardError, 0);
        EXPECT_LE(std::fabs(r.equity - truth), 4 * r.standardError + 1e-9) << truth;
    }
}

TEST(PokerEquity, SimulationIsSeeded) {
    PokerEquityQuery q = Query("AS KS", "", 3);
    q.trials = 500;
    const PokerEquityResult a = HandEquity(q), b = HandEquity(q);
    EXPECT_EQ(a.equity, b.equity);
    q.seed = 2;
    EXPECT_NE(HandEquity(q).equity, a.equity);
}

TEST(PokerEquitySlow, OmahaHighLowWithoutAPossibleLowIsOmaha) {
    // No three board cards of eight or under: no low qualifies, the high takes all.
    PokerEquityQuery high = Query("AH 2H 3C 4D", "KS QS JD 9C 9H", 1, PokerEquityRules::Omaha);
    PokerEquityQuery split = high;
    split.rules = PokerEquityRules::OmahaHighLow;
    const PokerEquityResult a = HandEquity(high), b = HandEquity(split);
    ASSERT_TRUE(a.valid && b.valid);
    EXPECT_TRUE(a.exact);
    EXPECT_DOUBLE_EQ(a.equity, b.equity);
}

TEST(PokerEquitySlow, OmahaUsesExactlyTwoHoleCards) {
    // Read with one hole card, either hand would be strong: a broadway
    // straight, an ace-high flush. With exactly two they are ace high and a
    // straight that two hearts beat.
    struct Case {
        const char* hole;
        const char* board;
        double atMost;
    };
    const Case cases[] = {
        {"AS 2S 3S 4S", "KH QH JH TH 5C", 0.5},
        {"AH KD 7C 2C", "QH JH TH 9H 3S", 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hole);
        const PokerEquityResult r = HandEquity(Query(c.hole, c.board, 1, PokerEquityRules::Omaha));
        ASSERT_TRUE(r.valid);
        EXPECT_LT(r.equity, c.atMost);
    }
}

TEST(PokerEquitySlow, OmahaHighLowHalvesCountHalf) {
    // Ace-two makes the nut low on this board: at worst a share of the low
    // half, never nothing; and the kings win the high half only some of
    // the time, so many showdowns are shared.
    PokerEquityQuery q = Query("AD 2C KH KS", "3S 4D 8H QC JD", 1, PokerEquityRules::OmahaHighLow);
    const PokerEquityResult r = HandEquity(q);
    ASSERT_TRUE(r.valid);
    EXPECT_TRUE(r.exact);
    EXPECT_EQ(r.losses, 0);
    EXPECT_GT(r.ties, 0);
    EXPECT_GT(r.equity, 0.5);
}

TEST(PokerEquity, RefusesBadQueries) {
    struct Case {
        const char* what;
        PokerEquityQuery query;
    };
    PokerEquityQuery repeated = Query("TH 9H", "8H 7C 2H");
    repeated.board[0] = repeated.hole[0];
    PokerEquityQuery empty = Query("TH 9H", "");
    empty.hole[1] = PokerCard();
    const Case cases[] = {
        {"one card", Query("TH", "")},
        {"Omaha with two", Query("TH 9H", "", 1, PokerEquityRules::Omaha)},
        {"two board cards", Query("TH 9H", "8H 7C")},
        {"no opponent", Query("TH 9H", "", 0)},
        {"ten opponents", Query("TH 9H", "", 10)},
        {"a card on hand and board", repeated},
        {"an empty card", empty},
    };
    for (const Case& c : cases) {
        const PokerEquityResult r = HandEquity(c.query);
        EXPECT_FALSE(r.valid) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
    }
}

TEST(PokerCardText, ReadsCodesAndRefusesTheRest) {
    std::vector<PokerCard> cards;
    std::string error;
    ASSERT_TRUE(ParsePokerCards("AS kd 10h 2C", cards, error));
    std::string codes;
    for (PokerCard c : cards) codes += PokerCardCode(c) + " ";
    EXPECT_EQ(codes, "AS KD TH 2C ");
    const char* const bad[] = {"AX", "1H", "AS AS", "ASD", "A", "11H", "H9", "AS, KD"};
    for (const char* text : bad) EXPECT_FALSE(ParsePokerCards(text, cards, error)) << text;
    for (int i = 0; i < kPokerStandardCards; ++i) EXPECT_EQ(PokerCardIndex(PokerCardFromIndex(i)), i);
    EXPECT_EQ(PokerCardIndex(PokerCard::FromByte(PokerCard::WildByte)), -1);
}

}  // namespace
