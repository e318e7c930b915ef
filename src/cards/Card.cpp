/*
 * Packs a card's suit and rank into 16 bits and works on hands held as plain arrays that the
 * caller owns. Searches and counts walk from the front to the first empty slot, so the insert and
 * remove functions shift slots to leave no gap that would hide later cards. The hand sorts share
 * one exchange sort and differ only in the comparison they hand it, while the Nth-rank lookups
 * sort a local copy and leave the caller's order alone. The text functions turn rank and suit into
 * a short code, use it as a string key, and read such codes back.
 */
#include "cards/Card.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"

// ---- Single cards ------------------------------------------------------------

CardValue MakeCard(int rank, int suit) {
    // Rank 14 of suit 4 becomes 4 << 8 | 14 = 0x040E. The rank is not masked here as it is in
    // SetRank, so it must lie in 0..255 to stay out of the suit byte.
    return static_cast<CardValue>((static_cast<unsigned>(suit) << 8) | static_cast<unsigned>(rank));
}

int GetSuit(CardValue card) { return card >> 8; }
int GetRank(CardValue card) { return card & 0xFF; }

CardValue SetRank(CardValue card, int rank) {
    return static_cast<CardValue>((card & 0xFF00) | (static_cast<unsigned>(rank) & 0xFF));
}

CardValue SetSuit(CardValue card, int suit) {
    return static_cast<CardValue>((card & 0x00FF) | ((static_cast<unsigned>(suit) & 0xFF) << 8));
}

bool IsCardFaceUp(CardValue card) { return card != kNoCard && card != kFaceDownCard; }

int GetCardColor(CardValue card) {
    int suit = GetSuit(card);
    return (suit == SUIT_CLUBS || suit == SUIT_SPADES) ? 1 : 0;
}

bool IsCardRed(CardValue card) { return GetCardColor(card) == 0; }
bool IsCardBlack(CardValue card) { return GetCardColor(card) == 1; }

// ---- Hands -------------------------------------------------------------------

void ClearHand(CardValue* hand, int count) {
    if (!hand) return;
    for (int i = 0; i < count; ++i) hand[i] = kNoCard;
}

void CopyHand(CardValue* destination, const CardValue* source, int count) {
    // A negative count has to stop here, because the cast to size_t below would turn it into a
    // huge length.
    if (!destination || !source || count <= 0) return;
    // memmove allows the two ranges to overlap, so a hand can be copied onto a shifted part of
    // itself.
    std::memmove(destination, source, static_cast<size_t>(count) * sizeof(CardValue));
}

int GetLengthOfCardString(const CardValue* hand) {
    if (!hand) return 0;
    // No capacity is passed in, so an array shorter than MAX_DECK_SIZE must have an empty slot
    // after its cards to end the scan.
    int n = 0;
    while (n < MAX_DECK_SIZE && hand[n] != kNoCard) ++n;
    return n;
}

int GetCardIndex(const CardValue* hand, int count, int rank, int suit) {
    if (!hand) return -1;
    for (int i = 0; i < count && hand[i] != kNoCard; ++i) {
        // With both wildcards set, the first card of a non-empty hand matches, giving index 0. A
        // face-down card reads as rank 255 and suit 255, so ordinary ranks and suits do not find
        // it.
        if ((rank == 0 || GetRank(hand[i]) == rank) && (suit == 0 || GetSuit(hand[i]) == suit)) return i;
    }
    return -1;
}

bool HasCard(const CardValue* hand, int count, int rank, int suit) {
    return GetCardIndex(hand, count, rank, suit) != -1;
}

bool HasCard(const CardValue* hand, int count, CardValue card) {
    // Card 0 would match any card at all.
    if (!OSAssert(card != kNoCard)) return false;
    return GetCardIndex(hand, count, GetRank(card), GetSuit(card)) != -1;
}

int CountSuitRange(const CardValue* hand, int count, int suit, int low, int high) {
    if (!hand) return 0;
    int n = 0;
    for (int i = 0; i < count && hand[i] != kNoCard; ++i) {
        int rank = GetRank(hand[i]);
        if ((suit == 0 || GetSuit(hand[i]) == suit) && rank >= low && rank <= high) ++n;
    }
    return n;
}

