/*
 * Checks the rewriting of escape characters in the shell's texts and the string ids of hot keys.
 * The fixture puts known application names into sysInfo before each test and resets it afterwards,
 * because the rewriter reads them from that global. Several checks compare addresses, not
 * characters: a text that needs no rewriting comes back as the same pointer, and a rewritten one
 * as a kept copy that later calls must leave alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/SysInfo.h"
#include "shell/TextEscapes.h"

namespace {

class EscapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSysInfo();
        std::strcpy(sysInfo.shortApplicationName, "Cards");
        std::strcpy(sysInfo.applicationName, "Grand Cards");
    }
    void TearDown() override { InitSysInfo(); }
    std::string Massage(const char* text, const char* game = nullptr) {
        return InternalMassageLocalString(text, game);
    }
};

}  // namespace

TEST_F(EscapeTest, PlainTextsComeBackAsTheyAre) {
    const char* plain = "Nothing to do";
    EXPECT_EQ(InternalMassageLocalString(plain, "Game"), plain);
    const char* tildes = "~~";
    EXPECT_EQ(InternalMassageLocalString(tildes, nullptr), tildes);
    EXPECT_EQ(InternalMassageLocalString(nullptr, nullptr), nullptr);
    // A lone tilde gives an empty text, while the two tildes above come back untouched.
    EXPECT_STREQ(InternalMassageLocalString("~", nullptr), "");
    // Only unknown '%' sequences: the same text, not a copy.
    const char* format = "%d items";
    EXPECT_EQ(InternalMassageLocalString(format, nullptr), format);
}

TEST_F(EscapeTest, EscapesAreRewritten) {
    struct Case {
        const char* text;
        const char* game;
        std::string expected;
    };
    // A '%' takes the next character with it. In "100%^" the caret is the second half of an
    // unknown pair and stays, while in "%d%%|" two pairs are copied and the bar after them still
    // becomes a line break.
    const Case cases[] = {
        {"A^B|C", nullptr, "A B\nC"},
        {"100%", nullptr, "100%"},
        {"100%^", nullptr, "100%^"},  // an unknown pair is copied whole
        {"%p and %P", nullptr, "Cards and Grand Cards"},
        {"Play %g!", "Blackjack", "Play Blackjack!"},
        {"Play %g!", nullptr, "Play !"},
        {"Play %g!", "", "Play !"},
        {"%k%r%t", nullptr, "\xA9\xAE\x99"},
        {"%d%%|", nullptr, "%d%%\n"},
        {"^%", nullptr, " %"},
    };
    for (const Case& c : cases) EXPECT_EQ(Massage(c.text, c.game), c.expected) << c.text;
}

TEST_F(EscapeTest, RewrittenTextsLastAndAreWhole) {
    const char* first = InternalMassageLocalString("one^", nullptr);
    // Ten other rewrites in between would overwrite the first result if all of them shared one
    // buffer.
    for (int i = 0; i < 10; ++i) InternalMassageLocalString(("text^" + std::to_string(i)).c_str(), nullptr);
    EXPECT_STREQ(first, "one ");
    // The same rewrite gives the same kept text.
    EXPECT_EQ(InternalMassageLocalString("one^", nullptr), first);

    std::string longText(5000, 'x');
    longText[0] = '^';
    std::string out = Massage(longText.c_str());
    EXPECT_EQ(out.size(), 5000u);
    EXPECT_EQ(out[0], ' ');
    // The result has 2 + 4095 + 2 = 4099 characters, so a fixed buffer of 4096 bytes would cut it.
    std::string longName(4095, 'n');
    out = Massage("ab%gcd", longName.c_str());
    EXPECT_EQ(out, "ab" + longName + "cd");
}

TEST_F(EscapeTest, ApplicationNamesAreReadWithinTheirFields) {
    // The field is filled to its last byte without a terminator, so reading has to stop at the
    // field's size.
    std::memset(sysInfo.shortApplicationName, 'S', sizeof sysInfo.shortApplicationName);
    std::string out = Massage("%p");
    EXPECT_EQ(out, std::string(sizeof sysInfo.shortApplicationName, 'S'));
}

TEST_F(EscapeTest, HotKeyNames) {
    EXPECT_STREQ(GetHotKeyStringID(1), "SID_SHELL_APPLERETURN");
    // The name of key 1 depends on this code; the check above runs with the value InitSysInfo
    // leaves.
    sysInfo.operatingSystemCode = 1;
    EXPECT_STREQ(GetHotKeyStringID(1), "SID_SHELL_ALTENTER");
    EXPECT_STREQ(GetHotKeyStringID(8), "SID_SHELL_BACKSPACE");
    EXPECT_STREQ(GetHotKeyStringID(13), "SID_SHELL_ENTER");
    EXPECT_STREQ(GetHotKeyStringID(27), "SID_SHELL_ESC");
    EXPECT_STREQ(GetHotKeyStringID(32), "SID_SHELL_SPACEBAR");
    EXPECT_EQ(GetHotKeyStringID(33), nullptr);
    EXPECT_EQ(GetHotKeyStringID(-1), nullptr);
}
