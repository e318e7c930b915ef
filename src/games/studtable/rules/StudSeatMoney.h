#pragma once
// A seat's money in a stud table's round, by whether its outcome is known:
// the stakes still waiting on one, and for the bets decided but not yet
// paid, what they bring to the bank (stake and winnings, nothing for a
// loss) and what was bet on them. Every way out of the round reads it.

#include "shell/Money.h"

struct StudSeatMoney {
    Money undecided{0, 0};
    Money decidedBack{0, 0};
    Money decidedStake{0, 0};

    // One bet of `stake`: waiting, or decided and bringing `back`.
    void Add(Money stake, bool decided, Money back) {
        if (!decided) {
            undecided = undecided + stake;
            return;
        }
        decidedBack = decidedBack + back;
        decidedStake = decidedStake + stake;
    }
};