int CountSuit(const CardValue* hand, int count, int suit) {
    // A named suit stops at rank 14, so a joker carrying that suit is not counted; jokers come in
    // only through the second range of the suit 0 case.
    if (suit != 0) return CountSuitRange(hand, count, suit, 1, 14);
    return CountSuitRange(hand, count, 0, 1, 14) + CountSuitRange(hand, count, 0, RANK_JOKER, RANK_JOKER);
}

int CountTarotSuit(const CardValue* hand, int count, int suit) { return CountSuitRange(hand, count, suit, 1, 21); }

int CountRank(const CardValue* hand, int count, int rank) {
    if (!hand) return 0;
    int n = 0;
    for (int i = 0; i < count && hand[i] != kNoCard; ++i)
        if (GetRank(hand[i]) == rank) ++n;
    return n;
}

int TotalSuitRanks(const CardValue* hand, int count, int suit) {
    if (!hand) return 0;
    int total = 0;
    for (int i = 0; i < count && hand[i] != kNoCard; ++i)
        if (GetSuit(hand[i]) == suit) total += GetRank(hand[i]);
    return total;
}

CardValue GetLastCard(const CardValue* hand, int count) {
    // The count serves as an index: three cards put the last one at hand[2]. This holds when every
    // card before the first empty slot has a rank of 1 to 15, the ranks CountSuit sees.
    int k = CountSuit(hand, count, 0);
    if (k < 1) {
        OSAssertNamed("false");
        return kNoCard;
    }
    return hand[k - 1];
}

CardValue GetSecondToLastCard(const CardValue* hand, int count) {
    int k = CountSuit(hand, count, 0);
    if (k < 2) {
        OSAssertNamed("false");
        return kNoCard;
    }
    return hand[k - 2];
}

void AddCard(CardValue* hand, int count, CardValue card) {
    if (hand) {
        for (int i = 0; i < count; ++i) {
            if (hand[i] == kNoCard) {
                hand[i] = card;
                return;
            }
        }
    }
    OSAssertNamed("false");  // no empty slot
}

void AddCardAt(CardValue* hand, int count, CardValue card, int position) {
    if (!hand || count <= 0) return;
    position = std::clamp(position, 0, count - 1);
    // Shifting runs from the back so each slot is read before it is overwritten. Inserting X at 1
    // into {A, B, 0, 0} gives {A, X, B, 0}; in a full hand the last card is lost.
    for (int i = count - 1; i > position; --i) hand[i] = hand[i - 1];
    hand[position] = card;
}

void AddCardAfterCard(CardValue* hand, int count, CardValue card, CardValue after) {
    // The capacity stands for "no place found". If `after` is missing, the card goes into the
    // first empty slot; if `after` occupies the very last slot, the position equals the capacity
    // and the hand stays unchanged.
    int position = count;
    if (hand) {
        for (int i = 0; i < count; ++i) {
            if (hand[i] == kNoCard) {
                position = i;
                break;
            }
            if (hand[i] == after) {
                position = i + 1;
                break;
            }
        }
    }
    if (position >= count) {
        OSAssertNamed("false");
        return;
    }
    AddCardAt(hand, count, card, position);
}

namespace {
// Inserts before the first slot that is empty or for which `before(slot)` holds.
template <typename Before>
void InsertBeforeFirst(CardValue* hand, int count, CardValue card, Before before) {
    if (hand) {
        for (int i = 0; i < count; ++i) {
            // The empty test comes first, so `before` is never asked about an empty slot. In a
            // full hand a matching slot still takes the card, and AddCardAt pushes the last one
            // out.
            if (hand[i] == kNoCard || before(hand[i])) {
                AddCardAt(hand, count, card, i);
                return;
            }
        }
    }
    OSAssertNamed("false");
}
}  // namespace

