/*
 * Ranks poker hands of varying size, compares them, picks the best hand out of a larger set and
 * counts how a hand fares against the hands a deck can form. Most questions are answered from a
 * sorted copy of the cards and a table of how often each rank occurs. GetHandValue names the hand,
 * GetImportantRank supplies its tie-break ranks in order, and GetResult combines the two. The
 * best-hand search and the outcome count both call GetResult for each candidate. Hands are read
 * without being changed, but the outcome count edits the caller's deck.
 */
#include "games/stud/TableHandRanking.h"

#include <algorithm>
#include <cstring>

#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"

namespace {

// Ranks 0..15 fit; anything else in a slot is ignored by the rank counts.
constexpr int kRankSlotsForRanking = 16;

// A working copy of a hand: at most kMaxTableHandSize cards, sorted by rank
// ascending (then suit). Longer hands are cut after one assertion.
struct SortedTableHand {
    CardValue cards[kMaxTableHandSize] = {};
    int count = 0;
};

int ClampTableHandSize(int n) {
    if (n > kMaxTableHandSize) {
        OSAssertNamed("handSize < 21");
        return kMaxTableHandSize;
    }
    return n < 0 ? 0 : n;
}

SortedTableHand SortTableHand(const CardValue* hand, int n) {
    SortedTableHand sorted;
    sorted.count = hand ? ClampTableHandSize(n) : 0;
    // Sorting works on this copy, so the caller's cards keep their order.
    if (sorted.count > 0) std::memcpy(sorted.cards, hand, sizeof(CardValue) * sorted.count);
    SortHandByRankAscending(sorted.cards, sorted.count);
    return sorted;
}

struct TableRankCounts {
    int ofRank[kRankSlotsForRanking] = {};
};

// Reads n cards as given, so callers clamp n first. A null hand gives all zeros.
TableRankCounts CountTableRanks(const CardValue* hand, int n) {
    TableRankCounts counts;
    if (!hand) return counts;
    for (int i = 0; i < n; ++i) {
        int rank = GetRank(hand[i]);
        if (rank >= 0 && rank < kRankSlotsForRanking) ++counts.ofRank[rank];
    }
    return counts;
}

// Starts from 1, so an empty or null hand also reports 1, the same as a hand without a pair.
int LargestTableGroup(const TableRankCounts& counts) {
    int largest = 1;
    for (int rank = 1; rank <= RANK_ACE_HIGH; ++rank) largest = std::max(largest, counts.ofRank[rank]);
    return largest;
}

int NumRanksHeldExactly(const TableRankCounts& counts, int times) {
    int found = 0;
    for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank) found += counts.ofRank[rank] == times ? 1 : 0;
    return found;
}

// The j-th (from 1) highest or lowest rank of 2..14 held exactly `times`; -1 if none.
int NthHighestRankHeld(const TableRankCounts& counts, int times, int j) {
    // The count j drops only when a rank matches. With 9 9 A K 4, times 1 and j 2, the ace takes j
    // to 1 and the king to 0, so 13 is returned.
    for (int rank = RANK_ACE_HIGH; rank >= 2; --rank) {
        if (counts.ofRank[rank] == times && --j == 0) return rank;
    }
    return -1;
}

int LowestRankHeld(const TableRankCounts& counts, int times) {
    for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank) {
        if (counts.ofRank[rank] == times) return rank;
    }
    return -1;
}

// A sorted run 2..n followed by an ace: the ace plays low.
bool IsSortedAceLowStraight(const SortedTableHand& sorted) {
    if (sorted.count < 2 || GetRank(sorted.cards[sorted.count - 1]) != RANK_ACE_HIGH) return false;
    // The ace sorts last, so 2 3 4 5 A passes with ranks 2, 3, 4, 5 at positions 0 to 3. A run
    // can't wrap: Q K A 2 sorts to 2 Q K A and fails at position 1.
    for (int i = 0; i < sorted.count - 1; ++i) {
        if (GetRank(sorted.cards[i]) != i + 2) return false;
    }
    return true;
}

