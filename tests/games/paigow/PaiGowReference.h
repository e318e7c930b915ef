#pragma once
// A second, brute-force reading of Pai Gow hands for the tests: the joker
// is an ace for pairs and wild for straights and flushes.

#include <algorithm>
#include <array>
#include <vector>

#include "games/paigow/PaiGowAI.h"

namespace paigowtest {

// Best straight top of five cards (0 none); under the A-2-3-4-5 ordering
// 5 ranks above every top but 14.
inline int ReferenceStraightTop(const CardValue* five, bool lowSecond) {
    int best = 0;
    auto order = [lowSecond](int top) { return (lowSecond && top == 5) ? 13.5 : static_cast<double>(top); };
    for (int top = 5; top <= 14; ++top) {
        bool used[15] = {};
        bool ok = true;
        bool joker = false;
        for (int i = 0; i < 5 && ok; ++i) {
            if (five[i] == kPaiGowJoker) {
                joker = true;
                continue;
            }
            int r = GetRank(five[i]);
            if (r == 14 && top == 5) r = 1;
            if (r < top - 4 || r > top || used[r]) ok = false;
            else used[r] = true;
        }
        (void)joker;
        if (ok && (best == 0 || order(top) > order(best))) best = top;
    }
    return best;
}

inline int ReferenceFiveCategory(const CardValue* five, bool lowSecond) {
    int counts[15] = {};
    int suit = -1;
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        ++counts[PaiGowAI::GetRank(five[i])];
        if (five[i] == kPaiGowJoker) continue;
        if (suit < 0) suit = GetSuit(five[i]);
        else if (GetSuit(five[i]) != suit) flush = false;
    }
    const int top = ReferenceStraightTop(five, lowSecond);
    int fours = 0, threes = 0, pairs = 0;
    for (int r = 2; r <= 14; ++r) {
        if (counts[r] == 5) return PAIGOW_FIVE_ACES;
        fours += counts[r] == 4;
        threes += counts[r] == 3;
        pairs += counts[r] == 2;
    }
    if (flush && top) return PAIGOW_STRAIGHT_FLUSH;
    if (fours) return PAIGOW_FOUR_OF_A_KIND;
    if (threes && pairs) return PAIGOW_FULL_HOUSE;
    if (flush) return PAIGOW_FLUSH;
    if (top) return PAIGOW_STRAIGHT;
    if (threes) return PAIGOW_THREE_OF_A_KIND;
    if (pairs >= 2) return PAIGOW_TWO_PAIR;
    if (pairs) return PAIGOW_PAIR;
    return PAIGOW_HIGH_CARD;
}

