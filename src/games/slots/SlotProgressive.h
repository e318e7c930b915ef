#pragma once
// The progressive jackpots of the reel slots: which of the casino's five
// pools a denomination plays for, the dollars a machine shows (the new
// progressives add to the fifth pool at high denominations) and their
// worth in credits. Nothing here resets a pool: the machine resets the
// pool it paid once, when it pays.

#include <cstdint>

// What the jackpot of a spin pays in credits: now, and once its pool has
// gone back to its start (a second top line of the same spin).
struct SlotProgressiveOffer {
    int64_t amount = 0;
    int64_t amountAfterReset = 0;
};

constexpr int kSlotBadDenominationDollars = 5000;

// The pool (0 to 4) a denomination index plays for; -1 outside 0..11.
int SlotProgressivePool(int denomination);
// The pool key SetProgressiveJackpot takes (0, 1, 5, 25, 100); -1 outside 0..11.
int SlotProgressiveKey(int denomination);
// Dollars shown for a machine at a denomination, given the pools' dollars.
int64_t SlotProgressiveDollars(int machineId, int denomination, const int32_t pools[5]);
// Those dollars in credits of the denomination (truncated); 0 outside 0..11.
int64_t SlotProgressiveCredits(int64_t dollars, int denomination);
SlotProgressiveOffer SlotProgressiveOfferFor(int machineId, int denomination, const int32_t pools[5]);
