/*
 * Converts between credits and money for a denomination index, with one table of cents per credit
 * behind every conversion. An index outside the table is worth 0 cents, which the two conversions
 * treat as no money or no credits, so they never divide by zero.
 */
#include "games/standaloneslots/VideoSlotMoney.h"

#include "platform/base/DebugLog.h"

namespace {
constexpr int64_t kCentsPerCredit[kVideoSlotDenominations] = {5,     10,    25,    100,   500,   1000,
                                                              2500,  5000,  10000, 25000, 50000, 100000};
bool InRange(int index) { return index >= 0 && index < kVideoSlotDenominations; }
}  // namespace

int CheckVideoSlotDenomination(int word) {
    if (InRange(word)) return word;
    DebugString("video slot entered at denomination %d: playing at $1\n", word);
    return kVideoSlotDollarDenomination;
}

int64_t VideoSlotCentsPerCredit(int index) { return InRange(index) ? kCentsPerCredit[index] : 0; }

int VideoSlotCreditDollarValue(int index) {
    // The table is in cents and its entries from index 3 up are whole dollars, so the division by
    // 100 loses nothing.
    if (index < kVideoSlotDollarDenomination || !InRange(index)) {
        OSAssertNamed("false");
        return 0;
    }
    return static_cast<int>(kCentsPerCredit[index] / 100);
}

int VideoSlotCreditCentsValue(int index) {
    if (index < 0 || index >= kVideoSlotDollarDenomination) {
        OSAssertNamed("false");
        return 0;
    }
    return static_cast<int>(kCentsPerCredit[index]);
}

// The range test divides the limit instead of multiplying the credits, so the test itself cannot
// overflow. At index 2, 40 credits give 1000 cents.
Money VideoSlotCreditsToMoney(int64_t credits, int index) {
    const int64_t perCredit = VideoSlotCentsPerCredit(index);
    if (credits <= 0 || perCredit == 0) return Money{0, 0};
    // Past the money range the amount is clamped, never wrapped.
    if (credits > kMoneyMaxCents / perCredit) return MoneyFromCents(kMoneyMaxCents);
    return MoneyFromCents(credits * perCredit);
}

int64_t VideoSlotMoneyToCredits(Money money, int index) {
    const int64_t perCredit = VideoSlotCentsPerCredit(index);
    const int64_t cents = money.Cents();
    if (perCredit == 0 || cents <= 0) return 0;
    // Rounds down: 1099 cents at index 4 buy 2 credits, and the other 99 cents are not counted.
    return cents / perCredit;
}
