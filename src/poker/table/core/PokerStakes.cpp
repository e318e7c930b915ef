/*
 * Works out how a pot looks on the table: which chip piles an amount breaks into, where a pile
 * lies and which text shows the total. The denomination table drives the piles and depends on its
 * descending order. Only the pile placement draws random numbers.
 */
#include "poker/table/core/PokerStakes.h"

#include "engine/core/zebGlue.h"

namespace {

constexpr int kMaxPiles = 200;

}  // namespace

const PokerChipDenomination kPokerChipDenominations[kPokerChipDenominationCount] = {
    {1000000, 42}, {500000, 39}, {100000, 36}, {50000, 33}, {25000, 30}, {10000, 27}, {5000, 24}, {1000, 21},
    {500, 18},     {100, 15},    {50, 12},     {25, 9},     {10, 6},     {5, 3},      {1, 0},
};

int ChipPileCelBase(int dollars) {
    for (const PokerChipDenomination& d : kPokerChipDenominations)
        if (d.dollars == dollars) return d.celBase;
    return -1;
}

// For 1780 dollars the piles are 1000, 500, 100, 100, 50, 25 and 5. At the pile limit the rest of
// the amount is simply not shown.
std::vector<int> ChipPileDenominations(int64_t dollars, int pilesInUse) {
    std::vector<int> piles;
    int used = pilesInUse < 0 ? 0 : pilesInUse;
    for (const PokerChipDenomination& d : kPokerChipDenominations) {
        while (dollars >= d.dollars && used < kMaxPiles) {
            piles.push_back(d.dollars);
            dollars -= d.dollars;
            ++used;
        }
    }
    return piles;
}

int PlaceChipPile(int low, int high, int size) {
    // With low 10, high 60 and size 20 the span is 31, so the offset runs from 0 to 30 and the far
    // edge reaches 60 at most.
    const int span = high - size - low + 1;
    if (span <= 0) return low;
    return low + (random(span) + random(span)) / 2;
}

PokerPotText ChoosePotText(int64_t dollars) {
    // The parts are plain numbers without padding: 1002003 gives 1, 2 and 3, so leading zeros are
    // up to the format text.
    if (dollars > 999999)
        return {"SID_POKER_POT0_FORMAT", 3, {dollars / 1000000, (dollars % 1000000) / 1000, dollars % 1000}};
    if (dollars > 999) return {"SID_POKER_POT1_FORMAT", 2, {dollars / 1000, dollars % 1000, 0}};
    return {"SID_POKER_POT2_FORMAT", 1, {dollars, 0, 0}};
}
