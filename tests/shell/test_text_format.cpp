// "_FORMAT" texts are filled only when they fit their arguments.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/DebugLog.h"
#include "shell/TextFormat.h"

namespace {

class TextFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFormatLogForTests();
        SetDebugStringSink([this](const char* line) { log.push_back(line); });
    }
    void TearDown() override { SetDebugStringSink(nullptr); }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TextFormatTest, FittingFormatsAreFilled) {
    struct Case {
        const char* format;
        std::initializer_list<FormatArg> args;
        std::string want;
    };
    const Case cases[] = {
        {"%s is already at this table.", {"Vincent"}, "Vincent is already at this table."},
        {"%d of %s", {3, "five"}, "3 of five"},
        {"%05.1f%%", {2.25}, "002.2%"},
        {"%-4d|", {7}, "7   |"},
        {"%ld and %u and %x", {10L, 4u, 255}, "10 and 4 and ff"},
        {"%c%c", {'o', 'k'}, "ok"},
        {"%.3s", {"abcdef"}, "abc"},
        {"no conversions", {}, "no conversions"},
        {"100%%", {}, "100%"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatChecked(c.format, c.args, "KEY", "KEY"), c.want) << c.format;
    EXPECT_TRUE(log.empty());
    // Texts of any length pass whole.
    std::string longName(5000, 'n');
    EXPECT_EQ(FormatChecked("<%s>", {longName}, "KEY", "KEY"), "<" + longName + ">");
}

TEST_F(TextFormatTest, MismatchesShowTheKeyAndAreLoggedOnce) {
    struct Case {
        const char* format;
        std::initializer_list<FormatArg> args;
    };
    const Case cases[] = {
        {"%s", {}},             // too few
        {"%s", {"a", "b"}},     // too many
        {"%d", {"text"}},       // a text where a number goes
        {"%s", {5}},            // a number where a text goes
        {"%f", {5}},            // an integer where a real goes
        {"%n", {1}},            // never filled
        {"%*d", {3, 4}},        // widths from arguments: never
        {"%p", {1}},
        {"100%", {}},           // a '%' that ends the text
        {"%999999999999d", {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatChecked(c.format, c.args, "SID_X_FORMAT", "SID_X_FORMAT"), "SID_X_FORMAT")
        << c.format;
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(FormatChecked(nullptr, {}, "SID_Y_FORMAT", "fallback"), "fallback");
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(FormatFits("%d %s", {1, "a"}));
    EXPECT_FALSE(FormatFits("%d %s", {"a", 1}));
}
