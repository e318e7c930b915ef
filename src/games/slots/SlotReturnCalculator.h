#pragma once
// The exact return of a reel slot theme at a coin count, over every stop
// the reels can show. One-line themes and the classic progressive stop by
// the weights; a multi-line theme's final spin follows the law of its
// accept loop: P(o) is proportional to z P0(o) + (1 - z) q(o) a(o), with q
// the law of one pass (three weighted draws, then the centre-line shaping),
// a(o) the chance the pass is kept, z the chance of a forced loss and P0
// the law of q given a loss.

#include "games/slots/SlotMachineUnit.h"
#include "games/slots/SlotProgressive.h"

struct SlotExactFigures {
    double returnPercent = 0;      // paid per credit bet, less 1, in percent
    double hitPercent = 0;         // final spins paying anything
    double jackpotProbability = 0; // final spins paying the progressive
    double deviationPercent = 0;   // spread of one final spin's pay per credit bet
};

SlotExactFigures SlotExactReturn(SlotMachineUnit& theme, int coins, const SlotProgressiveOffer& jackpot);

// The law of one pass's stops: per shaping branch its chance and each
// reel's distribution over the 22 cells.
struct SlotPassBranch {
    double chance;
    double reel[3][22];
};
int SlotPassBranches(const SlotMachineUnit& theme, SlotPassBranch branches[5]);