bool IsSortedStraight(const SortedTableHand& sorted) {
    if (sorted.count < 2) return false;
    bool rising = true;
    for (int i = 1; i < sorted.count && rising; ++i) {
        rising = GetRank(sorted.cards[i]) == GetRank(sorted.cards[i - 1]) + 1;
    }
    return rising || IsSortedAceLowStraight(sorted);
}

bool IsTableHandFlush(const CardValue* hand, int n) {
    // A single card is neither a flush nor, in IsSortedStraight, a straight.
    if (!hand || n < 2) return false;
    for (int i = 1; i < n; ++i) {
        if (GetSuit(hand[i]) != GetSuit(hand[0])) return false;
    }
    return true;
}

int MissingTableRank() {
    OSAssertNamed("false");
    return -1;
}

// Closes the gap and leaves kNoCard in the last slot. The caller has to lower its own count.
void RemoveTableDeckCardAt(CardValue* deck, int deckCount, int index) {
    for (int j = index; j < deckCount - 1; ++j) deck[j] = deck[j + 1];
    deck[deckCount - 1] = kNoCard;
}

// Undoes RemoveTableDeckCardAt when given the same count and index: the last slot is overwritten,
// and there the removal left no card.
void InsertTableDeckCardAt(CardValue* deck, int deckCount, int index, CardValue card) {
    for (int j = deckCount - 1; j > index; --j) deck[j] = deck[j - 1];
    deck[index] = card;
}

// Visits every n-card subset by taking the other cards out one at a time, in
// rising positions. A card taken out beyond position n would leave too few
// cards behind it for the removals still to come, so those branches (which
// reach no hand at all, and are exponentially many) are never entered.
void CountHandOutcomes(const CardValue* hand, CardValue* deck, int deckCount, int* wins, int* losses, int* ties,
                       int n, int start) {
    if (deckCount == n) {
        // The n cards still in the deck are the opposing hand. A null counter skips that outcome.
        int result = GetResult(hand, deck, n);
        int* counter = result == TABLE_RESULT_FIRST_WINS ? wins : result == TABLE_RESULT_SECOND_WINS ? losses : ties;
        if (counter) ++*counter;
        return;
    }
    for (int i = std::max(start, 0); i < deckCount && i <= n; ++i) {
        CardValue card = deck[i];
        RemoveTableDeckCardAt(deck, deckCount, i);
        // Passes i, not i + 1, because the next card has slid into position i. For 4 cards and n =
        // 2, first removals at 0, 1 and 2 lead to 3, 2 and 1 hands, which makes the 6 possible
        // pairs.
        CountHandOutcomes(hand, deck, deckCount - 1, wins, losses, ties, n, i);
        InsertTableDeckCardAt(deck, deckCount, i, card);
    }
}

// Leaves out each card in turn and recurses until n remain. Choosing 5 of 7 makes 7 x 6 = 42
// visits for 21 different hands, so the work grows quickly with m. The caller must pass best as an
// empty hand, since its first slot tells whether a candidate has been stored.
void FindBestTableHand(int n, const CardValue* cards, int m, CardValue* best) {
    if (m <= n) {
        std::copy(cards, cards + m, best);
        return;
    }
    CardValue without[kMaxBestHandCards] = {};
    for (int i = 0; i < m; ++i) {
        std::copy(cards, cards + i, without);
        std::copy(cards + i + 1, cards + m, without + i);
        CardValue candidate[kMaxBestHandCards] = {};
        FindBestTableHand(n, without, m - 1, candidate);
        // A tie keeps the candidate found earlier.
        if (best[0] == kNoCard || GetResult(candidate, best, n) == TABLE_RESULT_FIRST_WINS) {
            std::copy(candidate, candidate + n, best);
        }
    }
}

}  // namespace

