/*
 * Leads from a denomination index to its pool, from the pool to a jackpot in dollars, and from
 * dollars to credits. The offer runs that path twice, once with the pools given and once with
 * their starting amounts, and changes no pool.
 */
#include "games/slots/SlotProgressive.h"

#include "casino/shell/ProgressivePools.h"

namespace {
constexpr int kPoolOfDenomination[12] = {0, 0, 0, 1, 2, 2, 3, 3, 4, 4, 4, 4};
constexpr int kKeyOfPool[5] = {0, 1, 5, 25, 100};
constexpr int kCentsPerCredit[12] = {5, 10, 25, 100, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000};

// What a new progressive adds to the fifth pool at $100, $250, $500, $1000.
int64_t HighDenominationExtra(int machineId, int denomination) {
    static constexpr int64_t kExtra21[4] = {0, 0, 500000, 1500000};
    static constexpr int64_t kExtra25[4] = {500000, 2000000, 5000000, 12000000};
    static constexpr int64_t kExtra29[4] = {600000, 1700000, 3500000, 6500000};
    // Guards the four-entry tables, which are indexed from denomination 8. Machine 25 at
    // denomination 9 reads entry 1 and adds 2,000,000 dollars.
    if (denomination < 8 || denomination > 11) return 0;
    switch (machineId) {
    case 21: return kExtra21[denomination - 8];
    case 25: return kExtra25[denomination - 8];
    case 29: return kExtra29[denomination - 8];
    default: return 0;
    }
}
}  // namespace

int SlotProgressivePool(int denomination) {
    return denomination >= 0 && denomination < 12 ? kPoolOfDenomination[denomination] : -1;
}

int SlotProgressiveKey(int denomination) {
    const int pool = SlotProgressivePool(denomination);
    return pool < 0 ? -1 : kKeyOfPool[pool];
}

int64_t SlotProgressiveDollars(int machineId, int denomination, const int32_t pools[5]) {
    const int pool = SlotProgressivePool(denomination);
    // An offer for such a denomination still comes to 0, because the conversion to credits rejects
    // it as well.
    if (pool < 0) return kSlotBadDenominationDollars;
    return pools[pool] + HighDenominationExtra(machineId, denomination);
}

int64_t SlotProgressiveCredits(int64_t dollars, int denomination) {
    if (denomination < 0 || denomination > 11) return 0;
    // Multiplying first keeps the cents: 1,234 dollars at 2,500 cents a credit is 123,400 / 2,500,
    // or 49 credits with the rest dropped.
    return dollars * 100 / kCentsPerCredit[denomination];
}

SlotProgressiveOffer SlotProgressiveOfferFor(int machineId, int denomination, const int32_t pools[5]) {
    int32_t starts[5];
    for (int i = 0; i < 5; ++i) starts[i] = ProgressivePoolStart(i);
    SlotProgressiveOffer offer;
    offer.amount = SlotProgressiveCredits(SlotProgressiveDollars(machineId, denomination, pools), denomination);
    // The high-denomination extra is part of this amount too; only the pool's own share falls
    // back.
    offer.amountAfterReset = SlotProgressiveCredits(SlotProgressiveDollars(machineId, denomination, starts), denomination);
    return offer;
}
