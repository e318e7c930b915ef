// The machines' pay tables.

#include "games/videopoker/VideoPokerPay.h"

namespace {

constexpr int kWildCountryType = 7;

// Per credit, by row; rows a machine lacks are 0.
const int kPerCredit[kNumVideoPokerMachineTypes][kMaxVideoPokerPayRows] = {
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
const int kTopHandTotal[kNumVideoPokerMachineTypes] = {5000, 5000, 2500, 4000, 4000, 4000, 4000, 0, 0, 0, 0};

// Wild Country pays by credits bet. A wild royal at 4 credits pays 80, in
// step with 60 at 3 and 100 at 5.
const int kWildCountryTable[kVideoPokerMaxCredits][10] = {
    {500, 100, 20, 10, 8, 4, 4, 2, 2, 1},
    {1000, 200, 40, 20, 16, 8, 8, 4, 4, 2},
    {1500, 225, 60, 30, 24, 12, 12, 6, 6, 3},
    {2000, 300, 80, 40, 32, 16, 16, 8, 8, 4},
    {4000, 375, 100, 50, 40, 20, 20, 10, 10, 5},
};

bool HasRow(int machineType, int handValue) {
    return handValue >= 0 && handValue < GetVideoPokerPayRowCount(machineType);
}

}  // namespace

int GetVideoPokerPayPerCredit(int machineType, int handValue) {
    return HasRow(machineType, handValue) ? kPerCredit[machineType][handValue] : 0;
}

int GetVideoPokerTopHandTotal(int machineType) {
    return IsVideoPokerMachineType(machineType) ? kTopHandTotal[machineType] : 0;
}

int GetVideoPokerPayout(int machineType, int handValue, int creditsBet) {
    if (!HasRow(machineType, handValue) || creditsBet < 1 || creditsBet > kVideoPokerMaxCredits) return 0;
    if (machineType == kWildCountryType) return kWildCountryTable[creditsBet - 1][handValue];
    if (handValue == 0 && creditsBet == kVideoPokerMaxCredits && kTopHandTotal[machineType] > 0)
        return kTopHandTotal[machineType];
    return kPerCredit[machineType][handValue] * creditsBet;
}
