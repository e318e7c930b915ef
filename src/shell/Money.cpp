/*
 * Keeps amounts as whole dollars plus cents, with their arithmetic, comparison, text and byte
 * forms. AddCents, ScaleFactor, Normalize, MakeMoney and StringToMoney work out a total in cents
 * and end in SetByCents, which clamps it and splits it again, so both fields carry the same sign.
 * ReadMoney, WriteMoney and swap move the raw fields without that step.
 */
#include "shell/Money.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/base/ByteOrder.h"
#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr double kMaxCents = static_cast<double>(kMoneyMaxCents);
}

// Splits the magnitude, then gives both parts the sign: -1234 becomes -12 dollars and -34 cents,
// -5 becomes 0 and -5. Fractions of a cent are cut off and NaN counts as 0.
void Money::SetByCents(double c) {
    if (std::isnan(c)) c = 0;
    bool negative = c < 0;
    double a = std::fabs(c);
    // Clamping comes before the cast, since converting a double beyond the range of int32_t is
    // undefined; infinities end here too.
    if (a > kMaxCents) {
        a = kMaxCents;
        dollars = 2000000000;
    } else {
        dollars = static_cast<int32_t>(a / 100.0);
    }
    cents = static_cast<int32_t>(a - 100.0 * dollars) % 100;
    if (negative) {
        dollars = -dollars;
        cents = -cents;
    }
}

void Money::AddCents(double c) { SetByCents(TotalCents() + c); }

// Rounds toward positive infinity: 50.5 cents becomes 51, -50.5 becomes -50.
void Money::ScaleFactor(double factor) { SetByCents(std::ceil(TotalCents() * factor)); }

void Money::ScaleRatio(int64_t numerator, int64_t denominator) {
    if (!OSAssert(denominator > 0)) return;
    // 128 bits: the product of a clamped total and any 64-bit numerator fits.
    __int128 product = static_cast<__int128>(Cents()) * numerator;
    __int128 quotient = product / denominator;
    // Division truncates toward zero and the remainder takes the product's sign: 101 / 2 gives 50
    // remainder 1, so 51, while -101 / 2 gives -50, already the ceiling.
    if (product % denominator > 0) ++quotient;  // round up a true remainder only
    const __int128 limit = static_cast<__int128>(kMaxCents);
    if (quotient > limit) quotient = limit;
    if (quotient < -limit) quotient = -limit;
    *this = MoneyFromCents(static_cast<int64_t>(quotient));
}

void Money::Normalize() { SetByCents(TotalCents()); }

bool Money::operator<(Money other) const {
    // Compares the fields as they stand, so both amounts need cents within 99 and signed like the
    // dollars.
    return dollars != other.dollars ? dollars < other.dollars : cents < other.cents;
}

bool Money::operator>(Money other) const {
    return dollars != other.dollars ? dollars > other.dollars : cents > other.cents;
}

bool Money::operator>=(Money other) const {
    Money self = *this;
    // Only the left side is normalized; other must come in normalized.
    self.Normalize();
    return self.dollars != other.dollars ? self.dollars > other.dollars : self.cents >= other.cents;
}

bool Money::operator<=(Money other) const {
    Money self = *this;
    self.Normalize();
    return self.dollars != other.dollars ? self.dollars < other.dollars : self.cents <= other.cents;
}

Money MakeMoney(int dollars, int cents) {
    Money m;
    // Widened before multiplying, so large dollars do not overflow int. The cents may pass 99: 3
    // and 250 give 5 dollars 50.
    m.SetByCents(static_cast<double>(dollars) * 100.0 + cents);
    return m;
}

// The buffer must not be null and needs 19 bytes for the longest text, "-$2,147,483,648.99".
// Without withSign a negative amount prints as its magnitude.
char* MoneyToString(Money amount, char* buffer, bool withCents, bool withDollarSign, bool withSign) {
    bool negative = amount.dollars < 0 || amount.cents < 0;
    // The text always starts afresh, whatever the buffer held.
    buffer[0] = '\0';
    if (withSign && negative)
        std::strcpy(buffer, withDollarSign ? "-$" : "-");
    else if (withDollarSign)
        std::strcpy(buffer, "$");
    char* end = buffer + std::strlen(buffer);
    // Widened before negating, because the lowest int32_t has no positive counterpart.
    int64_t d = amount.dollars < 0 ? -static_cast<int64_t>(amount.dollars) : amount.dollars;
    if (d > 999999999)
        end += std::sprintf(end, "%d,%.3d,%.3d,%.3d", static_cast<int>(d / 1000000000), static_cast<int>(d / 1000000 % 1000),
                            static_cast<int>(d / 1000 % 1000), static_cast<int>(d % 1000));
    else if (d > 999999)
        end += std::sprintf(end, "%d,%.3d,%.3d", static_cast<int>(d / 1000000), static_cast<int>(d / 1000 % 1000),
                            static_cast<int>(d % 1000));
    else if (d > 999)
        end += std::sprintf(end, "%d,%.3d", static_cast<int>(d / 1000), static_cast<int>(d % 1000));
    else
        end += std::sprintf(end, "%d", static_cast<int>(d));
    if (withCents) {
        int64_t c = amount.cents < 0 ? -static_cast<int64_t>(amount.cents) : amount.cents;
        // Hand-built amounts can hold more than 99 cents; keep the text bounded.
        std::sprintf(end, ".%.2d", static_cast<int>(c % 100));
    }
    return buffer;
}

// Passes over all but digits and points: "$1,234.56" gives 1234 and 56. Null or a text without
// digits gives zero.
Money StringToMoney(const char* text) {
    // Digit strings saturate: every text in range parses exactly, and
    // longer ones end up clamped by SetByCents.
    double dollars = 0;
    double cents = 0;
    bool inCents = false;
    if (text) {
        for (const char* p = text; *p; ++p) {
            if (*p == '.') {
                inCents = true;
            } else if (*p >= '0' && *p <= '9') {
                double& part = inCents ? cents : dollars;
                if (part < 1e15) part = part * 10 + (*p - '0');
            }
        }
    }
    Money m;
    m.SetByCents(dollars * 100.0 + cents);
    return m;
}

// Reverses the byte order inside each field; the fields do not trade places.
void swap(Money* amount) {
    if (!amount) return;
    amount->dollars = static_cast<int32_t>(OSSwap32(static_cast<uint32_t>(amount->dollars)));
    amount->cents = static_cast<int32_t>(OSSwap32(static_cast<uint32_t>(amount->cents)));
}

// Dollars come first, matching WriteMoney; the values are taken without normalizing.
Money ReadMoney(ByteReader& in) {
    Money m;
    m.dollars = in.I32();
    m.cents = in.I32();
    return m;
}

void WriteMoney(ByteWriter& out, Money amount) {
    out.I32(amount.dollars);
    out.I32(amount.cents);
}