int GetNumOfThisRankInHand(const CardValue* hand, int rank, int n) {
    if (!hand) return 0;
    int found = 0;
    for (int i = 0; i < n; ++i) found += GetRank(hand[i]) == rank ? 1 : 0;
    return found;
}

int GetLargestNumOfSameRankInHand(const CardValue* hand, int n) {
    return LargestTableGroup(CountTableRanks(hand, ClampTableHandSize(n)));
}

// These three look only at the largest group, so IsPair is also true for two pairs and
// IsThreeOfAKind for a full house. GetHandValue tells them apart.
bool IsPair(const CardValue* hand, int n) { return GetLargestNumOfSameRankInHand(hand, n) == 2; }
bool IsThreeOfAKind(const CardValue* hand, int n) { return GetLargestNumOfSameRankInHand(hand, n) == 3; }
bool IsFourOfAKind(const CardValue* hand, int n) { return GetLargestNumOfSameRankInHand(hand, n) == 4; }

bool IsFullHouse(const CardValue* hand, int n) {
    TableRankCounts counts = CountTableRanks(hand, ClampTableHandSize(n));
    return LargestTableGroup(counts) == 3 && NumRanksHeldExactly(counts, 2) > 0;
}

bool IsTwoPair(const CardValue* hand, int n) {
    return NumRanksHeldExactly(CountTableRanks(hand, ClampTableHandSize(n)), 2) == 2;
}

bool IsStraight(const CardValue* hand, int n) { return IsSortedStraight(SortTableHand(hand, n)); }

bool IsFlush(const CardValue* hand, int n) { return IsTableHandFlush(hand, ClampTableHandSize(n)); }

bool IsStraightFlush(const CardValue* hand, int n) { return IsStraight(hand, n) && IsFlush(hand, n); }

bool IsRoyalFlush(const CardValue* hand, int n) {
    if (n != 5 || !IsStraightFlush(hand, n)) return false;
    // A straight that starts at 10 must end in the ace; one with a low ace starts at 2.
    return GetRank(SortTableHand(hand, n).cards[0]) == 10;
}

int GetHandValue(const CardValue* hand, int n, bool fiveCardsForStraightsAndFlushes) {
    SortedTableHand sorted = SortTableHand(hand, n);
    // With the flag set, hands of fewer than five cards can't be straights or flushes. Without it,
    // two suited cards already count as a flush.
    const bool allowed = !(fiveCardsForStraightsAndFlushes && sorted.count < 5);
    const bool straight = allowed && IsSortedStraight(sorted);
    const bool flush = allowed && IsTableHandFlush(sorted.cards, sorted.count);
    TableRankCounts counts = CountTableRanks(sorted.cards, sorted.count);
    const int largest = LargestTableGroup(counts);

    // The tests run from the strongest hand down and the first match wins, so their order matters.
    // 9 9 9 4 4 has a largest group of 3 and one rank held twice, so it must meet the full house
    // test before three of a kind. Two pair likewise comes before pair, as both have a largest
    // group of 2.
    if (straight && flush && sorted.count == 5 && GetRank(sorted.cards[0]) == 10) return TABLE_HAND_ROYAL_FLUSH;
    if (straight && flush) return TABLE_HAND_STRAIGHT_FLUSH;
    if (largest == 4) return TABLE_HAND_FOUR_OF_A_KIND;
    if (largest == 3 && NumRanksHeldExactly(counts, 2) > 0) return TABLE_HAND_FULL_HOUSE;
    if (flush) return TABLE_HAND_FLUSH;
    if (straight) return TABLE_HAND_STRAIGHT;
    if (largest == 3) return TABLE_HAND_THREE_OF_A_KIND;
    if (NumRanksHeldExactly(counts, 2) == 2) return TABLE_HAND_TWO_PAIR;
    if (largest == 2) return TABLE_HAND_PAIR;
    return TABLE_HAND_HIGH_CARD;
}

