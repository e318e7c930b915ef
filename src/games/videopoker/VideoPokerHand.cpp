// Video poker hand values: the tests and each family's ladder.

#include "games/videopoker/VideoPokerHand.h"

#include "games/videopoker/VideoPokerPayTable.h"

#include "platform/base/DebugLog.h"

namespace {

constexpr int kRankTwo = 2;
constexpr int kRankTen = 10;

}  // namespace

bool IsVideoPokerMachineType(int machineType) { return machineType >= 0 && machineType < kNumVideoPokerMachineTypes; }

bool VideoPokerMachineUsesJokers(int machineType) { return machineType >= 8 && machineType <= 10; }

// Type 10 belongs to this set and to the joker set, so a hand there can hold five wild cards: four
// deuces and the joker.
bool VideoPokerDeucesAreWild(int machineType) { return (machineType >= 5 && machineType <= 7) || machineType == 10; }

DeckType GetVideoPokerDeckType(int machineType) {
    return VideoPokerMachineUsesJokers(machineType) ? DECK_52_ONE_JOKER : DECK_52_ACE_HIGH;
}

int GetVideoPokerPayRowCount(int machineType) {
    return IsVideoPokerMachineType(machineType) ? vp_pay_table::kRowCount[machineType] : 0;
}

// The wild rank 20 lies above the joker's 15, so it can't be confused with a printed rank.
int GetVideoPokerRankWild(int machineType, CardValue card) {
    int rank = GetRank(card);
    if (rank == RANK_JOKER) return kVideoPokerWildRank;
    if (rank == kRankTwo && VideoPokerDeucesAreWild(machineType)) return kVideoPokerWildRank;
    return rank;
}

// Insertion sort; the strict comparison keeps cards of one rank in order. VideoPokerHand relies on
// the result, because it finds groups and straights by comparing neighbours.
void SortVideoPokerHand(CardValue* cards) {
    for (int i = 1; i < kVideoPokerHandSize; ++i) {
        CardValue card = cards[i];
        int j = i;
        for (; j > 0 && GetRank(cards[j - 1]) > GetRank(card); --j) cards[j] = cards[j - 1];
        cards[j] = card;
    }
}

bool IsVideoPokerHandPlayable(const CardValue* cards) {
    if (!cards) return false;
    int jokers = 0;
    for (int i = 0; i < kVideoPokerHandSize; ++i) {
        int rank = GetRank(cards[i]), suit = GetSuit(cards[i]);
        // The joker is tested first because its rank lies above the ace and it has no suit, so the
        // range check would reject it.
        if (rank == RANK_JOKER && suit == SUIT_NONE) {
            ++jokers;
        } else if (rank < kRankTwo || rank > RANK_ACE_HIGH || suit < SUIT_CLUBS || suit > SUIT_SPADES) {
            return false;
        }
        for (int j = 0; j < i; ++j)
            if (cards[j] == cards[i]) return false;
    }
    return jokers <= 1;
}

int EvaluateVideoPokerHand(int machineType, const CardValue* cards) {
    if (!IsVideoPokerMachineType(machineType)) {
        DebugString("Video poker: no machine type %d, the hand pays nothing", machineType);
        return -1;
    }
    if (!IsVideoPokerHandPlayable(cards)) return -1;
    CardValue sorted[kVideoPokerHandSize];
    // Sorting a copy leaves the caller's cards in their places.
    for (int i = 0; i < kVideoPokerHandSize; ++i) sorted[i] = cards[i];
    SortVideoPokerHand(sorted);
    return VideoPokerHand(machineType, sorted).GetValue();
}

