#pragma once
// The one amount type: every bank, bet, payout and jackpot. Dollars and
// cents as two signed integers; arithmetic in cents, every result clamped to
// plus or minus $2,000,000,000.00.

#include <cstdint>

class ByteReader;
class ByteWriter;

struct Money {
    int32_t dollars;
    int32_t cents;

    // Sets this amount to that many cents, clamped and normalised; fractions
    // of a cent are dropped toward zero.
    void SetByCents(double cents);
    void AddCents(double cents);
    // Multiplies by the factor, rounding up to a whole cent.
    void ScaleFactor(double factor);
    // Multiplies by numerator / denominator exactly, in whole cents, rounding
    // up only when the division leaves a remainder (7:6 of $66 is $77.00).
    // Payout ratios go through here; a denominator of 0 or less asserts and
    // leaves the amount as it was.
    void ScaleRatio(int64_t numerator, int64_t denominator);
    // Total in whole cents (the fields as they are, not clamped).
    int64_t Cents() const { return static_cast<int64_t>(dollars) * 100 + cents; }
    void Normalize();
    double TotalCents() const { return static_cast<double>(dollars) * 100.0 + cents; }

    Money operator+(Money other) const;
    Money operator-(Money other) const;
    // These compare the stored fields as they are: dollars, then cents.
    bool operator<(Money other) const;
    bool operator>(Money other) const;
    bool operator==(Money other) const { return dollars == other.dollars && cents == other.cents; }
    bool operator!=(Money other) const { return !(*this == other); }
    // These normalise a copy of this amount first.
    bool operator>=(Money other) const;
    bool operator<=(Money other) const;
};

Money MakeMoney(int dollars, int cents);

// The limit of every result, in cents.
inline constexpr int64_t kMoneyMaxCents = 200000000000;

// An amount of whole cents, clamped as every result.
// Inline, with the sums below: every bet and payout goes through them.
inline Money MoneyFromCents(int64_t c) {
    if (c > kMoneyMaxCents) c = kMoneyMaxCents;
    if (c < -kMoneyMaxCents) c = -kMoneyMaxCents;
    return Money{static_cast<int32_t>(c / 100), static_cast<int32_t>(c % 100)};
}

// Whole cents: this side clamped first, the other as it stands, the sum
// clamped as every result.
inline Money Money::operator+(Money other) const {
    return MoneyFromCents(MoneyFromCents(Cents()).Cents() + other.Cents());
}
inline Money Money::operator-(Money other) const {
    return MoneyFromCents(MoneyFromCents(Cents()).Cents() - other.Cents());
}
// Display text; see the flags. The buffer must hold 19 characters.
char* MoneyToString(Money amount, char* buffer, bool withCents, bool withDollarSign, bool withSign);
// Digits before the point are dollars, digits after it a whole number of
// cents; every other character is skipped. Never negative.
Money StringToMoney(const char* text);
// Reverses the byte order of both fields in place.
void swap(Money* amount);

// Record codecs: dollars then cents, 4 bytes each, in the stream's order.
Money ReadMoney(ByteReader& in);
void WriteMoney(ByteWriter& out, Money amount);
