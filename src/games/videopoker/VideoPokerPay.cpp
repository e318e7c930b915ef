// The machines' pay tables.

#include "games/videopoker/VideoPokerPay.h"

#include "games/videopoker/VideoPokerPayTable.h"

namespace {

// An unknown type has 0 rows, so this check keeps both indexes inside kPerCredit, and the -1 of a
// losing hand fails the lower bound.
bool HasRow(int machineType, int handValue) {
    return handValue >= 0 && handValue < GetVideoPokerPayRowCount(machineType);
}

}  // namespace

int GetVideoPokerPayPerCredit(int machineType, int handValue) {
    return HasRow(machineType, handValue) ? vp_pay_table::kPerCredit[machineType][handValue] : 0;
}

int GetVideoPokerTopHandTotal(int machineType) {
    return IsVideoPokerMachineType(machineType) ? vp_pay_table::kTopHandTotal[machineType] : 0;
}

// Type 5's top hand at 5 credits gives 4000, not 5 times 500.
int GetVideoPokerPayout(int machineType, int handValue, int creditsBet) {
    return vp_pay_table::Payout(machineType, handValue, creditsBet);
}
