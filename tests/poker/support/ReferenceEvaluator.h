#pragma once
// A plain poker evaluator written for the tests and the benchmarks, sharing
// no code with the game's: it sorts five cards, classifies them the
// textbook way and takes the best of every five-card subset. Wild cards
// and the bug are tried as every card they may stand for. Values are packed
// like PokerHandValue::Packed().

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pokerref {

struct RefCard {
    int rank;  // 0 two .. 12 ace
    int suit;  // 0 .. 3
};

enum : uint32_t {
    kNoPair = 0x10, kOnePair = 0x20, kTwoPair = 0x40, kTrips = 0x50, kStraight = 0x60, kFlush = 0x90,
    kFullHouse = 0xA0, kQuads = 0xB0, kStraightFlush = 0xC0, kFiveOfAKind = 0xF0
};

inline uint32_t Pack(uint32_t category, int s, int k1 = 0, int k2 = 0, int k3 = 0, int k4 = 0) {
    return ((category + s) << 16) | uint32_t(k1 << 12 | k2 << 8 | k3 << 4 | k4);
}

// Five cards with the ace worth aceValue (14 or 1); the wheel is a five-high
// straight when the ace is high.
inline uint32_t Five(const RefCard c[5], int aceValue, bool straightsAndFlushes) {
    int v[5];
    for (int i = 0; i < 5; ++i) v[i] = c[i].rank == 12 ? aceValue : c[i].rank + 2;
    std::sort(v, v + 5, [](int a, int b) { return a > b; });
    // Groups by size, then by value.
    std::vector<std::pair<int, int>> groups;  // (count, value)
    for (int i = 0; i < 5;) {
        int j = i;
        while (j < 5 && v[j] == v[i]) ++j;
        groups.push_back({j - i, v[i]});
        i = j;
    }
    std::sort(groups.begin(), groups.end(), [](auto a, auto b) { return a > b; });
    bool flush = straightsAndFlushes;
    for (int i = 1; i < 5; ++i) flush = flush && c[i].suit == c[0].suit;
    int straightTop = 0;
    if (straightsAndFlushes && groups.size() == 5) {
        if (v[0] - v[4] == 4) straightTop = v[0];
        if (v[0] == 14 && v[1] == 5 && v[4] == 2) straightTop = 5;
    }
    auto g = [&](size_t i) { return i < groups.size() ? groups[i].second : 0; };
    if (groups[0].first == 5) return Pack(kFiveOfAKind, g(0));
    if (straightTop && flush) return Pack(kStraightFlush, straightTop);
    if (groups[0].first == 4) return Pack(kQuads, g(0), g(1));
    if (groups[0].first == 3 && groups[1].first == 2) return Pack(kFullHouse, g(0), g(1));
    if (flush) return Pack(kFlush, v[0], v[1], v[2], v[3], v[4]);
    if (straightTop) return Pack(kStraight, straightTop);
    if (groups[0].first == 3) return Pack(kTrips, g(0), g(1), g(2));
    if (groups[0].first == 2 && groups[1].first == 2) return Pack(kTwoPair, g(0), g(1), g(2));
    if (groups[0].first == 2) return Pack(kOnePair, g(0), g(1), g(2), g(3));
    return Pack(kNoPair, v[0], v[1], v[2], v[3], v[4]);
}

// Calls visit(five) for every five-card subset.
template <typename Visit>
void ForEachFive(const std::vector<RefCard>& cards, Visit&& visit) {
    const int n = static_cast<int>(cards.size());
    RefCard five[5];
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        five[0] = cards[a], five[1] = cards[b], five[2] = cards[c], five[3] = cards[d],
                        five[4] = cards[e];
                        visit(five);
                    }
}

// Best high hand of five or more standard cards, aces high and low.
inline uint32_t High(const std::vector<RefCard>& cards) {
    uint32_t best = 0;
    ForEachFive(cards, [&](const RefCard* five) { best = std::max(best, Five(five, 14, true)); });
    return best;
}

// Best low of five or more standard cards: the ace high or low, straights
// and flushes not counting; the smaller value is the better low.
inline uint32_t Low(const std::vector<RefCard>& cards) {
    uint32_t best = UINT32_MAX;
    ForEachFive(cards, [&](const RefCard* five) {
        best = std::min({best, Five(five, 14, false), Five(five, 1, false)});
    });
    return best;
}

// Best high hand when some cards are wild (any card at all) or bugs (an
// ace, or any card in a straight or flush). Tries every substitution.
inline uint32_t HighWithJokers(std::vector<RefCard> cards, int wilds, int bugs) {
    const size_t standard = cards.size();
    const int jokers = wilds + bugs;
    cards.resize(standard + jokers);
    uint32_t best = 0;
    auto score = [&] {
        // Subsets that use a bug as a card other than an ace count only as
        // straights and flushes.
        const int n = static_cast<int>(cards.size());
        int idx[5];
        for (idx[0] = 0; idx[0] < n; ++idx[0])
            for (idx[1] = idx[0] + 1; idx[1] < n; ++idx[1])
                for (idx[2] = idx[1] + 1; idx[2] < n; ++idx[2])
                    for (idx[3] = idx[2] + 1; idx[3] < n; ++idx[3])
                        for (idx[4] = idx[3] + 1; idx[4] < n; ++idx[4]) {
                            RefCard five[5];
                            bool bugAsOther = false, repeated = false;
                            for (int i = 0; i < 5; ++i) {
                                five[i] = cards[idx[i]];
                                bool isBug = idx[i] >= static_cast<int>(standard) + wilds;
                                bugAsOther |= isBug && five[i].rank != 12;
                                for (int j = 0; j < i; ++j)
                                    repeated |= five[j].rank == five[i].rank && five[j].suit == five[i].suit;
                            }
                            uint32_t v = Five(five, 14, true);
                            uint32_t category = (v >> 16) & 0xF0;
                            if (bugAsOther && category != kStraight && category != kFlush && category != kStraightFlush)
                                continue;
                            // A joker may repeat a card's rank, never a card within a flush.
                            if (repeated && (category == kFlush || category == kStraightFlush)) continue;
                            best = std::max(best, v);
                        }
    };
    auto assign = [&](auto& self, int j) -> void {
        if (j == jokers) {
            score();
            return;
        }
        for (int rank = 0; rank < 13; ++rank)
            for (int suit = 0; suit < 4; ++suit) {
                cards[standard + j] = RefCard{rank, suit};
                self(self, j + 1);
            }
    };
    assign(assign, 0);
    return best;
}

}  // namespace pokerref
