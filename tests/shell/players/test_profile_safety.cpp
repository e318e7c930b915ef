// Profiles are never changed or lost silently: the money on a table travels
// in the profile's own write, a failed save is told once, an unreadable
// profile is told once in the sign-in's list, and a profile that loaded only
// in part is kept aside before its first rewrite.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Paths.h"
#include "platform/base/PlatformLog.h"
#include "shell/profile/PlayerFile.h"
#include "shell/profile/ProfileNotices.h"
#include "shell/login/LoginProfiles.h"
#include "shell/test_player_fixture.h"
#include "support/temp_dir.h"

namespace {

class ProfileSafetyTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProfileNoticesForTests(); }
    void TearDown() override { ResetProfileNoticesForTests(); }

    // A saved profile "Olive" in user0.log; its bytes.
    std::vector<uint8_t> SaveOlive(const TableStake& stake = {}, const TableTournament& tournament = {}) {
        TestPlayer player(&product);
        player.Init(0, PLAYER_HUMAN_SHADOW);
        player.SetName("Olive");
        EXPECT_TRUE(player.SetFileName("user0.log"));
        player.SetTableStake(stake);
        player.SetTableTournament(tournament);
        EXPECT_TRUE(player.SaveSettingsToFile());
        return ReadBytes("user0.log");
    }

    static TableStake Stake(int dollars, int cents, int room) {
        TableStake s;
        s.dollars = dollars;
        s.cents = cents;
        s.room = room;
        return s;
    }

    static TableTournament Tournament(int dollars, int cents, int room) {
        TableTournament t;
        t.present = true;
        t.dollars = dollars;
        t.cents = cents;
        t.room = room;
        return t;
    }

    // Debug lines that hold the text.
    int Logged(const std::string& text) const {
        int n = 0;
        for (const std::string& line : quiet.lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    static std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

    TempDir dir;
    TestProduct product;
    LineCounter quiet{"\x01"};
};

}  // namespace

TEST_F(ProfileSafetyTest, AStakeRidesAtTheEndOfTheFileWhereOlderReadersStop) {
    const std::vector<uint8_t> plain = SaveOlive();
    const std::vector<uint8_t> staked = SaveOlive(Stake(75, 50, 4));
    // The same file with 20 bytes after the last game block, which a reader
    // of the game blocks never reaches.
    ASSERT_EQ(staked.size(), plain.size() + 20);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), staked.begin()));
    EXPECT_EQ(BigU32(staked, plain.size()), 16u);
    EXPECT_EQ(std::string(staked.begin() + plain.size() + 4, staked.begin() + plain.size() + 8), "STK1");

    TestPlayer loaded(&product);
    ASSERT_TRUE(loaded.LoadSettingsFromFile("user0.log"));
    EXPECT_EQ(loaded.GetTableStake().Cents(), 7550);
    EXPECT_EQ(loaded.GetTableStake().room, 4);
    EXPECT_FALSE(loaded.LoadedInPart());
    TableStake found;
    ASSERT_TRUE(FindTableStake(staked.data(), staked.size(), found));
    EXPECT_EQ(found.Cents(), 7550);
    EXPECT_FALSE(FindTableStake(plain.data(), plain.size(), found));

    // A later build with a fourth game still finds the stake.
    product.gameSizes.push_back(10);
    TestPlayer later(&product);
    ASSERT_TRUE(later.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_EQ(later.GetTableStake().Cents(), 7550);

    // Clearing the stake writes the plain file again.
    loaded.SetTableStake(TableStake{});
    ASSERT_TRUE(loaded.SaveSettingsToFile());
    EXPECT_EQ(ReadBytes("user0.log"), plain);
}

