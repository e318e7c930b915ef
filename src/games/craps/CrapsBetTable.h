#pragma once
// The craps table's fixed facts: the 62 kinds of bet, the 76 spots that
// hold them in table order, the pay ratio of each kind and the groups of
// kinds the rules talk about.

#include <cstdint>

constexpr int kCrapsBetKinds = 62;
constexpr int kCrapsSlots = 76;
constexpr int kCrapsSeats = 4;

// Decision codes of a bet on a roll.
constexpr int kCrapsLose = 0;
constexpr int kCrapsWin = 1;
constexpr int kCrapsNoDecision = -1;
constexpr int kCrapsReturned = 3;

namespace CrapsBetID {
constexpr int passLine = 0;
constexpr int passOdds = 1;
constexpr int dontPass = 2;
constexpr int dontPassOdds = 3;
constexpr int come = 4;
constexpr int dontCome = 5;
constexpr int big6 = 6;
constexpr int big8 = 7;
constexpr int hard4 = 8;
constexpr int hard10 = 11;
constexpr int two = 12;
constexpr int three = 13;
constexpr int eleven = 14;
constexpr int twelve = 15;
constexpr int anySeven = 16;
constexpr int anyCraps = 17;
constexpr int horn = 18;
constexpr int comePoint4 = 19;
constexpr int comeOdds4 = 25;
constexpr int dontComePoint4 = 31;
constexpr int dontComeOdds4 = 37;
constexpr int place4 = 43;
constexpr int buy4 = 49;
constexpr int lay4 = 55;
constexpr int field = 61;
}  // namespace CrapsBetID

struct CrapsRatio {
    int32_t numerator;
    int32_t denominator;
};

// Bet kind of each slot.
extern const int crapsBetIDs[kCrapsSlots];
// Pay ratio by bet kind (rows 62 to 75 are zero).
extern const CrapsRatio crapsBetsRatios[kCrapsSlots];

// The six point numbers in family order: 4, 5, 6, 8, 9, 10.
int CrapsPointNumber(int family);
// Family index 0-5 of a point number, -1 for any other number.
int CrapsPointFamily(int number);

bool IsPlaceBet(int id);
bool IsBuyBet(int id);
bool IsLayBet(int id);
bool IsPointOddsBet(int id);
bool IsContrarianOddsBet(int id);
bool IsComePointBet(int id);
bool IsDontComePointBet(int id);
bool IsComeOddsBet(int id);
bool IsDontComeOddsBet(int id);
bool IsHardWayBet(int id);
bool IsOneRollBet(int id);
// The number a family bet (come points and odds, place, buy, lay, hard
// ways, big 6 and 8) stands on; 0 for other kinds.
int CrapsBetNumber(int id);