// The Fortune bonus type of seven cards, found from the cards alone.
inline int ReferenceBonusType(const std::array<CardValue, 7>& seven) {
    bool joker = false;
    int counts[15] = {};
    int suitCount[5] = {};
    bool held[5][15] = {};
    for (CardValue c : seven) {
        if (c == kPaiGowJoker) {
            joker = true;
            ++counts[14];
            continue;
        }
        const int r = GetRank(c), s = GetSuit(c);
        ++counts[r];
        ++suitCount[s];
        held[s][r] = true;
        if (r == 14) held[s][1] = true;
    }
    // Seven-card runs of one suit.
    for (int s = 1; s <= 4; ++s) {
        for (int low = 1; low + 6 <= 14; ++low) {
            int n = 0;
            for (int r = low; r < low + 7; ++r) n += held[s][r];
            if (n == 7) return PAIGOW_BONUS_NATURAL_SEVEN_STRAIGHT_FLUSH;
        }
    }
    auto royal = [&](int s) {
        if (!held[s][14] || !held[s][13]) return false;
        const int missing = !held[s][10] + !held[s][11] + !held[s][12];
        return missing == 0 || (missing == 1 && joker);
    };
    for (int s = 1; s <= 4; ++s) {
        if (!royal(s)) continue;
        // The first two cards off the royal's suit, the joker counting.
        std::vector<CardValue> off;
        std::array<CardValue, 7> sorted = seven;
        SortHandByRankDescending(sorted.data(), 7);
        for (CardValue c : sorted)
            if (c == kPaiGowJoker || GetSuit(c) != s) off.push_back(c);
        if (off.size() >= 2 && off[0] != kPaiGowJoker && off[1] != kPaiGowJoker && GetSuit(off[0]) == GetSuit(off[1]) &&
            GetRank(off[0]) == 13 && GetRank(off[1]) == 12)
            return PAIGOW_BONUS_ROYAL_PLUS_ROYAL_MATCH;
    }
    if (joker) {
        for (int s = 1; s <= 4; ++s)
            for (int low = 1; low + 6 <= 14; ++low) {
                int n = 0;
                for (int r = low; r < low + 7; ++r) n += held[s][r];
                if (n == 6) return PAIGOW_BONUS_JOKER_SEVEN_STRAIGHT_FLUSH;
            }
    }
    if (counts[14] == 5) return PAIGOW_BONUS_FIVE_ACES;
    for (int s = 1; s <= 4; ++s)
        if (royal(s)) return PAIGOW_BONUS_ROYAL_FLUSH;
    // Any five cards that make a straight flush, a flush or a straight.
    bool sf = false, fl = false, st = false;
    int idx[5];
    for (idx[0] = 0; idx[0] < 7; ++idx[0])
        for (idx[1] = idx[0] + 1; idx[1] < 7; ++idx[1])
            for (idx[2] = idx[1] + 1; idx[2] < 7; ++idx[2])
                for (idx[3] = idx[2] + 1; idx[3] < 7; ++idx[3])
                    for (idx[4] = idx[3] + 1; idx[4] < 7; ++idx[4]) {
                        CardValue five[5];
                        for (int i = 0; i < 5; ++i) five[i] = seven[idx[i]];
                        std::sort(five, five + 5, [](CardValue a, CardValue b) { return GetRank(a) > GetRank(b); });
                        const int cat = ReferenceFiveCategory(five, false);
                        sf = sf || cat == PAIGOW_STRAIGHT_FLUSH;
                        int suit = -1;
                        bool flush = true;
                        for (CardValue c : five) {
                            if (c == kPaiGowJoker) continue;
                            if (suit < 0) suit = GetSuit(c);
                            else if (GetSuit(c) != suit) flush = false;
                        }
                        fl = fl || flush;
                        st = st || ReferenceStraightTop(five, false) != 0;
                    }
    if (sf) return PAIGOW_BONUS_STRAIGHT_FLUSH;
    int fours = 0, threes = 0, pairs = 0;
    for (int r = 2; r <= 14; ++r) {
        fours += counts[r] == 4;
        threes += counts[r] == 3;
        pairs += counts[r] == 2;
    }
    if (fours) return PAIGOW_BONUS_FOUR_OF_A_KIND;
    if ((threes && pairs) || threes >= 2) return PAIGOW_BONUS_FULL_HOUSE;
    if (fl) return PAIGOW_BONUS_FLUSH;
    if (threes) return PAIGOW_BONUS_THREE_OF_A_KIND;
    if (st) return PAIGOW_BONUS_STRAIGHT;
    if (pairs >= 3) return PAIGOW_BONUS_THREE_PAIR;
    return PAIGOW_BONUS_NONE;
}

// The 53 cards: the joker first, then rank high to low, suit high to low,
// so that cards taken in increasing index are already in hand order.
inline std::array<CardValue, 53> HandOrderDeck() {
    std::array<CardValue, 53> deck{};
    int n = 0;
    deck[n++] = kPaiGowJoker;
    for (int r = 14; r >= 2; --r)
        for (int s = 4; s >= 1; --s) deck[n++] = MakeCard(r, s);
    return deck;
}

}  // namespace paigowtest
