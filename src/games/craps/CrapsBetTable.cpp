#include "games/craps/CrapsBetTable.h"

const int crapsBetIDs[kCrapsSlots] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,                  // line, big 6/8, hard ways, 2, 3
    14, 14, 14, 14, 14, 14, 14, 14,                                          // eleven circles
    15, 16,                                                                  // twelve, any seven
    17, 17, 17, 17, 17, 17, 17, 17,                                          // any craps circles
    18,                                                                      // horn
    19, 25, 20, 26, 21, 27, 22, 28, 23, 29, 24, 30,                          // come points and odds
    31, 37, 32, 38, 33, 39, 34, 40, 35, 41, 36, 42,                          // don't come points and odds
    43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,  // place, buy, lay
    61,                                                                      // field
};

const CrapsRatio crapsBetsRatios[kCrapsSlots] = {
    {1, 1},  {0, 0},  {1, 1},  {0, 0},  {1, 1},  {1, 1},  {1, 1},  {1, 1},   // 0-7
    {7, 1},  {9, 1},  {9, 1},  {7, 1},                                       // hard ways
    {30, 1}, {15, 1}, {15, 1}, {30, 1}, {4, 1},  {7, 1},  {0, 0},            // one-roll bets
    {1, 1},  {1, 1},  {1, 1},  {1, 1},  {1, 1},  {1, 1},                     // come points
    {2, 1},  {3, 2},  {6, 5},  {6, 5},  {3, 2},  {2, 1},                     // come odds
    {1, 1},  {1, 1},  {1, 1},  {1, 1},  {1, 1},  {1, 1},                     // don't come points
    {1, 2},  {2, 3},  {5, 6},  {5, 6},  {2, 3},  {1, 2},                     // don't come odds
    {9, 5},  {7, 5},  {7, 6},  {7, 6},  {7, 5},  {9, 5},                     // place
    {2, 1},  {3, 2},  {6, 5},  {6, 5},  {3, 2},  {2, 1},                     // buy
    {1, 2},  {2, 3},  {5, 6},  {5, 6},  {2, 3},  {1, 2},                     // lay
    {1, 1},                                                                  // field
};

namespace {
constexpr int kCrapsTablePoints[6] = {4, 5, 6, 8, 9, 10};
bool InKindRange(int id, int first) { return id >= first && id < first + 6; }
}  // namespace

int CrapsPointNumber(int family) { return family >= 0 && family < 6 ? kCrapsTablePoints[family] : 0; }

int CrapsPointFamily(int number) {
    for (int i = 0; i < 6; ++i)
        if (kCrapsTablePoints[i] == number) return i;
    return -1;
}

bool IsPlaceBet(int id) { return InKindRange(id, CrapsBetID::place4); }
bool IsBuyBet(int id) { return InKindRange(id, CrapsBetID::buy4); }
bool IsLayBet(int id) { return InKindRange(id, CrapsBetID::lay4); }
bool IsComePointBet(int id) { return InKindRange(id, CrapsBetID::comePoint4); }
bool IsDontComePointBet(int id) { return InKindRange(id, CrapsBetID::dontComePoint4); }
bool IsComeOddsBet(int id) { return InKindRange(id, CrapsBetID::comeOdds4); }
bool IsDontComeOddsBet(int id) { return InKindRange(id, CrapsBetID::dontComeOdds4); }
bool IsPointOddsBet(int id) { return id == CrapsBetID::passOdds || IsComeOddsBet(id); }
bool IsContrarianOddsBet(int id) { return id == CrapsBetID::dontPassOdds || IsDontComeOddsBet(id); }
bool IsHardWayBet(int id) { return id >= CrapsBetID::hard4 && id <= CrapsBetID::hard10; }
bool IsOneRollBet(int id) { return id >= CrapsBetID::two && id <= CrapsBetID::horn; }

int CrapsBetNumber(int id) {
    if (id == CrapsBetID::big6) return 6;
    if (id == CrapsBetID::big8) return 8;
    if (IsHardWayBet(id)) return 4 + 2 * (id - CrapsBetID::hard4);
    for (int first : {CrapsBetID::comePoint4, CrapsBetID::comeOdds4, CrapsBetID::dontComePoint4,
                      CrapsBetID::dontComeOdds4, CrapsBetID::place4, CrapsBetID::buy4, CrapsBetID::lay4})
        if (InKindRange(id, first)) return CrapsPointNumber(id - first);
    return 0;
}