// The table tournament under way rides after the stake, in a block of its
// own: a file without it reads exactly as before, and one with it keeps the
// stake where it was.
TEST_F(ProfileSafetyTest, ATableTournamentRidesInABlockOfItsOwnAfterTheStake) {
    const std::vector<uint8_t> staked = SaveOlive(Stake(25, 0, 2));
    const std::vector<uint8_t> playing = SaveOlive(Stake(25, 0, 2), Tournament(4000, 25, 2));
    ASSERT_EQ(playing.size(), staked.size() + 20);
    EXPECT_TRUE(std::equal(staked.begin(), staked.end(), playing.begin()));
    EXPECT_EQ(BigU32(playing, staked.size()), 16u);
    EXPECT_EQ(std::string(playing.begin() + staked.size() + 4, playing.begin() + staked.size() + 8), "TTN1");
    TableTournament found;
    EXPECT_FALSE(FindTableTournament(staked.data(), staked.size(), found));
    ASSERT_TRUE(FindTableTournament(playing.data(), playing.size(), found));
    EXPECT_EQ(found.SetAsideCents(), 400025);
    EXPECT_EQ(found.room, 2);

    // Between hands (no stake), with nothing set aside (the whole bank was
    // the buy-in), after the stake, before it, and in a later build with a
    // fourth game: the tournament and the stake read as written.
    const std::vector<uint8_t> between = SaveOlive({}, Tournament(0, 0, 15));
    std::vector<uint8_t> swapped(staked.begin(), staked.end() - 20);
    swapped.insert(swapped.end(), playing.end() - 20, playing.end());
    swapped.insert(swapped.end(), staked.end() - 20, staked.end());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int64_t stakeCents;
        int64_t asideCents;
        bool laterBuild;
    };
    for (const Case& c : {Case{"after the stake", playing, 2500, 400025, false},
                          Case{"between hands", between, 0, 0, false},
                          Case{"before the stake", swapped, 2500, 400025, false},
                          Case{"a later build", playing, 2500, 400025, true}}) {
        SCOPED_TRACE(c.name);
        WriteTestFile("user0.log", Text(c.bytes));
        TestProduct later = product;
        if (c.laterBuild) later.gameSizes.push_back(10);
        TestPlayer loaded(&later);
        ASSERT_TRUE(loaded.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
        EXPECT_TRUE(loaded.GetTableTournament().present);
        EXPECT_EQ(loaded.GetTableTournament().SetAsideCents(), c.asideCents);
        EXPECT_EQ(loaded.GetTableStake().Cents(), c.stakeCents);
        EXPECT_FALSE(loaded.TableStakeDamaged());
        EXPECT_EQ(loaded.LoadedInPart(), c.laterBuild);
    }

    // Ended, the tournament leaves the file as it was without it.
    WriteTestFile("user0.log", Text(playing));
    TestPlayer loaded(&product);
    ASSERT_TRUE(loaded.LoadSettingsFromFile("user0.log"));
    loaded.SetTableTournament(TableTournament{});
    ASSERT_TRUE(loaded.SaveSettingsToFile());
    EXPECT_EQ(ReadBytes("user0.log"), staked);
}

// A tournament block whose amount no bank may hold, or without a room, says
// nothing of what was set aside: it reads as none, the file counts as read
// in part (kept aside before its first rewrite) and the stake is untouched.
TEST_F(ProfileSafetyTest, ADamagedTournamentBlockReadsAsNoneAndTheFileAsReadInPart) {
    const std::vector<uint8_t> playing = SaveOlive(Stake(25, 0, 2), Tournament(4000, 0, 2));
    const size_t block = playing.size() - 20;
    for (const auto& [at, value] : {std::pair<size_t, int32_t>{8, -1},      // no room
                                    std::pair<size_t, int32_t>{12, -4000},  // dollars below nothing
                                    std::pair<size_t, int32_t>{16, 100}}) { // cents past 99
        SCOPED_TRACE(at);
        std::vector<uint8_t> bytes = playing;
        for (int i = 0; i < 4; ++i)
            bytes[block + at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (24 - 8 * i));
        WriteTestFile("user0.log", Text(bytes));
        TableTournament found;
        EXPECT_FALSE(FindTableTournament(bytes.data(), bytes.size(), found));
        TestPlayer loaded(&product);
        ASSERT_TRUE(loaded.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
        EXPECT_FALSE(loaded.GetTableTournament().present);
        EXPECT_TRUE(loaded.LoadedInPart());
        EXPECT_EQ(loaded.GetTableStake().Cents(), 2500);
        EXPECT_FALSE(loaded.TableStakeDamaged());
    }
}

// A user folder deleted while the casino runs has no path to ask for: the
// failed save names the user-data folder the casino went into, never ".".
TEST_F(ProfileSafetyTest, AFailedSaveInAFolderThatHasGoneNamesTheFolder) {
    SaveOlive();
    TestPlayer player(&product);
    ASSERT_TRUE(player.LoadSettingsFromFile("user0.log"));
    const std::string before = userDataPath();
    const std::string gone = dir.Path("gone");
    ASSERT_EQ(::mkdir(gone.c_str(), 0755), 0);
    SetUserDataPath(gone.c_str());
    ASSERT_EQ(std::string(userDataPath()), gone + "/");
    ASSERT_EQ(::chdir(gone.c_str()), 0);
    ASSERT_EQ(::rmdir(gone.c_str()), 0);
    std::vector<std::string> logged;
    SetPlatformLogSink([&logged](const char* line) { logged.emplace_back(line); });
    EXPECT_FALSE(player.SaveSettingsToFile());
    SetPlatformLogSink(nullptr);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    SetUserDataPath(before.c_str());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("could not be saved in " + gone + ": "), std::string::npos) << logged[0];
    EXPECT_EQ(PendingProfileNotices().size(), 1u);
}

