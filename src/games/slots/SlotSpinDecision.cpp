/*
 * Picks the three reel stops, and on multi-line themes other than the classic progressive redraws
 * them until a spin is accepted. Decide runs the path: draw, shape the centre line, evaluate, then
 * keep or redraw by the percentages chosen at construction. Evaluation resets and uses the shared
 * theme object, so that object must outlive the decider.
 */
#include "games/slots/SlotSpinDecision.h"

#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"

namespace {
// random(100) gives 0 to 99, so 20 percent is met by 20 draws of 100 and 0 percent by none.
bool Chance(int percent) { return random(100) < percent; }
}  // namespace

SlotRespinRules SlotRespinRulesFor(int machineId, int lines) {
    SlotRespinRules r = lines == 5 ? SlotRespinRules{{60, 1, 1, 1, 1}, 80, 95, 20, 0, 50, 50, 100, 0}
                                   : SlotRespinRules{{50, 10, 3, 2, 1}, 60, 95, 20, 0, 50, 50, 100, 0};
    // The cases overwrite only the fields they name; the rest stay as the line count chose them.
    // Machine 21, with three lines, still has bigWinAbove 60.
    switch (machineId) {
    case 19:
    case 21: r.keep[0] = 20; r.loseKeep = 75; r.bigRespin = 10; r.shapeA = r.shapeB = 22; break;
    case 20: r.loseKeep = 60; break;
    case 23:
    case 25: r.zeroChance = 5; break;
    case 24: r.keep[0] = 40; r.loseKeep = 30; break;
    case 27:
    case 29:
        r.keep[0] = r.keep[1] = 30;
        r.loseKeep = 30;
        r.shapeA = 60, r.shapeB = 40, r.shapeC = 20, r.shapeD = 80;
        break;
    case 28:
        // At three coins only the centre, top and bottom lines pay, and the
        // centre-line shaping leaves them all losing in three passes of four;
        // most wins there come on three lines at once (a symbol centre line
        // with both blank rows). Kept 2 times in 100, no strips found return
        // 90 % at three coins without leaving the band at two; kept 11 in 100
        // they do.
        r.loseKeep = 20;
        r.keep[2] = 10;
        break;
    default: break;
    }
    return r;
}

bool SlotCellIsBlank(const SlotMachineUnit& theme, int reel, int cell) { return theme.GetReelValue(reel, cell) == kSlotBlank; }

SlotSpinDecider::SlotSpinDecider(SlotMachineUnit& theme, int coins, const SlotProgressiveOffer& jackpot,
                                 SlotPassCounts* counts)
    : theme_(theme), coins_(coins), jackpot_(jackpot), counts_(counts),
      rules_(SlotRespinRulesFor(theme.MachineId(), theme.GetNumLines())) {}

int SlotSpinDecider::DrawStop(int reel) { return theme_.GetMapping(reel, random(kSlotMappingEntries)); }

// True on the 10,000th rejected draw, so the caller stops with that draw in place. The counter
// belongs to the caller's loop, while capLogged_ belongs to the decider, which therefore logs once
// however many loops run out.
bool SlotSpinDecider::CapReached(int& draws) {
    if (++draws < kSlotDrawCap) return false;
    if (!capLogged_) {
        DebugString("Reel slot machine %d: no acceptable stop in %d draws; the last one stays", theme_.MachineId(),
                    kSlotDrawCap);
        capLogged_ = true;
    }
    return true;
}

void SlotSpinDecider::RedrawUntil(int stops[3], int reel, bool blank) {
    int draws = 0;
    do {
        stops[reel] = DrawStop(reel);
    } while (SlotCellIsBlank(theme_, reel, stops[reel]) != blank && !CapReached(draws));
}

void SlotSpinDecider::ShapeCentreLine(int stops[3]) {
    const SlotRespinRules& r = rules_;
    // At shapeC 100 this branch is certain: with A and B at 50, half of the passes aim at blank,
    // symbol, blank, a quarter at symbol, blank, symbol, and a quarter stay as drawn. At shapeC 20
    // it takes 21 draws of 100.
    if (random(100) <= r.shapeC) {
        if (Chance(r.shapeA)) {
            RedrawUntil(stops, 0, true), RedrawUntil(stops, 1, false), RedrawUntil(stops, 2, true);
        } else if (Chance(r.shapeB)) {
            RedrawUntil(stops, 0, false), RedrawUntil(stops, 1, true), RedrawUntil(stops, 2, false);
        }
    } else if (r.shapeD > 0 && Chance(r.shapeD)) {
        // Draws 0 to 39 ask for three symbols, the other 60 for three blanks.
        const bool blank = random(100) > 39;
        for (int reel = 0; reel < kSlotReels; ++reel) RedrawUntil(stops, reel, blank);
    }
}

SlotSpinResult SlotSpinDecider::Evaluate(const int stops[3]) const {
    theme_.Reset();
    return EvaluateSlotSpin(theme_, stops, coins_, jackpot_);
}

void SlotSpinDecider::ForceLoss(int stops[3]) {
    int draws = 0;
    do {
        for (int reel = 0; reel < kSlotReels; ++reel) stops[reel] = DrawStop(reel);
        ShapeCentreLine(stops);
    } while (Evaluate(stops).win > 0 && !CapReached(draws));
}

void SlotSpinDecider::Decide(int stops[3]) {
    theme_.coinsBet = coins_;
    // These stops stand when the accept loop is skipped; otherwise each pass replaces them.
    for (int reel = 0; reel < kSlotReels; ++reel) stops[reel] = DrawStop(reel);
    const int lines = theme_.GetNumLines();
    const bool oldProgressive = theme_.IsProgressive() && theme_.GetType() != 1;
    if (lines > 1 && !oldProgressive) {
        const SlotRespinRules& r = rules_;
        int passes = 0;
        for (;;) {
            if (counts_) ++counts_->passes;
            if (r.zeroChance > 0 && Chance(r.zeroChance)) {
                ForceLoss(stops);
                if (counts_) ++counts_->forcedLosses;
                break;
            }
            for (int reel = 0; reel < kSlotReels; ++reel) stops[reel] = DrawStop(reel);
            ShapeCentreLine(stops);
            const SlotSpinResult result = Evaluate(stops);
            bool again;
            if (result.win <= 0) {
                // Kept on draws 0 to loseKeep, so 95 keeps 96 losing passes of 100.
                again = random(100) > r.loseKeep;
                if (counts_) ++counts_->lose, counts_->loseKept += !again;
            } else {
                const int h = result.LinesHit();
                again = h >= 1 && h <= 5 && random(100) > r.keep[h - 1];
                // A win above bigWinAbove needs a second draw. Under the unchanged three-line
                // rules a 70-credit win on one line is kept 51 times in 100, and 80 in 100 of
                // those survive here, about 41 in all.
                if (!again && result.win > r.bigWinAbove) again = Chance(r.bigRespin);
                if (counts_ && h == 1 && result.win <= r.bigWinAbove) ++counts_->one, counts_->oneKept += !again;
            }
            if (!again || CapReached(passes)) break;
        }
    }
    theme_.Reset();
    SetSlotMoveDirections(theme_, stops);
}
