#include "poker/PokerFastEvaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int kRanks = 13;
constexpr uint32_t kMaskCount = 1u << kRanks;
constexpr int kAceRank = 12;

constexpr uint32_t Pack(PokerHandValueCategory category, int strength) {
    return uint32_t(category.ucCategory + strength) << 16;
}

// ---------------------------------------------------------------------------
// High hands under the usual rules (aces both ways, straights and flushes,
// no four-flushes, tigers or dogs), from four 13-bit suit masks.

struct HighTables {
    // Top card value of the best straight in a rank mask (the wheel counts,
    // five high), 0 for none.
    std::array<uint8_t, kMaskCount> straightTop{};
    // The five highest values of a rank mask, v1 in bits 19-16 .. v5 in
    // bits 3-0: a strength byte's low nibble above a kicker word.
    std::array<uint32_t, kMaskCount> top5{};
};

constexpr HighTables MakeHighTables() {
    HighTables t;
    for (uint32_t mask = 0; mask < kMaskCount; ++mask) {
        // Ace-high straight first, the wheel (ace as bit -1) last.
        for (int top = kAceRank; top >= 3; --top) {
            bool run = true;
            for (int r = top - 4; r <= top && run; ++r) run = (mask >> (r < 0 ? kAceRank : r)) & 1u;
            if (run) {
                t.straightTop[mask] = static_cast<uint8_t>(top + 2);
                break;
            }
        }
        uint32_t packed = 0;
        int got = 0;
        for (int r = kAceRank; r >= 0 && got < 5; --r) {
            if ((mask >> r) & 1u) {
                packed |= uint32_t(r + 2) << (16 - 4 * got);
                ++got;
            }
        }
        t.top5[mask] = packed;
    }
    return t;
}

constexpr HighTables kHigh = MakeHighTables();

inline int HighestRank(uint32_t mask) { return 31 - std::countl_zero(mask); }
inline uint32_t Bit(int rank) { return 1u << rank; }

uint32_t HighValue(const uint32_t m[4], int n) {
    const uint32_t all = m[0] | m[1] | m[2] | m[3];
    uint32_t flush = 0;
    if (n >= 5) {
        int straightFlushTop = 0;
        for (int s = 0; s < 4; ++s) {
            if (std::popcount(m[s]) < 5) continue;
            if (kHigh.straightTop[m[s]] > straightFlushTop) straightFlushTop = kHigh.straightTop[m[s]];
            if (kHigh.top5[m[s]] > flush) flush = kHigh.top5[m[s]];
        }
        if (straightFlushTop) return Pack(PokerHandValue::StraightFlush, straightFlushTop);
    }
    const uint32_t quads = m[0] & m[1] & m[2] & m[3];
    if (quads) {
        const int M = HighestRank(quads);
        const uint32_t rest = all & ~Bit(M);
        return Pack(PokerHandValue::FourOfAKind, M + 2) | (rest ? uint32_t(HighestRank(rest) + 2) << 12 : 0);
    }
    const uint32_t trips = (m[0] & m[1] & (m[2] | m[3])) | (m[2] & m[3] & (m[0] | m[1]));
    const uint32_t pairs = (m[0] & m[1]) | (m[0] & m[2]) | (m[0] & m[3]) | (m[1] & m[2]) | (m[1] & m[3]) | (m[2] & m[3]);
    if (trips) {
        const int M = HighestRank(trips);
        const uint32_t others = pairs & ~Bit(M);
        if (others) return Pack(PokerHandValue::FullHouse, M + 2) | uint32_t(HighestRank(others) + 2) << 12;
    }
    if (flush) return Pack(PokerHandValue::Flush, 0) + flush;
    if (n >= 5 && kHigh.straightTop[all]) return Pack(PokerHandValue::Straight, kHigh.straightTop[all]);
    if (trips) {
        const int M = HighestRank(trips);
        return Pack(PokerHandValue::ThreeOfAKind, M + 2) | (kHigh.top5[all & ~Bit(M)] >> 12) << 8;
    }
    if (pairs) {
        const int M = HighestRank(pairs);
        const uint32_t lower = pairs & ~Bit(M);
        if (lower) {
            const int S = HighestRank(lower);
            const uint32_t rest = all & ~Bit(M) & ~Bit(S);
            return Pack(PokerHandValue::TwoPair, M + 2) | uint32_t(S + 2) << 12 |
                   (rest ? uint32_t(HighestRank(rest) + 2) << 8 : 0);
        }
        return Pack(PokerHandValue::OnePair, M + 2) | (kHigh.top5[all & ~Bit(M)] >> 8) << 4;
    }
    return Pack(PokerHandValue::NoPair, 0) + kHigh.top5[all];
}

// ---------------------------------------------------------------------------
// Other rule sets without four-flushes. A five-card hand of distinct
// standard cards is then worth what its ranks are worth, read as a flush
// when all five share a suit; a low of six or seven cards is the best of its
// five-card lows, which depends on the ranks alone unless five cards share a
// suit. Tables are indexed by rank multiset and filled from the rule
// evaluator itself, once per rule set.

