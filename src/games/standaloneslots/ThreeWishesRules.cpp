/*
 * Turns random draws into three symbols, a multiplier index and the credits a spin pays. A single
 * draw against cumulative counts settles whether all three symbols match; only a losing draw goes
 * on to pick them separately. Nothing is remembered between calls, so the caller passes a won
 * multiplier back in when the next spin is paid.
 */
#include "games/standaloneslots/ThreeWishesRules.h"

#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"

// The running totals end at 33,630: a draw of 29 gives symbol 1, 30 gives symbol 2, and 33,630 or
// more loses.
int ThreeWishesWinningSymbolOfDraw(int r) {
    int c = 0;
    for (int s = 0; s < kThreeWishesSymbols; ++s) {
        c += kThreeWishesWinCounts[s];
        if (c > r) return s;
    }
    return -1;
}

ThreeWishesIcons ThreeWishesLosingCombination() {
    ThreeWishesIcons icons{};
    icons[0] = random(kThreeWishesSymbols);
    icons[1] = random(kThreeWishesSymbols);
    if (icons[1] == icons[0]) {
        icons[2] = random(kThreeWishesSymbols - 1);
        // Steps over the paired symbol without a redraw: after two 3s, a 2 stays 2, a 3 becomes 4
        // and a 6 becomes 7.
        if (icons[2] >= icons[0]) icons[2] += 1;
    } else {
        icons[2] = random(kThreeWishesSymbols);
    }
    return icons;
}

ThreeWishesIcons ThreeWishesDrawIcons() {
    const int s = ThreeWishesWinningSymbolOfDraw(random(kThreeWishesDraws));
    if (s < 0) return ThreeWishesLosingCombination();
    return ThreeWishesIcons{s, s, s};
}

int ThreeWishesMultiplierOfDraw(int r) {
    int c = 0;
    for (int i = 0; i < kThreeWishesMultipliers; ++i) {
        c += kThreeWishesMultiplierCounts[i];
        if (r < c) return i;
    }
    OSAssertNamed("tempMultiplier >= 0");
    return kThreeWishesNoMultiplier;
}

int ThreeWishesDrawMultiplier() { return ThreeWishesMultiplierOfDraw(random(kThreeWishesDraws)); }

bool ThreeWishesAllEqual(const ThreeWishesIcons& icons) { return icons[0] == icons[1] && icons[1] == icons[2]; }

int64_t ThreeWishesSpinPay(const ThreeWishesIcons& icons, int bet, int multiplier) {
    // Symbol 7 must return here, because the pay table has rows for symbols 0 to 6 only.
    if (!ThreeWishesAllEqual(icons) || icons[0] == kThreeWishesMultiplierSymbol) return 0;
    if (bet < 1 || bet > kThreeWishesMaxBet || icons[0] < 0 || icons[0] >= kThreeWishesSymbols) return 0;
    int64_t pay = kThreeWishesWinAmounts[icons[0]][bet - 1];
    if (multiplier >= 0 && multiplier < kThreeWishesMultipliers) pay *= kThreeWishesMultiplierFactors[multiplier];
    return pay;
}