// Returns the k-th rank, counted from 0, that decides between two hands of the same value: group
// ranks first, then the side cards.
int GetImportantRank(const CardValue* hand, int k, int n) {
    SortedTableHand sorted = SortTableHand(hand, n);
    const int count = sorted.count;
    TableRankCounts counts = CountTableRanks(sorted.cards, count);
    int rank = -1;
    // The flag is off here as in GetResult, so the ranks belong to the same hand value that was
    // compared there.
    switch (GetHandValue(sorted.cards, count, false)) {
        case TABLE_HAND_HIGH_CARD:
        case TABLE_HAND_FLUSH:
            rank = (k >= 0 && k < count) ? GetRank(sorted.cards[count - 1 - k]) : -1;
            break;
        case TABLE_HAND_PAIR:
            // Both k = 1 and k = 2 give the highest side card. 9 9 A K 4 yields 9, A, A, K, 4 for
            // k = 0 to 4, so a loop over five values still reaches all three side cards.
            rank = k == 0 ? LowestRankHeld(counts, 2) : NthHighestRankHeld(counts, 1, std::max(k - 1, 1));
            break;
        case TABLE_HAND_TWO_PAIR:
            rank = k == 0   ? NthHighestRankHeld(counts, 2, 1)
                   : k == 1 ? LowestRankHeld(counts, 2)
                            : LowestRankHeld(counts, 1);
            break;
        case TABLE_HAND_THREE_OF_A_KIND:
            rank = k == 0   ? NthHighestRankHeld(counts, 3, 1)
                   : k == 1 ? NthHighestRankHeld(counts, 1, 1)
                            : LowestRankHeld(counts, 1);
            break;
        case TABLE_HAND_STRAIGHT:
        case TABLE_HAND_STRAIGHT_FLUSH:
            // A low ace makes the run's top card the one below it.
            rank = GetRank(sorted.cards[IsSortedAceLowStraight(sorted) ? count - 2 : count - 1]);
            break;
        case TABLE_HAND_FULL_HOUSE:
            rank = k == 0 ? LowestRankHeld(counts, 3) : LowestRankHeld(counts, 2);
            break;
        case TABLE_HAND_FOUR_OF_A_KIND:
            rank = k == 0 ? LowestRankHeld(counts, 4) : LowestRankHeld(counts, 1);
            break;
        default:
            break;
    }
    return (k < 0 || rank < 0) ? MissingTableRank() : rank;
}

int GetResult(const CardValue* first, const CardValue* second, int n) {
    // Only the first slot is tested for an empty hand. This check comes first, so the first hand
    // wins even if both are missing.
    if (!second || second[0] == kNoCard) return TABLE_RESULT_FIRST_WINS;
    if (!first) return TABLE_RESULT_SECOND_WINS;
    n = ClampTableHandSize(n);
    const int firstValue = GetHandValue(first, n, false);
    const int secondValue = GetHandValue(second, n, false);
    if (firstValue != secondValue) return firstValue > secondValue ? TABLE_RESULT_FIRST_WINS : TABLE_RESULT_SECOND_WINS;
    // The first differing rank settles it, and suits never do. 9 9 A K 4 beats 9 9 A Q J at k = 3,
    // with 13 against 12.
    for (int k = 0; k < n; ++k) {
        const int firstRank = GetImportantRank(first, k, n);
        const int secondRank = GetImportantRank(second, k, n);
        if (firstRank != secondRank) return firstRank > secondRank ? TABLE_RESULT_FIRST_WINS : TABLE_RESULT_SECOND_WINS;
    }
    return TABLE_RESULT_TIE;
}

