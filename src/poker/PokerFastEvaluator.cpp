#include "poker/PokerFastEvaluator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>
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

// Everything the high evaluation needs to know of a 13-bit rank mask, in
// one 32 KB table: the five highest values (v1 in bits 19-16 .. v5 in bits
// 3-0, a strength nibble above a kicker word), the top card of the best
// straight in bits 23-20 (the wheel is five high; 0 for none) and the
// number of ranks in bits 27-24.
constexpr int kStraightShift = 20;
constexpr int kCountShift = 24;

constexpr std::array<uint32_t, kMaskCount> MakeRankInfo() {
    std::array<uint32_t, kMaskCount> info{};
    for (uint32_t mask = 0; mask < kMaskCount; ++mask) {
        uint32_t packed = 0;
        int got = 0, ranks = 0;
        for (int r = kAceRank; r >= 0; --r) {
            if (!((mask >> r) & 1u)) continue;
            ++ranks;
            if (got < 5) packed |= uint32_t(r + 2) << (16 - 4 * got++);
        }
        // Ace-high straight first, the wheel (the ace as rank -1) last.
        for (int top = kAceRank; top >= 3; --top) {
            bool run = true;
            for (int r = top - 4; r <= top && run; ++r) run = (mask >> (r < 0 ? kAceRank : r)) & 1u;
            if (run) {
                packed |= uint32_t(top + 2) << kStraightShift;
                break;
            }
        }
        info[mask] = packed | uint32_t(ranks) << kCountShift;
    }
    return info;
}

constexpr std::array<uint32_t, kMaskCount> kRankInfo = MakeRankInfo();

inline uint32_t Top5(uint32_t mask) { return kRankInfo[mask] & 0xFFFFFu; }
inline uint32_t StraightTop(uint32_t info) { return (info >> kStraightShift) & 0xFu; }
inline int HighestRank(uint32_t mask) { return 31 - std::countl_zero(mask); }
inline uint32_t Bit(int rank) { return 1u << rank; }

