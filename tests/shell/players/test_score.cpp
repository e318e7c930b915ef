/*
 * Checks how a score becomes text, as a string or in a caller's buffer, which may be too small or
 * null.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "shell/GameEntry.h"

TEST(ScoreText, ThousandsGetOneComma) {
    EXPECT_EQ(FormatScoreText(12345), "12,345");
    EXPECT_EQ(FormatScoreText(1000), "1,000");
    EXPECT_EQ(FormatScoreText(999), "999");
    EXPECT_EQ(FormatScoreText(1001), "1,001");
    // One comma at most, before the last three digits.
    EXPECT_EQ(FormatScoreText(1234567), "1234,567");
    EXPECT_EQ(FormatScoreText(0), "0");
    EXPECT_EQ(FormatScoreText(-5000), "-5000");
    EXPECT_EQ(FormatScoreText(2147483647), "2147483,647");
}

TEST(ScoreText, BufferMustHoldTheText) {
    char buffer[12];
    std::memset(buffer, 'z', sizeof buffer);
    ASSERT_TRUE(FormatScoreString(-2147483647 - 1, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "-2147483648");
    char small[6];
    std::memset(small, 'z', sizeof small);
    // "12,345" needs seven bytes with its terminator, so six are refused and the first stays
    // untouched; "1,234" fits exactly.
    EXPECT_FALSE(FormatScoreString(12345, small, sizeof small));
    EXPECT_EQ(small[0], 'z');
    EXPECT_TRUE(FormatScoreString(1234, small, sizeof small));
    EXPECT_STREQ(small, "1,234");
    EXPECT_FALSE(FormatScoreString(1, nullptr, 10));
}