void GetBestNCardHand(int n, const CardValue* cards, int m, CardValue* best) {
    if (!cards || !best || n <= 0) return;
    if (m > kMaxBestHandCards) {
        OSAssertNamed("numCards <= 9");
        m = kMaxBestHandCards;
    }
    n = std::min(n, kMaxBestHandCards);
    if (m <= 0) return;
    // Searched from an empty hand of our own, whatever the caller's array held.
    CardValue found[kMaxBestHandCards] = {};
    FindBestTableHand(n, cards, m, found);
    // Written only after the search, and only min(n, m) cards; later slots of best keep what they
    // held.
    std::copy(found, found + std::min(n, m), best);
}

// Returns 0 when the largest group isn't exactly two cards, so a full house gives 0. With two
// pairs the lower one is found first: K K 4 4 gives 4.
int GetRankOfPair(const CardValue* hand, int n) {
    TableRankCounts counts = CountTableRanks(hand, ClampTableHandSize(n));
    if (LargestTableGroup(counts) != 2) return 0;
    for (int rank = 1; rank <= RANK_ACE_HIGH; ++rank) {
        if (counts.ofRank[rank] == 2) return rank;
    }
    return 0;
}

// Places b at offset na even if a is null, which leaves the first na slots as they were. The
// caller provides room for both hands.
void CombineHands(const CardValue* a, int na, const CardValue* b, int nb, CardValue* out) {
    if (!out) return;
    if (a && na > 0) std::copy(a, a + na, out);
    if (b && nb > 0) std::copy(b, b + nb, out + std::max(na, 0));
}

// Gives the index of the first card that isn't among the kept ones, or -1. From 5 8 K with 5 and K
// kept, the answer is 1. An empty or null kept list makes it 0 if there are cards at all.
int FindDiscard(const CardValue* from, int nFrom, const CardValue* kept, int nKept) {
    if (!from) return -1;
    for (int i = 0; i < nFrom; ++i) {
        if (!kept || std::find(kept, kept + std::max(nKept, 0), from[i]) == kept + std::max(nKept, 0)) return i;
    }
    return -1;
}

char* GetHandValueText(int value, char* buffer, int bufferSize) {
    static const char* const kTableHandValueKeys[] = {
        "SID_POKER_HIGHCARD",      "SID_POKER_PAIR",          "SID_POKER_TWOPAIR",
        "SID_POKER_HAND_THREEOFAKIND", "SID_POKER_STRAIGHT",  "SID_POKER_FLUSH",
        "SID_POKER_FULLHOUSE",     "SID_POKER_HAND_FOUROFAKIND", "SID_POKER_STRAIGHTFLUSH",
        "SID_POKER_ROYALFLUSH",
    };
    if (!buffer || bufferSize <= 0) return buffer;
    const bool known = value >= TABLE_HAND_HIGH_CARD && value <= TABLE_HAND_ROYAL_FLUSH;
    // The keys stand in hand value order from 1, hence the subtraction. An unknown value falls
    // back to the high card text.
    return GSS(kTableHandValueKeys[known ? value - 1 : 0], buffer, bufferSize);
}

// Adds to the counters without clearing them, so the caller sets them to zero first. With 52 cards
// and a five-card hand from that deck, 47 remain and 1,533,939 opposing hands are counted when
// start is 0. A higher start protects the cards before it from removal, so they belong to each
// hand counted.
void GetNumHandsThatBeatLoseTieHand(const CardValue* hand, CardValue* deck, int deckCount, int* wins, int* losses,
                                    int* ties, int n, int start) {
    if (!hand || !deck || n <= 0) return;
    n = ClampTableHandSize(n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < deckCount; ++j) {
            if (GetRank(deck[j]) == GetRank(hand[i]) && GetSuit(deck[j]) == GetSuit(hand[i])) {
                // The hand's own cards can't be dealt to the opponent. They aren't put back: the
                // caller's deck stays shortened, with kNoCard at its end, while the caller's own
                // count is unchanged.
                RemoveTableDeckCardAt(deck, deckCount, j);
                --deckCount;
                break;
            }
        }
    }
    if (deckCount < n) return;
    CountHandOutcomes(hand, deck, deckCount, wins, losses, ties, n, start);
}
