#pragma once
// The machines' pay tables as plain data: the machines pay by them and the
// pack's pay-table art is drawn from them, so the glass always shows what a
// machine pays.

namespace vp_pay_table {

inline constexpr int kMachineTypes = 11;
inline constexpr int kMaxRows = 11;
inline constexpr int kMaxCredits = 5;
inline constexpr int kWildCountryType = 7;

inline constexpr int kRowCount[kMachineTypes] = {9, 9, 11, 9, 9, 10, 10, 10, 11, 10, 11};

// Per credit, by row; rows a machine lacks are 0.
inline constexpr int kPerCredit[kMachineTypes][kMaxRows] = {
    {250, 50, 25, 9, 6, 4, 3, 2, 1},
    {250, 50, 25, 6, 5, 4, 3, 2, 1},
    {375, 75, 80, 40, 25, 8, 6, 4, 2, 2, 1},
    {250, 50, 25, 6, 5, 4, 3, 2, 1},
    {250, 50, 25, 9, 6, 4, 3, 1, 1},
    {500, 100, 25, 16, 13, 4, 3, 2, 2, 1},
    {375, 75, 25, 15, 11, 4, 3, 2, 2, 1},
    {500, 100, 20, 10, 8, 4, 4, 2, 2, 1},
    {1000, 200, 100, 50, 17, 7, 5, 3, 2, 1, 1},
    {500, 100, 50, 50, 20, 8, 5, 4, 2, 1},
    {4000, 800, 25, 12, 9, 6, 3, 3, 3, 2, 1},
};

// The top hand at 5 credits on the machines that pay it a total of its own.
inline constexpr int kTopHandTotal[kMachineTypes] = {5000, 5000, 2500, 4000, 4000, 4000, 4000, 0, 0, 0, 0};

// Wild Country pays by credits bet. A wild royal at 4 credits pays 80, in
// step with 60 at 3 and 100 at 5.
inline constexpr int kWildCountryTable[kMaxCredits][10] = {
    {500, 100, 20, 10, 8, 4, 4, 2, 2, 1},
    {1000, 200, 40, 20, 16, 8, 8, 4, 4, 2},
    {1500, 225, 60, 30, 24, 12, 12, 6, 6, 3},
    {2000, 300, 80, 40, 32, 16, 16, 8, 8, 4},
    {4000, 375, 100, 50, 40, 20, 20, 10, 10, 5},
};

// Credits a row pays at 1 to 5 credits bet; 0 outside the table.
constexpr int Payout(int machineType, int row, int credits) {
    if (machineType < 0 || machineType >= kMachineTypes || row < 0 || row >= kRowCount[machineType]) return 0;
    if (credits < 1 || credits > kMaxCredits) return 0;
    if (machineType == kWildCountryType) return kWildCountryTable[credits - 1][row];
    if (row == 0 && credits == kMaxCredits && kTopHandTotal[machineType] > 0) return kTopHandTotal[machineType];
    return kPerCredit[machineType][row] * credits;
}

// The rows as the glass names them.
inline constexpr const char* kRowNames[kMachineTypes][kMaxRows] = {
    {"ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE", "FLUSH", "STRAIGHT", "3 OF A KIND", "TWO PAIR",
     "JACKS OR BETTER"},
    {"ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE", "FLUSH", "STRAIGHT", "3 OF A KIND", "TWO PAIR",
     "JACKS OR BETTER"},
    {"ROYAL FLUSH", "STRAIGHT FLUSH", "4 ACES", "4 K, Q OR J", "4 TWOS-TENS", "FULL HOUSE", "FLUSH",
     "STRAIGHT", "3 OF A KIND", "TWO PAIR", "JACKS OR BETTER"},
    {"ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE", "FLUSH", "STRAIGHT", "3 OF A KIND", "TWO PAIR",
     "TENS OR BETTER"},
    {"ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE", "FLUSH", "STRAIGHT", "3 OF A KIND", "TWO PAIR",
     "TENS OR BETTER"},
    {"NATURAL ROYAL", "4 DEUCES", "WILD ROYAL", "5 OF A KIND", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE", "FLUSH",
     "STRAIGHT", "3 OF A KIND"},
    {"NATURAL ROYAL", "4 DEUCES", "WILD ROYAL", "5 OF A KIND", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE", "FLUSH",
     "STRAIGHT", "3 OF A KIND"},
    {"NATURAL ROYAL", "4 DEUCES", "WILD ROYAL", "5 OF A KIND", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE", "FLUSH",
     "STRAIGHT", "3 OF A KIND"},
    {"NATURAL ROYAL", "5 OF A KIND", "WILD ROYAL", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE", "FLUSH", "STRAIGHT",
     "3 OF A KIND", "TWO PAIR", "KINGS OR BETTER"},
    {"NATURAL ROYAL", "5 OF A KIND", "WILD ROYAL", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE", "FLUSH", "STRAIGHT",
     "3 OF A KIND", "TWO PAIR"},
    {"FIVE WILDS", "NATURAL ROYAL", "4 DEUCES", "WILD ROYAL", "5 OF A KIND", "STRAIGHT FLUSH", "4 OF A KIND",
     "FULL HOUSE", "FLUSH", "STRAIGHT", "3 OF A KIND"},
};

// The machines' names on their glass.
inline constexpr const char* kMachineNames[kMachineTypes] = {
    "EASY MONEY", "JACKS BACK", "CRAWDAD", "ACES AND TENS", "HANG TEN", "WILD THING",
    "BORN TO BE WILD", "WILD COUNTRY", "JOKER KINGS", "JOKER WILD", "WILD PARTY"};

}  // namespace vp_pay_table
