#pragma once
// What a Cincinnati seat's four cards are worth against one opponent, given
// the widow cards turned so far: the chance its high hand wins, the chance
// it takes the suit split, and the chance it improves to a hand that is
// locked or very strong.

#include "poker/PokerHand.h"

struct CincinnatiExpectations {
    double high = 0;
    double low = 0;
    double improveToMonster = 0;
};

// `own`: the seat's four cards; `turnedWidow`: the widow cards turned (0-4)
// in the order they were turned. `splitPosition` (1-4) is the turn at which
// the widow card that names the split suit comes up; the split
// goes to the highest card of that suit when `splitHigh`, else to the
// lowest (aces low). Before that card is turned every suit may be the one.
CincinnatiExpectations EvaluateCincinnatiHand(const PokerHand& own, const PokerHand& turnedWidow, short splitPosition,
                                              bool splitHigh);
