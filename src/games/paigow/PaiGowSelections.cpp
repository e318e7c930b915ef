// The selections the house-way rules share: which positions (hand order,
// 0 the highest card) to put in the low hand. -1 where nothing qualifies.

#include "games/paigow/PaiGowAI.h"

// A position of -1, as left by a failed selection, reads as rank -1 rather than indexing outside
// the hand. The joker reads as an ace.
int PaiGowAI::ReadRankAt(int position) const {
    return (position >= 0 && position < kPaiGowCardsPerHand) ? GetRank(a_.cards[position]) : -1;
}

int PaiGowAI::SuitAt(int position) const {
    return (position >= 0 && position < kPaiGowCardsPerHand) ? GetSuit(a_.cards[position]) : -1;
}

bool PaiGowAI::IsJokerAt(int position) const {
    return position >= 0 && position < kPaiGowCardsPerHand && a_.cards[position] == kPaiGowJoker;
}

// Ranks outside the range count 0, so a missing position is neither a single nor part of a pair.
int PaiGowAI::CountOfRank(int rank) const { return (rank >= 1 && rank <= RANK_ACE_HIGH) ? a_.handInfo[rank].count : 0; }

bool PaiGowAI::IsSingleAt(int position) const { return CountOfRank(ReadRankAt(position)) == 1; }

// Passing the first result as skip finds the second card of the same rank.
int PaiGowAI::FirstOfRank(int rank, int skip) const {
    for (int p = 0; p < kPaiGowCardsPerHand; ++p)
        if (p != skip && ReadRankAt(p) == rank) return p;
    return -1;
}

// n counts from 1, starting at the highest single. With fewer than n singles the outputs aren't
// touched, so callers set them to -1 beforehand.
void PaiGowAI::GetSingletonRankIndex(int n, int* rank, int* position) const {
    int seen = 0;
    for (int p = 0; p < kPaiGowCardsPerHand; ++p) {
        if (!IsSingleAt(p)) continue;
        if (++seen == n) {
            if (rank) *rank = ReadRankAt(p);
            if (position) *position = p;
            return;
        }
    }
}

void PaiGowAI::SetSinglePairIndexAndRank(int* i1, int* i2, int* rank) const {
    *i1 = *i2 = -1;
    *rank = 0;
    // Equal ranks are neighbours in hand order, so the partner is at p + 1 and the loop can stop
    // one short of the end.
    for (int p = 0; p < kPaiGowCardsPerHand - 1; ++p) {
        if (CountOfRank(ReadRankAt(p)) > 1) {
            // The real ace first when the joker makes the pair.
            *i1 = IsJokerAt(p) ? p + 1 : p;
            *i2 = IsJokerAt(p) ? p : p + 1;
            *rank = ReadRankAt(p);
            return;
        }
    }
}

// Mode 0 searches from the top and other modes from the bottom, so a hand with one pair gives the
// same rank both ways. Returns 0 and positions of -1 when nothing is paired.
int PaiGowAI::GetDuplicateRank(int mode, int* i1, int* i2) const {
    *i1 = *i2 = -1;
    if (mode == 0) {
        for (int p = 0; p <= 5; ++p) {
            if (CountOfRank(ReadRankAt(p)) > 1) {
                *i1 = p;
                *i2 = p + 1;
                return ReadRankAt(p);
            }
        }
    } else {
        for (int p = 6; p >= 1; --p) {
            if (CountOfRank(ReadRankAt(p)) > 1) {
                *i1 = p - 1;
                *i2 = p;
                return ReadRankAt(p);
            }
        }
    }
    return 0;
}

void PaiGowAI::SetTwoNonFlushCards(int* i1, int* i2) const {
    *i1 = *i2 = -1;
    for (int p = 0; p < kPaiGowCardsPerHand; ++p) {
        if (IsJokerAt(p) || SuitAt(p) == a_.flushSuit) continue;
        if (*i1 < 0) *i1 = p;
        else if (*i2 < 0) *i2 = p;
    }
}