void AddCardSortedByRankAscending(CardValue* hand, int count, CardValue card) {
    // The hand must already be in ascending order. Adding an 8 to ranks 3, 7, 9 stops at the 9,
    // the first slot that outranks it; an identical card does not outrank it, so duplicates go in
    // after their twins.
    InsertBeforeFirst(hand, count, card, [card](CardValue slot) { return CardOutranksByRank(slot, card) != 0; });
}

void AddCardSortedByRankDescending(CardValue* hand, int count, CardValue card) {
    // Swapping the arguments reverses the order: the search stops at the first slot the new card
    // outranks, so an 8 added to 9, 7, 3 lands before the 7.
    InsertBeforeFirst(hand, count, card, [card](CardValue slot) { return CardOutranksByRank(card, slot) != 0; });
}

void RemoveCard(CardValue* hand, int count, CardValue card) {
    if (!hand) return;
    for (int i = 0; i < count; ++i) {
        // Only the first match goes; further copies of the same card, as in a hand from several
        // decks, stay.
        if (hand[i] != card) continue;
        for (int j = i; j < count - 1; ++j) hand[j] = hand[j + 1];
        hand[count - 1] = kNoCard;
        return;
    }
}

CardValue RemoveLastCard(CardValue* hand, int count) {
    CardValue last = GetLastCard(hand, count);
    if (last == kNoCard) return kNoCard;
    RemoveCard(hand, count, last);
    return last;
}

void JumbleHand(CardValue* hand, int count) {
    if (!hand) return;
    // Within a pass a card can ride forward many slots but move back one at most, hence the
    // repeated passes. Thirteen slots take 65 passes of 12 draws. Empty slots are swapped too, so
    // `count` should be the number of cards, or gaps end up among them.
    for (int pass = 0; pass < 5 * count; ++pass) {
        for (int i = 0; i < count - 1; ++i)
            if (random(2) == 0) std::swap(hand[i], hand[i + 1]);
    }
}

namespace {
// Copies the first maxCount slots (at most MAX_DECK_SIZE) into `work`;
// returns how many were copied.
int CopyForRankLookup(int n, const CardValue* hand, int maxCount, CardValue* work) {
    OSAssert(n > 0);
    OSAssert(maxCount <= MAX_DECK_SIZE);
    // The assertions only report; the clamp is what keeps the copy inside `work`. A null hand sets
    // the length to 0, so nothing is read from it.
    int m = std::clamp(maxCount, 0, MAX_DECK_SIZE);
    if (!hand) m = 0;
    std::fill(work, work + MAX_DECK_SIZE, kNoCard);
    std::copy(hand, hand + m, work);
    return m;
}

int NthRankOfSuit(int n, const CardValue* sorted, int m, int suit) {
    int seen = 0;
    for (int i = 0; i < m; ++i) {
        // Empty slots are skipped rather than ending the scan, because the descending sort puts
        // them in front of the cards.
        if (sorted[i] == kNoCard || GetSuit(sorted[i]) != suit) continue;
        // Equal ranks count separately: for 14, 14, 9 the second highest is 14. An n below 1, or
        // above the number of cards in the suit, falls through to 0.
        if (++seen == n) return GetRank(sorted[i]);
    }
    return 0;
}
}  // namespace

int GetNthHighestRankInSuit(int n, const CardValue* hand, int maxCount, int suit) {
    CardValue work[MAX_DECK_SIZE];
    int m = CopyForRankLookup(n, hand, maxCount, work);
    // Sorting by rank across all suits is enough, since filtering by suit keeps the order. For 5H,
    // KH, 9C the sorted copy is KH, 9C, 5H, and the second highest heart is 5.
    SortHandByRankDescending(work, m);
    return NthRankOfSuit(n, work, m, suit);
}

int GetHighestRankInSuit(const CardValue* hand, int maxCount, int suit) {
    return GetNthHighestRankInSuit(1, hand, maxCount, suit);
}

int GetNthLowestRankInSuit(int n, const CardValue* hand, int maxCount, int suit) {
    CardValue work[MAX_DECK_SIZE];
    int m = CopyForRankLookup(n, hand, maxCount, work);
    SortHandByRankAscending(work, m);
    return NthRankOfSuit(n, work, m, suit);
}