// m: the suit masks; suitCounts: cards per suit, one per byte.
uint32_t HighValue(const uint32_t m[4], int n, uint32_t suitCounts) {
    const uint32_t all = m[0] | m[1] | m[2] | m[3];
    uint32_t flush = 0;
    // A byte of five or more: 5 + 123 reaches the byte's top bit.
    if ((suitCounts + 0x7B7B7B7Bu) & 0x80808080u) {
        uint32_t straightFlushTop = 0;
        for (int s = 0; s < 4; ++s) {
            const uint32_t info = kRankInfo[m[s]];
            if ((info >> kCountShift) < 5) continue;
            straightFlushTop = std::max(straightFlushTop, StraightTop(info));
            flush = std::max(flush, info & 0xFFFFFu);
        }
        if (straightFlushTop) return Pack(PokerHandValue::StraightFlush, int(straightFlushTop));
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
    const uint32_t allInfo = kRankInfo[all];
    if (n >= 5 && StraightTop(allInfo)) return Pack(PokerHandValue::Straight, int(StraightTop(allInfo)));
    if (trips) {
        const int M = HighestRank(trips);
        return Pack(PokerHandValue::ThreeOfAKind, M + 2) | (Top5(all & ~Bit(M)) >> 12) << 8;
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
        return Pack(PokerHandValue::OnePair, M + 2) | (Top5(all & ~Bit(M)) >> 8) << 4;
    }
    return Pack(PokerHandValue::NoPair, 0) + (allInfo & 0xFFFFFu);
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

// ---------------------------------------------------------------------------
// High hands of five to seven distinct standard cards under the usual rules,
// by one table read. Each card adds its key: a nibble per suit (bits 0-15)
// that starts at 3, so a suit's nibble reaches 8 at its fifth card, and
// above it the card's HighRankKey. Seven cards hold at most one flush and
// then neither four of a kind nor a full house, so a flush hand is worth
// what its suit's ranks are worth; any other hand what its ranks are worth,
// found through a perfect hash of its rank counts, one table per number of
// cards. The tables are made from HighValue at first use: every value is
// one it gives. They hold values as the bytes of a PokerHandValue, which
// the evaluator returns as they are.

constexpr int kRankKeyShift = 16;
constexpr uint64_t kSuitStart = 0x3333;
constexpr uint64_t kFiveOfASuit = 0x8888;

// The bytes of a value: the category and strength byte, a zero byte, the
// kicker word.
static_assert(sizeof(PokerHandValue) == 4 && offsetof(PokerHandValue, ucCategoryAndStrength) == 0 &&
              offsetof(PokerHandValue, usKickers) == 2);
constexpr uint32_t ImageOf(uint32_t packed) { return (packed >> 16 & 0xFFu) | (packed & 0xFFFFu) << 16; }
inline PokerHandValue FromImage(uint32_t image) {
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = uint8_t(image >> (8 * i));
    PokerHandValue value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Per card byte: its key, and its bit in a 64-bit set (16 bits a suit).
// The bug, wild cards and damaged cards have no bit and a key that counts
// them above the ranks. Cards are distinct when the sum of their bits is
// the set of them: a card twice carries into another bit.
constexpr int kOddCardShift = 56;
constexpr uint64_t kOddCards = uint64_t{0xFF} << kOddCardShift;

struct HighCardTables {
    std::array<uint64_t, 256> key{};
    std::array<uint64_t, 256> bit{};
};

constexpr HighCardTables MakeHighCardTables() {
    HighCardTables t;
    for (unsigned b = 0; b < 256; ++b) {
        const unsigned suit = (b >> 4) - 1u, rank = b & 0x0Fu;
        if (suit > 3u || rank > 12u) {
            t.key[b] = uint64_t{1} << kOddCardShift;
            continue;
        }
        t.key[b] = HighRankKey(int(rank)) << kRankKeyShift | uint64_t{1} << (4 * suit);
        t.bit[b] = uint64_t{1} << (16 * suit + rank);
    }
    return t;
}
constexpr HighCardTables kHighCards = MakeHighCardTables();

// Hash and displace: one multiply gives a key's bucket (the top bits) and
// its home slot (the bits below); the slot read is the home moved by its
// bucket's shift. The shifts are few enough to stay in the first-level
// cache, so a lookup waits on one read from the second.
template <int kSlotBits, int kBucketBits>
class RankHash {
public:
    bool Lay(const std::vector<std::pair<uint64_t, uint32_t>>& entries) {
        uint64_t state = uint64_t(kSlotBits) << 32;
        auto next = [&state] {  // splitmix64: odd multipliers that spread the key's bits
            uint64_t z = (state += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return (z ^ (z >> 31)) | 1u;
        };
        // Two keys may share a bucket and a home slot: then the next
        // multiplier is tried.
        for (int attempt = 0; attempt < 64; ++attempt) {
            multiplier_ = next();
            if (LayOnce(entries)) return true;
        }
        return false;
    }

    uint32_t operator()(uint64_t key) const {
        const uint64_t h = key * multiplier_;
        return slotsAt_[Home(h) ^ shiftAt_[Bucket(h)]];
    }

private:
    static constexpr uint32_t kSlots = 1u << kSlotBits, kBuckets = 1u << kBucketBits;
    static uint32_t Bucket(uint64_t h) { return uint32_t(h >> (64 - kBucketBits)); }
    static uint32_t Home(uint64_t h) { return uint32_t(h >> (64 - kBucketBits - kSlotBits)) & (kSlots - 1); }
    uint32_t BucketOf(uint64_t key) const { return Bucket(key * multiplier_); }
    uint32_t HomeOf(uint64_t key) const { return Home(key * multiplier_); }

    // The fullest buckets first, each moved by the first shift that puts all
    // its keys in free slots.
    bool LayOnce(const std::vector<std::pair<uint64_t, uint32_t>>& entries) {
        // Each bucket's keys side by side, as their homes.
        std::vector<uint32_t> start(kBuckets + 1, 0), member(entries.size()), home(entries.size());
        for (const auto& entry : entries) ++start[BucketOf(entry.first) + 1];
        for (uint32_t b = 0; b < kBuckets; ++b) start[b + 1] += start[b];
        std::vector<uint32_t> next(start.begin(), start.end() - 1);
        for (uint32_t i = 0; i < entries.size(); ++i) {
            const uint32_t at = next[BucketOf(entries[i].first)]++;
            member[at] = i;
            home[at] = HomeOf(entries[i].first);
        }
        for (uint32_t b = 0; b < kBuckets; ++b)
            for (uint32_t x = start[b]; x < start[b + 1]; ++x)
                for (uint32_t y = x + 1; y < start[b + 1]; ++y)
                    if (home[x] == home[y]) return false;
        std::vector<uint32_t> order(kBuckets);
        for (uint32_t b = 0; b < kBuckets; ++b) order[b] = b;
        auto size = [&](uint32_t b) { return start[b + 1] - start[b]; };
        std::stable_sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) { return size(x) > size(y); });
        shift_.assign(kBuckets, 0);
        slots_.assign(kSlots, 0);
        std::vector<bool> taken(kSlots, false);
        for (uint32_t b : order) {
            if (size(b) == 0) break;
            // The homes of a bucket differ, so one shift keeps its slots apart.
            uint32_t shift = 0;
            auto fits = [&] {
                for (uint32_t x = start[b]; x < start[b + 1]; ++x)
                    if (taken[home[x] ^ shift]) return false;
                return true;
            };
            while (shift < kSlots && !fits()) ++shift;
            if (shift == kSlots) return false;
            shift_[b] = uint16_t(shift);
            for (uint32_t x = start[b]; x < start[b + 1]; ++x) {
                taken[home[x] ^ shift] = true;
                slots_[home[x] ^ shift] = entries[member[x]].second;
            }
        }
        shiftAt_ = shift_.data();
        slotsAt_ = slots_.data();
        return true;
    }

    uint64_t multiplier_ = 0;
    const uint16_t* shiftAt_ = nullptr;
    const uint32_t* slotsAt_ = nullptr;
    std::vector<uint16_t> shift_;
    std::vector<uint32_t> slots_;
};

class HighTables {
public:
    // False when a hash could not be laid out (then HighValue serves).
    bool ready = true;

    HighTables() {
        flush_.assign(kMaskCount, 0);
        for (uint32_t mask = 0; mask < kMaskCount; ++mask) {
            const int n = std::popcount(mask);
            if (n < 5 || n > 7) continue;
            const uint32_t m[4] = {mask, 0, 0, 0};
            flush_[mask] = ImageOf(HighValue(m, n, uint32_t(n)));
        }
        // Every multiset of five to seven ranks, spread over the suits so that
        // no suit holds five (the suit counts say so).
        for (int k = 5; k <= 7; ++k) {
            std::vector<std::pair<uint64_t, uint32_t>> entries;
            ForEachMultiset(k, [&](const uint8_t counts[kRanks]) {
                uint32_t m[4] = {};
                uint64_t key = 0;
                for (int r = 0; r < kRanks; ++r) {
                    key += counts[r] * HighRankKey(r);
                    for (int c = 0; c < counts[r]; ++c) m[c] |= Bit(r);
                }
                entries.emplace_back(key, ImageOf(HighValue(m, k, 0)));
            });
            ready = ready && (k == 5 ? five_.Lay(entries) : k == 6 ? six_.Lay(entries) : seven_.Lay(entries));
        }
    }

    // Images of values.
    uint32_t Flush(uint32_t mask) const { return flush_[mask]; }
    template <int N>
    uint32_t Ranks(uint64_t rankKey) const {
        if constexpr (N == 5) return five_(rankKey);
        else if constexpr (N == 6) return six_(rankKey);
        else return seven_(rankKey);
    }
    // count: 5 to 7.
    uint32_t Ranks(uint64_t rankKey, int count) const {
        return count == 5 ? five_(rankKey) : count == 6 ? six_(rankKey) : seven_(rankKey);
    }

private:
    std::vector<uint32_t> flush_;
    // About one and a third slots a key (one and three quarters for six
    // cards) and four to six keys a bucket.
    RankHash<13, 11> five_;
    RankHash<15, 12> six_;
    RankHash<16, 13> seven_;
};

// Set once the tables are built and laid out: a plain pointer read rather
// than a guarded static.
std::atomic<const HighTables*> gHigh{nullptr};

// Builds the tables once; null when they could not be laid out.
[[gnu::noinline]] const HighTables* BuildHigh() {
    static const HighTables tables;
    if (!tables.ready) return nullptr;
    gHigh.store(&tables, std::memory_order_release);
    return &tables;
}

inline const HighTables* High() {
    const HighTables* tables = gHigh.load(std::memory_order_acquire);
    return tables ? tables : BuildHigh();
}

// The image of the value of N distinct standard cards (5 to 7); 0 for any
// other hand or before the tables are built.
template <int N>
[[gnu::always_inline]] inline uint32_t HighByKeys(const PokerCard* cards) {
    uint64_t key = kSuitStart, set = 0, sum = 0;
#pragma GCC unroll 7
    for (int i = 0; i < N; ++i) {
        const uint8_t b = cards[i].ucSuitAndRank;
        key += kHighCards.key[b];
        set |= kHighCards.bit[b];
        sum += kHighCards.bit[b];
    }
    if ((sum ^ set) | (key & kOddCards)) return 0;
    const HighTables* tables = gHigh.load(std::memory_order_acquire);
    if (!tables) [[unlikely]]
        return 0;
    if (const uint64_t five = key & kFiveOfASuit) [[unlikely]]
        return tables->Flush(uint32_t(set >> (16 * (std::countr_zero(five) / 4))) & 0x1FFFu);
    return tables->Ranks<N>(key >> kRankKeyShift);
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

// The bit of each standard card in a 64-bit set: 16 bits per suit, spades
// first; 0xFF for the bug, wild cards and damaged cards.
constexpr std::array<uint8_t, 256> MakeCardBits() {
    std::array<uint8_t, 256> bits{};
    for (unsigned b = 0; b < 256; ++b) {
        const unsigned suit = (b >> 4) - 1u, rank = b & 0x0Fu;
        bits[b] = suit <= 3u && rank <= 12u ? uint8_t((3 - suit) * 16 + rank) : 0xFF;
    }
    return bits;
}
constexpr std::array<uint8_t, 256> kCardBit = MakeCardBits();

// Fills the suit masks (spades, hearts, diamonds, clubs) and the cards per
// suit, a byte each; false for a bug, wild card, damaged or repeated card.
inline bool CollectMasks(const PokerCard* cards, int n, uint32_t mask[4], uint32_t& suitCounts) {
    uint64_t set = 0;
    uint32_t counts = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned bit = kCardBit[cards[i].ucSuitAndRank];
        if (bit == 0xFF || ((set >> bit) & 1u)) return false;
        set |= uint64_t{1} << bit;
        counts += 1u << ((bit >> 4) * 8);
    }
    for (int s = 0; s < 4; ++s) mask[s] = uint32_t(set >> (16 * s)) & 0x1FFFu;
    suitCounts = counts;
    return true;
}

uint32_t FiveFromTables(const RuleSetTables& t, const uint8_t counts[kRanks], bool oneSuit) {
    const int i = MultisetIndex().Index(counts, 5);
    return oneSuit ? t.fiveFlush[i] : t.five[i];
}

// Lows with wild cards and bugs. In a low neither joker fills a flush, so
// five cards of which any are jokers are worth what their standard ranks
// and the numbers of wild cards and bugs are worth: one table per pair of
// counts, filled from the rule evaluator.
struct JokerLowTables {
    std::vector<uint32_t> byJokers[6][6];  // [wild cards][bugs], five cards in all
};

std::unique_ptr<JokerLowTables> BuildJokerLowTables(const PokerEvalFlags& flags) {
    const RankMultisetIndex& index = MultisetIndex();
    auto tables = std::make_unique<JokerLowTables>();
    for (int wilds = 0; wilds <= 5; ++wilds)
        for (int bugs = 0; wilds + bugs <= 5; ++bugs) {
            if (wilds + bugs == 0) continue;
            const int k = 5 - wilds - bugs;
            std::vector<uint32_t>& table = tables->byJokers[wilds][bugs];
            table.assign(index.Size(k), 0);
            ForEachMultiset(k, [&](const uint8_t counts[kRanks]) {
                PokerCard cards[5];
                int n = 0;
                for (int r = 0; r < kRanks; ++r)
                    for (int c = 0; c < counts[r]; ++c, ++n) cards[n] = PokerCard::FromByte(uint8_t(kSuitBytes[n % 4] | r));
                for (int w = 0; w < wilds; ++w) cards[n++] = PokerCard::FromByte(PokerCard::WildByte);
                for (int b = 0; b < bugs; ++b) cards[n++] = PokerCard::FromByte(PokerCard::BugByte);
                table[index.Index(counts, k)] = EvaluateByRules(cards, 5, flags).Packed();
            });
        }
    return tables;
}

const JokerLowTables& JokerLowTablesFor(unsigned bits) {
    static std::unique_ptr<JokerLowTables> tables[128];
    static std::once_flag built[128];
    std::call_once(built[bits], [bits] { tables[bits] = BuildJokerLowTables(PokerEvalFlags::FromBits(bits)); });
    return *tables[bits];
}

// Five to seven cards, some of them jokers, none damaged and no standard
// card twice: the best of the five-card lows. False when the hand is not
// of that kind.
bool LowWithJokers(const PokerCard* cards, int n, unsigned bits, uint32_t& value) {
    if (n < 5 || n > 7) return false;
    uint64_t seen = 0;
    for (int i = 0; i < n; ++i) {
        const PokerCard card = cards[i];
        if (card.IsWild() || card.IsBug()) continue;
        const unsigned bit = kCardBit[card.ucSuitAndRank];
        if (bit == 0xFF || ((seen >> bit) & 1u)) return false;
        seen |= uint64_t{1} << bit;
    }
    const RuleSetTables& plain = TablesFor(bits);
    const JokerLowTables& jokers = JokerLowTablesFor(bits);
    const RankMultisetIndex& index = MultisetIndex();
    uint32_t best = UINT32_MAX;
    int pick[5];
    auto visit = [&] {
        uint8_t counts[kRanks] = {};
        int wilds = 0, bugs = 0;
        unsigned suits = 0;
        for (int j = 0; j < 5; ++j) {
            const PokerCard card = cards[pick[j]];
            if (card.IsWild()) {
                ++wilds;
            } else if (card.IsBug()) {
                ++bugs;
            } else {
                ++counts[card.ucSuitAndRank & 0x0F];
                suits |= 1u << (card.ucSuitAndRank >> 4);
            }
        }
        uint32_t v;
        if (wilds + bugs == 0)
            v = FiveFromTables(plain, counts, (suits & (suits - 1)) == 0);
        else
            v = jokers.byJokers[wilds][bugs][index.Index(counts, 5 - wilds - bugs)];
        best = std::min(best, v);
    };
    for (pick[0] = 0; pick[0] < n; ++pick[0])
        for (pick[1] = pick[0] + 1; pick[1] < n; ++pick[1])
            for (pick[2] = pick[1] + 1; pick[2] < n; ++pick[2])
                for (pick[3] = pick[2] + 1; pick[3] < n; ++pick[3])
                    for (pick[4] = pick[3] + 1; pick[4] < n; ++pick[4]) visit();
    value = best;
    return true;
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

// Every hand the table read above does not serve.
[[gnu::noinline]] PokerHandValue EvaluateOther(const PokerCard* cards, int count, const PokerEvalFlags& flags) {
    const unsigned bits = flags.Bits();
    uint32_t mask[4], suitCounts;
    if (count < 0 || !CollectMasks(cards, count, mask, suitCounts)) {
        uint32_t value;
        if (!flags.high && TablesServe(bits) && LowWithJokers(cards, count, bits, value))
            return PokerHandValue::FromPacked(value);
        return EvaluateByRules(cards, count, flags);
    }
    if (bits == PokerEvalFlags::kUsualHigh) return PokerHandValue::FromPacked(HighValue(mask, count, suitCounts));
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

// The seven flags as two overlapping words, against the usual rules' words.
inline bool IsUsualHigh(const PokerEvalFlags& flags) {
    static_assert(sizeof(PokerEvalFlags) == 7);
    constexpr auto kUsual = std::bit_cast<std::array<uint8_t, 7>>(PokerEvalFlags::FromBits(PokerEvalFlags::kUsualHigh));
    constexpr auto word = [](const std::array<uint8_t, 7>& b, int at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
    };
    uint32_t low, high;
    std::memcpy(&low, &flags, 4);
    std::memcpy(&high, reinterpret_cast<const unsigned char*>(&flags) + 3, 4);
    return low == word(kUsual, 0) && high == word(kUsual, 3);
}

// The usual high rules before the tables are built, or for hands they do
// not serve.
[[gnu::noinline]] PokerHandValue EvaluateUsualHighOther(const PokerCard* cards, int count) {
    if (count >= 5 && count <= 7 && !gHigh.load(std::memory_order_acquire) && BuildHigh()) {
        const uint32_t image = count == 7   ? HighByKeys<7>(cards)
                               : count == 6 ? HighByKeys<6>(cards)
                                            : HighByKeys<5>(cards);
        if (image) return FromImage(image);
    }
    static constexpr PokerEvalFlags kUsual = PokerEvalFlags::FromBits(PokerEvalFlags::kUsualHigh);
    return EvaluateOther(cards, count, kUsual);
}

}  // namespace

PokerHandValue EvaluateUsualHigh(const PokerCard* cards, int count) {
    const uint32_t image = count == 7   ? HighByKeys<7>(cards)
                           : count == 6 ? HighByKeys<6>(cards)
                           : count == 5 ? HighByKeys<5>(cards)
                                        : 0;
    if (image) [[likely]]
        return FromImage(image);
    return EvaluateUsualHighOther(cards, count);
}

PokerHandValue EvaluateHand(const PokerCard* cards, int count, const PokerEvalFlags& flags) {
    return IsUsualHigh(flags) ? EvaluateUsualHigh(cards, count) : EvaluateOther(cards, count, flags);
}

PokerHandValue HighValueOfRanks(uint64_t rankKeys, int count) {
    const HighTables* tables = High();
    if (tables && count >= 5 && count <= 7) return FromImage(tables->Ranks(rankKeys, count));
    uint32_t m[4] = {};
    for (int r = 0; r < kRanks; ++r)
        for (uint64_t c = 0; c < ((rankKeys >> (3 * r)) & 7u); ++c) m[c] |= Bit(r);
    return PokerHandValue::FromPacked(HighValue(m, count, 0));
}

void PrepareEvaluationTables(const PokerEvalFlags& flags) {
    const unsigned bits = flags.Bits();
    if (bits == PokerEvalFlags::kUsualHigh) High();
    if (bits == PokerEvalFlags::kUsualHigh || !TablesServe(bits)) return;
    TablesFor(bits);
    if (!flags.high) JokerLowTablesFor(bits);
}