void PaiGowAI::SetTwoHighestRankedFlushCards(int* i1, int* i2) const {
    *i1 = *i2 = -1;
    for (int p = 0; p < kPaiGowCardsPerHand; ++p) {
        // The joker counts as suited here, so it can be the first card chosen.
        if (!IsJokerAt(p) && SuitAt(p) != a_.flushSuit) continue;
        if (*i1 < 0) *i1 = p;
        else if (*i2 < 0) *i2 = p;
    }
}

void PaiGowAI::SetTwoHighestCardsThatLeaveAFlush(int* i1, int* i2) const {
    *i1 = *i2 = -1;
    // flushCount covers real suited cards only. With seven usable cards the top two go; with six,
    // the odd card and the top flush card; with five, the two outside. Below five both positions
    // stay -1.
    const int n = a_.flushCount + (a_.hasJoker ? 1 : 0);
    if (n == 7) {
        SetTwoHighestRankedFlushCards(i1, i2);
    } else if (n == 6) {
        int unused;
        SetTwoNonFlushCards(i1, &unused);
        SetTwoHighestRankedFlushCards(i2, &unused);
    } else if (n == 5) {
        SetTwoNonFlushCards(i1, i2);
    }
}

// Gathers spare cards in falling order of value: aces, cards above the straight, duplicates inside
// it, then cards below. take keeps the first two and merely counts the rest.
void PaiGowAI::SetTwoHighestNonStraightCards(int* i1, int* i2) const {
    *i1 = *i2 = -1;
    const PaiGowRun& run = a_.straight;
    if (run.length == 0) return;
    const int low = run.lowRank, top = run.TopRank(), joker = run.jokerRankInStraight;
    int found = 0;
    auto take = [&](int p) {
        if (found == 0) *i1 = p;
        else if (found == 1) *i2 = p;
        ++found;
    };
    auto isRealAce = [&](int p) { return !IsJokerAt(p) && ReadRankAt(p) == RANK_ACE_HIGH; };

    // One real ace must stay behind when the straight begins or ends with an ace that the joker
    // isn't filling.
    const bool needsRealAce = (low == RANK_ACE_LOW && joker != RANK_ACE_LOW) || (top == RANK_ACE_HIGH && joker != RANK_ACE_HIGH);
    int realAces = 0;
    for (int p = 0; p < kPaiGowCardsPerHand; ++p) realAces += isRealAce(p) ? 1 : 0;
    int acesToSpare = needsRealAce ? realAces - 1 : realAces;
    for (int p = 0; p < kPaiGowCardsPerHand && acesToSpare > 0; ++p)
        if (isRealAce(p)) take(p), --acesToSpare;
    // Plain cards above the straight.
    for (int p = 0; p < kPaiGowCardsPerHand; ++p) {
        const int r = ReadRankAt(p);
        if (!IsJokerAt(p) && r != RANK_ACE_HIGH && r > top) take(p);
    }
    // Extra cards of ranks the straight holds: all but one of each rank.
    for (int p = 0; p < kPaiGowCardsPerHand - 1; ++p) {
        const int r = ReadRankAt(p);
        if (IsJokerAt(p) || r == RANK_ACE_HIGH || r < low || r > top) continue;
        // Taking each card that equals its neighbour leaves the last one of the rank for the
        // straight; from 9 9 9 the first two are taken.
        if (ReadRankAt(p + 1) == r) take(p);
    }
    for (int p = 0; p < kPaiGowCardsPerHand; ++p) {
        const int r = ReadRankAt(p);
        if (!IsJokerAt(p) && r != RANK_ACE_HIGH && r < low) take(p);
    }
}

