/*
 * Works out a theme's return exactly, by weighing all 22 * 22 * 22 = 10,648 stop positions instead
 * of simulating spins. SlotPassBranches describes one pass of the draw as a mix of branches in
 * which the reels are independent. SlotExactReturn evaluates each position, applies the chance
 * that the pass is kept, and scales the sums to passes that end the spin. It sets the theme's
 * coinsBet and move directions as it goes, so the theme should not be in use for a spin meanwhile.
 */
#include "games/slots/SlotReturnCalculator.h"

#include <algorithm>
#include <cmath>

#include "games/slots/SlotEvaluation.h"
#include "games/slots/SlotSpinDecision.h"

namespace {

enum class Centre { kAny, kBlank, kSymbol };

void Distribution(const SlotMachineUnit& theme, int reel, Centre centre, double out[22]) {
    double total = 0;
    for (int cell = 0; cell < kSlotStripCells; ++cell) {
        const bool blank = SlotCellIsBlank(theme, reel, cell);
        // kAny takes every cell; otherwise the cell's blankness must agree with the centre asked
        // for.
        const bool wanted = centre == Centre::kAny || (centre == Centre::kBlank) == blank;
        out[cell] = wanted ? theme.Weight(reel, cell) : 0;
        total += out[cell];
    }
    // Scales the chosen weights to sum to 1. If no cell qualifies the reel stays all 0, and the
    // branch then adds nothing.
    for (int cell = 0; cell < kSlotStripCells; ++cell) out[cell] = total > 0 ? out[cell] / total : 0;
}

void AddBranch(const SlotMachineUnit& theme, SlotPassBranch& branch, double chance, Centre a, Centre b, Centre c) {
    branch.chance = chance;
    const Centre centres[3] = {a, b, c};
    for (int reel = 0; reel < kSlotReels; ++reel) Distribution(theme, reel, centres[reel], branch.reel[reel]);
}

bool ShapesCentreLine(const SlotMachineUnit& theme) {
    return theme.GetNumLines() > 1 && !(theme.IsProgressive() && theme.GetType() != 1);
}

}  // namespace

int SlotPassBranches(const SlotMachineUnit& theme, SlotPassBranch branches[5]) {
    using enum Centre;
    if (!ShapesCentreLine(theme)) {
        AddBranch(theme, branches[0], 1.0, kAny, kAny, kAny);
        return 1;
    }
    const SlotRespinRules r = SlotRespinRulesFor(theme.MachineId(), theme.GetNumLines());
    // shapeC counts inclusively, so 59 stands for 0.60 and 99 or more for certainty; the other
    // three are plain percentages.
    const double c = r.shapeC >= 99 ? 1.0 : (r.shapeC + 1) / 100.0;
    const double a = r.shapeA / 100.0, b = r.shapeB / 100.0, d = r.shapeD / 100.0;
    int n = 0;
    // The chances follow a chain in which b counts only after a has failed, and d only where c
    // has. They sum to 1: with c 0.8 and a, b, d 0.5 they are 0.4, 0.2, 0.06, 0.04 and 0.3.
    AddBranch(theme, branches[n++], c * a, kBlank, kSymbol, kBlank);
    AddBranch(theme, branches[n++], c * (1 - a) * b, kSymbol, kBlank, kSymbol);
    if (d > 0) {
        AddBranch(theme, branches[n++], (1 - c) * d * 0.6, kBlank, kBlank, kBlank);
        AddBranch(theme, branches[n++], (1 - c) * d * 0.4, kSymbol, kSymbol, kSymbol);
    }
    AddBranch(theme, branches[n++], c * (1 - a) * (1 - b) + (1 - c) * (1 - d), kAny, kAny, kAny);
    return n;
}

SlotExactFigures SlotExactReturn(SlotMachineUnit& theme, int coins, const SlotProgressiveOffer& jackpot) {
    SlotPassBranch branches[5];
    const int count = SlotPassBranches(theme, branches);
    const bool loop = ShapesCentreLine(theme);
    const SlotRespinRules r = SlotRespinRulesFor(theme.MachineId(), theme.GetNumLines());
    const double z = loop ? r.zeroChance / 100.0 : 0;
    theme.coinsBet = coins;
    double kept = 0, paid = 0, paidSquares = 0, hits = 0, jackpots = 0;
    int stops[3];
    for (stops[0] = 0; stops[0] < kSlotStripCells; ++stops[0]) {
        for (stops[1] = 0; stops[1] < kSlotStripCells; ++stops[1]) {
            for (stops[2] = 0; stops[2] < kSlotStripCells; ++stops[2]) {
                double q = 0;
                for (int i = 0; i < count; ++i)
                    q += branches[i].chance * branches[i].reel[0][stops[0]] * branches[i].reel[1][stops[1]] *
                         branches[i].reel[2][stops[2]];
                if (q <= 0) continue;
                // Clears the directions left by the previous position before new ones are set.
                theme.Reset();
                SetSlotMoveDirections(theme, stops);
                const SlotSpinResult result = EvaluateSlotSpin(theme, stops, coins, jackpot);
                double accept = 1;
                if (loop) {
                    const int h = result.LinesHit();
                    if (result.win <= 0) {
                        // The keep values are inclusive as well: a loseKeep of 24 keeps 25 losing
                        // passes in 100.
                        accept = (r.loseKeep + 1) / 100.0;
                    } else {
                        if (h >= 1 && h <= 5) accept = (r.keep[h - 1] + 1) / 100.0;
                        if (accept > 1) accept = 1;
                        // A big win must survive a second test: keep 49 and bigRespin 20 give 0.5
                        // * 0.8 = 0.4.
                        if (result.win > r.bigWinAbove) accept *= (100 - r.bigRespin) / 100.0;
                    }
                }
                const double weight = q * accept;
                kept += weight;
                paid += weight * static_cast<double>(result.win);
                paidSquares += weight * static_cast<double>(result.win) * static_cast<double>(result.win);
                hits += result.win > 0 ? weight : 0;
                jackpots += result.progressivePaid ? weight : 0;
            }
        }
    }
    theme.Reset();
    // A forced loss pays nothing, so z only dilutes the kept passes.
    const double total = z + (1 - z) * kept;
    SlotExactFigures figures;
    if (total <= 0) return figures;
    // Rejected passes are drawn again, so the sums are divided by the chance that a pass ends the
    // spin. With z 0.1 and kept 0.5, total is 0.55 and the scale about 1.64.
    const double scale = (1 - z) / total;
    // Measured against the bet, so 0.95 credits back per coin reads as -5. coins must be above 0.
    figures.returnPercent = (paid * scale / coins - 1) * 100;
    figures.hitPercent = hits * scale * 100;
    figures.jackpotProbability = jackpots * scale;
    const double meanPay = paid * scale;
    // Rounding can push a variance near 0 slightly below it, and the square root would then not be
    // a number.
    figures.deviationPercent = std::sqrt(std::max(0.0, paidSquares * scale - meanPay * meanPay)) / coins * 100;
    return figures;
}
