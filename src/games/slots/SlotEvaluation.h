#pragma once
// Evaluating the pay lines of a decided spin: which combination each
// active line shows and what the spin pays. Pure: it reads the theme (its
// tables, coinsBet and move directions) and the jackpot on offer, and
// changes nothing, so deciding may evaluate as often as it likes.

#include <cstdint>

#include "games/slots/SlotMachineUnit.h"
#include "games/slots/SlotProgressive.h"

struct SlotSpinResult {
    int64_t win = 0;
    int32_t lineCombo[kSlotMaxLines] = {-1, -1, -1, -1, -1};
    int32_t paylineHit[kSlotMaxLines] = {0, 0, 0, 0, 0};
    bool jackpotHit = false;
    bool specialWin = false;
    // The spin pays the progressive: its pool goes back to the start once paid.
    bool progressivePaid = false;

    int LinesHit() const;
};

// Strip index shown on a row (0..4; 2 the centre) of a reel stopped at `stop`.
int SlotReelIndex(int stop, int row);
// The row a pay line (0..4) crosses on a reel; -1 for another line (logged).
int SlotLineRow(int line, int reel);
// The symbol a line crosses on a reel as the combinations see it: moving
// symbols count as their plain symbol and the centre line takes a sliding
// symbol's place.
int SlotLineSymbol(const SlotMachineUnit& theme, const int stops[3], int reel, int line);
// The lines in their order of evaluation (1, 3 or 5 of them); the count,
// 0 for a theme with another number of lines (logged).
int SlotLineOrder(const SlotMachineUnit& theme, int order[kSlotMaxLines]);
// The first combination on a line, or -1.
int SlotFindCombo(const SlotMachineUnit& theme, const int stops[3], int line);

SlotSpinResult EvaluateSlotSpin(const SlotMachineUnit& theme, const int stops[3], int coins,
                                const SlotProgressiveOffer& jackpot);
// The move directions a theme's moving symbols take at these stops.
void SetSlotMoveDirections(SlotMachineUnit& theme, const int stops[3]);
