#pragma once
// Video poker hands: the machine types with their decks and wild cards, and
// the value of a five-card hand on each type.
//
// A hand is five card values sorted ascending by rank (SortVideoPokerHand):
// deuces first, the joker (rank 15) last. The value is the row of the
// machine's pay table that the hand wins, 0 the top hand, -1 nothing.

#include "cards/Card.h"
#include "cards/LogicalDeck.h"

constexpr int kVideoPokerHandSize = 5;
constexpr int kNumVideoPokerMachineTypes = 11;
// Most rows of any machine's pay table.
constexpr int kMaxVideoPokerPayRows = 11;
// What GetRankWild answers for a wild card.
constexpr int kVideoPokerWildRank = 20;

bool IsVideoPokerMachineType(int machineType);
// Types 8, 9 and 10 deal from the deck with one joker.
bool VideoPokerMachineUsesJokers(int machineType);
bool VideoPokerDeucesAreWild(int machineType);
DeckType GetVideoPokerDeckType(int machineType);
// Rows of the machine's pay table (0 for an unknown type).
int GetVideoPokerPayRowCount(int machineType);

// 20 for a wild card on that machine type, else the card's rank.
int GetVideoPokerRankWild(int machineType, CardValue card);
// Five real cards, none named twice, at most one joker.
bool IsVideoPokerHandPlayable(const CardValue* cards);
// Ascending rank; cards of one rank keep their order.
void SortVideoPokerHand(CardValue* cards);
// The hand's row on the machine type, or -1. An unknown type, an empty
// place or a card named twice gives -1 (an unknown type logs one line).
int EvaluateVideoPokerHand(int machineType, const CardValue* cards);

// The tests the values and the advice are built from, on one sorted hand.
// Natural tests take every card at its printed rank and suit; the Wild ones
// let the machine's wild cards stand for any card.
class VideoPokerHand {
public:
    VideoPokerHand(int machineType, const CardValue* cards);

    int MachineType() const { return machineType; }
    CardValue Card(int position) const { return cards[position]; }
    int Rank(int position) const { return GetRank(cards[position]); }
    int Suit(int position) const { return GetSuit(cards[position]); }
    bool IsWild(int position) const { return (wildMask >> position) & 1u; }

    int Size() const;
    int GetNumOfThisRank(int rank) const;
    int GetNumOfSameRank() const;  // the largest group
    int GetNumWildCards() const;
    int IsNonWildPair() const;  // rank of the first natural card of a pair, else 0
    int IsPair() const;         // lowest rank held exactly twice, else 0
    bool IsTwoPair() const;
    bool IsFullHouse() const;
    bool IsFlush() const;
    bool IsStraight() const;
    bool IsStraightFlush() const;
    bool IsRoyalFlush() const;
    bool IsWildFlush() const;
    bool IsWildStraight() const;
    bool IsWildStraightFlush() const;
    bool IsWildRoyalFlush() const;
    bool IsFiveOfAKind() const;
    bool IsWildFourOfAKind() const;
    bool IsWildFullHouse() const;
    bool IsWildThreeOfAKind() const;

    // The family ladders.
    int GetGeneralValue() const;
    int GetJacksOrBetterValue() const;
    int GetTensOrBetterValue() const;
    int GetCrawdadValue() const;
    int GetDeucesWildValue() const;
    int GetJokersWildValue() const;
    int GetTwosJokersWildValue() const;
    // The machine type's ladder, or -1.
    int GetValue() const;

private:
    int RanksHeldExactlyTwice() const { return pairs; }
    int LowestPairRank() const { return lowestPair; }

    CardValue cards[kVideoPokerHandSize];
    int machineType;
    // Worked out once: the tests ask for them again and again.
    int size = 0;
    unsigned wildMask = 0;
    int wildCount = 0;
    int rankCount[RANK_JOKER + 1] = {};  // the cards before the first empty place, at printed rank
    int pairs = 0;                       // ranks 2-14 held exactly twice
    int lowestPair = 0;
    int longestRun = 0;
};
