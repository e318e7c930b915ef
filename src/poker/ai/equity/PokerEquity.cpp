#include "poker/ai/equity/PokerEquity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "poker/PokerCardText.h"
#include "poker/PokerFastEvaluator.h"
#include "poker/PokerPot.h"

namespace {

constexpr int kBoardCards = 5;
constexpr int kMaxOpponents = 9;
constexpr int kMaxHole = 4;
// No qualifying low: worse than every real low.
constexpr uint32_t kNoLow = UINT32_MAX;

const PokerEvalFlags kHighFlags = PokerEvalFlags::FromBits(PokerEvalFlags::kUsualHigh);
const PokerEvalFlags kLowFlags = PokerEvalFlags::FromBits(PokerEvalFlags::AceLow);

// The estimate's own stream (splitmix64): the program's shared generator
// must not move when a computer player weighs its hand in the middle of a
// deal, or a replayed deck would no longer replay.
class EquityStream {
public:
    explicit EquityStream(uint32_t seed) : state_(0x9E3779B97F4A7C15ull * (uint64_t{seed} + 1)) {}
    uint32_t Below(uint32_t limit) {
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<uint32_t>((z >> 32) * limit >> 32);
    }

private:
    uint64_t state_;
};

// One seat's showdown values: high (bigger wins) and low (smaller wins).
struct SeatValue {
    uint32_t high = 0;
    uint32_t low = kNoLow;
};

class Showdown {
public:
    explicit Showdown(PokerEquityRules rules)
        : rules_(rules), qualifier_(PokerPot::HighLowQualifier(true).Packed()) {}

    SeatValue Value(const PokerCard* hole, const PokerCard* board) const {
        SeatValue v;
        if (rules_ == PokerEquityRules::Texas) {
            PokerCard seven[7] = {hole[0], hole[1], board[0], board[1], board[2], board[3], board[4]};
            v.high = EvaluateHand(seven, 7, kHighFlags).Packed();
            return v;
        }
        // Omaha: exactly two hole cards with exactly three of the board.
        static constexpr int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
        static constexpr int kTriples[10][3] = {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {0, 2, 3}, {0, 2, 4},
                                                {0, 3, 4}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}};
        const bool lows = rules_ == PokerEquityRules::OmahaHighLow;
        for (const auto& p : kPairs)
            for (const auto& t : kTriples) {
                const PokerCard five[5] = {hole[p[0]], hole[p[1]], board[t[0]], board[t[1]], board[t[2]]};
                v.high = std::max(v.high, EvaluateHand(five, 5, kHighFlags).Packed());
                if (lows) {
                    const uint32_t low = EvaluateHand(five, 5, kLowFlags).Packed();
                    if (low < qualifier_) v.low = std::min(v.low, low);
                }
            }
        return v;
    }

    // Seat 0's share of the pot among `count` seats.
    static double Share(const SeatValue* seats, int count) {
        uint32_t bestHigh = 0, bestLow = kNoLow;
        for (int i = 0; i < count; ++i) {
            bestHigh = std::max(bestHigh, seats[i].high);
            bestLow = std::min(bestLow, seats[i].low);
        }
        int highWinners = 0, lowWinners = 0;
        for (int i = 0; i < count; ++i) {
            highWinners += seats[i].high == bestHigh;
            lowWinners += bestLow != kNoLow && seats[i].low == bestLow;
        }
        const double high = seats[0].high == bestHigh ? 1.0 / highWinners : 0.0;
        if (bestLow == kNoLow) return high;
        const double low = seats[0].low == bestLow ? 1.0 / lowWinners : 0.0;
        return (high + low) / 2;
    }

private:
    PokerEquityRules rules_;
    uint32_t qualifier_;
};

// Adds showdowns' shares up.
struct Tally {
    long wins = 0, ties = 0, losses = 0, count = 0;
    double sum = 0, sumOfSquares = 0;