// A run of seven gives up two of its own cards, a run of six one spare and one end card, and a run
// of five both spares. Shorter runs leave -1 in both.
void PaiGowAI::SetTwoHighestCardsThatLeaveAStraight(int* i1, int* i2) const {
    *i1 = *i2 = -1;
    const PaiGowRun& run = a_.straight;
    const int joker = run.jokerRankInStraight;
    const int jokerAt = (a_.hasJoker && IsJokerAt(0)) ? 0 : -1;
    if (run.length == 7) {
        *i1 = 0, *i2 = 1;
        if (joker == 0) return;
        // The third to fifth ranks belong to each five-card stretch of a seven-card run, so a
        // joker filling one must stay high.
        if (joker == run.straight[2] || joker == run.straight[3] || joker == run.straight[4]) {
            *i1 = 1, *i2 = 2;
        } else if (joker == run.straight[0] || joker == run.straight[1]) {
            // The joker at the bottom: keep it as the bottom rank, or let
            // it stand in for the rank the lowest card gives up.
            if (run.lowRank == RANK_ACE_LOW) *i1 = 0, *i2 = 1;
            else if (run.TopRank() != RANK_ACE_HIGH) *i1 = jokerAt, *i2 = 6;
            else *i1 = 1, *i2 = 2;
        }
        return;
    }
    int spare1 = -1, spare2 = -1;
    SetTwoHighestNonStraightCards(&spare1, &spare2);
    // Six cards are in the run, so just one is outside it.
    if (run.length == 6) {
        *i1 = spare1;
        if (run.lowRank == RANK_ACE_LOW) {
            // The first other ace, the joker counting as one. When the joker
            // fills an inner rank instead, taking it breaks the straight and
            // the house way mends the split to the best legal one.
            for (int p = 0; p < kPaiGowCardsPerHand; ++p)
                if (p != spare1 && ReadRankAt(p) == RANK_ACE_HIGH) {
                    *i2 = p;
                    break;
                }
        } else if (joker == run.TopRank()) {
            *i2 = jokerAt;
        } else {
            // The top card can go because the five ranks below it still make a straight.
            for (int p = 0; p < kPaiGowCardsPerHand; ++p)
                if (p != spare1 && !IsJokerAt(p) && ReadRankAt(p) == run.TopRank()) {
                    *i2 = p;
                    break;
                }
        }
        return;
    }
    if (run.length == 5) *i1 = spare1, *i2 = spare2;
}

// Tells whether the pair can go low with a straight still left high. i1 and i2 are copies that may
// be pointed at other cards of the rank; o1 and o2 are written only on success.
bool PaiGowAI::CanTwoCardAPairAndFiveCardAStraight(int rank, int i1, int i2, int* o1, int* o2) const {
    if (!a_.hasPair || !a_.hasStraight) return false;
    const PaiGowRun& run = a_.straight;
    const int low = run.lowRank, top = run.TopRank(), joker = run.jokerRankInStraight, fifth = run.straight[4];
    bool yes = false;
    if (a_.hasThreeOfAKind) {
        if (rank == RANK_ACE_HIGH) {
            // The joker and a real ace are both needed by a five-card straight ending in an ace,
            // so two real aces can't be spared.
            if (a_.hasJoker && run.length == 5 && (low == RANK_ACE_LOW || top == RANK_ACE_HIGH)) return false;
            int found = 0;
            for (int p = 0; p <= 2 && found < 2; ++p) {
                if (IsJokerAt(p) || ReadRankAt(p) != RANK_ACE_HIGH) continue;
                (found == 0 ? i1 : i2) = p;
                ++found;
            }
            yes = found == 2;
        } else {
            // Two of the three can go, since the one left still fills its rank in the straight.
            i1 = FirstOfRank(rank);
            i2 = FirstOfRank(rank, i1);
            yes = i1 >= 0 && i2 >= 0;
        }
    } else if (a_.hasJoker) {
        if (run.length == 5) {
            // With no spare rank in the run, the pair must lie wholly outside it. Aces are refused
            // because the joker is one of them.
            yes = rank != RANK_ACE_HIGH && (rank > fifth || rank < low);
        } else if (run.length == 6) {
            const bool jokerAtEnd = joker == low || joker == top;
            // A joker at an end can be spared, or moved to fill the inner rank the pair gives up.
            // A pair at an end leaves five ranks behind.
            if (rank == RANK_ACE_HIGH) yes = !(low == RANK_ACE_LOW || top == RANK_ACE_HIGH) && jokerAtEnd;
            else yes = rank == low || rank == top || (rank > low && rank < top && jokerAtEnd);
        } else if (run.length == 7) {
            // Seven ranks with the joker leave only joker and ace as the pair. From ace to 7 with
            // the joker as 7, 2 to 6 remain; with it as 2, 3 to 7 remain.
            yes = (low == RANK_ACE_LOW && (joker == 7 || joker == 2)) || (top == RANK_ACE_HIGH && (joker == 8 || joker == 13));
        }
    } else {
        // An ace must be compared as the low rank when the straight starts with it.
        const int r = (rank == RANK_ACE_HIGH && low == RANK_ACE_LOW) ? RANK_ACE_LOW : rank;
        yes = r < low || r > low + 4;
        // From a run of 5 to 10, a pair of 5s can go because 6 to 10 remain.
        if (!yes && run.length == 6) yes = r == low || r == top;
    }
    if (yes) *o1 = i1, *o2 = i2;
    return yes;
}