int GetLowestRankInSuit(const CardValue* hand, int maxCount, int suit) {
    return GetNthLowestRankInSuit(1, hand, maxCount, suit);
}

// ---- Comparisons and sorts ---------------------------------------------------

int CardOutranks(CardValue a, CardValue b) {
    // Testing b first makes two empty slots compare as 0, so neither outranks the other and the
    // ascending sorts leave them in place.
    if (b == kNoCard) return 0;
    if (a == kNoCard) return 1;
    if (GetSuit(a) > GetSuit(b)) return 1;
    return (GetSuit(a) == GetSuit(b) && GetRank(a) > GetRank(b)) ? 1 : 0;
}

int CardOutranks(CardValue a, CardValue b, int topSuit) {
    switch (topSuit) {
        case SUIT_CLUBS: return CardOutranks(a, b, SUIT_CLUBS, SUIT_HEARTS, SUIT_SPADES, SUIT_DIAMONDS);
        case SUIT_DIAMONDS: return CardOutranks(a, b, SUIT_DIAMONDS, SUIT_SPADES, SUIT_HEARTS, SUIT_CLUBS);
        case SUIT_HEARTS: return CardOutranks(a, b, SUIT_HEARTS, SUIT_SPADES, SUIT_DIAMONDS, SUIT_CLUBS);
        case SUIT_SPADES:
        // Tarot trumps can share the spades order because the six-argument version ranks them
        // above the four suits before it looks at any weight.
        case SUIT_TAROT_TRUMP: return CardOutranks(a, b, SUIT_SPADES, SUIT_HEARTS, SUIT_CLUBS, SUIT_DIAMONDS);
        default: return CardOutranks(a, b);
    }
}

int CardOutranks(CardValue a, CardValue b, int first, int second, int third, int fourth) {
    if (b == kNoCard) return 0;
    if (a == kNoCard) return 1;
    int suitA = GetSuit(a);
    int suitB = GetSuit(b);
    if (suitA == SUIT_TAROT_TRUMP) {
        if (suitB != SUIT_TAROT_TRUMP) return 1;
        return GetRank(a) > GetRank(b) ? 1 : 0;
    }
    if (suitB == SUIT_TAROT_TRUMP) return 0;
    if (suitA == SUIT_TAROT_EXCUSE) return 1;
    if (suitB == SUIT_TAROT_EXCUSE) return 0;
    // A suit missing from the four given weighs 0 and sorts below them; two such suits are
    // compared by rank alone.
    auto weight = [&](int suit) {
        if (suit == 0) return 0;
        if (suit == first) return 4;
        if (suit == second) return 3;
        if (suit == third) return 2;
        if (suit == fourth) return 1;
        return 0;
    };
    int weightA = weight(suitA);
    int weightB = weight(suitB);
    if (weightA != weightB) return weightA > weightB ? 1 : 0;
    return GetRank(a) > GetRank(b) ? 1 : 0;
}

int CardOutranksByRank(CardValue a, CardValue b) {
    if (b == kNoCard) return 0;
    if (a == kNoCard) return 1;
    if (GetRank(a) > GetRank(b)) return 1;
    return (GetRank(a) == GetRank(b) && GetSuit(a) > GetSuit(b)) ? 1 : 0;
}

int CardBeats(CardValue card, CardValue other, int trumpSuit) {
    // The test is one-sided: `card` challenges `other`. With hearts as trump, 2H beats AC, but
    // neither 9C nor 3D beats the other, so the card already leading keeps its place. Within one
    // suit, or with no trump at all, CardOutranks decides.
    if (trumpSuit != 0 && GetSuit(card) != GetSuit(other)) return GetSuit(card) == trumpSuit ? 1 : 0;
    return CardOutranks(card, other);
}

