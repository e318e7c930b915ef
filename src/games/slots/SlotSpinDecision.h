#pragma once
// Where the reels stop. One-line themes and the classic progressive stop by
// the weights alone; the multi-line themes redraw until a spin is accepted,
// by keep percentages that depend on how many lines won and how much, and
// shape their centre line first (blank or symbol centres per reel).
//
// Every redraw loop ends after 10,000 draws at the latest, keeping the last
// draw, with one log line for the decision: the loops end sooner only if the
// strips and the pay table allow (both cell kinds weighted on every reel, a
// losing outcome at every coin count).

#include "games/slots/SlotEvaluation.h"

constexpr int kSlotDrawCap = 10000;

struct SlotRespinRules {
    int keep[5];      // keep percentage of a win on 1, 2, 3, 4 lines (5: its own)
    int bigWinAbove;  // credits
    int loseKeep;
    int bigRespin;
    int zeroChance;
    // Centre-line shaping: a, b, c, d of the shaping rule.
    int shapeA, shapeB, shapeC, shapeD;
};

SlotRespinRules SlotRespinRulesFor(int machineId, int lines);

// Counts of the accept loop's passes: losing passes, and wins on one line
// up to the big-win limit, with how many of each were kept.
struct SlotPassCounts {
    long lose = 0, loseKept = 0;
    long one = 0, oneKept = 0;
    long passes = 0;  // every pass, a forced loss included
    long forcedLosses = 0;
};

class SlotSpinDecider {
public:
    // The jackpot is only looked at; `counts` may be null.
    SlotSpinDecider(SlotMachineUnit& theme, int coins, const SlotProgressiveOffer& jackpot,
                    SlotPassCounts* counts = nullptr);

    // Decides the three stops and sets the theme's move directions.
    void Decide(int stops[3]);

    // The parts, for tests and the return calculator.
    int DrawStop(int reel);
    void RedrawUntil(int stops[3], int reel, bool blank);
    void ShapeCentreLine(int stops[3]);
    void ForceLoss(int stops[3]);
    SlotSpinResult Evaluate(const int stops[3]) const;

private:
    bool CapReached(int& draws);

    SlotMachineUnit& theme_;
    int coins_;
    SlotProgressiveOffer jackpot_;
    SlotPassCounts* counts_;
    SlotRespinRules rules_;
    bool capLogged_ = false;
};

// Whether a strip cell is blank.
bool SlotCellIsBlank(const SlotMachineUnit& theme, int reel, int cell);
