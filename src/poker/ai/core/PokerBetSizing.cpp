/*
 * Works out bet sizes and all-in tests from the values passed in, keeping no state.
 * FigureBestAmount builds on FixedBetChips and ChipsLeftAfterCall, which count chips, and converts
 * to dollars only at the end.
 */
#include "poker/ai/core/PokerBetSizing.h"

#include <algorithm>

long FixedBetChips(const PokerBetContext& context) {
    const long size = context.laterRound ? context.secondBet : context.firstBet;
    return context.nextRaisePartial ? size - context.bringIn : size;
}

long ChipsLeftAfterCall(const PokerBetContext& context) {
    return std::max(context.bankChips - context.neededToCall, 0L);
}

long FigureBestAmount(const PokerBetContext& context) {
    const long size = FixedBetChips(context);
    const long left = ChipsLeftAfterCall(context);
    // With a fixed bet of 10, a bank of 25 and 20 to call, 5 chips are left, shown as 25 dollars
    // at 5 a chip.
    return (size < left ? size : left) * context.chipValue;
}

long LiftToRoundFloor(long amount, long roundFloor) { return std::max(amount, roundFloor); }

long RoundFloorAfter(long amount, long roundFloor) { return std::max(amount, roundFloor); }

bool CallGoesAllIn(long neededToCall, long bankChips) { return neededToCall >= bankChips; }

bool BetGoesAllIn(long amount, long bankChips) { return amount >= bankChips; }

bool RaiseGoesAllIn(long amount, long neededToCall, long bankChips) { return amount + neededToCall >= bankChips; }

bool RaiseFallsToCall(long neededToCall, long bankChips) { return bankChips <= neededToCall; }

long NoLimitAmountChips(long long dollars, long chipValue) {
    // Keeps the division below from dividing by zero. 25 dollars at 10 a chip make 2 chips; the
    // rest is dropped.
    if (chipValue < 1) chipValue = 1;
    if (dollars < chipValue) return 0;
    return static_cast<long>(dollars / chipValue);
}
