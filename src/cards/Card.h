#pragma once
// Playing cards as 16-bit values and hands as plain arrays of them.
//
// A card keeps its suit in the high byte (1 clubs, 2 diamonds, 3 hearts,
// 4 spades, 5 tarot trumps, 6 the tarot excuse; 0 only for the suit-less
// joker) and its rank in the low byte (ace 1 or 14 as the dealing deck has
// it, 11..13 court cards, 15 joker). 0 is no card, 0xFFFF a face-down card.
//
// A hand is an array passed with its capacity. Cards fill it from the front;
// the first empty slot ends the cards and the searches stop there. A
// negative capacity counts as 0. Misuse is reported by an assertion and the
// function answers 0 or leaves the hand as it was.

#include <cstddef>
#include <cstdint>

using CardValue = uint16_t;

constexpr int MAX_DECK_SIZE = 1024;
constexpr CardValue kNoCard = 0;
constexpr CardValue kFaceDownCard = 0xFFFF;
// Large enough for any card code WriteCardDescription makes.
constexpr size_t kCardDescriptionSize = 16;

enum CardSuit : int {
    SUIT_NONE = 0,
    SUIT_CLUBS = 1,
    SUIT_DIAMONDS = 2,
    SUIT_HEARTS = 3,
    SUIT_SPADES = 4,
    SUIT_TAROT_TRUMP = 5,
    SUIT_TAROT_EXCUSE = 6,
};

constexpr int RANK_ACE_LOW = 1;
constexpr int RANK_JACK = 11;
constexpr int RANK_QUEEN = 12;
constexpr int RANK_KING = 13;
constexpr int RANK_ACE_HIGH = 14;
constexpr int RANK_JOKER = 15;

// ---- Single cards ------------------------------------------------------------

CardValue MakeCard(int rank, int suit);
int GetSuit(CardValue card);
int GetRank(CardValue card);
CardValue SetRank(CardValue card, int rank);
CardValue SetSuit(CardValue card, int suit);
bool IsCardFaceUp(CardValue card);
// 1 for clubs and spades, else 0 (suits 0, 5 and 6 count as red).
int GetCardColor(CardValue card);
bool IsCardRed(CardValue card);
bool IsCardBlack(CardValue card);

// ---- Hands -------------------------------------------------------------------

void ClearHand(CardValue* hand, int count);
void CopyHand(CardValue* destination, const CardValue* source, int count);
// Cards before the first empty slot; never looks past MAX_DECK_SIZE slots.
int GetLengthOfCardString(const CardValue* hand);
// First card of that rank (0 any) and suit (0 any), or -1.
int GetCardIndex(const CardValue* hand, int count, int rank, int suit);
bool HasCard(const CardValue* hand, int count, int rank, int suit);
// A card of suit 0 matches its rank in any suit.
bool HasCard(const CardValue* hand, int count, CardValue card);
int CountSuitRange(const CardValue* hand, int count, int suit, int low, int high);
// Suit 0 counts every card of ranks 1 to 15, jokers included.
int CountSuit(const CardValue* hand, int count, int suit);
int CountTarotSuit(const CardValue* hand, int count, int suit);
int CountRank(const CardValue* hand, int count, int rank);
// Sum of the ranks of the cards of exactly that suit.
int TotalSuitRanks(const CardValue* hand, int count, int suit);
CardValue GetLastCard(const CardValue* hand, int count);
CardValue GetSecondToLastCard(const CardValue* hand, int count);
void AddCard(CardValue* hand, int count, CardValue card);
// Inserts at `position` (clamped into the hand); the last slot drops out.
void AddCardAt(CardValue* hand, int count, CardValue card, int position);
void AddCardAfterCard(CardValue* hand, int count, CardValue card, CardValue after);
void AddCardSortedByRankAscending(CardValue* hand, int count, CardValue card);
void AddCardSortedByRankDescending(CardValue* hand, int count, CardValue card);
void RemoveCard(CardValue* hand, int count, CardValue card);
CardValue RemoveLastCard(CardValue* hand, int count);
// Neighbour swaps drawn from random(2): a loose mix, not a fair shuffle.
void JumbleHand(CardValue* hand, int count);
int GetNthHighestRankInSuit(int n, const CardValue* hand, int maxCount, int suit);
int GetHighestRankInSuit(const CardValue* hand, int maxCount, int suit);
int GetNthLowestRankInSuit(int n, const CardValue* hand, int maxCount, int suit);
int GetLowestRankInSuit(const CardValue* hand, int maxCount, int suit);

// ---- Comparisons and sorts ---------------------------------------------------
// An empty slot ranks above every card, so the ascending sorts move empty
// slots to the end.

// Suit first, then rank.
int CardOutranks(CardValue a, CardValue b);
// Alternating-colour suit order with topSuit highest; other topSuit values
// fall back to the plain order.
int CardOutranks(CardValue a, CardValue b, int topSuit);
// Suit order first .. fourth (highest to lowest); tarot trumps above all,
// then the excuse.
int CardOutranks(CardValue a, CardValue b, int first, int second, int third, int fourth);
// Rank first, then suit.
int CardOutranksByRank(CardValue a, CardValue b);
int CardBeats(CardValue card, CardValue other, int trumpSuit);
int CardBeats(CardValue card, CardValue other, int trumpSuit, int prioritySuit);

void SortHand(CardValue* hand, int count);
void SortHand(CardValue* hand, int count, int topSuit);
void SortHand(CardValue* hand, int count, int first, int second, int third, int fourth);
void SortHandByRankAscending(CardValue* hand, int count);
// Highest card first; empty slots travel to the front.
void SortHandByRankDescending(CardValue* hand, int count);
// Position 1..4 of a suit when arranging a hand, 4 for the trump.
int GetSortValueForSuit(int suit, int trumpSuit, bool firstFlag, bool secondFlag);

// ---- Card texts ----------------------------------------------------------------

// The short code of a card ("AS", "10H", "JoD", "21T") into `buffer`, which
// must hold kCardDescriptionSize bytes.
char* WriteCardDescription(char* buffer, int rank, int suit, bool tarot);
// Display text of "SID_CARD_<code>".
const char* GetCardText(int rank, int suit, bool tarot);
// Reads word `wordIndex` (words split by single blanks) of `text` as a card
// code. No such word gives rank and suit 0; an unreadable rank or suit
// letter asserts and leaves that output as it was.
void ParseCardDescription(const char* text, int wordIndex, int& rank, int& suit);
