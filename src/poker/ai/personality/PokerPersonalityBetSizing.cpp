// The personality's sizes of a limit bet or raise.

#include <algorithm>
#include <cstdint>

#include "engine/core/zebGlue.h"
#include "poker/PokerAssert.h"
#include "poker/ai/personality/PokerPersonality.h"

namespace {

// Multiples are drawn with random() on 16-bit counts; a count that does not
// survive that narrowing draws nothing.
int DrawCount(long quotient) { return random(std::max<int>(static_cast<int16_t>(quotient), 0)); }

}  // namespace

long PokerPersonality::GetDesiredLimitBetOrRaiseChips() const {
    PokerCheck(lDesiredLimitBetOrRaiseChips > 0L, "lDesiredLimitBetOrRaiseChips > 0L");
    return lDesiredLimitBetOrRaiseChips;
}

long PokerPersonality::GetLimitChipBet(long lMin, long lMax) const {
    PokerCheck(lMin > 0L, "lMin > 0L");
    PokerCheck(lMax > 0L, "lMax > 0L");
    PokerCheck(lMin < lMax, "lMin < lMax");
    const long lMedian = (4 * lMax) / 10;
    PokerCheck(lMin < lMedian, "lMin < lMedian");
    const short a = shLimitBetOrRaiseAggressiveness;
    const bool knownAggressiveness = PokerCheck(a > 0, "shLimitBetOrRaiseAggressiveness > 0") &&
                                     PokerCheck(a <= 4, "shLimitBetOrRaiseAggressiveness <= 4");
    // No range to choose from, or no band to choose by: the smallest bet allowed.
    if (lMax <= lMin || !knownAggressiveness) return lMin;
    if (a == 4) return lMax;

    // Multiples of the minimum; a minimum below one chip counts as one.
    const long unit = std::max(lMin, 1L);
    const int column = a - 1;
    const int t1 = limitBetChances_[kMinimumBet][column];
    const int t2 = limitBetChances_[kLowishBet][column];
    const int t3 = limitBetChances_[kMedianBet][column];
    const int t4 = limitBetChances_[kHighishBet][column];
    const int r = random(100);
    long bet = lMax;
    if (r < t1) {
        bet = lMin;
    } else if (r - t1 < t2) {
        bet = unit * (DrawCount(lMedian / unit) + 1);
    } else if (r - t1 - t2 < t3) {
        const long n = lMedian / unit;
        const int first = DrawCount(n);
        const int second = DrawCount(n);
        bet = unit * (first + second + 2);
    } else if (r - t1 - t2 - t3 < t4) {
        bet = lMedian + unit * (DrawCount((lMax - lMedian) / unit) + 1);
    }
    // A minimum at or above the median would otherwise carry the multiples past the maximum.
    return std::clamp(bet, lMin, lMax);
}
