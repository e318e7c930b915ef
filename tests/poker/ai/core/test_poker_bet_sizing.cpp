// The executors' amount rules: the round's fixed size, what the panel
// offers, and where an action takes the whole bank.

#include <gtest/gtest.h>

#include "poker/ai/core/PokerBetSizing.h"

namespace {

// Leaves the chip value, the later-round flag and the partial-raise flag to the caller, which sets
// them row by row.
PokerBetContext Stakes(long bank, long needed) {
    PokerBetContext c;
    c.firstBet = 10;
    c.secondBet = 20;
    c.bringIn = 3;
    c.bankChips = bank;
    c.neededToCall = needed;
    return c;
}

}  // namespace

TEST(PokerBetSizing, TheOfferedAmountIsTheFixedSizeOrWhatTheBankHasLeftAfterTheCall) {
    struct Row {
        const char* what;
        long bank, needed, chipValue;
        bool later, partial;
        long fixedChips, dollars;
    };
    // The fixed size is 10 early and 20 later, less the bring-in of 3 when completing it. The
    // offer is the smaller of that and what the bank has left after the call, turned into dollars.
    // In the last row 14 - 10 leaves 4 chips, below the size of 20, and 4 chips at 5 dollars give
    // 20.
    const Row rows[] = {
        {"early round, rich seat", 500, 0, 1, false, false, 10, 10},
        {"later round, rich seat", 500, 10, 1, true, false, 20, 20},
        {"completing a bring-in", 500, 3, 1, false, true, 7, 7},
        {"completing a bring-in later", 500, 3, 1, true, true, 17, 17},
        {"bank covers less than the size after the call", 25, 20, 1, false, false, 10, 5},
        {"bank exactly the call plus the size", 30, 20, 1, false, false, 10, 10},
        {"bank exactly the call", 20, 20, 1, false, false, 10, 0},
        {"bank short of the call", 12, 20, 1, false, false, 10, 0},
        {"a chip worth five dollars", 500, 0, 5, false, false, 10, 50},
        {"a chip worth five dollars, short bank", 14, 10, 5, true, false, 20, 20},
    };
    for (const Row& r : rows) {
        PokerBetContext c = Stakes(r.bank, r.needed);
        c.chipValue = r.chipValue;
        c.laterRound = r.later;
        c.nextRaisePartial = r.partial;
        EXPECT_EQ(FixedBetChips(c), r.fixedChips) << r.what;
        EXPECT_EQ(FigureBestAmount(c), r.dollars) << r.what;
        // Never below zero: a bank of 12 facing a call of 20 leaves 0, not -8.
        EXPECT_GE(ChipsLeftAfterCall(c), 0) << r.what;
    }
}

TEST(PokerBetSizing, AnActionTheBankOnlyJustCoversGoesAllIn) {
    struct Row {
        const char* what;
        long amount, needed, bank;
        bool callAllIn, betAllIn, raiseAllIn, raiseIsCall;
    };
    // Equality counts as all in. A call compares the bank with the chips needed, a bet with the
    // amount, a raise with both together: 10 + 10 takes a bank of 20 whole, but leaves one chip of
    // 21. A raise falls to a call once the bank is no more than the call itself.
    const Row rows[] = {
        {"bank one more than everything", 10, 10, 21, false, false, false, false},
        {"bank exactly the call plus the raise", 10, 10, 20, false, false, true, false},
        {"bank exactly the bet", 10, 0, 10, false, true, true, false},
        {"bank one more than the bet", 10, 0, 11, false, false, false, false},
        {"bank exactly the call", 10, 10, 10, true, true, true, true},
        {"bank short of the call", 10, 10, 4, true, true, true, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CallGoesAllIn(r.needed, r.bank), r.callAllIn) << r.what;
        EXPECT_EQ(BetGoesAllIn(r.amount, r.bank), r.betAllIn) << r.what;
        EXPECT_EQ(RaiseGoesAllIn(r.amount, r.needed, r.bank), r.raiseAllIn) << r.what;
        EXPECT_EQ(RaiseFallsToCall(r.needed, r.bank), r.raiseIsCall) << r.what;
    }
}

TEST(PokerBetSizing, TheRoundFloorLiftsSmallerBetsAndRisesWithLargerOnes) {
    struct Row {
        long amount, floor, lifted, floorAfter;
    };
    // Both results are the larger of the two numbers: 10 under a floor of 20 is lifted to 20 and
    // leaves the floor alone, while 30 stands and raises the floor to 30.
    for (const Row& r : {Row{10, 0, 10, 10}, Row{10, 20, 20, 20}, Row{30, 20, 30, 30}, Row{20, 20, 20, 20}}) {
        EXPECT_EQ(LiftToRoundFloor(r.amount, r.floor), r.lifted) << r.amount << " over " << r.floor;
        EXPECT_EQ(RoundFloorAfter(r.amount, r.floor), r.floorAfter) << r.amount << " over " << r.floor;
    }
}

TEST(PokerBetSizing, ANoLimitAmountBelowOneChipMeansTheFixedSize) {
    struct Row {
        long long dollars;
        long chipValue, chips;
    };
    // Dollars are divided by the chip value and rounded down, so 12 at 5 gives 2 chips and 4 at 5
    // gives 0. Zero and negative amounts give 0 too. A chip value of 0 counts as 1 instead of
    // dividing by zero, so 7 stays 7.
    const Row rows[] = {{0, 1, 0}, {-5, 1, 0}, {1, 1, 1}, {35, 1, 35}, {4, 5, 0}, {5, 5, 1}, {12, 5, 2},
                        {2000000000LL, 1, 2000000000L}, {7, 0, 7}};
    for (const Row& r : rows) EXPECT_EQ(NoLimitAmountChips(r.dollars, r.chipValue), r.chips) << r.dollars;
}
