// The host's tournament history in the headless casino shell: leaving the
// poker room writes both files with the session closed, accessors save as
// they change, the half follows the no-limit flag unless a tournament fixed
// it, and a stale copy in the player file never replaces newer files.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "poker/table/PokerRoom.h"
#include "poker/table/PokerRoomInterface.h"
#include "poker/table/PokerTournamentHistoryHost.h"

namespace tourneyhistoryhost {

// The registry slot that the fixture fills with the poker room, and the number the first test
// passes to EnterRoom. The two must agree, or the test would enter some other room.
constexpr int kPokerRoom = 11;

// Turns the file's text into unsigned bytes, so that files can be compared with each other, handed
// to the decoder and measured against the history's fixed size.
std::vector<uint8_t> ReadBytes(const std::string& name) {
    const std::string s = ReadTestFile(name);
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Decodes only a buffer of exactly the history's size, so a short file is not read past its end.
// At any other size the caller gets untouched default data, which is why the first test checks the
// size before it trusts the fields.
PokerTournamentSaveData Decoded(const std::vector<uint8_t>& bytes) {
    PokerTournamentSaveData data;
    if (bytes.size() == kPokerTournamentHistorySize) DecodePokerTournamentSaveData(bytes.data(), data);
    return data;
}

// The history outlives a single test, so it is reset on both sides: in the constructor before the
// player is seated and saved, and in the destructor, whose body runs while the shell in h still
// exists. Slot 0 gives the files their user0 names.
class PokerTournamentHistoryHost : public ::testing::Test {
protected:
    PokerTournamentHistoryHost() {
        ResetPokerTournamentHistoryForTests();
        h.Shell().Registry().Replace(kPokerRoom, std::make_unique<PokerRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Host", 1000).SaveAsNewPlayerFile(0);
    }
    ~PokerTournamentHistoryHost() override { ResetPokerTournamentHistoryForTests(); }

    CasinoShellHarness h;
};

TEST_F(PokerTournamentHistoryHost, LeavingThePokerRoomWritesBothFilesClosed) {
    ASSERT_EQ(GetPokerTournamentSaveDataName(), "user0.pok");
    ASSERT_EQ(GetPokerTournamentBackupDataName(), "user0.bak");
    h.EnterRoom(kPokerRoom);
    // The table may appear some time after the room is entered, so the test waits for it within a
    // limit. The check that follows finds no history file yet, which ties the writing to leaving
    // the room.
    ASSERT_TRUE(h.RunUntil([] { return roomPoker && roomPoker->GetTable(); }, 600));
    EXPECT_FALSE(TestFileExists("user0.pok"));
    h.EnterRoom(CasinoShell::kMainNavigationRoom);

    for (const char* name : {"user0.pok", "user0.bak"}) {
        const std::vector<uint8_t> bytes = ReadBytes(name);
        ASSERT_EQ(bytes.size(), kPokerTournamentHistorySize) << name;
        const PokerTournamentSaveData data = Decoded(bytes);
        EXPECT_EQ(data.sessionOpen, 0);
        // A gameInProgress of -1 means there is no game to resume. The loop covers the records of
        // both halves.
        for (const PokerTournamentDetails& record : data.records) EXPECT_EQ(record.gameInProgress, -1);
    }
    // The player file's copy is the same history.
    EXPECT_EQ(std::memcmp(GetPokerTournamentSettings(), ReadBytes("user0.pok").data(), kPokerTournamentHistorySize),
              0);
}

TEST_F(PokerTournamentHistoryHost, AStaleCopyInThePlayerFileNeverReplacesNewerFiles) {
    // An earlier run won a trophy; this player file's copy never heard of it.
    std::vector<uint8_t> earlier(kPokerTournamentHistorySize);
    MakeNewPokerTournamentHistory(earlier.data());
    // The second argument picks the half: false is the limit half, whose records start at 0, so
    // the trophy lands in records[0].
    PokerTournamentHistory(earlier.data(), false).SetWonTrophy(0, 2);
    WriteTestFile("user0.pok", std::string(earlier.begin(), earlier.end()));
    WriteTestFile("user0.bak", std::string(earlier.begin(), earlier.end()));

    // The test body makes no explicit load first. If closing the session wrote out the player
    // file's copy without regard to the files on disk, the trophy would be lost from both.
    EXPECT_TRUE(PokerTournament_CloseSession());
    EXPECT_TRUE(PokerTournament_WonTrophy(0, 2));
    EXPECT_TRUE(Decoded(ReadBytes("user0.pok")).records[0].trophies[2]);
    EXPECT_TRUE(Decoded(ReadBytes("user0.bak")).records[0].trophies[2]);
}

// The no-limit half starts at record 8, so tournament 3 is record 3 with limit and record 8 + 3 =
// 11 without. Hands, prize and saved game must all land in record 11, while record 3 keeps its -1.
TEST_F(PokerTournamentHistoryHost, ChangesSaveBothFilesInTheHalfInUse) {
    ASSERT_TRUE(LoadPokerTournamentHistory());
    h.Shell().bNoLimitPokerTournaments = 1;
    EXPECT_TRUE(PokerTournament_SetSessionOpen(true));
    EXPECT_TRUE(PokerTournamentStatistic_IncreaseHandsPlayed(3, true));
    EXPECT_TRUE(PokerTournamentStatistic_IncreasePrizeMoney(3, 5000));
    PokerTournamentDetails game = PokerTournament_GetDetails(3);
    game.gameInProgress = 1;
    game.currentRound = 2;
    // Rounds count from 1 but the array from 0: round 2 has its hand in roundHand[1], and
    // PokerTournament_GetCurrentHand must give that 4 back.
    game.roundHand[1] = 4;
    // The half has to be fixed before the flag changes. Otherwise the next store would follow the
    // flag to record 3 and split the tournament between the halves.
    PokerTournament_FixHalf(true);
    h.Shell().bNoLimitPokerTournaments = 0;  // changed while the tournament runs
    EXPECT_TRUE(PokerTournament_StoreSavedGame(3, game));
    EXPECT_EQ(PokerTournament_GetCurrentHand(3), 4);

    const PokerTournamentSaveData onDisk = Decoded(ReadBytes("user0.pok"));
    EXPECT_EQ(onDisk.sessionOpen, 1);
    EXPECT_EQ(onDisk.records[3].gameInProgress, -1);
    EXPECT_EQ(onDisk.records[8 + 3].gameInProgress, 1);
    EXPECT_EQ(onDisk.records[8 + 3].handsWon, 1);
    EXPECT_EQ(onDisk.records[8 + 3].prizeMoney, 5000);
    EXPECT_EQ(ReadBytes("user0.bak"), ReadBytes("user0.pok"));

    // Once released, the half follows the flag again, which is now 0, so the lookup reads record
    // 3.
    PokerTournament_ReleaseHalf();
    EXPECT_EQ(PokerTournament_GetGameInProgress(3), -1);  // the limit half again
    // Called while the limit half is in use, yet the checks after it look at record 11: clearing
    // must wipe both halves, in memory and on disk.
    EXPECT_TRUE(PokerTournament_ClearStats());
    h.Shell().bNoLimitPokerTournaments = 1;
    EXPECT_EQ(PokerTournament_GetGameInProgress(3), -1);
    EXPECT_EQ(Decoded(ReadBytes("user0.bak")).records[8 + 3].prizeMoney, 0);
}

// The two files differ on purpose. The main one has its session open and no prize, the backup is
// closed and holds 777. Reading 777 together with a closed session shows that the backup was taken
// whole, not merged with the main file.
TEST_F(PokerTournamentHistoryHost, AnOpenSessionLeftBehindIsReadFromTheBackup) {
    std::vector<uint8_t> pok(kPokerTournamentHistorySize), bak(kPokerTournamentHistorySize);
    MakeNewPokerTournamentHistory(pok.data());
    MakeNewPokerTournamentHistory(bak.data());
    PokerTournamentHistory(pok.data(), false).SetSessionOpen(true);
    PokerTournamentHistory(bak.data(), false).IncreasePrizeMoney(5, 777);
    WriteTestFile("user0.pok", std::string(pok.begin(), pok.end()));
    WriteTestFile("user0.bak", std::string(bak.begin(), bak.end()));

    ASSERT_TRUE(LoadPokerTournamentHistory());
    EXPECT_EQ(PokerTournament_History().GetPrizeMoney(5), 777);
    EXPECT_FALSE(PokerTournament_GetSessionOpen());
}

}  // namespace tourneyhistoryhost