// Perfect index of a multiset of k ranks (each at most four times) among
// all such multisets, in lexicographic order of the rank counts.
class RankMultisetIndex {
public:
    static constexpr int kMaxCards = 7;

    RankMultisetIndex() {
        // ways_[len][k]: rank-count sequences of length len summing to k.
        ways_[0][0] = 1;
        for (int len = 1; len <= kRanks; ++len)
            for (int k = 0; k <= kMaxCards; ++k)
                for (int c = 0; c <= 4 && c <= k; ++c) ways_[len][k] += ways_[len - 1][k - c];
        for (int i = 0; i < kRanks; ++i)
            for (int c = 0; c <= 4; ++c)
                for (int k = 0; k <= kMaxCards; ++k) {
                    int sum = 0;
                    for (int d = 0; d < c && d <= k; ++d) sum += ways_[kRanks - 1 - i][k - d];
                    offset_[i][c][k] = sum;
                }
    }

    int Size(int k) const { return ways_[kRanks][k]; }

    int Index(const uint8_t counts[kRanks], int k) const {
        int index = 0;
        for (int i = 0; i < kRanks && k > 0; ++i) {
            index += offset_[i][counts[i]][k];
            k -= counts[i];
        }
        return index;
    }

private:
    int ways_[kRanks + 1][kMaxCards + 1] = {};
    int offset_[kRanks][5][kMaxCards + 1] = {};
};

const RankMultisetIndex& MultisetIndex() {
    static const RankMultisetIndex index;
    return index;
}

// Calls visit(counts) for every multiset of k ranks.
template <typename Visit>
void ForEachMultiset(int k, Visit&& visit) {
    uint8_t counts[kRanks] = {};
    auto recurse = [&](auto& self, int rank, int left) -> void {
        if (rank == kRanks - 1) {
            if (left > 4) return;
            counts[rank] = static_cast<uint8_t>(left);
            visit(counts);
            return;
        }
        for (int c = 0; c <= 4 && c <= left; ++c) {
            counts[rank] = static_cast<uint8_t>(c);
            self(self, rank + 1, left - c);
        }
        counts[rank] = 0;
    };
    recurse(recurse, 0, k);
}

struct RuleSetTables {
    std::vector<uint32_t> five;       // five cards, not all of one suit
    std::vector<uint32_t> fiveFlush;  // five cards of one suit
    std::vector<uint32_t> six, seven; // lows only: best five-card low, no five of one suit
};

constexpr uint8_t kSuitBytes[4] = {0x40, 0x30, 0x20, 0x10};

std::unique_ptr<RuleSetTables> BuildTables(const PokerEvalFlags& flags) {
    const RankMultisetIndex& index = MultisetIndex();
    auto tables = std::make_unique<RuleSetTables>();
    tables->five.assign(index.Size(5), 0);
    tables->fiveFlush.assign(index.Size(5), 0);
    ForEachMultiset(5, [&](const uint8_t counts[kRanks]) {
        PokerCard cards[5];
        int n = 0;
        bool distinct = true;
        for (int r = 0; r < kRanks; ++r) {
            distinct &= counts[r] <= 1;
            // Card j takes suit j mod 4: copies of a rank get different
            // suits and five cards never share one.
            for (int c = 0; c < counts[r]; ++c, ++n) cards[n] = PokerCard::FromByte(uint8_t(kSuitBytes[n % 4] | r));
        }
        const int i = index.Index(counts, 5);
        tables->five[i] = EvaluateByRules(cards, 5, flags).Packed();
        tables->fiveFlush[i] = tables->five[i];
        if (distinct && flags.straightsAndFlushes) {
            for (PokerCard& card : cards) card.ucSuitAndRank = uint8_t(kSuitBytes[0] | (card.ucSuitAndRank & 0x0F));
            tables->fiveFlush[i] = EvaluateByRules(cards, 5, flags).Packed();
        }
    });
    if (flags.high) return tables;

    // A larger low is the best low left after taking out any one card.
    auto bestWithOneCardLess = [&](std::vector<uint32_t>& out, int k, const std::vector<uint32_t>& smaller) {
        out.assign(index.Size(k), 0);
        ForEachMultiset(k, [&](const uint8_t counts[kRanks]) {
            uint8_t fewer[kRanks];
            std::copy(counts, counts + kRanks, fewer);
            uint32_t best = UINT32_MAX;
            for (int r = 0; r < kRanks; ++r) {
                if (!counts[r]) continue;
                --fewer[r];
                best = std::min(best, smaller[index.Index(fewer, k - 1)]);
                ++fewer[r];
            }
            out[index.Index(counts, k)] = best;
        });
    };
    bestWithOneCardLess(tables->six, 6, tables->five);
    bestWithOneCardLess(tables->seven, 7, tables->six);
    return tables;
}

