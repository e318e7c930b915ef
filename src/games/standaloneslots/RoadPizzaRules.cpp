/*
 * Draws the result first and then builds four reels to show it, so the odds of a win rest on the
 * win counts and not on the reels. RoadPizzaDrawReels picks a winning symbol or a loss and passes
 * it to one of two builders. One matching rule then reads the shown symbols back for the pay, the
 * slice and the spoiling. RoadPizzaPizza keeps the slices gathered over several spins and guards
 * against paying them twice.
 */
#include "games/standaloneslots/RoadPizzaRules.h"

#include "engine/core/zebGlue.h"

// Compares r with a running total of 20, 30, 80 and so on, so r = 25 gives symbol 1. The counts
// add up to 120,880, and any r from there up loses.
int RoadPizzaWinningSymbolOfDraw(int r) {
    int c = 0;
    for (int s = 0; s < kRoadPizzaSymbols; ++s) {
        c += kRoadPizzaWinCounts[s];
        if (r < c) return s;
    }
    return -1;
}

RoadPizzaReels RoadPizzaWinningCombination(int symbol) {
    RoadPizzaReels reels{};
    // One reel always holds the symbol itself, so RoadPizzaWinningSymbol can name it even if the
    // other three turn wild.
    const int k = random(kRoadPizzaReels);
    for (int i = 0; i < kRoadPizzaReels; ++i) {
        if (i == k) reels[i] = symbol;
        else reels[i] = random(5) == 0 ? kRoadPizzaWild : symbol;
    }
    return reels;
}

RoadPizzaReels RoadPizzaLosingCombination() {
    RoadPizzaReels r{};
    r[0] = random(10);
    r[1] = random(10);
    const bool firstTwoDiffer = r[0] != r[1] && r[0] != kRoadPizzaWild && r[1] != kRoadPizzaWild;
    if (firstTwoDiffer) {
        r[2] = random(10);
    } else {
        // Never wild: the third reel must be able to break the match.
        r[2] = random(9);
        if (r[2] > 0) r[2] += 1;
    }
    if (firstTwoDiffer || (r[0] != r[2] && r[0] != kRoadPizzaWild && r[2] != kRoadPizzaWild)) {
        r[3] = random(10);
    } else {
        // The v-th of the values 0 to 9 that are neither wild nor the third reel's.
        int v = random(8);
        // Eight values remain because the third reel is not wild here. With r[2] = 4 and v = 3 the
        // loop passes 0, 2 and 3 and takes 5.
        for (int s = 0; s < kRoadPizzaSymbols; ++s) {
            if (s == kRoadPizzaWild || s == r[2]) continue;
            if (v-- == 0) {
                r[3] = s;
                break;
            }
        }
    }
    return r;
}

RoadPizzaReels RoadPizzaDrawReels() {
    const int s = RoadPizzaWinningSymbolOfDraw(random(kRoadPizzaDraws));
    return s >= 0 ? RoadPizzaWinningCombination(s) : RoadPizzaLosingCombination();
}

bool RoadPizzaEqualSymbols(int a, int b) { return a == kRoadPizzaWild || b == kRoadPizzaWild || a == b; }

bool RoadPizzaFourOfAKind(const RoadPizzaReels& reels) {
    // All pairs are compared because matching does not carry over a wild: 3 matches 1 and 1
    // matches 5, yet 3 does not match 5.
    for (int i = 0; i < kRoadPizzaReels; ++i)
        for (int j = i + 1; j < kRoadPizzaReels; ++j)
            if (!RoadPizzaEqualSymbols(reels[i], reels[j])) return false;
    return true;
}

int RoadPizzaWinningSymbol(const RoadPizzaReels& reels) {
    for (int s : reels)
        if (s != kRoadPizzaWild) return s;
    return kRoadPizzaWild;
}

int64_t RoadPizzaSpinPay(const RoadPizzaReels& reels, int bet) {
    if (!RoadPizzaFourOfAKind(reels)) return 0;
    return static_cast<int64_t>(bet) * kRoadPizzaWinAmounts[RoadPizzaWinningSymbol(reels)];
}

int RoadPizzaSliceOfSpin(const RoadPizzaReels& reels, bool pizzaTime) {
    if (!pizzaTime || !RoadPizzaFourOfAKind(reels)) return -1;
    const int s = RoadPizzaWinningSymbol(reels);
    return s < kRoadPizzaPizzaSymbol && s != kRoadPizzaWild ? s : -1;
}

bool RoadPizzaSpinSpoilsPizza(const RoadPizzaReels& reels) {
    return RoadPizzaFourOfAKind(reels) && RoadPizzaWinningSymbol(reels) == kRoadPizzaSpoilerSymbol;
}

int RoadPizzaPizza::Add(int symbol) {
    for (int i = 0; i < kRoadPizzaSlices; ++i) {
        // Slots fill from the front without gaps, so the first empty one ends the search for a
        // duplicate. Count relies on the same order.
        if (slots_[i] == symbol) return -1;
        if (slots_[i] < 0) {
            slots_[i] = symbol;
            paid_ = false;
            return i;
        }
    }
    return -1;
}

void RoadPizzaPizza::Clear() {
    slots_.fill(-1);
    paid_ = false;
}

int RoadPizzaPizza::Count() const {
    int n = 0;
    while (n < kRoadPizzaSlices && slots_[n] >= 0) ++n;
    return n;
}

int RoadPizzaPizza::PayOf(int slices) {
    if (slices <= 0) return 0;
    if (slices == 1) return kRoadPizzaPizzaAmounts[0];
    if (slices == 2) return kRoadPizzaPizzaAmounts[1];
    if (slices < kRoadPizzaSlices) return kRoadPizzaPizzaAmounts[2];
    return kRoadPizzaPizzaAmounts[3];
}

int RoadPizzaPizza::TakePay() {
    if (paid_) return 0;
    const int pay = PayOf(Count());
    if (pay > 0) paid_ = true;
    return pay;
}