bool PaiGowAI::CanTwoCardAPairAndFiveCardAFlush(int rank, int i1, int i2, int* o1, int* o2) const {
    if (!a_.hasPair || !a_.hasFlush) return false;
    const int suit = a_.flushSuit;
    bool yes = false;
    // Two cards of one rank can't share a suit, so the pair takes at most one of six suited cards
    // and five remain.
    if (a_.flushCount == 6) {
        yes = true;
    } else if (!a_.hasThreeOfAKind) {
        const bool neitherSuited = SuitAt(i1) != suit && SuitAt(i2) != suit;
        // With five suited cards and the joker, losing one suited card is made good by the joker,
        // unless the joker is itself in the pair.
        if (a_.hasJoker && a_.hasTrueFlush) yes = rank != RANK_ACE_HIGH || neitherSuited;
        else yes = neitherSuited && !IsJokerAt(i1) && !IsJokerAt(i2);
    } else if (rank == RANK_ACE_HIGH) {
        bool suitedHigh = false;
        for (int p = 0; p <= 2; ++p) suitedHigh = suitedHigh || SuitAt(p) == suit;
        // The joker flush needs its suited ace as well as the joker, so the aces can't go low.
        if (a_.hasJokerFlush && suitedHigh) return false;
        int found = 0;
        for (int p = 0; p <= 2 && found < 2; ++p) {
            if (IsJokerAt(p)) continue;
            (found == 0 ? i1 : i2) = p;
            ++found;
        }
        yes = found == 2;
    } else {
        int found = 0;
        for (int p = 0; p < kPaiGowCardsPerHand && found < 2; ++p) {
            // The suited card of the three stays for the flush; only off-suit ones may go low.
            if (ReadRankAt(p) != rank || IsJokerAt(p) || SuitAt(p) == suit) continue;
            (found == 0 ? i1 : i2) = p;
            ++found;
        }
        yes = found == 2;
    }
    if (yes) *o1 = i1, *o2 = i2;
    return yes;
}

// Tries pairs from the highest down and takes the first that leaves a straight. Otherwise it falls
// back on the highest spare cards, so callers compare the two ranks to learn whether they got a
// pair.
void PaiGowAI::SetBestTwoCardHandThatLeavesAStraight(int* i1, int* i2) const {
    for (int p = 0; p < kPaiGowCardsPerHand - 1; ++p) {
        if (ReadRankAt(p) == ReadRankAt(p + 1) && CanTwoCardAPairAndFiveCardAStraight(ReadRankAt(p), p, p + 1, i1, i2))
            return;
    }
    SetTwoHighestCardsThatLeaveAStraight(i1, i2);
}

void PaiGowAI::SetBestTwoCardHandThatLeavesAFlush(int* i1, int* i2) const {
    for (int p = 0; p < kPaiGowCardsPerHand - 1; ++p) {
        if (ReadRankAt(p) == ReadRankAt(p + 1) && CanTwoCardAPairAndFiveCardAFlush(ReadRankAt(p), p, p + 1, i1, i2))
            return;
    }
    SetTwoHighestCardsThatLeaveAFlush(i1, i2);
}
