#pragma once
// Poker hand ranking for the stud table games (one ace-high deck, ranks
// 2..14, 0 an empty slot). Stateless free functions; none reorders the
// caller's cards except GetNumHandsThatBeatLoseTieHand, which works on the
// deck it is given.
//
// An ace also plays low in a straight (A-2-3, A-2-3-4, A-2-3-4-5), where it
// counts as the lowest card: those are the lowest straights of their size.

#include "cards/Card.h"

// Hand values, a larger one the better hand (Three Card Poker reorders 4..6).
enum TableHandValue : int {
    TABLE_HAND_HIGH_CARD = 1,
    TABLE_HAND_PAIR = 2,
    TABLE_HAND_TWO_PAIR = 3,
    TABLE_HAND_THREE_OF_A_KIND = 4,
    TABLE_HAND_STRAIGHT = 5,
    TABLE_HAND_FLUSH = 6,
    TABLE_HAND_FULL_HOUSE = 7,
    TABLE_HAND_FOUR_OF_A_KIND = 8,
    TABLE_HAND_STRAIGHT_FLUSH = 9,
    TABLE_HAND_ROYAL_FLUSH = 10,
};

// Comparison codes of GetResult.
constexpr int TABLE_RESULT_SECOND_WINS = 0;
constexpr int TABLE_RESULT_FIRST_WINS = 1;
constexpr int TABLE_RESULT_TIE = 2;

// Hands longer than this are judged on their first kMaxTableHandSize cards.
constexpr int kMaxTableHandSize = 20;
// GetBestNCardHand takes at most this many cards.
constexpr int kMaxBestHandCards = 9;

int GetNumOfThisRankInHand(const CardValue* hand, int rank, int n);
// 1 for a hand without pairs, also for n = 0.
int GetLargestNumOfSameRankInHand(const CardValue* hand, int n);
bool IsPair(const CardValue* hand, int n);
bool IsThreeOfAKind(const CardValue* hand, int n);
bool IsFourOfAKind(const CardValue* hand, int n);
bool IsFullHouse(const CardValue* hand, int n);
bool IsTwoPair(const CardValue* hand, int n);
bool IsStraight(const CardValue* hand, int n);
bool IsFlush(const CardValue* hand, int n);
bool IsStraightFlush(const CardValue* hand, int n);
bool IsRoyalFlush(const CardValue* hand, int n);

// 1 (high card) .. 10 (royal flush). With fiveCardsForStraightsAndFlushes,
// hands under five cards are never straights or flushes.
int GetHandValue(const CardValue* hand, int n, bool fiveCardsForStraightsAndFlushes);
// The k-th tie-break rank (k from 0), -1 where the hand has none.
int GetImportantRank(const CardValue* hand, int k, int n);
// 1 the first hand wins, 0 the second, 2 a tie. An empty second hand loses.
int GetResult(const CardValue* first, const CardValue* second, int n);
// Writes the best n-card hand out of m cards (m at most 9) into `best`,
// which must hold max(n, m) slots; among equal hands the first found stays.
void GetBestNCardHand(int n, const CardValue* cards, int m, CardValue* best);
// Rank of the pair when the largest group is a pair, else 0.
int GetRankOfPair(const CardValue* hand, int n);
void CombineHands(const CardValue* a, int na, const CardValue* b, int nb, CardValue* out);
// Index of the first card of `from` not among `kept`, or -1.
int FindDiscard(const CardValue* from, int nFrom, const CardValue* kept, int nKept);
// Copies the display text of the value's name into `buffer` (bufferSize
// bytes, cut and terminated) and returns `buffer`.
char* GetHandValueText(int value, char* buffer, int bufferSize);
// Adds to the counters how `hand` fares against every n-card hand that can
// be drawn from the deckCount cards of `deck` (from index `start` on). The
// hand's cards are first taken out of the deck array and stay out.
void GetNumHandsThatBeatLoseTieHand(const CardValue* hand, CardValue* deck, int deckCount, int* wins,
                                    int* losses, int* ties, int n, int start);
