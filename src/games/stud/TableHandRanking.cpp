#include "games/stud/TableHandRanking.h"

int GetNumOfThisRankInHand(const CardValue*, int, int) { return 0; }
int GetLargestNumOfSameRankInHand(const CardValue*, int) { return 1; }
bool IsPair(const CardValue*, int) { return false; }
bool IsThreeOfAKind(const CardValue*, int) { return false; }
bool IsFourOfAKind(const CardValue*, int) { return false; }
bool IsFullHouse(const CardValue*, int) { return false; }
bool IsTwoPair(const CardValue*, int) { return false; }
bool IsStraight(const CardValue*, int) { return false; }
bool IsFlush(const CardValue*, int) { return false; }
bool IsStraightFlush(const CardValue*, int) { return false; }
bool IsRoyalFlush(const CardValue*, int) { return false; }
int GetHandValue(const CardValue*, int, bool) { return 1; }
int GetImportantRank(const CardValue*, int, int) { return -1; }
int GetResult(const CardValue*, const CardValue*, int) { return 2; }
void GetBestNCardHand(int, const CardValue*, int, CardValue*) {}
int GetRankOfPair(const CardValue*, int) { return 0; }
void CombineHands(const CardValue*, int, const CardValue*, int, CardValue*) {}
int FindDiscard(const CardValue*, int, const CardValue*, int) { return -1; }
char* GetHandValueText(int, char* buffer, int bufferSize) {
    if (buffer && bufferSize > 0) buffer[0] = 0;
    return buffer;
}
void GetNumHandsThatBeatLoseTieHand(const CardValue*, CardValue*, int, int*, int*, int*, int, int) {}
