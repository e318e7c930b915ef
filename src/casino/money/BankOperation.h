#pragma once
// Marks a bank operation of a CasinoPlayer in progress. Operations nest;
// when the outermost one ends, the players it changed are saved and the
// notices it raised are carried out in order, each of which may run bank
// operations of its own.

#include <utility>
#include <vector>

#include "casino/money/CasinoPlayer.h"

class BankOperation {
public:
    BankOperation() { ++depth_; }
    ~BankOperation();
    BankOperation(const BankOperation&) = delete;
    BankOperation& operator=(const BankOperation&) = delete;

    static bool InProgress() { return depth_ > 0; }
    static void Queue(CasinoPlayer* player, CasinoPlayer::Notice notice);
    static void MarkForSave(CasinoPlayer* player);
    // A player going away takes its pending work with it.
    static void Forget(CasinoPlayer* player);

private:
    static void Finish();

    static int depth_;
    static bool finishing_;
    static std::vector<std::pair<CasinoPlayer*, CasinoPlayer::Notice>> notices_;
    static std::vector<CasinoPlayer*> saves_;
};
