// The sign-in dialog's file work: the "LastLogin" key keeps any name, a
// deletion stays inside one profile, and the default host never replaces a
// stored profile.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/base/IniFile.h"
#include "shell/profile/PlayerFile.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/login/LoginProfiles.h"
#include "shell/test_player_fixture.h"
#include "support/temp_dir.h"

// Each name is written through one IniFile and read back through a second one opened on the same
// path, so the match is with what a fresh reader gets, not with anything the writing object still
// holds.
TEST(LastLogin, AnyTypedNameReadsBackExactly) {
    TempDir dir;
    // Each group here holds something an ini line could lose or misread: the equals sign, comment
    // signs, a section header, blanks at either end, quotes, backslashes, a tab, a byte outside
    // ASCII, no text at all. "\\x41" is four characters, a backslash and x41, and must not come
    // back as "A".
    const char* names[] = {"Lucky 7",  "a=b",          "semi;colon", "#hash",      "[bracket]", "= starts",
                           " lead",    "trail ",       "\"quoted\"", "back\\slash", "tab\there", "\"",
                           "x\\\"y",   "caf\xE9 bar", "[Settings]", "\\x41",      ";",         ""};
    for (const char* name : names) {
        IniFile ini("Casino.ini", "Settings");
        ASSERT_TRUE(WriteLastLogin(&ini, name)) << name;
        IniFile again("Casino.ini", "Settings");
        EXPECT_EQ(ReadLastLogin(&again), name) << name;
        // The other keys of the section survive it.
        ASSERT_TRUE(again.WriteString("Sound", "1"));
        EXPECT_EQ(ReadLastLogin(&again), name) << name;
    }
    // A value written by hand, quotes and all, is taken as it stands.
    WriteTestFile("Casino.ini", "[Settings]\nLastLogin=\"half\n");
    IniFile hand("Casino.ini", "Settings");
    EXPECT_EQ(ReadLastLogin(&hand), "\"half");
    // Without an ini object the answer is an empty name, so a caller needs no null check of its
    // own before reading.
    EXPECT_EQ(ReadLastLogin(nullptr), "");
}

TEST(LastLogin, PlainNamesStayPlainAndLongOnesAreCut) {
    // Separators and semicolons inside a name do not bring quotes. The blank at the front two
    // lines further down does, because it would be lost on an unquoted line.
    EXPECT_EQ(EncodeLastLogin("Lucky 7"), "Lucky 7");
    EXPECT_EQ(EncodeLastLogin("a=b;c"), "a=b;c");
    EXPECT_EQ(EncodeLastLogin(" a"), "\" a\"");
    TempDir dir;
    IniFile ini("Casino.ini", "Settings");
    // This goes past WriteLastLogin, so the limit is met on the reading side: 80 letters stored by
    // hand come back as 51, the length Player::SetName also cuts to.
    ASSERT_TRUE(ini.WriteString("LastLogin", std::string(80, 'n').c_str()));
    EXPECT_EQ(ReadLastLogin(&ini), std::string(51, 'n'));
}

TEST(ProfileFiles, OnlyProfileNamesAreDeleted) {
    TempDir dir;
    // Accepted are lower-case "user", one or two digits and ".log". A third digit, a sign, a
    // blank, a capital, a missing number, another ending or a folder part turns the name down.
    struct Case {
        const char* name;
        bool accepted;
    } cases[] = {{"user0.log", true},     {"user42.log", true},       {"user100.log", false},
                 {"../user1.log", false}, {"user1/../user2.log", false}, {"User3.log", false},
                 {"user.log", false},     {"user4.sav", false},       {"user5.log.bak", false},
                 {"", false},             {"user-1.log", false},      {"user 6.log", false}};
    for (const Case& c : cases) {
        // ProfileFolderOf answers a refused name with empty text, so emptiness is the test for
        // acceptance here.
        const std::string folder = ProfileFolderOf(c.name);
        EXPECT_EQ(!folder.empty(), c.accepted) << c.name;
        // Refused names without a slash can stand as real files in the temporary folder, which
        // shows that DeleteProfileFiles leaves them there. Names with a slash would land
        // elsewhere, and the empty name cannot be a file.
        if (!c.accepted && c.name[0] && std::string(c.name).find('/') == std::string::npos) {
            WriteTestFile(c.name, "keep");
            EXPECT_FALSE(DeleteProfileFiles(c.name)) << c.name;
            EXPECT_TRUE(TestFileExists(c.name)) << c.name;
        }
    }
}