// Collects the counts that the tests share. A null hand fills the places with kNoCard and leaves
// the size at 0.
VideoPokerHand::VideoPokerHand(int type, const CardValue* hand) : machineType(type) {
    for (int i = 0; i < kVideoPokerHandSize; ++i) {
        cards[i] = hand ? hand[i] : kNoCard;
        if (cards[i] != kNoCard) ++size;
    }
    int run = 1;
    for (int i = 0; i < size; ++i) {
        int rank = Rank(i);
        if (rank <= RANK_JOKER) ++rankCount[rank];
        // A wild card is counted twice over: here, and at its printed rank in rankCount. A wild
        // deuce therefore also shows up in pairs and runs, which the wild tests must allow for.
        if (GetVideoPokerRankWild(type, cards[i]) == kVideoPokerWildRank) {
            wildMask |= 1u << i;
            ++wildCount;
        }
        // Equal ranks are adjacent in a sorted hand, so 5 5 9 9 9 gives runs of 1, 2, 1, 2, 3 and
        // a longestRun of 3.
        run = i > 0 && rank == Rank(i - 1) ? run + 1 : 1;
        if (run > longestRun) longestRun = run;
    }
    // Counting down makes the last rank stored the lowest one: 5 5 9 9 K ends with two pairs and
    // lowestPair 5.
    for (int rank = RANK_ACE_HIGH; rank >= kRankTwo; --rank)
        if (rankCount[rank] == 2) {
            ++pairs;
            lowestPair = rank;
        }
}

int VideoPokerHand::Size() const { return size; }

int VideoPokerHand::GetNumOfThisRank(int rank) const { return rank >= 0 && rank <= RANK_JOKER ? rankCount[rank] : 0; }

int VideoPokerHand::GetNumOfSameRank() const { return longestRun; }

int VideoPokerHand::GetNumWildCards() const { return wildCount; }

// Skips wild cards, unlike IsPair: with deuces wild, 2 2 7 7 K gives 7 here and 2 there.
int VideoPokerHand::IsNonWildPair() const {
    int size = Size();
    for (int i = 0; i < size; ++i)
        if (!IsWild(i) && GetNumOfThisRank(Rank(i)) == 2) return Rank(i);
    return 0;
}

int VideoPokerHand::IsPair() const { return LowestPairRank(); }

bool VideoPokerHand::IsTwoPair() const { return RanksHeldExactlyTwice() == 2; }

// A pair means exactly two of a rank, so it can't be part of the run of three.
bool VideoPokerHand::IsFullHouse() const { return GetNumOfSameRank() == 3 && LowestPairRank() != 0; }

bool VideoPokerHand::IsFlush() const {
    int size = Size();
    for (int i = 1; i < size; ++i)
        if (Suit(i) != Suit(0)) return false;
    return size > 0;
}

bool VideoPokerHand::IsStraight() const {
    if (Size() != kVideoPokerHandSize) return false;
    for (int i = 1; i < kVideoPokerHandSize; ++i) {
        if (Rank(i) == Rank(i - 1) + 1) continue;
        // The ace sorts last, so 2 3 4 5 A breaks the sequence only at the final step, 14 after 5.
        bool wheelAce = i == 4 && Rank(4) == RANK_ACE_HIGH && Rank(0) == 2 && Rank(3) == 5;
        if (!wheelAce) return false;
    }
    return true;
}

bool VideoPokerHand::IsStraightFlush() const { return IsStraight() && IsFlush(); }

bool VideoPokerHand::IsRoyalFlush() const { return IsStraightFlush() && Rank(0) == kRankTen; }

bool VideoPokerHand::IsWildFlush() const {
    if (GetNumWildCards() == 0) return false;
    int size = Size(), suit = -1;
    for (int i = 0; i < size; ++i) {
        if (IsWild(i)) continue;
        if (suit < 0) suit = Suit(i);
        if (Suit(i) != suit) return false;
    }
    return true;
}

