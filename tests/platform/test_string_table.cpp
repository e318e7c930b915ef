/*
 * Checks how string tables written as text are split into keys and values, cut when too long, and
 * looked up, and then the helpers that trim text and convert characters. The parsing tests hand
 * text straight to a table object, while one lookup test goes through resource files and a
 * ResourceManager. Where a report matters, a LogCapture collects the messages so that both their
 * presence and their absence can be checked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/DebugLog.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/StringManText.h"
#include "platform/resources/StringManager.h"
#include "platform/base/SysInfo.h"
#include "support/temp_dir.h"
#include "support/log_capture.h"

namespace {

// A string manager over tables given as text.
class TextTables : public StringManager {
public:
    // The length is passed along, so a NUL inside the text reaches the parser instead of ending
    // the text here.
    bool Load(const std::string& text) {
        return LoadStringsFromText(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    // GetStringPtr gives null for an unknown key, where GetString would answer with the key
    // itself. The marker keeps the two outcomes apart.
    std::string Value(const char* key) {
        const char* v = GetStringPtr(key);
        return v ? v : "<missing>";
    }
};

}  // namespace

TEST(StringTableParse, EntryForms) {
    // One separator is dropped after a plain key and further blanks belong to the value. After a
    // quoted key the blank is kept, hence " value". The NUL case gives its length, 19, because a
    // string built from the literal alone would end at the NUL.
    struct Case {
        const char* what;
        std::string text;
        const char* key;
        std::string value;
    } cases[] = {
        {"blank separator", "KEY value\nNEXT two\n", "KEY", "value"},
        {"tab separator", "KEY\tvalue\n", "KEY", "value"},
        {"second line", "KEY value\nNEXT two\n", "NEXT", "two"},
        {"two blanks keep one", "KEY  value\n", "KEY", " value"},
        {"key alone takes the next line", "KEY\nthe whole next line\nOTHER x\n", "KEY", "the whole next line"},
        {"key, blank, line end: empty value", "KEY \nOTHER x\n", "KEY", ""},
        {"CR LF line ends", "KEY value\r\nNEXT two\r\n", "NEXT", "two"},
        {"CR LF value", "KEY value\r\nNEXT two\r\n", "KEY", "value"},
        {"quoted value loses its quotes", "KEY \"quoted value\"\n", "KEY", "quoted value"},
        {"quote inside a value stays", "KEY say \"hi\" now\n", "KEY", "say \"hi\" now"},
        {"quoted key with blanks", "\"MY KEY\" value\n", "MY KEY", " value"},
        {"single slash starts a key", "/KEY value\n", "/KEY", "value"},
        {"no line end at the end", "KEY last", "KEY", "last"},
        {"stops at a NUL", std::string("KEY one\0HIDDEN two\n", 19), "HIDDEN", "<missing>"},
        {"backslashes are plain", "KEY a\\nb\n", "KEY", "a\\nb"},
        {"leading blank lines", "\n\n  \t KEY value\n", "KEY", "value"},
        {"case-sensitive keys", "KEY value\n", "key", "<missing>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, because loads add to what a table already holds.
        TextTables t;
        ASSERT_TRUE(t.Load(c.text));
        EXPECT_EQ(t.Value(c.key), c.value);
    }
}

TEST(StringTableParse, CommentsAreSkipped) {
    TextTables t;
    // The lone # ends with its own line, unlike a lone key, which takes the next line as its
    // value. That leaves two entries, /notcomment and KEY3.
    t.Load("# a comment KEY1 x\n// another KEY2 y\n#\n/notcomment yes\nKEY3 z\n");
    EXPECT_EQ(t.GetNumStrings(), 2);
    EXPECT_EQ(t.Value("KEY1"), "<missing>");
    EXPECT_EQ(t.Value("KEY2"), "<missing>");
    EXPECT_EQ(t.Value("/notcomment"), "yes");
    EXPECT_EQ(t.Value("KEY3"), "z");
}

TEST(StringTableParse, OverLongValuesAndKeysAreCut) {
    LogCapture log;
    TextTables t;
    std::string value(5000, 'v');
    // Without this blank the leftover would be a key alone on its line and would swallow "AFTER
    // fine" as its value.
    value[4500] = ' ';  // the rest after the cut is parsed as further entries
    t.Load("LONG " + value + "\nAFTER fine\n");
    std::string stored = t.Value("LONG");
    // 4092 characters of the value and the three dots make 4095.
    EXPECT_EQ(stored.size(), 4095u);
    EXPECT_EQ(stored.substr(0, 4092), std::string(4092, 'v'));
    EXPECT_EQ(stored.substr(4092), "...");
    EXPECT_EQ(t.Value("AFTER"), "fine");
    EXPECT_NE(log.text.find("StringManagerBase: buffer length exceeded!\n"), std::string::npos);
    EXPECT_NE(log.text.find("Assert:"), std::string::npos);

    TextTables k;
    std::string key(600, 'K');
    k.Load(key + " value\n");
    // Keys are cut the same way at a smaller size: 508 characters and three dots make 511.
    std::string cut = key.substr(0, 508) + "...";
    EXPECT_NE(k.Value(cut.c_str()), "<missing>");

    // Exactly the largest value fits whole.
    TextTables exact;
    log.text.clear();
    exact.Load("FULL " + std::string(4095, 'x') + "\n");
    EXPECT_EQ(exact.Value("FULL"), std::string(4095, 'x'));
    // An empty log shows that the limit is reached only above 4095 characters.
    EXPECT_EQ(log.text, "");
}

TEST(StringTableParse, TablesAccumulate) {
    TextTables t;
    t.Load("A one\nSHARED first\n");
    t.Load("B two\nSHARED second\n");
    // SHARED counts twice, since a repeated key is added rather than replaced. Which of its values
    // is found is left open.
    EXPECT_EQ(t.GetNumStrings(), 4);
    EXPECT_EQ(t.Value("A"), "one");
    EXPECT_EQ(t.Value("B"), "two");
    std::string shared = t.Value("SHARED");
    EXPECT_TRUE(shared == "first" || shared == "second");
}

TEST(StringTableLookup, MissingKeysGiveTheKeyItself) {
    LogCapture log;
    TextTables t;
    t.Load("SID_HELLO Hello there\n");
    EXPECT_STREQ(t.GetString("SID_HELLO"), "Hello there");
    EXPECT_STREQ(t.GetString("SID_MISSING"), "SID_MISSING");
    EXPECT_NE(log.text.find("String Resource: \"SID_MISSING\" Not Found!\r\n"), std::string::npos);
    EXPECT_STREQ(t.GetString(""), "(uninitialized string)");
    EXPECT_STREQ(t.GetString(nullptr), "(uninitialized string)");

    // The copying form: a key that fits is copied with no report.
    unsigned char out[32];
    log.text.clear();
    EXPECT_TRUE(t.GetString("SID_NOPE", out, sizeof out));
    EXPECT_STREQ(reinterpret_cast<char*>(out), "SID_NOPE");
    EXPECT_EQ(log.text, "");
    // Size 6 leaves room for five characters and the terminator, so "Hello there" becomes "Hello"
    // and the call still returns true.
    EXPECT_TRUE(t.GetString("SID_HELLO", out, 6));
    EXPECT_STREQ(reinterpret_cast<char*>(out), "Hello");
    // A missing key is copied under the same limit: seven characters and the terminator fill the 8
    // bytes.
    EXPECT_TRUE(t.GetString("SID_A_VERY_LONG_MISSING_KEY", out, 8));
    EXPECT_STREQ(reinterpret_cast<char*>(out), "SID_A_V");
    EXPECT_NE(log.text.find("Assert:"), std::string::npos);
}

TEST(StringTableLookup, TablesComeFromTxtResources) {
    TempDir dir;
    InitSysInfo();
    ResourceManager::DeleteDynamicResourcePaths();
    WriteTestFile("res/3504000.TXT", "SID_ONE One\nSID_TWO Two\n");
    // The lower-case extension is deliberate: both spellings have to be found.
    WriteTestFile("res/3504001.txt", "SID_THREE Three\n");
    ResourceManager::AddDynamicResourcePath("res");
    ResourceManager manager;
    StringManager strings(&manager);
    EXPECT_TRUE(strings.LoadStrings(3504000));
    EXPECT_TRUE(strings.LoadStrings(3504001));
    {
        LogCapture log;
        EXPECT_FALSE(strings.LoadStrings(3504002));
    }
    EXPECT_STREQ(strings.GetString("SID_TWO"), "Two");
    EXPECT_STREQ(strings.GetString("SID_THREE"), "Three");
    // The table resource is released but stays cached.
    EXPECT_EQ(manager.GetNumResources(), 3);
    // This LoadResource call takes a reference itself, so a count of 1 means the string manager
    // has given its own back.
    EXPECT_EQ(manager.GetReferenceCount(manager.LoadResource(ResourceTypeFromText("TXT"), 3504000)), 1);
    ResourceManager::DeleteDynamicResourcePaths();
}

TEST(StringText, Trimming) {
    char a[] = "  two  words  ";
    TrimLeadingTrailingSpaces(a);
    EXPECT_STREQ(a, "two  words");
    char blanks[] = "    ";
    TrimLeadingTrailingSpaces(blanks);
    EXPECT_STREQ(blanks, "");
    // Only blanks are trimmed; tabs at the ends stay.
    char tabs[] = "\tx\t";
    TrimLeadingTrailingSpaces(tabs);
    EXPECT_STREQ(tabs, "\tx\t");

    char b[] = "  many   blanks here ";
    // The result tells whether the text was changed, so clean text gives false.
    EXPECT_TRUE(TrimLeadingTrailingAndRepeatingSpaces(b));
    EXPECT_STREQ(b, "many blanks here");
    char clean[] = "already clean";
    EXPECT_FALSE(TrimLeadingTrailingAndRepeatingSpaces(clean));

    char c[] = "abcd";
    RemoveStringCharacterByIndex(c, 1);
    EXPECT_STREQ(c, "acd");
    // The string is now three characters long, so index 3 is its terminator and nothing is
    // removed.
    RemoveStringCharacterByIndex(c, 3);
    EXPECT_STREQ(c, "acd");
}

TEST(StringText, TypedCharactersMapToTheResourceSet) {
    EXPECT_EQ(OSCharToResourceChar('A'), 'A');
    EXPECT_EQ(OSCharToResourceChar(0x8E), 0xE9);  // e acute
    EXPECT_EQ(OSCharToResourceChar(0xB0), 0);     // infinity: none
    EXPECT_EQ(OSCharToResourceChar(0xA5), 0xB7);  // bullet to middle dot
    EXPECT_EQ(OSCharToResourceChar(0xE1), 0x95);  // middle dot to bullet
    EXPECT_EQ(OSCharToResourceChar(0xC9), 0x84);
    EXPECT_EQ(OSCharToResourceChar(0xDA), '/');
    EXPECT_EQ(OSCharToResourceChar(0xFD), 0x94);
    int zeros = 0;
    for (int c = 0x80; c <= 0xFF; ++c) zeros += OSCharToResourceChar(static_cast<unsigned char>(c)) == 0;
    // Of the 128 upper characters, 23 have no counterpart and 105 do.
    EXPECT_EQ(zeros, 23);
    EXPECT_EQ(ResourceCharToOSChar(0xE9), 0x8E);
    EXPECT_EQ(ResourceCharToOSChar('/'), 0xDA);
    // Zero is not passed through on the way back, so an unmapped character does not survive a
    // round trip: 0xB0 becomes 0, and 0 becomes 0xAD.
    EXPECT_EQ(ResourceCharToOSChar(0), 0xAD);
    EXPECT_EQ(ResourceCharToOSChar('A'), 'A');
}
