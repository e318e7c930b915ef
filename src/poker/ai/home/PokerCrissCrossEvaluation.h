#pragma once
// What a criss-cross seat's four cards are worth against one opponent, given
// the widow cards turned so far: the seat plays one of two lines of three
// widow cards (sharing the centre). The line that makes the best high
// hand, which lines can carry it, the chance the high hand wins, each
// line's chance of winning the low, and the chance of improving to a
// locked or very strong hand.

#include "poker/PokerHand.h"

struct CrissCrossExpectations {
    double high = 0;
    double lowVertical = 0;
    double lowHorizontal = 0;
    double low = 0;
    // As computed: a straight draw that the widow already offers others may make it negative.
    double improveToMonster = 0;
    bool highHorizontalOK = false;
    bool highVerticalOK = false;
};

// `own`: the seat's four cards; `horizontal`, `vertical`: each line's
// turned cards; `turned`: the widow cards turned, 0-5.
CrissCrossExpectations EvaluateCrissCrossHand(const PokerHand& own, const PokerHand& horizontal,
                                              const PokerHand& vertical, int turned);