bool TablesServe(unsigned bits) {
    return !(bits & PokerEvalFlags::FourFlush) && (bits & (PokerEvalFlags::AceHigh | PokerEvalFlags::AceLow));
}

const RuleSetTables& TablesFor(unsigned bits) {
    static std::unique_ptr<RuleSetTables> tables[128];
    static std::once_flag built[128];
    std::call_once(built[bits], [bits] { tables[bits] = BuildTables(PokerEvalFlags::FromBits(bits)); });
    return *tables[bits];
}

// Fills the suit masks (spades, hearts, diamonds, clubs); false for a bug, wild card, damaged or repeated card.
inline bool CollectMasks(const PokerCard* cards, int n, uint32_t mask[4]) {
    for (int i = 0; i < n; ++i) {
        const unsigned b = cards[i].ucSuitAndRank;
        const unsigned suit = (b >> 4) - 1u, rank = b & 0x0Fu;
        if (suit > 3u || rank > 12u) return false;
        const uint32_t bit = 1u << rank;
        if (mask[3 - suit] & bit) return false;
        mask[3 - suit] |= bit;
    }
    return true;
}

uint32_t FiveFromTables(const RuleSetTables& t, const uint8_t counts[kRanks], bool oneSuit) {
    const int i = MultisetIndex().Index(counts, 5);
    return oneSuit ? t.fiveFlush[i] : t.five[i];
}

uint32_t LowFromTables(const RuleSetTables& t, const PokerCard* cards, int n, const PokerEvalFlags& flags) {
    uint8_t counts[kRanks] = {};
    uint8_t ranks[RankMultisetIndex::kMaxCards], suits[RankMultisetIndex::kMaxCards];
    int suitCount[4] = {};
    for (int i = 0; i < n; ++i) {
        ranks[i] = cards[i].ucSuitAndRank & 0x0F;
        suits[i] = cards[i].ucSuitAndRank >> 4;
        ++counts[ranks[i]];
        ++suitCount[suits[i] - 1];
    }
    const bool fiveOfOneSuit = std::max({suitCount[0], suitCount[1], suitCount[2], suitCount[3]}) >= 5;
    if (!flags.straightsAndFlushes || !fiveOfOneSuit) {
        const int i = MultisetIndex().Index(counts, n);
        return n == 5 ? t.five[i] : n == 6 ? t.six[i] : t.seven[i];
    }
    // Some five cards share a suit: take the five-card lows one by one.
    uint32_t best = UINT32_MAX;
    int pick[5];
    auto visit = [&] {
        uint8_t sub[kRanks] = {};
        bool oneSuit = true;
        for (int j = 0; j < 5; ++j) {
            ++sub[ranks[pick[j]]];
            oneSuit &= suits[pick[j]] == suits[pick[0]];
        }
        best = std::min(best, FiveFromTables(t, sub, oneSuit));
    };
    for (pick[0] = 0; pick[0] < n; ++pick[0])
        for (pick[1] = pick[0] + 1; pick[1] < n; ++pick[1])
            for (pick[2] = pick[1] + 1; pick[2] < n; ++pick[2])
                for (pick[3] = pick[2] + 1; pick[3] < n; ++pick[3])
                    for (pick[4] = pick[3] + 1; pick[4] < n; ++pick[4]) visit();
    return best;
}

}  // namespace

PokerHandValue EvaluateHand(const PokerCard* cards, int count, const PokerEvalFlags& flags) {
    const unsigned bits = flags.Bits();
    uint32_t mask[4] = {};
    if (count < 0 || !CollectMasks(cards, count, mask)) return EvaluateByRules(cards, count, flags);
    if (bits == PokerEvalFlags::kUsualHigh) return PokerHandValue::FromPacked(HighValue(mask, count));
    if (!TablesServe(bits)) return EvaluateByRules(cards, count, flags);
    if (count == 5) {
        uint8_t counts[kRanks] = {};
        const uint32_t all = mask[0] | mask[1] | mask[2] | mask[3];
        for (int s = 0; s < 4; ++s)
            for (uint32_t m = mask[s]; m; m &= m - 1) ++counts[std::countr_zero(m)];
        const bool oneSuit = all == mask[0] || all == mask[1] || all == mask[2] || all == mask[3];
        return PokerHandValue::FromPacked(FiveFromTables(TablesFor(bits), counts, oneSuit));
    }
    if (!flags.high && (count == 6 || count == 7))
        return PokerHandValue::FromPacked(LowFromTables(TablesFor(bits), cards, count, flags));
    return EvaluateByRules(cards, count, flags);
}

void PrepareEvaluationTables(const PokerEvalFlags& flags) {
    const unsigned bits = flags.Bits();
    if (bits != PokerEvalFlags::kUsualHigh && TablesServe(bits)) TablesFor(bits);
}
