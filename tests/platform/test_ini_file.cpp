#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"
#include "platform/base/IniFile.h"
#include "platform/base/IniText.h"
#include "platform/base/Paths.h"
#include "support/temp_dir.h"

namespace {

std::string Read(VIniFile& ini, const char* key, const char* defaultValue = "default", int size = 64) {
    char out[64];
    std::strcpy(out, "untouched");
    ini.ReadString(key, defaultValue, out, size);
    return out;
}

// Makes the next atomic commits stop before their rename, as a crash would.
struct SimulatedCrash {
    SimulatedCrash() { SetAtomicWriteCrashBeforeRenameForTests(true); }
    ~SimulatedCrash() { SetAtomicWriteCrashBeforeRenameForTests(false); }
};

}  // namespace

TEST(IniText, LookupRules) {
    struct Case {
        const char* text;
        const char* section;
        const char* key;
        const char* value;  // null: not found
    };
    const std::string longComment = ";" + std::string(259, 'x') + "k=split\n";
    const Case cases[] = {
        {"[SeTTings]\nShowAsserts = 1\n", "SETTINGS", "showasserts", "1"},
        {"[S]\nk =   padded  \n", "S", "k", "padded  "},  // leading blanks go, trailing stay
        {"   [S]\n   k=1\n", "S", "k", "1"},              // leading blanks of lines ignored
        {"[S]\n\tk=1\n", "S", "k", nullptr},              // a tab is not a blank
        {"[ S ]\nk=1\n", "S", "k", nullptr},              // blanks inside brackets are part of the name
        {"[S]\na=1\n[S]\nk=2\n", "S", "k", nullptr},      // only the first section of a name is used
        {"[S]\nk=1\nk=2\n", "S", "k", "1"},
        {"[S]\n;k=1\nk=2\n", "S", "k", "2"},
        {"[S]\nkey=1\n", "S", "k", nullptr},              // keys match in full length
        {"[S]\n[broken\nk=1\n", "S", "k", nullptr},       // any "[" line ends the section
        {"[S]\r\n\r\n\n\rk=1\r\n", "S", "k", "1"},        // any run of CR and LF ends a line
        {"\r\n[S]\nk=1\n", "S", "k", nullptr},            // text starting with a line end has no sections
        {"[S]\nk=a=b\n", "S", "k", "a=b"},
        {"[S]\nk=\n", "S", "k", ""},
        {"[S]x\nk=1\n", "S", "k", "1"},
        {"[S]\nk=1", "S", "k", "1"},
    };
    for (const Case& c : cases) {
        std::string_view value;
        bool found = ini::LookUp(c.text, c.section, c.key, value);
        EXPECT_EQ(found, c.value != nullptr) << c.text;
        if (found && c.value) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // A line longer than 260 characters reads as several lines.
    std::string_view value;
    std::string text = "[S]\n" + longComment;
    ASSERT_TRUE(ini::LookUp(text, "S", "k", value));
    EXPECT_EQ(value, "split");
}

TEST(IniText, EntryRewriteRules) {
    struct Case {
        const char* before;
        const char* key;
        const char* value;
        const char* after;
    };
    const Case cases[] = {
        // A missing section is added at the end, on a line of its own.
        {"[Other]\na=1\n", "k", "v", "[Other]\na=1\n[S]\nk=v\n"},
        {"[Other]\na=1", "k", "v", "[Other]\na=1\n[S]\nk=v\n"},
        {"", "k", "v", "[S]\nk=v\n"},
        // A matching entry is replaced in place; other lines keep their own ends.
        {"[S]\r\na=1\r\nK = old\r\n\r\nz=2\r\n", "k", "new", "[S]\r\na=1\r\nk=new\nz=2\r\n"},
        {"[S]\nk=old", "k", "new", "[S]\nk=new\n"},
        // A new key goes after the section's last line, before the next header.
        {"[S]\na=1\n\n[Next]\nb=2\n", "k", "v", "[S]\na=1\n\nk=v\n[Next]\nb=2\n"},
        {"[S]\na=1", "k", "v", "[S]\na=1\nk=v\n"},
        {"[s]\n", "k", "", "[s]\nk=\n"},
        // Comments are kept; the first section of the name takes the entry.
        {"[S]\n;k=1\n[S]\nk=2\n", "k", "3", "[S]\n;k=1\nk=3\n[S]\nk=2\n"},
        // Unreadable text (it starts with a line end) stays after the new section.
        {"\r\n[S]\nk=old\n", "k", "v", "[S]\nk=v\n\r\n[S]\nk=old\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(ini::WithEntry(c.before, "S", c.key, c.value), c.after) << c.before;
}

TEST(IniFile, ReadsTheCurrentSectionAndHonoursBufferSizes) {
    TempDir dir;
    WriteTestFile("test.ini", "[SeTTings]\nShowAsserts = 1\nWord=abcde\n");
    IniFile ini("test.ini", "SETTINGS");
    EXPECT_TRUE(ini.IsOpen());
    EXPECT_EQ(Read(ini, "showasserts"), "1");
    EXPECT_EQ(Read(ini, "Word", "default", 4), "abc");
    EXPECT_EQ(Read(ini, "Missing", "fallback-default", 9), "fallback");
    EXPECT_EQ(Read(ini, "Missing", nullptr), "");
    // Calls that must leave the output alone.
    EXPECT_EQ(Read(ini, ""), "untouched");
    EXPECT_EQ(Read(ini, nullptr), "untouched");
    EXPECT_EQ(Read(ini, "Word", "d", 0), "untouched");
    ini.ReadString("Word", "d", nullptr, 10);
    ini.SetSectionName("");
    EXPECT_EQ(Read(ini, "Word"), "untouched");
    EXPECT_EQ(ini.ReadValue("ShowAsserts", 7), 7);
    EXPECT_FALSE(ini.WriteString("Word", "x"));
    EXPECT_EQ(ReadTestFile("test.ini"), "[SeTTings]\nShowAsserts = 1\nWord=abcde\n");
}

TEST(IniFile, WritesRewriteTheFileAndLaterReadsSeeThem) {
    TempDir dir;
    IniFile ini;
    EXPECT_FALSE(ini.Init(".\\Casino.ini", "Settings"));  // nothing there yet
    EXPECT_TRUE(ini.WriteValue("Sound", true));
    EXPECT_TRUE(ini.IsOpen());
    EXPECT_TRUE(ini.WriteString("Name", "  padded  "));
    EXPECT_TRUE(ini.WriteValue("Sound", false));
    EXPECT_EQ(ReadTestFile("Casino.ini"), "[Settings]\nSound=0\nName=  padded  \n");
    EXPECT_EQ(Read(ini, "Name"), "padded  ");
    EXPECT_FALSE(ini.ReadValue("Sound", true));
    EXPECT_TRUE(ini.ReadValue("Missing", true));

    ini.SetSectionName("Other");
    EXPECT_TRUE(ini.WriteValue("Room", 3));
    EXPECT_EQ(ReadTestFile("Casino.ini"), "[Settings]\nSound=0\nName=  padded  \n[Other]\nRoom=3\n");
    EXPECT_FALSE(ini.WriteString("Room", nullptr));

    // No temporary files are left next to it.
    EXPECT_FALSE(TestFileExists("Casino.ini.tmp"));
}

// The text is kept between look-ups, but a file changed in place by someone
// else is read again.
TEST(IniFile, AFileChangedInPlaceIsReadAgain) {
    TempDir dir;
    WriteTestFile("test.ini", "[Settings]\nDeck=AS\n");
    IniFile ini("test.ini", "Settings");
    EXPECT_EQ(Read(ini, "Deck"), "AS");
    EXPECT_EQ(Read(ini, "Deck"), "AS");
    FILE* f = std::fopen("test.ini", "r+b");
    ASSERT_NE(f, nullptr);
    std::fputs("[Settings]\nDeck=KD QS\n", f);
    std::fclose(f);
    EXPECT_EQ(Read(ini, "Deck"), "KD QS");
    EXPECT_TRUE(ini.WriteString("Deck", "2C"));
    EXPECT_EQ(Read(ini, "Deck"), "2C");
}

TEST(IniFile, FirstWriteToAResourceIniCopiesItIntoTheUserFolder) {
    TempDir dir;
    SetResourcesPath(dir.Path("res").c_str());
    const std::string packed = "; defaults\r\n[Settings]\r\nFullScreen=1\r\n[Debug]\r\nListResources=0\r\n";
    WriteTestFile("res/Casino.ini", packed);
    WriteTestFile("user/.keep", "");
    ASSERT_EQ(chdir("user"), 0);
    {
        IniFile ini("Casino.ini", "Settings");
        EXPECT_TRUE(ini.IsOpen());
        EXPECT_TRUE(ini.ReadValue("FullScreen", false));
        EXPECT_TRUE(ini.WriteValue("FullScreen", false));
        EXPECT_EQ(ReadTestFile("Casino.ini"),
                  "; defaults\r\n[Settings]\r\nFullScreen=0\n[Debug]\r\nListResources=0\r\n");
        EXPECT_EQ(ReadTestFile(dir.Path("res/Casino.ini")), packed);
        EXPECT_FALSE(ini.ReadValue("FullScreen", true));
    }
    IniFile again("casino.INI", "debug");  // found whatever its case
    EXPECT_EQ(again.ReadValue("ListResources", 5), 0);
    SetResourcesPath(nullptr);
}

TEST(IniFile, CrashBeforeRenameLeavesTheOldFileIntact) {
    TempDir dir;
    const std::string old = "[Settings]\nSound=1\nVolume=7\n";
    WriteTestFile("Casino.ini", old);
    IniFile ini("Casino.ini", "Settings");
    {
        SimulatedCrash crash;
        EXPECT_FALSE(ini.WriteValue("Sound", false));
        EXPECT_FALSE(ini.WriteValue("NewKey", 9));
    }
    EXPECT_EQ(ReadTestFile("Casino.ini"), old);
    EXPECT_TRUE(ini.ReadValue("Sound", false));
    EXPECT_EQ(ini.ReadValue("NewKey", -1), -1);
    IniFile fresh("Casino.ini", "Settings");
    EXPECT_EQ(fresh.ReadValue("Volume", 0), 7);
    EXPECT_TRUE(fresh.ReadValue("Sound", false));

    // The next write after the crash goes through normally.
    EXPECT_TRUE(ini.WriteValue("Sound", false));
    EXPECT_EQ(ReadTestFile("Casino.ini"), "[Settings]\nSound=0\nVolume=7\n");
}

TEST(IniFile, BufferedWritesAppendOnCommitAndSurviveAFailedOne) {
    TempDir dir;
    WriteTestFile("game.ini", "[b]\nx=1");  // no final line end
    IniFile ini("game.ini", "b");
    ini.SetBufferedWrites(true);
    EXPECT_TRUE(ini.WriteString("x", "2"));
    EXPECT_TRUE(ini.WriteString("x", "3"));  // replaces the pending 2
    ini.SetSectionName("a");
    EXPECT_TRUE(ini.WriteString("z", "9"));
    EXPECT_TRUE(ini.WriteString("y", "8"));
    EXPECT_EQ(ReadTestFile("game.ini"), "[b]\nx=1");
    {
        SimulatedCrash crash;
        EXPECT_FALSE(ini.Commit());
    }
    EXPECT_EQ(ReadTestFile("game.ini"), "[b]\nx=1");
    EXPECT_TRUE(ini.Commit());  // still pending after the failure
    EXPECT_EQ(ReadTestFile("game.ini"), "[b]\nx=1\n[a]\ny=8\nz=9\n\n[b]\nx=3\n\n");
    EXPECT_EQ(ini.ReadValue("z", 0), 9);
    ini.SetSectionName("b");
    EXPECT_EQ(ini.ReadValue("x", 0), 1);  // the earlier section of the name wins
    EXPECT_TRUE(ini.Commit());            // nothing pending
    ini.SetBufferedWrites(false);
    EXPECT_TRUE(ini.WriteString("x", "4"));
    EXPECT_EQ(ini.ReadValue("x", 0), 4);

    // Pending writes of a deleted object are dropped.
    {
        IniFile other("game.ini", "c");
        other.SetBufferedWrites(true);
        other.WriteString("k", "v");
    }
    EXPECT_EQ(ReadTestFile("game.ini").find("[c]"), std::string::npos);
}

TEST(IniFile, CommitOverAResourceIniKeepsItsSettings) {
    TempDir dir;
    SetResourcesPath(dir.Path("res").c_str());
    WriteTestFile("res/face.ini", "[Settings]\nA=1\n");
    IniFile ini("face.ini", "Extra");
    ini.SetBufferedWrites(true);
    ini.WriteString("B", "2");
    ini.SetBufferedWrites(false);  // commits
    EXPECT_EQ(ReadTestFile("face.ini"), "[Settings]\nA=1\n[Extra]\nB=2\n\n");
    ini.SetSectionName("Settings");
    EXPECT_EQ(ini.ReadValue("A", 0), 1);
    SetResourcesPath(nullptr);
}

TEST(IniFile, TypedValuesRoundTrip) {
    TempDir dir;
    IniFile ini("types.ini", "T");
    EXPECT_TRUE(ini.WriteValue("int", -123456));
    EXPECT_TRUE(ini.WriteValue("float", 2.5f));
    EXPECT_TRUE(ini.WriteValue("ulongHigh", 3000000000UL));
    EXPECT_TRUE(ini.WriteValue("ulongMin", 2147483648UL));
    EXPECT_TRUE(ini.WriteValue("ulongMax", 4294967295UL));
    EXPECT_TRUE(ini.WriteValue("ushort", static_cast<unsigned short>(65535)));
    EXPECT_TRUE(ini.WriteValue("uchar", static_cast<unsigned char>(200)));
    EXPECT_EQ(ReadTestFile("types.ini"),
              "[T]\nint=-123456\nfloat=2.500000\nulongHigh=-1294967296\nulongMin=-2147483648\nulongMax=-1\n"
              "ushort=65535\nuchar=-56\n");

    EXPECT_EQ(ini.ReadValue("int", 0), -123456);
    EXPECT_FLOAT_EQ(ini.ReadValue("float", 0.0f), 2.5f);
    EXPECT_EQ(ini.ReadValue("ulongHigh", 0UL), 3000000000UL);
    EXPECT_EQ(ini.ReadValue("ulongMin", 0UL), 2147483648UL);
    EXPECT_EQ(ini.ReadValue("ulongMax", 0UL), 4294967295UL);
    EXPECT_EQ(ini.ReadValue("ushort", static_cast<unsigned short>(0)), 65535);
    EXPECT_EQ(ini.ReadValue("uchar", static_cast<unsigned char>(0)), 200);

    // Defaults of missing keys come back through their text.
    EXPECT_EQ(ini.ReadValue("none", 3000000000UL), 3000000000UL);
    EXPECT_EQ(ini.ReadValue("none", static_cast<unsigned char>(250)), 250);
    EXPECT_FLOAT_EQ(ini.ReadValue("none", -1.25f), -1.25f);
    EXPECT_EQ(ini.ReadValue("none", -8), -8);

    // Out-of-range texts clamp instead of overflowing.
    WriteTestFile("bad.ini", "[T]\nbig=99999999999999999999\nhuge=1e300\njunk=abc\n");
    IniFile bad("bad.ini", "T");
    EXPECT_EQ(bad.ReadValue("big", 0), INT_MAX);
    EXPECT_GT(bad.ReadValue("huge", 0.0f), 3.0e38f);
    EXPECT_EQ(bad.ReadValue("junk", 5), 0);
}

TEST(IniFile, BadFilesAndNamesGiveDefaultsWithOneLogLine) {
    TempDir dir;
    // Far too large for a settings file: ignored, never rewritten.
    const std::string huge = "[S]\nk=1\n" + std::string(9 * 1024 * 1024, ';');
    WriteTestFile("huge.ini", huge);
    IniFile ini("huge.ini", "S");
    int lines = 0;
    // The debug log reads the ini itself; that must not recurse.
    SetDebugStringSink([&](const char*) {
        ++lines;
        EXPECT_EQ(ini.ReadValue("k", 5), 5);
    });
    EXPECT_EQ(ini.ReadValue("k", 7), 7);
    EXPECT_EQ(ini.ReadValue("k", 7), 7);
    EXPECT_FALSE(ini.WriteValue("k", 2));
    SetDebugStringSink(nullptr);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(ReadTestFile("huge.ini").size(), huge.size());

    // Names too long to keep are dropped, never cut to another name.
    const std::string longName(300, 'n');
    IniFile named(longName.c_str(), "S");
    EXPECT_STREQ(named.FileName(), "");
    EXPECT_FALSE(named.WriteValue("k", 1));
    named.Init("ok.ini", longName.c_str());
    EXPECT_STREQ(named.SectionName(), "");
    EXPECT_FALSE(named.WriteValue("k", 1));
    EXPECT_FALSE(TestFileExists("ok.ini"));
}

// A settings file that is there but cannot be read (here a folder in its
// place: the tests run as root, whom no file mode stops) is never rewritten,
// not even from the resource folder's copy: a write would leave it holding
// one key.
TEST(IniFile, AFileThatCannotBeReadIsNeverRewritten) {
    TempDir dir;
    SetResourcesPath(dir.Path("res").c_str());
    const std::string packed = "[Settings]\nFullScreen=1\n";
    WriteTestFile("res/Casino.ini", packed);
    WriteTestFile("user/Casino.ini/inside", "kept");
    ASSERT_EQ(chdir("user"), 0);
    {
        IniFile ini("Casino.ini", "Settings");
        EXPECT_TRUE(ini.CannotBeRead());
        EXPECT_FALSE(ini.WriteString("LastLogin", "Olive"));
        ini.SetBufferedWrites(true);
        EXPECT_TRUE(ini.WriteString("LastLogin", "Olive"));
        EXPECT_FALSE(ini.Commit());
    }
    EXPECT_EQ(ReadTestFile("Casino.ini/inside"), "kept");
    EXPECT_EQ(ReadTestFile(dir.Path("res/Casino.ini")), packed);

    // A link to nothing in its place alike: it stays the link it is.
    WriteTestFile(dir.Path("linked/.keep"), "");
    ASSERT_EQ(chdir(dir.Path("linked").c_str()), 0);
    ASSERT_EQ(symlink("gone/Casino.ini", "Casino.ini"), 0);
    {
        IniFile ini("Casino.ini", "Settings");
        EXPECT_TRUE(ini.CannotBeRead());
        EXPECT_FALSE(ini.WriteString("LastLogin", "Olive"));
        ini.SetBufferedWrites(true);
        EXPECT_TRUE(ini.WriteString("LastLogin", "Olive"));
        EXPECT_FALSE(ini.Commit());
    }
    struct stat link {};
    ASSERT_EQ(lstat("Casino.ini", &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_FALSE(TestFileExists("gone/Casino.ini"));

    // A missing one is no trouble: the first write makes it.
    WriteTestFile(dir.Path("other/.keep"), "");
    ASSERT_EQ(chdir(dir.Path("other").c_str()), 0);
    IniFile fresh("Casino.ini", "Settings");
    EXPECT_FALSE(fresh.CannotBeRead());
    EXPECT_TRUE(fresh.WriteString("LastLogin", "Olive"));
    EXPECT_NE(ReadTestFile("Casino.ini").find("LastLogin=Olive"), std::string::npos);
    SetResourcesPath(nullptr);
}