TEST(ProfileFiles, ALinkedFolderIsNotFollowed) {
    TempDir dir;
    WriteTestFile("elsewhere/precious.sav", "keep");
    WriteTestFile("user7.log", "profile");
    // The folder that goes with user7.log is a link here. A deletion that walked through it would
    // take precious.sav, which belongs to no profile.
    ASSERT_EQ(symlink("elsewhere", "user7"), 0);
    EXPECT_TRUE(DeleteProfileFiles("user7.log"));
    EXPECT_FALSE(TestFileExists("user7.log"));
    EXPECT_EQ(ReadTestFile("elsewhere/precious.sav"), "keep");
}

TEST(ProfileFiles, ListingReadsOnlyAndSkipsWhatDoesNotDecode) {
    TempDir dir;
    TestProduct product;
    // The gaps between 0, 7 and 99 matter: index 1 is user7.log only if the listing passes over
    // absent numbers and goes in number order.
    for (int n : {0, 7, 99}) {
        TestPlayer p(&product);
        p.Init(0, PLAYER_HUMAN_SHADOW);
        p.SetName(("P" + std::to_string(n)).c_str());
        ASSERT_TRUE(p.SetFileName(PlayerFileName(n).c_str()));
        ASSERT_TRUE(p.SaveSettingsToFile());
    }
    WriteTestFile("user3.log", "");
    // The four bytes are the big-endian size word 0x00000990, which is 2448, the right length for
    // a common block, but no block follows. The explicit length 4 is needed because the text
    // starts with zero bytes.
    WriteTestFile("user4.log", std::string("\0\0\x09\x90", 4));
    std::vector<StoredProfile> listed = ListStoredProfiles();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[1].fileName, "user7.log");
    EXPECT_STREQ(listed[1].common.name, "P7");
    EXPECT_EQ(ReadTestFile("user3.log"), "");  // an empty file is not deleted
    EXPECT_EQ(ReadTestFile("user4.log").size(), 4u);
}

