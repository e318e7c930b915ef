/*
 * Tests how a player profile is stored, loaded, searched for and replaced on disk. A file is a
 * chain of blocks, each behind a four-byte big-endian size: the common settings, the product's
 * settings, then one block for each game. Most tests save a good profile through the fixture, bend
 * its bytes at a known offset, load it again and compare both the player and the file with what
 * they should be. The rule behind many of them is when a load may rewrite the file: only for a
 * game block of the wrong size, in a file that is otherwise sound, and not in a memory-only load.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "shell/profile/PlayerFile.h"
#include "shell/test_player_fixture.h"
#include "support/temp_dir.h"

namespace {

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Built from a pair of iterators, the string keeps zero bytes, which size words are full of.
    WriteTestFile(path, std::string(bytes.begin(), bytes.end()));
}

// The file with game 1's block grown from 12 to 20 bytes, as a newer
// version of the game would have written it.
std::vector<uint8_t> WithGame1Grown(const std::vector<uint8_t>& bytes) {
    // Offset of game 1's size word: 2456 is the common block with its size word (4 + 2448) plus
    // the product's size word, then come 16 bytes of product block and 12 for game 0 (4 + 8). The
    // sum is 2484.
    const size_t game1 = 2456 + 16 + 12;
    std::vector<uint8_t> file(bytes.begin(), bytes.begin() + game1);
    AppendBlock(file, 20, 20, 0x66);
    // Passes over the 16 old bytes of game 1, its size word and 12 bytes of data, so game 2
    // follows the grown block directly.
    file.insert(file.end(), bytes.begin() + game1 + 16, bytes.end());
    return file;
}

// A folder that cannot be opened gives an empty list, the same as an empty folder.
std::vector<std::string> FolderEntries(const std::string& path) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(path.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    return names;
}

class PlayerFileTest : public ::testing::Test {
protected:
    // A saved profile of the test product under `name`.
    std::vector<uint8_t> SaveProfile(const char* name, const char* playerName) {
        TestPlayer player(&product);
        player.Init(0, PLAYER_HUMAN_FACE);
        player.SetName(playerName);
        player.SetFaceFileName("0000042.fac");
        // These fills differ from the product's defaults, so a later test can tell stored bytes
        // (0x77, 0x31) from fresh ones (0xAB at the end, 0x11 in front). Games 0 and 2 keep their
        // defaults.
        std::memset(player.GetProductSpecificSettings(), 0x77, 16);
        std::memset(player.GetGameSpecificSettings(1), 0x31, 12);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and is not
        // allowed in a function that returns one.
        EXPECT_TRUE(player.SetFileName(name));
        EXPECT_TRUE(player.SaveSettingsToFile());
        return ReadBytes(name);
    }

    // Relative names such as user0.log land in this folder, and the tests that count its entries
    // rely on that.
    TempDir dir;
    TestProduct product;
};
}  // namespace

TEST_F(PlayerFileTest, FreshProfileLayoutReadByAnIndependentDecoder) {
    std::vector<uint8_t> bytes = SaveProfile("user0.log", "Alice");
    // 4 + 2448 + 4 + P + sum(4 + S)
    ASSERT_EQ(bytes.size(), 4u + 2448 + 4 + 16 + (4 + 8) + (4 + 12) + (4 + 4));
    EXPECT_EQ(BigU32(bytes, 0), 2448u);
    // The common block starts behind its size word, so every offset up to 2452 is the place inside
    // the block plus 4.
    EXPECT_EQ(BigI32(bytes, 4), 3);                                               // type
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[8])), "Alice");     // name
    // The name field runs from 8 to 59, which puts the face name at 60 and the shadow, 28 bytes
    // on, at 88.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[60])), "0000042.fac");
    EXPECT_EQ(BigI32(bytes, 88), 0);              // shadow
    EXPECT_EQ(BigI32(bytes, 92), 1);              // animations
    EXPECT_EQ(BigI32(bytes, 96), 1);              // sound effects
    EXPECT_EQ(BigI32(bytes, 100), 1);             // speech
    EXPECT_EQ(bytes[104], 3);                     // speed
    EXPECT_EQ(bytes[105], 5);                     // attitude
    // One byte for each game, starting at 106. The getting-started flags from 1400 on take four
    // bytes for each game instead.
    EXPECT_EQ(bytes[106], 2);                     // preferred players of game 0
    EXPECT_EQ(bytes[108], 4);                     // of game 2
    EXPECT_EQ(bytes[109], 0);                     // beyond the product's games
    EXPECT_EQ(BigI32(bytes, 364), 0);             // favourites
    EXPECT_EQ(BigI32(bytes, 1388), 1);            // music
    EXPECT_EQ(BigI32(bytes, 1392), 5);            // volume
    EXPECT_EQ(BigI32(bytes, 1396), 3200500);      // song
    EXPECT_EQ(BigI32(bytes, 1400), 1);            // getting started, game 0
    EXPECT_EQ(BigI32(bytes, 1400 + 4 * 3), 0);    // game 3 does not exist
    EXPECT_EQ(BigI32(bytes, 2424), 0);            // rewards tag
    EXPECT_EQ(BigI32(bytes, 2428), 3200100);      // card back
    EXPECT_EQ(BigI32(bytes, 2432), 3200200);      // card front
    EXPECT_EQ(BigI32(bytes, 2436), -1);           // background
    EXPECT_EQ(BigI32(bytes, 2440), 1);            // background noise
    // The last eight bytes of the common block are written as zeros, so two saves of the same
    // settings give identical files.
    for (size_t i = 2444; i < 2452; ++i) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(BigU32(bytes, 2452), 16u);
    EXPECT_EQ(bytes[2456], 0x77);
    size_t at = 2456 + 16;
    const uint32_t sizes[] = {8, 12, 4};
    const uint8_t firstBytes[] = {0x10, 0x31, 0x12};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(BigU32(bytes, at), sizes[g]) << g;
        EXPECT_EQ(bytes[at + 4], firstBytes[g]) << g;
        // Steps over the size word and the data. After the third game at has reached 2508, the end
        // of the file, so at - 1 below is the very last byte.
        at += 4 + sizes[g];
    }
    EXPECT_EQ(bytes[at - 1], 0x5A);  // game 2's statistics byte
}

TEST_F(PlayerFileTest, SaveAndLoadRoundTrip) {
    std::vector<uint8_t> saved = SaveProfile("user4.log", "Bob");
    TestPlayer player(&product);
    ASSERT_TRUE(player.LoadSettingsFromFile("user4.log"));
    EXPECT_STREQ(player.GetFileName(), "user4.log");
    EXPECT_STREQ(player.GetName(), "Bob");
    EXPECT_TRUE(player.IsHuman());
    EXPECT_EQ(player.GetGameSpecificSettings(1)[0], 0x31);
    // The product's defaults are not asked for when its stored block fits; a call here would mean
    // that the saved block had been thrown away.
    EXPECT_EQ(player.productInits, 0);
    ASSERT_TRUE(player.SaveSettingsToFile());
    // Saving what was just loaded gives the same bytes, so a load loses nothing that a save
    // writes.
    EXPECT_EQ(ReadBytes("user4.log"), saved);
}

TEST_F(PlayerFileTest, WrongCommonSizeGivesDefaultsAndNoRewrite) {
    std::vector<uint8_t> bytes = SaveProfile("user1.log", "Carol");
    // Common block of 2,000 bytes instead of 2,448: the later blocks still line up.
    std::vector<uint8_t> file;
    AppendBlock(file, 2000, 2000, 0x41);
    // The copy starts at 2452, the product's size word, right behind the original common block.
    file.insert(file.end(), bytes.begin() + 2452, bytes.end());
    // A game block of the wrong size as well must not bring a rewrite.
    std::vector<uint8_t> withBadGame = file;
    // The common block now takes 2004 bytes with its size word, the product block 4 + 16 and game
    // 0 another 12, so game 1's size word is at 2036.
    PutU32(withBadGame, 2004 + 4 + 16 + 12, 13);  // game 1's size word, one byte too many
    // One more data byte to match the size of 13, so that game 2 still begins where a reader
    // expects it.
    withBadGame.insert(withBadGame.begin() + 2004 + 4 + 16 + 12 + 4, 0x99);
    for (const std::vector<uint8_t>& variant : {file, withBadGame}) {
        WriteBytes("user1.log", variant);
        TestPlayer player(&product);
        LineCounter log("i == sizeof(GameSettings)");
        // The load succeeds although the common block is refused. A caller has to ask
        // CommonBlockLoaded to learn that name and type are only defaults.
        ASSERT_TRUE(player.LoadSettingsFromFile("user1.log"));
        EXPECT_EQ(log.count, 1);
        EXPECT_FALSE(player.CommonBlockLoaded());
        EXPECT_EQ(player.GetCommonSettings().type, 0);
        EXPECT_STREQ(player.GetName(), "");
        EXPECT_FALSE(player.IsHuman());
        EXPECT_EQ(static_cast<uint8_t>(player.GetProductSpecificSettings()[0]), 0x77);
        EXPECT_EQ(player.GetGameSpecificSettings(0)[0], 0x10);
        // A rewrite would put empty defaults over the user's common settings for good, so even the
        // bad game block, which alone would bring one, must leave the file as it is.
        EXPECT_EQ(ReadBytes("user1.log"), variant);
        GameSettings probe;
        // The probe is stricter than the load: without a common block of the right size there is
        // no name to show.
        EXPECT_FALSE(ProbePlayerFile("user1.log", probe));  // not listed
    }
}

TEST_F(PlayerFileTest, WrongGameBlockSizeResetsThatBlockAndRewritesAtomically) {
    std::vector<uint8_t> bytes = SaveProfile("user2.log", "Dan");
    const size_t game1 = 2456 + 16 + 12;
    std::vector<uint8_t> file = WithGame1Grown(bytes);
    // Game 2's four bytes are the last in the file, so this is the first of them, an option. It
    // shows that the repair of game 1 keeps its neighbour's data.
    file[file.size() - 4] = 0x44;     // game 2's block was changed by the user
    WriteBytes("user2.log", file);

    TestPlayer player(&product);
    ASSERT_TRUE(player.LoadSettingsFromFile("user2.log"));
    EXPECT_STREQ(player.GetName(), "Dan");
    // 0x11 is the product's default for game 1. Neither the saved 0x31 nor the 0x66 of the grown
    // block may be taken over, since a block of another size cannot be read field by field.
    EXPECT_EQ(player.GetGameSpecificSettings(1)[0], 0x11);  // default options
    EXPECT_EQ(player.GetGameSpecificSettings(1)[11], 0x5A);  // fresh statistics
    EXPECT_EQ(player.GetGameSpecificSettings(2)[0], 0x44);  // kept
    EXPECT_EQ(player.GetGameSpecificSettings(0)[0], 0x10);

    std::vector<uint8_t> rewritten = ReadBytes("user2.log");
    // Back to the length of the first save: game 1 again has 12 bytes behind its size word.
    ASSERT_EQ(rewritten.size(), bytes.size());
    EXPECT_EQ(BigU32(rewritten, game1), 12u);
    EXPECT_EQ(FolderEntries(dir.path()).size(), 1u);  // no temporary file left

    TestPlayer again(&product);
    LineCounter log("Assert");
    ASSERT_TRUE(again.LoadSettingsFromFile("user2.log"));
    // The repaired file loads without a report and is not written a second time, so the repair
    // happens once.
    EXPECT_EQ(log.count, 0);
    EXPECT_EQ(ReadBytes("user2.log"), rewritten);
}

TEST_F(PlayerFileTest, ScratchLoadsAndScansNeverRewrite) {
    std::vector<uint8_t> bytes = WithGame1Grown(SaveProfile("user2.log", "Eve"));
    WriteBytes("user2.log", bytes);
    TestPlayer scratch(&product);
    // The wrong block is replaced in the player only. In the default mode this same file would be
    // rewritten, as the test before shows.
    ASSERT_TRUE(scratch.LoadSettingsFromFile("user2.log", PlayerLoadMode::InMemoryOnly));
    char name[kPlayerFileNameSize];
    // The search by name has to open the same file, and it too must leave the grown block alone.
    EXPECT_TRUE(GetLogFileName("Eve", name));
    EXPECT_EQ(ReadBytes("user2.log"), bytes);
}

TEST_F(PlayerFileTest, ProductBlockOfOtherSizeTakesDefaults) {
    std::vector<uint8_t> bytes = SaveProfile("user0.log", "Fay");
    // The product now wants 24 bytes while the file holds 16, as after a change in its settings.
    product.productSize = 24;
    TestPlayer player(&product);
    LineCounter log("i == shell->GetSizeOfProductSpecificSettings()");
    ASSERT_TRUE(player.LoadSettingsFromFile("user0.log"));
    EXPECT_EQ(log.count, 1);
    EXPECT_EQ(player.productInits, 1);
    EXPECT_EQ(player.GetProductSpecificSettingsSize(), 24);
    EXPECT_EQ(static_cast<uint8_t>(player.GetProductSpecificSettings()[23]), 0xAB);
    // The stored block is passed over by the size in the file, 16, and not by the 24 the product
    // asks for. Otherwise every game block would be read from the wrong place.
    EXPECT_EQ(player.GetGameSpecificSettings(1)[0], 0x31);  // the games still line up
    // A product block of the wrong size, unlike a game block, does not bring a rewrite.
    EXPECT_EQ(ReadBytes("user0.log"), bytes);

    // A product without a block skips the stored one and keeps the games.
    product.productSize = 0;
    TestPlayer none(&product);
    ASSERT_TRUE(none.LoadSettingsFromFile("user0.log"));
    EXPECT_EQ(none.GetGameSpecificSettings(1)[0], 0x31);
}

TEST_F(PlayerFileTest, EmptyOrMissingFilesAreNotProfilesAndStay) {
    TestPlayer player(&product);
    player.Init(2, PLAYER_HUMAN_SHADOW);
    player.SetName("Keep");
    EXPECT_FALSE(player.LoadSettingsFromFile("user9.log"));  // missing
    WriteBytes("user9.log", {});
    EXPECT_FALSE(player.LoadSettingsFromFile("user9.log"));
    // Three bytes are less than one size word, so reading stops before any length is known.
    WriteBytes("user8.log", {0, 0, 9});
    EXPECT_FALSE(player.LoadSettingsFromFile("user8.log"));
    EXPECT_TRUE(TestFileExists("user9.log"));
    EXPECT_TRUE(TestFileExists("user8.log"));
    // A failed load leaves the player as it was: name, seat and the still empty file name.
    EXPECT_STREQ(player.GetName(), "Keep");
    EXPECT_EQ(player.GetSeat(), 2);
    EXPECT_STREQ(player.GetFileName(), "");
}

TEST_F(PlayerFileTest, FileNamesWithFoldersAreRefused) {
    SaveProfile("user0.log", "Gus");
    mkdir("sub", 0755);
    // A valid profile, so the refusal of "sub/user0.log" comes from its name and not from its
    // contents.
    WriteBytes("sub/user0.log", ReadBytes("user0.log"));
    TestPlayer player(&product);
    for (const char* name : {"sub/user0.log", "../user0.log", "..", "", "a_name_much_too_long.log"})
        EXPECT_FALSE(player.LoadSettingsFromFile(name)) << name;
    EXPECT_FALSE(player.LoadSettingsFromFile(nullptr));
    EXPECT_TRUE(player.LoadSettingsFromFile("USER0.LOG"));  // found case-insensitively
}

TEST_F(PlayerFileTest, SearchByExactName) {
    SaveProfile("user0.log", "Bob");
    SaveProfile("user3.log", "Alice");
    SaveProfile("user5.log", "alice");
    SaveProfile("user99.log", "Zed");
    WriteBytes("user1.log", {});                   // empty: skipped
    WriteBytes("user2.log", std::vector<uint8_t>(3000, 0));  // no common block: not even ""
    // The starting text shows that the buffer is written to in each case: a hit puts the file name
    // there, and a miss makes it empty, as the search for "ALICE" does.
    char name[kPlayerFileNameSize] = "junk";
    EXPECT_TRUE(GetLogFileName("Alice", name));
    EXPECT_STREQ(name, "user3.log");
    // Case counts, so "Alice" and "alice" are two people with a file each, and "ALICE" is nobody.
    EXPECT_TRUE(GetLogFileName("alice", name));
    EXPECT_STREQ(name, "user5.log");
    EXPECT_TRUE(GetLogFileName("Zed", name));
    EXPECT_STREQ(name, "user99.log");
    EXPECT_FALSE(GetLogFileName("ALICE", name));
    EXPECT_STREQ(name, "");
    EXPECT_FALSE(GetLogFileName("", name));
    EXPECT_EQ(GetLogFileNumber("Alice"), 3);
    EXPECT_EQ(GetLogFileNumber("Carol"), -1);
    // A null name simply gives -1 here, while GetLogFileName below reports an assertion for it.
    EXPECT_EQ(GetLogFileNumber(nullptr), -1);
    LineCounter log("Assert: false");
    EXPECT_FALSE(GetLogFileName(nullptr, name));
    EXPECT_EQ(log.count, 1);
    EXPECT_TRUE(TestFileExists("user1.log"));
    EXPECT_TRUE(TestFileExists("user2.log"));
}

TEST_F(PlayerFileTest, FailedWriteKeepsThePreviousFile) {
    std::vector<uint8_t> before = SaveProfile("user6.log", "Hal");
    TestPlayer player(&product);
    ASSERT_TRUE(player.LoadSettingsFromFile("user6.log"));
    player.SetName("Changed");
    SetAtomicWriteCrashBeforeRenameForTests(true);
    bool saved = player.SaveSettingsToFile();
    // The switch holds for the whole process, so it is turned back straight after the one save it
    // is meant for.
    SetAtomicWriteCrashBeforeRenameForTests(false);
    EXPECT_FALSE(saved);
    // The new contents take the file's name only in the last step, so a write that stops before it
    // leaves the old profile whole.
    EXPECT_EQ(ReadBytes("user6.log"), before);

    // A folder standing where the file should be cannot be replaced either.
    mkdir("user7.log", 0755);
    ASSERT_TRUE(player.SetFileName("user7.log"));
    EXPECT_FALSE(player.SaveSettingsToFile());
}

TEST_F(PlayerFileTest, SaveNeedsANameAndBlocks) {
    TestPlayer player(&product);
    player.Init(0, PLAYER_HUMAN_SHADOW);
    LineCounter log("Assert: false");
    // Init gives blocks but no file name, so there is nowhere to write, and the refusal is
    // reported once.
    EXPECT_FALSE(player.SaveSettingsToFile());
    EXPECT_EQ(log.count, 1);
    SaveProfile("user0.log", "Ivy");
    ASSERT_TRUE(player.LoadSettingsFromFile("user0.log"));
    player.ClearSettings();
    // After ClearSettings there are no blocks to store. A save that went on would leave an empty
    // or broken file in place of Ivy's.
    EXPECT_FALSE(player.SaveSettingsToFile());
    EXPECT_NE(ReadBytes("user0.log").size(), 0u);
}

TEST_F(PlayerFileTest, NewProfilesNeverReuseAFile) {
    WriteBytes("user0.log", {});      // empty, but somebody's
    WriteBytes("USER1.LOG", {1, 2});  // another spelling of user1.log
    // Whether a number is taken depends on the file being there, not on whether it can be opened
    // or decoded.
    chmod("user0.log", 0);            // even unreadable it counts
    TestPlayer player(&product);
    player.Init(0, PLAYER_HUMAN_FACE);
    player.SetName("Jo");
    ASSERT_TRUE(player.SaveAsNewPlayerFile());
    // 0 and 1 are taken, the second by a name that differs only in case, so 2 is the first free
    // number.
    EXPECT_STREQ(player.GetFileName(), "user2.log");
    TestPlayer loaded(&product);
    ASSERT_TRUE(loaded.LoadSettingsFromFile("user2.log"));
    EXPECT_STREQ(loaded.GetName(), "Jo");
    EXPECT_EQ(ReadBytes("USER1.LOG"), (std::vector<uint8_t>{1, 2}));

    for (int n = 3; n < kMaxPlayerFiles; ++n) WriteBytes(PlayerFileName(n), {9});
    TestPlayer late(&product);
    late.Init(0, PLAYER_HUMAN_FACE);
    EXPECT_FALSE(late.SaveAsNewPlayerFile());
    // A refused save leaves the player without a file name, so a later plain save cannot hit
    // somebody's profile.
    EXPECT_STREQ(late.GetFileName(), "");
    // One file for each number, counting USER1.LOG, so the refused save left nothing extra behind.
    EXPECT_EQ(FolderEntries(dir.path()).size(), static_cast<size_t>(kMaxPlayerFiles));
}

TEST_F(PlayerFileTest, TruncatedGameBlocksTakeDefaultsWithoutRewrite) {
    std::vector<uint8_t> bytes = SaveProfile("user0.log", "Kim");
    // Leaves game 1's size word and 2 of its 12 data bytes; game 2 is gone altogether.
    bytes.resize(2456 + 16 + 12 + 6);  // game 1's block cut short
    WriteBytes("user0.log", bytes);
    TestPlayer player(&product);
    LineCounter log("cut short");
    ASSERT_TRUE(player.LoadSettingsFromFile("user0.log"));
    // One report covers the whole cut, although two games are affected by it.
    EXPECT_EQ(log.count, 1);
    EXPECT_STREQ(player.GetName(), "Kim");
    EXPECT_EQ(player.GetGameSpecificSettings(0)[0], 0x10);
    EXPECT_EQ(player.GetGameSpecificSettings(1)[0], 0x11);
    EXPECT_EQ(player.GetGameSpecificSettings(2)[3], 0x5A);
    // A short file is left as it is, unlike one whose game block is complete but of another size.
    // The bytes that remain are not replaced by defaults.
    EXPECT_EQ(ReadBytes("user0.log"), bytes);
}