bool VideoPokerHand::IsWildStraight() const {
    int wild = GetNumWildCards();
    if (wild == 0) return false;
    // Leaving early with four wilds means a full hand has at least two natural cards further down,
    // which ranks[n - 2] needs.
    if (wild >= 4) return true;
    int ranks[kVideoPokerHandSize], n = 0, size = Size();
    for (int i = 0; i < size; ++i)
        if (!IsWild(i)) ranks[n++] = Rank(i);
    for (int i = 1; i < n; ++i)
        if (ranks[i] == ranks[i - 1]) return false;
    int low = ranks[0], high = ranks[n - 1], secondHigh = ranks[n - 2];
    // The ace may also count low: 3 4 5 A with a wild card spans 11 ranks but still fills A to 5.
    if (high == RANK_ACE_HIGH && secondHigh <= 5) return true;
    // Distinct ranks within a span of five leave gaps that the wild cards can fill: 6 7 9 10 and
    // one wild passes, as 10 <= 6 + 4.
    return high <= low + 4;
}

bool VideoPokerHand::IsWildStraightFlush() const { return IsWildFlush() && IsWildStraight(); }

bool VideoPokerHand::IsWildRoyalFlush() const {
    if (!IsWildStraightFlush()) return false;
    int size = Size();
    for (int i = 0; i < size; ++i)
        if (!IsWild(i)) return Rank(i) >= kRankTen;
    return false;
}

bool VideoPokerHand::IsFiveOfAKind() const {
    switch (GetNumWildCards()) {
        case 5:
        case 4: return true;
        // Three wild deuces form a run of three by themselves, so this case asks for a natural
        // pair. Two wilds or fewer can't reach the runs tested below.
        case 3: return IsNonWildPair() != 0;
        case 2: return GetNumOfSameRank() == 3;
        case 1: return GetNumOfSameRank() == 4;
        default: return false;
    }
}

bool VideoPokerHand::IsWildFourOfAKind() const {
    int wild = GetNumWildCards();
    if (wild >= 3) return true;
    // Two wild deuces are a pair at printed rank, so the longest run would prove nothing here.
    if (wild == 2) return IsNonWildPair() != 0;
    if (wild == 1) return GetNumOfSameRank() == 3;
    return false;
}

// Only one wild is considered, since two wilds with a natural pair already make four of a kind,
// which the ladders test first.
bool VideoPokerHand::IsWildFullHouse() const { return GetNumWildCards() == 1 && RanksHeldExactlyTwice() == 2; }

bool VideoPokerHand::IsWildThreeOfAKind() const {
    int wild = GetNumWildCards();
    return wild == 2 || (wild == 1 && LowestPairRank() != 0);
}

// Tests run from the best hand down and the first match wins. A full house also has a run of
// three, so it must come before three of a kind.
int VideoPokerHand::GetGeneralValue() const {
    if (IsRoyalFlush()) return 0;
    if (IsStraightFlush()) return 1;
    int same = GetNumOfSameRank();
    if (same == 4) return 2;
    if (IsFullHouse()) return 3;
    if (IsFlush()) return 4;
    if (IsStraight()) return 5;
    if (same == 3) return 6;
    if (IsTwoPair()) return 7;
    return -1;
}

int VideoPokerHand::GetJacksOrBetterValue() const {
    int value = GetGeneralValue();
    if (value != -1) return value;
    // Two pair has been ruled out by now, so the lowest pair is the only one. Jacks give row 8,
    // while tens win nothing here but do in GetTensOrBetterValue.
    return LowestPairRank() >= RANK_JACK ? 8 : -1;
}

int VideoPokerHand::GetTensOrBetterValue() const {
    int value = GetGeneralValue();
    if (value != -1) return value;
    return LowestPairRank() >= kRankTen ? 8 : -1;
}

// Four of a kind takes three rows here instead of one, so the full house and the rows after it sit
// two lower than in GetGeneralValue.
int VideoPokerHand::GetCrawdadValue() const {
    if (IsRoyalFlush()) return 0;
    if (IsStraightFlush()) return 1;
    int same = GetNumOfSameRank();
    if (same == 4) {
        int quadRank = Rank(2);  // the middle card of a sorted hand is always in the four
        if (quadRank == RANK_ACE_HIGH) return 2;
        if (quadRank >= RANK_JACK) return 3;
        return 4;
    }
    if (IsFullHouse()) return 5;
    if (IsFlush()) return 6;
    if (IsStraight()) return 7;
    if (same == 3) return 8;
    if (IsTwoPair()) return 9;
    return LowestPairRank() > kRankTen ? 10 : -1;
}

