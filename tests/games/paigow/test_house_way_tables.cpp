// The flush-and-pair, full-house and four-of-a-kind tables of the house
// way, each row at its threshold and one step past it.

#include "PaiGowTestSupport.h"

using namespace paigowtest;

namespace {

constexpr int J = 11, Q = 12, K = 13, A = 14;

CardValue C(int rank, int suit) { return MakeCard(rank, suit); }

// The low hand of seven cards, by ranks.
std::pair<int, int> LowRanks(Table& t, const std::vector<CardValue>& cards) {
    t.Deal(cards.data());
    CardValue l1, l2;
    t.ai.GetBestLowCardHand(0, &l1, &l2);
    return {GetRank(l1), GetRank(l2)};
}

}  // namespace

TEST(PaiGowHouseWayTables, FlushAndPair) {
    // A heart flush A, a2, x, 4, 2 with x also in spades and a single y in
    // clubs: break the flush (ace and a2 low) or keep it (x and y low).
    struct Row {
        int x, a2, y;
        bool broken;
    };
    const Row rows[] = {
        {7, K, 10, true},  {7, K, J, false},  {8, Q, 9, true},   {8, Q, 10, false}, {8, K, 10, true},
        {8, K, J, false},  {9, J, 7, true},   {9, J, 8, false},  {9, Q, 10, true},  {9, Q, J, false},
        {9, K, J, true},   {10, J, 9, true},  {10, Q, 9, true},  {10, Q, J, false}, {10, K, J, true},
        {J, Q, 10, true},  {J, K, 10, true},  {Q, K, J, true},   {Q, J, 10, false}, {6, K, 10, false},
    };
    Table t;
    for (const Row& r : rows) {
        const std::vector<CardValue> cards = {C(A, 3), C(r.a2, 3), C(r.x, 3), C(4, 3), C(2, 3), C(r.x, 4), C(r.y, 1)};
        const auto low = LowRanks(t, cards);
        const bool broken = low.first == A;
        EXPECT_EQ(broken, r.broken) << "x " << r.x << " a2 " << r.a2 << " y " << r.y << ": " << low.first << "/"
                                    << low.second;
        if (!broken) {
            EXPECT_EQ(low, std::make_pair(std::max(r.x, r.y), std::min(r.x, r.y)));
        }
    }
}

TEST(PaiGowHouseWayTables, FullHouse) {
    // Trips t (clubs, diamonds, hearts), pair p, the ace of spades and a
    // single u of hearts or spades: kept together the singles go low.
    struct Row {
        int t, pLow, pHigh, u;  // the smallest u that keeps it together
    };
    const Row rows[] = {
        {K, 2, 2, J}, {K, 3, 4, Q}, {Q, 2, 2, J}, {Q, 3, 5, K},  {J, 2, 2, Q}, {J, 3, 5, K},  {10, 2, 3, Q},
        {10, 4, 5, K}, {9, 2, 3, Q}, {8, 4, 6, K}, {7, 2, 3, Q}, {6, 2, 2, J}, {5, 3, 4, Q},  {6, 5, 7, K},
        {4, 2, 2, J}, {4, 3, 5, Q}, {4, 6, 8, K}, {3, 2, 2, 10}, {3, 4, 4, J}, {3, 5, 6, Q},  {3, 7, 8, K},
        {2, 3, 3, J}, {2, 4, 6, Q}, {2, 7, 8, K},
    };
    Table t;
    for (const Row& r : rows) {
        for (int p = r.pLow; p <= r.pHigh; ++p) {
            if (p == r.t) continue;
            for (int u : {r.u, r.u - 1}) {
                if (u == r.t || u == p) continue;
                const std::vector<CardValue> cards = {C(r.t, 1), C(r.t, 2), C(r.t, 3), C(p, 1), C(p, 2), C(A, 4), C(u, 3)};
                const auto low = LowRanks(t, cards);
                const bool together = low.first == A;
                EXPECT_EQ(together, u == r.u && u >= 10) << "t " << r.t << " p " << p << " u " << u;
                if (!together) {
                    EXPECT_EQ(low, std::make_pair(p, p));
                }
            }
        }
    }
    // A pair above 8 or aces full always play the pair low.
    EXPECT_EQ(LowRanks(t, {C(3, 1), C(3, 2), C(3, 3), C(9, 1), C(9, 2), C(A, 4), C(K, 3)}), std::make_pair(9, 9));
    EXPECT_EQ(LowRanks(t, {C(A, 1), C(A, 2), C(A, 3), C(2, 1), C(2, 2), C(K, 4), C(Q, 3)}), std::make_pair(2, 2));
}

TEST(PaiGowHouseWayTables, FourOfAKind) {
    struct Row {
        int q, top, second, third;
        bool together;
    };
    const Row rows[] = {
        {6, 5, 4, 3, true},  {2, 5, 4, 3, true},   {7, Q, 3, 2, true},  {7, J, 10, 2, false}, {8, K, 3, 2, true},
        {8, Q, J, 2, true},  {8, Q, 10, 2, false}, {9, A, 3, 2, true},  {9, K, 3, 2, true},   {9, Q, J, 2, false},
        {10, A, 3, 2, true}, {10, K, Q, 2, true},  {10, K, J, 2, false}, {J, A, 3, 2, true},  {J, K, Q, 2, false},
        {Q, A, 10, 2, true}, {Q, A, 9, 2, false},  {K, A, Q, 2, true},  {K, A, J, 2, false},  {A, K, Q, 2, false},
    };
    Table t;
    for (const Row& r : rows) {
        const std::vector<CardValue> cards = {C(r.q, 1), C(r.q, 2), C(r.q, 3), C(r.q, 4), C(r.top, 1), C(r.second, 2),
                                              C(r.third, 3)};
        const auto low = LowRanks(t, cards);
        EXPECT_EQ(low, r.together ? std::make_pair(r.top, r.second) : std::make_pair(r.q, r.q))
            << "four " << r.q << " with " << r.top << "/" << r.second;
    }
}
