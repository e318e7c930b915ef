/*
 * Exercises amounts of money held as whole dollars plus cents, mostly by running tables of inputs
 * against expected field pairs. A normalised amount has fewer than 100 cents, both fields on the
 * same side of zero, and at most two billion dollars either way. The helper M builds raw pairs
 * that skip this normalising, so the tests can tell operations that repair their operands from
 * those that take the fields as they stand. Later tests cover text, byte records and scaling by
 * exact ratios, where plain integer arithmetic supplies the expected result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "shell/Money.h"

namespace {
// Fills the fields as given, without carry or clamp: M(1, -50) stays that way, while MakeMoney(1,
// -50) would become 0 dollars 50.
Money M(int d, int c) { return Money{d, c}; }
std::string Text(Money m, bool cents = true, bool dollar = true, bool sign = true) {
    char buf[64] = "";
    // The result is turned into a std::string before buf goes out of scope, so callers never hold
    // a pointer into this frame.
    return MoneyToString(m, buf, cents, dollar, sign);
}
}  // namespace

TEST(MoneyTest, MakeMoneyNormalises) {
    // Cents carry into dollars and the signs are then brought together: 3 dollars and -150 cents
    // are 150 cents in all, so {1, 50}. At the limit the cents go too, which is why
    // 2,000,000,000.99 loses its 99.
    struct Case { int d, c; Money want; } cases[] = {
        {0, 250, M(2, 50)},   {3, -150, M(1, 50)}, {-3, 150, M(-1, -50)}, {0, -5, M(0, -5)},
        {12, 50, M(12, 50)},  {-12, -50, M(-12, -50)}, {0, 0, M(0, 0)},
        {2100000000, 0, M(2000000000, 0)}, {-2100000000, 0, M(-2000000000, 0)},
        {2000000000, 99, M(2000000000, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeMoney(c.d, c.c), c.want) << c.d << " " << c.c;
}

TEST(MoneyTest, FractionsOfACentDropTowardZero) {
    Money m;
    m.SetByCents(150.7);
    EXPECT_EQ(m, M(1, 50));
    // Cutting toward zero gives -150 cents here; rounding down would give -151.
    m.SetByCents(-150.7);
    EXPECT_EQ(m, M(-1, -50));
    m.SetByCents(-0.0);
    EXPECT_EQ(m, M(0, 0));
    m.AddCents(-75);
    EXPECT_EQ(m, M(0, -75));
}

TEST(MoneyTest, ArithmeticClampsToTwoBillion) {
    Money big = MakeMoney(1500000000, 0);
    // The true sum is 3,000,000,000, more than a 32-bit int can hold, so the limit has to be
    // applied without the addition overflowing first.
    EXPECT_EQ(big + big, M(2000000000, 0));
    EXPECT_EQ(M(0, 0) - big - big, M(-2000000000, 0));
    EXPECT_EQ(MakeMoney(10, 25) - MakeMoney(20, 50), M(-10, -25));
    EXPECT_EQ(MakeMoney(10, 75) + MakeMoney(0, 50), M(11, 25));
    // An out-of-range left operand is clamped before the sum.
    Money wild = M(2100000000, 0);
    // The clamp brings 2,100,000,000 down to 2,000,000,000 and then one is taken off. Clamping
    // only the result would leave exactly two billion.
    EXPECT_EQ(wild - MakeMoney(1, 0), M(1999999999, 0));
}

TEST(MoneyTest, ScaleFactorRoundsUpToACent) {
    // Rounding goes up the number line, not away from zero. 105 cents at 0.95 is 99.75 and becomes
    // 100, while -105 cents gives -99.75 and becomes -99; likewise half a cent becomes 1 but minus
    // half a cent becomes 0.
    struct Case { Money in; double f; Money want; } cases[] = {
        {M(1, 5), 0.95, M(1, 0)},  {M(-1, -5), 0.95, M(0, -99)}, {M(0, 1), 0.5, M(0, 1)},
        {M(0, -1), 0.5, M(0, 0)},  {M(10, 0), 1.5, M(15, 0)},    {M(7, 0), 0.5, M(3, 50)},
    };
    for (Case c : cases) {
        c.in.ScaleFactor(c.f);
        EXPECT_EQ(c.in, c.want);
    }
}

TEST(MoneyTest, ComparisonsOnStoredAndNormalisedFields) {
    Money fiftyCents = M(1, -50);  // hand-built, not normalised
    EXPECT_FALSE(fiftyCents < M(0, 60));  // dollars decide
    EXPECT_TRUE(fiftyCents <= M(0, 60));  // normalised to {0, 50} first
    // The strict comparisons read the raw fields, 1 against 0 dollars, while the other two
    // normalise first. For a hand-built amount > can therefore hold where >= does not.
    EXPECT_TRUE(fiftyCents > M(0, 60));
    EXPECT_FALSE(fiftyCents >= M(0, 60));
    EXPECT_TRUE(M(5, 0) >= M(5, 0));
    EXPECT_TRUE(M(5, 0) <= M(5, 0));
    EXPECT_TRUE(M(-1, -50) < M(-1, -49));
    // Equality compares field by field as well, so 100 cents and one dollar differ until one of
    // them is normalised.
    EXPECT_NE(M(0, 100), M(1, 0));
}

TEST(MoneyTest, ToString) {
    EXPECT_EQ(Text(MakeMoney(1234567, 5)), "$1,234,567.05");
    EXPECT_EQ(Text(M(-12, -50)), "-$12.50");
    EXPECT_EQ(Text(M(-12, -50), true, true, false), "$12.50");
    // The dollars are zero and carry no sign, so the minus has to come from the cents.
    EXPECT_EQ(Text(M(0, -5)), "-$0.05");
    EXPECT_EQ(Text(M(1000, 0), false), "$1,000");
    EXPECT_EQ(Text(M(999, 99)), "$999.99");
    EXPECT_EQ(Text(M(-2000000000, -99)), "-$2,000,000,000.99");
    EXPECT_EQ(Text(M(-3, 0), true, false, true), "-3.00");
    EXPECT_EQ(Text(M(1001000, 0), false), "$1,001,000");
    // Without any prefix the text still starts afresh: nothing the buffer
    // held before stays in front of it.
    char buf[64] = "Bank: ";
    EXPECT_STREQ(MoneyToString(M(25, 0), buf, true, false, false), "25.00");
    EXPECT_STREQ(MoneyToString(M(-7, 0), buf, false, false, false), "7");
}

TEST(MoneyTest, StringToMoney) {
    // Digits after the first point are read as a whole number of cents: "12.5" is 12 dollars 5
    // cents, and the 123 cents of "12.123" carry to give 13.23. Minus signs, commas and further
    // points are passed over, and a number too large stops at the limit.
    struct Case { const char* text; Money want; } cases[] = {
        {"", M(0, 0)},         {nullptr, M(0, 0)},    {"$", M(0, 0)},          {"$1,000", M(1000, 0)},
        {"7", M(7, 0)},        {"12.50", M(12, 50)},  {"12.5", M(12, 5)},      {"12.123", M(13, 23)},
        {"-$1,234.56", M(1234, 56)}, {"1.2.3", M(1, 23)}, {"99999999999999999999", M(2000000000, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(StringToMoney(c.text), c.want) << (c.text ? c.text : "null");
    // Round trip of what MoneyToString writes.
    Money m = MakeMoney(1234567, 8);
    // Eight cents are a telling case: they survive because MoneyToString pads them to "08", which
    // reads back as 8.
    EXPECT_EQ(StringToMoney(Text(m).c_str()), m);
}

TEST(MoneyTest, ByteOrderAndRecords) {
    Money m = M(0x01020304, 0x0A0B0C0D);
    swap(&m);
    EXPECT_EQ(m, M(0x04030201, 0x0D0C0B0A));

    ByteWriter out(ByteOrder::Big);
    WriteMoney(out, M(-12, -50));
    // Dollars come first, then cents, each as a four-byte two's complement number with the high
    // byte in front: -12 is FFFFFFF4 and -50 is FFFFFFCE.
    const uint8_t want[] = {0xFF, 0xFF, 0xFF, 0xF4, 0xFF, 0xFF, 0xFF, 0xCE};
    ASSERT_EQ(out.Size(), 8u);
    EXPECT_EQ(std::memcmp(out.Data().data(), want, 8), 0);
    ByteReader in(out.Data().data(), out.Size(), ByteOrder::Big);
    EXPECT_EQ(ReadMoney(in), M(-12, -50));
    EXPECT_TRUE(in.ok());
    ReadMoney(in);
    EXPECT_FALSE(in.ok());  // a short record is noticed
}

// Payout ratios against plain integer arithmetic: stake × n / d in cents,
// rounded up only when the division leaves a remainder.
TEST(MoneyTest, ScaleRatioIsExactForPayoutRatios) {
    struct Ratio { int64_t n, d; } ratios[] = {{7, 6}, {3, 2}, {6, 5}, {7, 5}, {9, 5}, {95, 100}};
    for (Ratio r : ratios) {
        // Every whole-cent stake to $100, then whole-dollar stakes to $1,000,000.
        for (int64_t cents = 0; cents <= 10000; ++cents) {
            Money m = MoneyFromCents(cents);
            m.ScaleRatio(r.n, r.d);
            // Adding d - 1 before the whole-number division rounds up without floating point: 1
            // cent at 7:6 is (7 + 5) / 6 = 2. This form holds only for stakes that are not
            // negative.
            int64_t want = (cents * r.n + r.d - 1) / r.d;
            ASSERT_EQ(m.Cents(), want) << cents << " cents at " << r.n << ":" << r.d;
        }
        // The step of 7 shares no factor with any of the denominators, so the stakes still pass
        // through every remainder.
        for (int64_t dollars = 1; dollars <= 1000000; dollars += 7) {
            Money m = MakeMoney(static_cast<int>(dollars), 0);
            m.ScaleRatio(r.n, r.d);
            int64_t cents = dollars * 100;
            ASSERT_EQ(m.Cents(), (cents * r.n + r.d - 1) / r.d) << dollars << " dollars at " << r.n << ":" << r.d;
        }
    }
    Money win = M(66, 0);
    win.ScaleRatio(7, 6);
    EXPECT_EQ(win, M(77, 0));  // the double factor gives $77.01
    Money loss = M(-1, -5);
    loss.ScaleRatio(95, 100);  // -99.75 cents rounds up to -99
    EXPECT_EQ(loss, M(0, -99));
}

TEST(MoneyTest, ScaleRatioClampsAndRefusesABadDenominator) {
    Money big = MakeMoney(2000000000, 0);
    big.ScaleRatio(3, 2);
    EXPECT_EQ(big, M(2000000000, 0));
    Money m = M(10, 0);
    // A zero denominator leaves the amount untouched instead of dividing by it.
    m.ScaleRatio(1, 0);
    EXPECT_EQ(m, M(10, 0));
    EXPECT_EQ(MoneyFromCents(-12345), M(-123, -45));
}
