/*
 * Works out and formats amounts in 64-bit integers, without floating point. The value curve is
 * computed in hundredths and divided by 100 at the end, and the sums and conversions stop at the
 * limits of their type instead of wrapping.
 */
#include "shell/rewards/RewardsAmount.h"

#include <cstdio>
#include <limits>

int64_t GetZarvoBucksAmountFromValue(int64_t value) {
    if (value <= 0) return 0;
    const int64_t q = value / 100, r = value - 100 * q;
    // 1000 x 2^q fits in 63 bits up to q = 52; beyond it the amount is the cap.
    constexpr int64_t kMaxQ = 52;
    // At q = 52 `high` is 1000 x 2^53, about 9.0e18 and just below the int64 limit of about
    // 9.2e18; one more doubling would pass it.
    if (q > kMaxQ) return std::numeric_limits<int64_t>::max() / 100;
    const int64_t low = q >= 1 ? int64_t{1000} << q : 0;
    const int64_t high = q >= 1 ? 2 * low : 1000;
    // r x (high - low) / 100 without overflow: split the product.
    const int64_t span = high - low;
    // For 250, q is 2 and r is 50: low 4000, span 4000, so x is 4000 + 40 x 50 = 6000 and the
    // amount 60. The final division drops the fraction, so values 1 to 9 give 0.
    const int64_t x = r == 0 ? low : low + (span / 100) * r + (span % 100) * r / 100;
    return x / 100;
}

std::string FormatRewardsAmount(int64_t amount) {
    const bool negative = amount < 0;
    // Negating as unsigned also works for the lowest int64, whose positive counterpart does not
    // fit in int64.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one before the
        // 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return std::string("ZB ") + (negative ? "-" : "") + grouped + ".00";
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return out;
}

int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