int CardBeats(CardValue card, CardValue other, int trumpSuit, int prioritySuit) {
    // The priority suit stands even above trump, but it is consulted only when a trump suit is set
    // and the suits differ.
    if (trumpSuit != 0 && GetSuit(card) != GetSuit(other)) {
        if (prioritySuit != 0 && GetSuit(card) == prioritySuit) return 1;
        if (GetSuit(other) == prioritySuit) return 0;
        return GetSuit(card) == trumpSuit ? 1 : 0;
    }
    return CardOutranks(card, other);
}

namespace {
// The exchange sort every hand sort uses: `count` passes of neighbour swaps.
template <typename SwapWhen>
void ExchangeSort(CardValue* hand, int count, SwapWhen swapWhen) {
    if (!hand) return;
    // Each pass carries the highest remaining card to the end, so `count` passes always suffice.
    // The fixed number also ends the sort when a comparison asks to swap equal cards. There is no
    // early exit, so the cost grows with the square of `count`.
    for (int pass = 0; pass < count; ++pass) {
        for (int i = 0; i < count - 1; ++i)
            if (swapWhen(hand[i], hand[i + 1])) std::swap(hand[i], hand[i + 1]);
    }
}
}  // namespace

void SortHand(CardValue* hand, int count) {
    ExchangeSort(hand, count, [](CardValue a, CardValue b) { return CardOutranks(a, b) != 0; });
}

void SortHand(CardValue* hand, int count, int topSuit) {
    ExchangeSort(hand, count, [topSuit](CardValue a, CardValue b) { return CardOutranks(a, b, topSuit) != 0; });
}

void SortHand(CardValue* hand, int count, int first, int second, int third, int fourth) {
    ExchangeSort(hand, count, [=](CardValue a, CardValue b) {
        return CardOutranks(a, b, first, second, third, fourth) != 0;
    });
}

void SortHandByRankAscending(CardValue* hand, int count) {
    ExchangeSort(hand, count, [](CardValue a, CardValue b) { return CardOutranksByRank(a, b) != 0; });
}

void SortHandByRankDescending(CardValue* hand, int count) {
    // "Does not outrank" is also true for two equal cards, which are then swapped without visible
    // effect.
    ExchangeSort(hand, count, [](CardValue a, CardValue b) { return CardOutranksByRank(a, b) == 0; });
}

int GetSortValueForSuit(int suit, int trumpSuit, bool firstFlag, bool secondFlag) {
    // The guard also protects the row lookups, which index with suit - 1 and so need a suit of 1
    // to 4.
    if (suit < SUIT_CLUBS || suit > SUIT_SPADES) {
        OSAssertNamed("false");
        return 0;
    }
    // Rows: trump suit; columns: clubs, diamonds, hearts, spades.
    switch (trumpSuit) {
        case SUIT_CLUBS: {
            // Every row is a permutation of 1 to 4 with the trump at 4 and a suit of the other
            // colour at 3. The flag only exchanges places 1 and 2: here secondFlag gives diamonds
            // 2 and spades 1, otherwise the reverse.
            const int row[] = {4, secondFlag ? 2 : 1, 3, secondFlag ? 1 : 2};
            return row[suit - 1];
        }
        case SUIT_DIAMONDS: {
            const int row[] = {firstFlag ? 2 : 1, 4, firstFlag ? 1 : 2, 3};
            return row[suit - 1];
        }
        case SUIT_HEARTS: {
            const int row[] = {firstFlag ? 2 : 1, firstFlag ? 1 : 2, 4, 3};
            return row[suit - 1];
        }
        // Spades and every value that is not another suit, including no trump, share this row, so
        // spades then take place 4.
        default: {
            const int row[] = {secondFlag ? 1 : 2, secondFlag ? 2 : 1, 3, 4};
            return row[suit - 1];
        }
    }
}

// ---- Card texts ----------------------------------------------------------------

