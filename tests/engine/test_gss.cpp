/*
 * Checks string lookup by key through the global shell. The fixture loads a small table from
 * memory, hands it to the application and points shell at its own engine; a debug sink gathers
 * messages in log, so a test can check both the returned text and the complaint.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/StringManager.h"
#include "support/test_application.h"

namespace {

class GssTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string table = "SID_HELLO Hello\nSID_CARD3 Three\nSID_QUIT_MAC Quit on this host\nSID_LONG 0123456789\n";
        strings.LoadStringsFromText(reinterpret_cast<const unsigned char*>(table.data()), table.size());
        app.stringManager = &strings;
        shell = &engine;
        SetDebugStringSink([this](const char* t) { log += t; });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is detached before the members are destroyed.
        SetDebugStringSink(nullptr);
        shell = nullptr;
    }
    TestApplication app;
    StringManager strings;
    zebShell engine;
    std::string log;
};

}  // namespace

TEST_F(GssTest, LooksUpThroughTheShell) {
    EXPECT_STREQ(GSS("SID_HELLO"), "Hello");
    // The number is appended to the key, giving SID_CARD3; GSS_OS appends _MAC in the same way.
    EXPECT_STREQ(GSS("SID_CARD", 3), "Three");
    EXPECT_STREQ(GSS_OS("SID_QUIT"), "Quit on this host");
    EXPECT_EQ(log, "");
}

TEST_F(GssTest, MissingKeysShowTheKeyAndOutliveTheCall) {
    const char* a = GSS("SID_CARD", 7);
    const char* b = GSS_OS("SID_NONE");
    // Both results are read only after the second lookup, which must not overwrite the first.
    EXPECT_STREQ(a, "SID_CARD7");
    EXPECT_STREQ(b, "SID_NONE_MAC");
    EXPECT_NE(log.find("String Resource: \"SID_CARD7\" Not Found!"), std::string::npos);
    // A key in the caller's own buffer that goes away.
    const char* c;
    {
        char key[32] = "SID_TEMPORARY";
        c = GSS(key);
        key[0] = 'X';
    }
    EXPECT_STREQ(c, "SID_TEMPORARY");
}

TEST_F(GssTest, CopyingFormCutsAndTerminates) {
    char out[6];
    EXPECT_STREQ(GSS("SID_HELLO", out, sizeof out), "Hello");
    EXPECT_EQ(log, "");
    // Six bytes hold five characters and the terminator: Hello fits exactly, while this text is
    // cut and logs an assertion, yet the call still returns.
    EXPECT_STREQ(GSS("SID_LONG", out, sizeof out), "01234");
    EXPECT_NE(log.find("Assert: strlen(pcTemp) <= (unsigned int)iMaxChars"), std::string::npos);
}

TEST_F(GssTest, WithoutAShellTheKeyComesBackAfterAnAssertion) {
    shell = nullptr;
    EXPECT_STREQ(GSS("SID_HELLO"), "SID_HELLO");
    EXPECT_NE(log.find("Assert: shell"), std::string::npos);
}