TEST_F(ProfileSafetyTest, AFailedSaveIsToldOnceWithTheFolderAndReasonAndRetried) {
    SaveOlive();
    TestPlayer player(&product);
    ASSERT_TRUE(player.LoadSettingsFromFile("user0.log"));
    // A folder where the file cannot be replaced.
    ASSERT_EQ(::rename("user0.log", "kept.log"), 0);
    ASSERT_EQ(::mkdir("user0.log", 0755), 0);
    std::vector<std::string> logged;
    SetPlatformLogSink([&logged](const char* line) { logged.emplace_back(line); });
    EXPECT_FALSE(player.SaveSettingsToFile());
    EXPECT_FALSE(player.SaveSettingsToFile());
    SetPlatformLogSink(nullptr);
    // One notice (its text fills the folder and the reason in) and one line
    // in the log; later failures go to the debug log only.
    EXPECT_EQ(PendingProfileNotices().size(), 1u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("could not be saved in " + dir.path() + ": Is a directory"), std::string::npos);
    EXPECT_TRUE(quiet.Contains("could not be saved in " + dir.path() + ": Is a directory"));

    // Once the folder takes the file again, the next save writes it.
    ASSERT_EQ(::rmdir("user0.log"), 0);
    EXPECT_TRUE(player.SaveSettingsToFile());
    EXPECT_TRUE(TestFileExists("user0.log"));
    EXPECT_EQ(PendingProfileNotices().size(), 1u);
}

TEST_F(ProfileSafetyTest, AnUnreadableProfileIsToldOnceAndLeftAlone) {
    SaveOlive();
    const std::string garbage = "this is not a profile";
    WriteTestFile("user3.log", garbage);
    WriteTestFile("user4.log", "");
    // A profile's blocks with no name in them (zeros after a sound size
    // word) are nobody to sign in.
    std::vector<uint8_t> nameless = ReadBytes("user0.log");
    std::fill(nameless.begin() + 4, nameless.begin() + 4 + 2448, 0);
    WriteTestFile("user5.log", Text(nameless));
    for (int scan = 0; scan < 2; ++scan) {
        std::vector<StoredProfile> profiles = ListStoredProfiles();
        ASSERT_EQ(profiles.size(), 1u);
        EXPECT_EQ(profiles[0].fileName, "user0.log");
    }
    // One notice and one log line for each file, however often the list is made.
    EXPECT_EQ(PendingProfileNotices().size(), 3u);
    EXPECT_EQ(Logged("the profile user5.log could not be read"), 1);
    EXPECT_EQ(ReadBytes("user5.log"), nameless);
    EXPECT_EQ(Logged("the profile user3.log could not be read and was left untouched"), 1);
    EXPECT_EQ(Logged("the profile user4.log could not be read"), 1);
    EXPECT_EQ(ReadTestFile("user3.log"), garbage);
}

TEST_F(ProfileSafetyTest, AProfileReadInPartIsKeptAsidOnceBeforeItsFirstRewrite) {
    const std::vector<uint8_t> whole = SaveOlive();
    // Cut inside the product block, inside each game block and in a size word.
    const size_t common = 4 + 2448;
    const size_t cuts[] = {common + 2, common + 4 + 7, common + 20 + 4 + 3, common + 20 + 12 + 4 + 1, whole.size() - 1};
    for (size_t cut : cuts) {
        SCOPED_TRACE(cut);
        ResetProfileNoticesForTests();
        ::unlink("user0.log.bad");
        const std::vector<uint8_t> damaged(whole.begin(), whole.begin() + static_cast<long>(cut));
        WriteTestFile("user0.log", Text(damaged));
        TestPlayer player(&product);
        ASSERT_TRUE(player.LoadSettingsFromFile("user0.log"));
        EXPECT_TRUE(player.LoadedInPart());
        EXPECT_EQ(ReadBytes("user0.log"), damaged);  // loading changes nothing
        EXPECT_FALSE(TestFileExists("user0.log.bad"));

        ASSERT_TRUE(player.SaveSettingsToFile());
        EXPECT_EQ(ReadBytes("user0.log.bad"), damaged);
        EXPECT_EQ(ReadBytes("user0.log").size(), whole.size());
        ASSERT_TRUE(player.SaveSettingsToFile());
        EXPECT_EQ(ReadBytes("user0.log.bad"), damaged);
        EXPECT_EQ(PendingProfileNotices().size(), 1u);
        EXPECT_TRUE(quiet.Contains("its old contents are kept as user0.log.bad"));
    }
}