char* WriteCardDescription(char* buffer, int rank, int suit, bool tarot) {
    if (!buffer) return buffer;
    char rankText[kCardDescriptionSize] = "";
    const char* name = nullptr;
    if (tarot && suit == SUIT_TAROT_TRUMP) {
        // Trumps are written by number even from 11 to 14, which would otherwise turn into court
        // letters.
        std::snprintf(buffer, kCardDescriptionSize, "%hdT", static_cast<short>(rank));
        return buffer;
    }
    if (tarot) {
        switch (rank) {
            case 11: name = "V"; break;
            case 12: name = "C"; break;
            case 13: name = "D"; break;
            case 14: name = "R"; break;
        }
    } else {
        switch (rank) {
            case 1:
            // Both aces are written "A", so the difference is lost in the text;
            // ParseCardDescription reads that letter back as 14.
            case 14: name = "A"; break;
            case 11: name = "J"; break;
            case 12: name = "Q"; break;
            case 13: name = "K"; break;
            case 15: name = "Jo"; break;
        }
    }
    if (name)
        std::snprintf(rankText, sizeof rankText, "%s", name);
    else
        std::snprintf(rankText, sizeof rankText, "%hd", static_cast<short>(rank));
    static const char* const kSuitLetters[] = {"", "C", "D", "H", "S", "T", "E"};
    // A suit outside 1..6 adds no letter, so a joker of suit 0 is written as plain "Jo".
    const char* letter = (suit >= 1 && suit <= 6) ? kSuitLetters[suit] : "";
    std::snprintf(buffer, kCardDescriptionSize, "%s%s", rankText, letter);
    return buffer;
}

const char* GetCardText(int rank, int suit, bool tarot) {
    char code[kCardDescriptionSize];
    char key[kCardDescriptionSize + 16];
    WriteCardDescription(code, rank, suit, tarot);
    std::snprintf(key, sizeof key, "SID_CARD_%s", code);
    return GSS(key);
}

void ParseCardDescription(const char* text, int wordIndex, int& rank, int& suit) {
    const char* p = text ? text : "";
    // The step past each character also skips the blank just counted, so word 1 of "AS 10H" starts
    // at the 1.
    for (int blanks = 0; blanks < wordIndex && *p; ++p)
        if (*p == ' ') ++blanks;
    // No such word (also an empty text): no card, and nothing to complain of.
    if (*p == '\0') {
        rank = 0;
        suit = 0;
        return;
    }

    char c = *p;
    if (c >= '1' && c <= '9') {
        // At most two digits are taken: "10H" gives 1 * 10 + 0 = 10 and leaves p on the H. Looking
        // at p[1] stays within the text, as *p is not its terminator.
        if (p[1] >= '0' && p[1] <= '9') {
            rank = (c - '0') * 10 + (p[1] - '0');
            p += 2;
        } else {
            rank = c - '0';
            ++p;
        }
    } else {
        int letterRank = 0;
        int length = 1;
        // The position decides what a letter means: C and D are ranks 12 and 13 here but clubs and
        // diamonds below, so "CD" is rank 12 of diamonds. Ordinary and tarot court letters are
        // both accepted without a tarot flag.
        switch (c) {
            case 'A':
            case 'R': letterRank = 14; break;
            case 'C':
            case 'Q': letterRank = 12; break;
            case 'D':
            case 'K': letterRank = 13; break;
            case 'J':
                if (p[1] == 'o') {
                    letterRank = RANK_JOKER;
                    length = 2;
                } else {
                    letterRank = 11;
                }
                break;
            case 'V': letterRank = 11; break;
            case 'a': letterRank = 1; break;
        }
        if (letterRank != 0)
            rank = letterRank;
        else
            OSAssertNamed("FALSE");
        // An unknown rank letter is stepped over as well, so the suit after it is still read.
        p += length;
    }

    switch (*p) {
        // In the suit place A stands for no suit, so "JoA" reads as a joker of suit 0.
        case 'A': suit = 0; break;
        case 'C': suit = SUIT_CLUBS; break;
        case 'D': suit = SUIT_DIAMONDS; break;
        case 'H': suit = SUIT_HEARTS; break;
        case 'S': suit = SUIT_SPADES; break;
        case 'T': suit = SUIT_TAROT_TRUMP; break;
        case 'E': suit = SUIT_TAROT_EXCUSE; break;
        default: OSAssertNamed("FALSE"); break;
    }
}