int VideoPokerHand::GetDeucesWildValue() const {
    if (IsRoyalFlush()) return 0;
    // Four deuces also pass IsFiveOfAKind, and IsWildRoyalFlush when the fifth card is a ten or
    // higher, so they must be tested before both.
    if (GetNumOfThisRank(kRankTwo) == 4) return 1;
    if (IsWildRoyalFlush()) return 2;
    if (IsFiveOfAKind()) return 3;
    if (IsStraightFlush() || IsWildStraightFlush()) return 4;
    int same = GetNumOfSameRank();
    if (same == 4 || IsWildFourOfAKind()) return 5;
    // The natural test would accept 2 2 2 9 9, but that hand has already left as five of a kind.
    if (IsFullHouse() || IsWildFullHouse()) return 6;
    if (IsFlush() || IsWildFlush()) return 7;
    if (IsStraight() || IsWildStraight()) return 8;
    if (same == 3 || IsWildThreeOfAKind()) return 9;
    return -1;
}

int VideoPokerHand::GetJokersWildValue() const {
    if (IsRoyalFlush()) return 0;
    if (IsFiveOfAKind()) return 1;
    if (IsWildRoyalFlush()) return 2;
    if (IsStraightFlush() || IsWildStraightFlush()) return 3;
    int same = GetNumOfSameRank();
    if (same == 4 || IsWildFourOfAKind()) return 4;
    if (IsFullHouse() || IsWildFullHouse()) return 5;
    if (IsFlush() || IsWildFlush()) return 6;
    if (IsStraight() || IsWildStraight()) return 7;
    if (same == 3 || IsWildThreeOfAKind()) return 8;
    if (IsTwoPair()) return 9;
    if (machineType != 8) return -1;
    if (LowestPairRank() >= RANK_KING) return 10;
    // A joker beside a lone king or ace makes the pair, so 4 7 9 K and the joker wins row 10 on
    // type 8.
    bool highCard = GetNumOfThisRank(RANK_KING) > 0 || GetNumOfThisRank(RANK_ACE_HIGH) > 0;
    return GetNumWildCards() == 1 && highCard ? 10 : -1;
}

int VideoPokerHand::GetTwosJokersWildValue() const {
    int deuces = GetNumOfThisRank(kRankTwo);
    // Five wilds must be tested before the plain four deuces, which this hand also holds.
    if (deuces == 4 && GetNumWildCards() == 5) return 0;
    if (IsRoyalFlush()) return 1;
    if (deuces == 4) return 2;
    if (IsWildRoyalFlush()) return 3;
    if (IsFiveOfAKind()) return 4;
    if (IsStraightFlush() || IsWildStraightFlush()) return 5;
    int same = GetNumOfSameRank();
    if (same == 4 || IsWildFourOfAKind()) return 6;
    if (IsFullHouse() || IsWildFullHouse()) return 7;
    if (IsFlush() || IsWildFlush()) return 8;
    if (IsStraight() || IsWildStraight()) return 9;
    if (same == 3 || IsWildThreeOfAKind()) return 10;
    return -1;
}

// The result indexes the machine's own pay table, so a ladder's row order must match that table:
// row 2 pays 25 per credit on type 0 but 80 on type 2.
int VideoPokerHand::GetValue() const {
    switch (machineType) {
        case 0:
        case 1: return GetJacksOrBetterValue();
        case 2: return GetCrawdadValue();
        case 3:
        case 4: return GetTensOrBetterValue();
        case 5:
        case 6:
        case 7: return GetDeucesWildValue();
        case 8:
        case 9: return GetJokersWildValue();
        case 10: return GetTwosJokersWildValue();
        default: return -1;
    }
}