TEST_F(ProfileSafetyTest, AnEarlierCopyAsideIsNeverOverwritten) {
    const std::vector<uint8_t> whole = SaveOlive();
    WriteTestFile("user0.log.bad", "older damage");
    WriteTestFile("user0.log", Text(std::vector<uint8_t>(whole.begin(), whole.end() - 3)));
    TestPlayer player(&product);
    ASSERT_TRUE(player.LoadSettingsFromFile("user0.log"));
    ASSERT_TRUE(player.SaveSettingsToFile());
    EXPECT_EQ(ReadTestFile("user0.log.bad"), "older damage");
}

// A file too large to read whole (here a sparse one of 17 MiB that starts
// as a good profile) signs nobody in: it is left out of the list, left as it
// is, and told like any profile that cannot be read.
TEST_F(ProfileSafetyTest, AProfileTooLargeToReadIsLeftOutOfTheListAndTold) {
    SaveOlive();
    ASSERT_EQ(::link("user0.log", "user2.log"), 0);
    ASSERT_EQ(::unlink("user0.log"), 0);
    ASSERT_EQ(::truncate("user2.log", static_cast<off_t>(kMaxPlayerFileBytes) + (1 << 20)), 0);
    EXPECT_TRUE(ListStoredProfiles().empty());
    EXPECT_EQ(PendingProfileNotices().size(), 1u);
    EXPECT_EQ(Logged("the profile user2.log could not be read and was left untouched"), 1);
    struct stat st {};
    ASSERT_EQ(::stat("user2.log", &st), 0);
    EXPECT_EQ(static_cast<size_t>(st.st_size), kMaxPlayerFileBytes + (1 << 20));
}

// A money-on-the-table block that cannot be trusted (an amount no table
// holds, a broken size or tag) gives no stake; the profile counts as read in
// part, so its old bytes are kept aside before the first rewrite and the
// player is told. A stake of exactly the bank's ceiling is a good one.
TEST_F(ProfileSafetyTest, ADamagedStakeBlockIsKeptAsideAndTold) {
    const std::vector<uint8_t> plain = SaveOlive();
    const std::vector<uint8_t> staked = SaveOlive(Stake(75, 50, 4));
    const size_t block = plain.size();  // the stake block's size word
    auto put = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    struct Case {
        const char* what;
        size_t at;  // from the block's size word
        uint32_t value;
        bool damaged;
    };
    const Case cases[] = {
        {"negative dollars", 12, static_cast<uint32_t>(-5), true},
        {"cents past 99", 16, 150, true},
        {"negative cents", 16, static_cast<uint32_t>(-1), true},
        {"more than a bank holds", 12, 1000000001u, true},
        {"a broken size word", 0, 15, true},
        {"a broken tag", 4, 0x53544B32u, true},  // "STK2"
        {"exactly the ceiling", 12, 1000000000u, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProfileNoticesForTests();
        ::unlink("user0.log.bad");
        std::vector<uint8_t> bytes = staked;
        put(bytes, block + c.at, c.value);
        if (std::string(c.what) == "exactly the ceiling") put(bytes, block + 16, 0);
        WriteTestFile("user0.log", Text(bytes));
        TestPlayer player(&product);
        ASSERT_TRUE(player.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
        EXPECT_EQ(player.TableStakeDamaged(), c.damaged);
        EXPECT_EQ(player.LoadedInPart(), c.damaged);
        if (!c.damaged) {
            EXPECT_EQ(player.GetTableStake().Cents(), 100000000000LL);
            continue;
        }
        EXPECT_FALSE(player.GetTableStake().Any());
        EXPECT_TRUE(quiet.Contains("money-on-the-table block is damaged"));
        ASSERT_TRUE(player.SaveSettingsToFile());
        EXPECT_EQ(ReadBytes("user0.log.bad"), bytes);
        EXPECT_EQ(ReadBytes("user0.log"), plain);
        EXPECT_EQ(PendingProfileNotices().size(), 1u);
    }
}