    void Add(double share) { AddMany(share, 1); }

    // n showdowns with the same share (heads-up shares are 1, 1/2 or 0,
    // so the sums are exact whatever the order).
    void AddMany(double share, long n) {
        count += n;
        sum += share * static_cast<double>(n);
        sumOfSquares += share * share * static_cast<double>(n);
        if (share >= 1.0) wins += n;
        else if (share <= 0.0) losses += n;
        else ties += n;
    }

    // Heads-up: seat 0 holds `mine`, n opponent holdings hold `theirs`.
    void AddHeadsUp(uint32_t mine, uint32_t theirs, long n) {
        if (n > 0) AddMany(mine > theirs ? 1.0 : mine == theirs ? 0.5 : 0.0, n);
    }
};

// Calls visit(indexes) for every k-subset of 0..n-1, in order.
template <typename Visit>
void ForEachSubset(int n, int k, Visit&& visit) {
    int idx[kBoardCards + kMaxHole] = {};
    if (k > n) return;
    for (int i = 0; i < k; ++i) idx[i] = i;
    for (;;) {
        visit(static_cast<const int*>(idx));
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
}

// Lays the runout's cards on the board after the `known` ones and gives the
// unseen cards it leaves to `rest`, in order.
void DealRunout(const int* runout, int missing, const std::vector<PokerCard>& unseen, size_t known,
                PokerCard* board, std::vector<PokerCard>& rest) {
    rest.clear();
    for (int i = 0, r = 0; i < static_cast<int>(unseen.size()); ++i) {
        if (r < missing && runout[r] == i) {
            board[known + r++] = unseen[i];
            continue;
        }
        rest.push_back(unseen[i]);
    }
}

std::string CheckQuery(const PokerEquityQuery& q) {
    const int holeCards = PokerEquityHoleCards(q.rules);
    if (static_cast<int>(q.hole.size()) != holeCards)
        return "the hand needs " + std::to_string(holeCards) + " cards";
    const size_t b = q.board.size();
    if (b != 0 && b != 3 && b != 4 && b != 5) return "the board holds 0, 3, 4 or 5 cards";
    if (q.opponents < 1 || q.opponents > kMaxOpponents) return "1 to 9 opponents";
    bool seen[kPokerStandardCards] = {};
    for (const auto* cards : {&q.hole, &q.board})
        for (PokerCard c : *cards) {
            const int index = PokerCardIndex(c);
            if (index < 0) return "not a standard card";
            if (seen[index]) return "card given twice: " + PokerCardCode(c);
            seen[index] = true;
        }
    return {};
}

PokerEquityResult Finish(const Tally& t, bool exact) {
    PokerEquityResult r;
    r.valid = true;
    r.exact = exact;
    r.wins = t.wins, r.ties = t.ties, r.losses = t.losses, r.showdowns = t.count;
    if (t.count == 0) return r;
    const double n = static_cast<double>(t.count);
    r.equity = t.sum / n;
    if (!exact && t.count > 1) {
        const double variance = std::max(0.0, (t.sumOfSquares - t.sum * t.sum / n) / (n - 1));
        r.standardError = std::sqrt(variance / n);
    }
    return r;
}

constexpr int kRanks = 13;
inline int RankOf(PokerCard c) { return c.GetByte() & 0x0F; }
inline int SuitOf(PokerCard c) { return (c.GetByte() >> 4) - 1; }

// Texas hold'em heads-up, every board completion and every opponent holding.
// An opponent holding that cannot make five of a suit with the board is worth
// what its ranks are worth, so such holdings are counted by their two ranks,
// each pair of ranks valued once; the rest are valued card by card.
PokerEquityResult CountEveryTexasCase(const PokerEquityQuery& q, const std::vector<PokerCard>& unseen) {
    const int missing = kBoardCards - static_cast<int>(q.board.size());
    const int n = static_cast<int>(unseen.size());
    PokerCard seven[7];
    seven[0] = q.hole[0];
    seven[1] = q.hole[1];
    PokerCard* board = seven + 2;
    std::copy(q.board.begin(), q.board.end(), board);
    std::vector<PokerCard> rest;
    rest.reserve(unseen.size());
    Tally tally;
    ForEachSubset(n, missing, [&](const int* runout) {
        DealRunout(runout, missing, unseen, q.board.size(), board, rest);
        const uint32_t mine = EvaluateHand(seven, 7, kHighFlags).Packed();
        int boardSuits[4] = {};
        uint64_t boardRanks = 0;
        for (int i = 0; i < kBoardCards; ++i) {
            ++boardSuits[SuitOf(board[i])];
            boardRanks += HighRankKey(RankOf(board[i]));
        }
        int flushSuit = -1;
        for (int s = 0; s < 4; ++s)
            if (boardSuits[s] >= 3) flushSuit = s;
        const int onBoard = flushSuit < 0 ? 0 : boardSuits[flushSuit];
        // Cards left of each rank, and whether the flush suit's card of it is left.
        int left[kRanks] = {}, suited[kRanks] = {};
        for (PokerCard c : rest) {
            ++left[RankOf(c)];
            suited[RankOf(c)] += SuitOf(c) == flushSuit;
        }
        // Holdings that cannot make a flush: by their ranks.
        if (onBoard < 5)
            for (int a = 0; a < kRanks; ++a)
                for (int b = a; b < kRanks; ++b) {
                    long ways;
                    if (onBoard == 4) {  // neither card of the flush suit
                        const long la = left[a] - suited[a], lb = left[b] - suited[b];
                        ways = a == b ? la * (la - 1) / 2 : la * lb;
                    } else {  // not both of the flush suit (one rank cannot be)
                        ways = a == b ? long{left[a]} * (left[a] - 1) / 2
                                      : long{left[a]} * left[b] - (onBoard == 3 ? long{suited[a]} * suited[b] : 0);
                    }
                    if (ways <= 0) continue;
                    const uint32_t theirs =
                        HighValueOfRanks(boardRanks + HighRankKey(a) + HighRankKey(b), 7).Packed();
                    tally.AddHeadsUp(mine, theirs, ways);
                }
        if (onBoard < 3) return;
        // The rest one by one: two cards of the flush suit, or with four on
        // the board one and any other, or with five any two.
        PokerCard theirSeven[7];
        std::copy(board, board + kBoardCards, theirSeven + 2);
        PokerCard ofSuit[kPokerStandardCards], others[kPokerStandardCards];
        int nSuit = 0, nOthers = 0;
        for (PokerCard c : rest) (SuitOf(c) == flushSuit ? ofSuit[nSuit++] : others[nOthers++]) = c;
        auto count = [&](PokerCard a, PokerCard b) {
            theirSeven[0] = a;
            theirSeven[1] = b;
            tally.AddHeadsUp(mine, EvaluateHand(theirSeven, 7, kHighFlags).Packed(), 1);
        };
        for (int i = 0; i < nSuit; ++i) {
            for (int j = i + 1; j < nSuit; ++j) count(ofSuit[i], ofSuit[j]);
            if (onBoard >= 4)
                for (int j = 0; j < nOthers; ++j) count(ofSuit[i], others[j]);
        }
        if (onBoard == 5)
            for (int i = 0; i < nOthers; ++i)
                for (int j = i + 1; j < nOthers; ++j) count(others[i], others[j]);
    });
    return Finish(tally, true);
}

// Heads-up, every board completion and every opponent holding.
PokerEquityResult CountEveryCase(const PokerEquityQuery& q, const std::vector<PokerCard>& unseen) {
    const Showdown showdown(q.rules);
    const int holeCards = PokerEquityHoleCards(q.rules);
    const int missing = kBoardCards - static_cast<int>(q.board.size());
    const int n = static_cast<int>(unseen.size());
    PokerCard board[kBoardCards];
    std::copy(q.board.begin(), q.board.end(), board);
    std::vector<PokerCard> rest;
    rest.reserve(unseen.size());
    Tally tally;
    ForEachSubset(n, missing, [&](const int* runout) {
        DealRunout(runout, missing, unseen, q.board.size(), board, rest);
        SeatValue seats[2];
        seats[0] = showdown.Value(q.hole.data(), board);
        ForEachSubset(static_cast<int>(rest.size()), holeCards, [&](const int* held) {
            PokerCard opponent[kMaxHole];
            for (int i = 0; i < holeCards; ++i) opponent[i] = rest[held[i]];
            seats[1] = showdown.Value(opponent, board);
            tally.Add(Showdown::Share(seats, 2));
        });
    });
    return Finish(tally, true);
}

PokerEquityResult Simulate(const PokerEquityQuery& q, std::vector<PokerCard> unseen) {
    const Showdown showdown(q.rules);
    const int holeCards = PokerEquityHoleCards(q.rules);
    const int known = static_cast<int>(q.board.size());
    const int needed = kBoardCards - known + q.opponents * holeCards;
    const uint32_t n = static_cast<uint32_t>(unseen.size());
    EquityStream stream(q.seed);
    PokerCard board[kBoardCards];
    std::copy(q.board.begin(), q.board.end(), board);
    SeatValue seats[kMaxOpponents + 1];
    Tally tally;
    for (long trial = 0; trial < std::max(1L, q.trials); ++trial) {
        // The first `needed` places of a partial shuffle.
        for (int i = 0; i < needed; ++i)
            std::swap(unseen[static_cast<size_t>(i)], unseen[i + stream.Below(n - static_cast<uint32_t>(i))]);
        int next = 0;
        for (int i = known; i < kBoardCards; ++i) board[i] = unseen[static_cast<size_t>(next++)];
        seats[0] = showdown.Value(q.hole.data(), board);
        for (int o = 1; o <= q.opponents; ++o, next += holeCards)
            seats[o] = showdown.Value(&unseen[static_cast<size_t>(next)], board);
        tally.Add(Showdown::Share(seats, q.opponents + 1));
    }
    return Finish(tally, false);
}

}  // namespace