// A link in a profile's place that leads nowhere, to nothing or round in a
// loop, is told once as a profile that cannot be read, and left as it is.
TEST(ProfileFiles, ALinkLeadingNowhereIsToldOnceAndLeftAlone) {
    TempDir dir;
    // Notices outlive a single listing, so they are emptied before the test and again at its end.
    // Otherwise the count of two would depend on which tests ran earlier.
    ResetProfileNoticesForTests();
    ASSERT_EQ(symlink("user0.log", "user0.log"), 0);
    ASSERT_EQ(symlink("nowhere.log", "user1.log"), 0);
    EXPECT_TRUE(ListStoredProfiles().empty());
    // The second listing meets the same two links again. The count stays at two, one for each
    // link, not four.
    EXPECT_TRUE(ListStoredProfiles().empty());
    EXPECT_EQ(PendingProfileNotices().size(), 2u);
    struct stat info {};
    // lstat looks at the link itself, whereas stat would try to follow user0.log round its loop
    // and fail.
    ASSERT_EQ(lstat("user0.log", &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ResetProfileNoticesForTests();
}

TEST(DefaultHost, NeverReplacesAStoredProfile) {
    TempDir dir;
    TestProduct product;
    {
        TestPlayer host(&product);
        host.Init(0, PLAYER_HUMAN_SHADOW);
        host.SetName("Host");
        ASSERT_TRUE(SaveDefaultHostProfile(host));
        EXPECT_STREQ(host.GetFileName(), "user99.log");
    }
    const std::string first = ReadTestFile("user99.log");
    // This text is no readable profile, yet it occupies its number. With 99 and 0 both taken, the
    // second host gets the lowest free one, user1.log.
    WriteTestFile("user0.log", "taken");
    TestPlayer second(&product);
    second.Init(0, PLAYER_HUMAN_SHADOW);
    second.SetName("Host");
    ASSERT_TRUE(SaveDefaultHostProfile(second));
    EXPECT_STREQ(second.GetFileName(), "user1.log");
    EXPECT_EQ(ReadTestFile("user99.log"), first);
    EXPECT_EQ(ReadTestFile("user0.log"), "taken");

    // Fills the numbers that are still free, so the third host finds no name and the save has to
    // fail without touching user99.log.
    for (int n = 0; n < kMaxPlayerFiles; ++n)
        if (!TestFileExists(PlayerFileName(n))) WriteTestFile(PlayerFileName(n), "x");
    TestPlayer third(&product);
    third.Init(0, PLAYER_HUMAN_SHADOW);
    LineCounter quiet{"\x01"};
    EXPECT_FALSE(SaveDefaultHostProfile(third));
    EXPECT_EQ(ReadTestFile("user99.log"), first);
}

TEST(ProfileFiles, RowsTakeOnlyBareFaceNamesThatExist) {
    TempDir dir;
    WriteTestFile("faces/0000001.fac", std::string(76, '\0'));
    // This face does exist, but beside the faces folder, so "../0000002.fac" is turned down for
    // its path and not because the file is missing.
    WriteTestFile("0000002.fac", std::string(76, '\0'));
    struct Case {
        const char* face;
        int type;
    } cases[] = {{"0000001.fac", PLAYER_HUMAN_FACE},     {"../0000002.fac", PLAYER_HUMAN_SHADOW},
                 {"0000003.fac", PLAYER_HUMAN_SHADOW},   {"", PLAYER_HUMAN_SHADOW},
                 {"/etc/passwd", PLAYER_HUMAN_SHADOW},   {"0000001.fac/", PLAYER_HUMAN_SHADOW}};
    for (const Case& c : cases) {
        StoredProfile profile;
        profile.fileName = "user0.log";
        profile.common.type = PLAYER_HUMAN_FACE;
        // A shadow other than 0 makes the fallback visible: a row that loses its face must also go
        // back to shadow 0 and not keep the stored 9.
        profile.common.shadow = 9;
        std::snprintf(profile.common.faceFile, sizeof profile.common.faceFile, "%s", c.face);
        std::snprintf(profile.common.name, sizeof profile.common.name, "Ann");
        LoginRow row = MakeLoginRow(profile, dir.Path("faces"));
        EXPECT_EQ(row.type, c.type) << c.face;
        if (c.type == PLAYER_HUMAN_SHADOW) {
            EXPECT_EQ(row.shadow, 0) << c.face;
            EXPECT_EQ(row.faceFile, "") << c.face;
            EXPECT_TRUE(row.FaceChanged()) << "written back on OK: " << c.face;
        } else {
            EXPECT_FALSE(row.FaceChanged());
        }
    }
}

TEST(ProfileFiles, FaceInUseIsFoundByReadingOnly) {
    TempDir dir;
    TestProduct product;
    const char* faces[] = {"0000004.fac", "0000005.fac"};
    for (int n = 0; n < 2; ++n) {
        TestPlayer p(&product);
        p.Init(0, PLAYER_HUMAN_FACE);
        p.SetName(n ? "Bo" : "Al");
        p.SetFaceFileName(faces[n]);
        ASSERT_TRUE(p.SetFileName(PlayerFileName(n).c_str()));
        ASSERT_TRUE(p.SaveSettingsToFile());
    }
    // A profile whose last game block is cut short: a repairing load would rewrite it.
    std::string cut = ReadTestFile("user1.log");
    cut.resize(cut.size() - 2);
    WriteTestFile("user1.log", cut);
    EXPECT_TRUE(AnyStoredProfileUsesFace("0000005.fac"));
    EXPECT_FALSE(AnyStoredProfileUsesFace("0000006.fac"));
    // The second argument picks profiles to leave out. Bo's is the one profile with 0000005.fac,
    // so once Bo is passed over nobody uses that face.
    EXPECT_FALSE(AnyStoredProfileUsesFace(
        "0000005.fac", [](const GameSettings& s) { return std::string(s.name) == "Bo"; }));
    EXPECT_EQ(ReadTestFile("user1.log"), cut);
}