bool ParsePokerEquityRules(const std::string& name, PokerEquityRules& rules) {
    if (name == "texas") rules = PokerEquityRules::Texas;
    else if (name == "omaha") rules = PokerEquityRules::Omaha;
    else if (name == "omahahilo") rules = PokerEquityRules::OmahaHighLow;
    else return false;
    return true;
}

int PokerEquityHoleCards(PokerEquityRules rules) { return rules == PokerEquityRules::Texas ? 2 : 4; }

PokerEquityResult HandEquity(const PokerEquityQuery& query) {
    PokerEquityResult refused;
    refused.error = CheckQuery(query);
    if (!refused.error.empty()) return refused;

    bool seen[kPokerStandardCards] = {};
    for (const auto* cards : {&query.hole, &query.board})
        for (PokerCard c : *cards) seen[PokerCardIndex(c)] = true;
    std::vector<PokerCard> unseen;
    for (int i = 0; i < kPokerStandardCards; ++i)
        if (!seen[i]) unseen.push_back(PokerCardFromIndex(i));

    // Counting every case stays within a second or so: Texas from the flop
    // (about a million showdowns), Omaha only on the river (its hands are
    // sixty five-card hands each, and far more of them).
    const bool texas = query.rules == PokerEquityRules::Texas;
    const size_t fullFrom = texas ? 3 : 5;
    if (query.opponents == 1 && query.board.size() >= fullFrom)
        return texas ? CountEveryTexasCase(query, unseen) : CountEveryCase(query, unseen);
    return Simulate(query, std::move(unseen));
}
