// The host's tournament history in the headless casino shell: leaving the
// poker room writes both files with the session closed, accessors save as
// they change, the half follows the no-limit flag unless a tournament fixed
// it, and a stale copy in the player file never replaces newer files.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/tournament/PokerTournamentHistoryHost.h"

namespace tourneyhistoryhost {

constexpr int kPokerRoom = 11;

std::vector<uint8_t> ReadBytes(const std::string& name) {
    const std::string s = ReadTestFile(name);
    return std::vector<uint8_t>(s.begin(), s.end());
}

PokerTournamentSaveData Decoded(const std::vector<uint8_t>& bytes) {
    PokerTournamentSaveData data;
    if (bytes.size() == kPokerTournamentHistorySize) DecodePokerTournamentSaveData(bytes.data(), data);
    return data;
}

class PokerTournamentHistoryHost : public ::testing::Test {
protected:
    PokerTournamentHistoryHost() {
        ResetPokerTournamentHistoryForTests();
        h.Shell().Registry().Replace(kPokerRoom, std::make_unique<PokerRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Host", 1000).SaveAsNewPlayerFile(0);
    }
    ~PokerTournamentHistoryHost() override { ResetPokerTournamentHistoryForTests(); }

    CasinoPlayer& Host() { return *dynamic_cast<CasinoPlayer*>(h.Shell().GetPlayer(0)); }
    // What the next run reads: the player file from disk, the history not
    // yet loaded.
    void Restart() {
        ResetPokerTournamentHistoryForTests();
        ASSERT_TRUE(Host().LoadSettingsFromFile(Host().GetFileName()));
    }

    CasinoShellHarness h;
};

TEST_F(PokerTournamentHistoryHost, LeavingThePokerRoomWritesBothFilesClosed) {
    ASSERT_EQ(GetPokerTournamentSaveDataName(), "user0.pok");
    ASSERT_EQ(GetPokerTournamentBackupDataName(), "user0.bak");
    h.EnterRoom(kPokerRoom);
    ASSERT_TRUE(h.RunUntil([] { return roomPoker && roomPoker->GetTable(); }, 600));
    EXPECT_FALSE(TestFileExists("user0.pok"));
    h.EnterRoom(CasinoShell::kMainNavigationRoom);

    for (const char* name : {"user0.pok", "user0.bak"}) {
        const std::vector<uint8_t> bytes = ReadBytes(name);
        ASSERT_EQ(bytes.size(), kPokerTournamentHistorySize) << name;
        const PokerTournamentSaveData data = Decoded(bytes);
        EXPECT_EQ(data.sessionOpen, 0);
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
    PokerTournamentHistory(earlier.data(), false).SetWonTrophy(0, 2);
    WriteTestFile("user0.pok", std::string(earlier.begin(), earlier.end()));
    WriteTestFile("user0.bak", std::string(earlier.begin(), earlier.end()));

    EXPECT_TRUE(PokerTournament_CloseSession());
    EXPECT_TRUE(PokerTournament_WonTrophy(0, 2));
    EXPECT_TRUE(Decoded(ReadBytes("user0.pok")).records[0].trophies[2]);
    EXPECT_TRUE(Decoded(ReadBytes("user0.bak")).records[0].trophies[2]);
}

// A kill at each point of closing a won tournament: the next run finds the
// prize in the player file once and no saved game to resume and pay again.
TEST_F(PokerTournamentHistoryHost, AKillWhileAPrizeIsPaidLeavesItPaidOnce) {
    namespace fs = std::filesystem;
    const Money prize{25000, 0};
    const Money before = Host().GetSwissBankAccount();
    struct Kill {
        const char* when;
        bool historyWritten;  // the history files' close reached the disk
    };
    for (const Kill kill : {Kill{"before the history files closed the game", false},
                            Kill{"before the mark was cleared", true}}) {
        SCOPED_TRACE(kill.when);
        h.Shell().bNoLimitPokerTournaments = 1;
        ASSERT_TRUE(LoadPokerTournamentHistory());
        ASSERT_TRUE(PokerTournament_SetGameInProgress(3, 2));
        ASSERT_TRUE(Host().SaveSettingsToFile());
        const std::string open = ReadTestFile("user0.pok");
        if (!kill.historyWritten)
            for (const char* name : {"user0.pok", "user0.bak"}) {
                fs::remove(name);
                fs::create_directory(name);
            }
        // The prize as the table pays it.
        const auto pay = [&] { Host().SetSwissBankAccount(before + prize); };
        EXPECT_EQ(PokerTournament_PayPrizeAndClose(3, pay), kill.historyWritten);
        if (!kill.historyWritten) {
            for (const char* name : {"user0.pok", "user0.bak"}) {
                fs::remove(name);
                WriteTestFile(name, open);  // what the killed run left
            }
        } else {
            // The run dies before the mark is cleared from the player file.
            bool noLimit = false;
            Host().GetCasinoSettings().SetTournamentPrizePaid(3, true);
            ASSERT_TRUE(Host().SaveSettingsToFile());
            ASSERT_EQ(Host().GetCasinoSettings().GetTournamentPrizePaid(noLimit), 3);
        }

        Restart();
        EXPECT_EQ(Host().GetSwissBankAccount(), before + prize);
        ASSERT_TRUE(LoadPokerTournamentHistory());
        EXPECT_EQ(PokerTournament_GetGameInProgress(3), -1);
        EXPECT_EQ(Decoded(ReadBytes("user0.pok")).records[8 + 3].gameInProgress, -1);
        Restart();
        bool noLimit = false;
        EXPECT_EQ(Host().GetCasinoSettings().GetTournamentPrizePaid(noLimit), -1);
        EXPECT_EQ(Host().GetSwissBankAccount(), before + prize);
        Host().SetSwissBankAccount(before);
        ASSERT_TRUE(Host().SaveSettingsToFile());
    }
}

// A prize whose player-file write fails is paid in this run (the bank holds
// it) and its game is closed: going back to the lobby or the table cannot
// resume and pay it again. No history file counts it closed before the
// player file holds it: a later write that works puts both on disk, and a
// run whose writes all fail leaves the next start the game to resume and
// pay once.
TEST_F(PokerTournamentHistoryHost, APrizeWhosePlayerFileWriteFailsIsPaidOnce) {
    namespace fs = std::filesystem;
    const Money prize{25000, 0};
    const Money before = Host().GetSwissBankAccount();
    for (const bool laterWriteWorks : {true, false}) {
        SCOPED_TRACE(laterWriteWorks ? "a later write works" : "every write fails");
        h.Shell().bNoLimitPokerTournaments = 1;
        ASSERT_TRUE(LoadPokerTournamentHistory());
        ASSERT_TRUE(PokerTournament_SetGameInProgress(3, 2));
        ASSERT_TRUE(Host().SaveSettingsToFile());
        const std::string unpaid = ReadTestFile("user0.log");
        // A folder in the player file's place: every write of it fails.
        fs::remove("user0.log");
        fs::create_directory("user0.log");
        EXPECT_FALSE(PokerTournament_PayPrizeAndClose(3, [&] { Host().SetSwissBankAccount(before + prize); }));

        // The lobby and the table load the history again in this run.
        LoadPokerTournamentHistory();
        EXPECT_EQ(PokerTournament_GetGameInProgress(3), -1);
        EXPECT_FALSE(PokerTournament_SetSessionOpen(true));
        EXPECT_EQ(Host().GetSwissBankAccount(), before + prize);
        EXPECT_EQ(Decoded(ReadBytes("user0.pok")).records[8 + 3].gameInProgress, 2);

        fs::remove("user0.log");
        if (laterWriteWorks) {
            EXPECT_TRUE(PokerTournament_SetSessionOpen(false));
            EXPECT_EQ(Decoded(ReadBytes("user0.pok")).records[8 + 3].gameInProgress, -1);
        } else {
            WriteTestFile("user0.log", unpaid);  // what the run left on disk
        }
        Restart();
        ASSERT_TRUE(LoadPokerTournamentHistory());
        EXPECT_EQ(Host().GetSwissBankAccount(), laterWriteWorks ? before + prize : before);
        EXPECT_EQ(PokerTournament_GetGameInProgress(3), laterWriteWorks ? -1 : 2);
        Host().SetSwissBankAccount(before);
        ASSERT_TRUE(PokerTournament_SetGameInProgress(3, -1));
        ASSERT_TRUE(Host().SaveSettingsToFile());
    }
}

TEST_F(PokerTournamentHistoryHost, APrizeMarkClosesOnlyItsOwnTournamentInItsOwnHalf) {
    ASSERT_TRUE(LoadPokerTournamentHistory());
    ASSERT_TRUE(PokerTournament_SetGameInProgress(3, 2));
    ASSERT_TRUE(PokerTournament_SetGameInProgress(4, 1));
    // A mark of the other half, then of another tournament: nothing paid here.
    for (const auto& [t, noLimit] : {std::pair{3, true}, std::pair{5, false}}) {
        Host().GetCasinoSettings().SetTournamentPrizePaid(t, noLimit);
        ASSERT_TRUE(Host().SaveSettingsToFile());
        Restart();
        ASSERT_TRUE(LoadPokerTournamentHistory());
        EXPECT_EQ(PokerTournament_GetGameInProgress(3), 2);
        EXPECT_EQ(PokerTournament_GetGameInProgress(4), 1);
    }
    // A player file from before the mark holds the creation value 1.
    CasinoSettings settings = Host().GetCasinoSettings();
    std::memcpy(settings.Data() + 56, "\0\0\0\1", 4);
    bool noLimit = true;
    EXPECT_EQ(settings.GetTournamentPrizePaid(noLimit), -1);
    EXPECT_FALSE(noLimit);
}

TEST_F(PokerTournamentHistoryHost, ChangesSaveBothFilesInTheHalfInUse) {
    ASSERT_TRUE(LoadPokerTournamentHistory());
    h.Shell().bNoLimitPokerTournaments = 1;
    EXPECT_TRUE(PokerTournament_SetSessionOpen(true));
    EXPECT_TRUE(PokerTournamentStatistic_IncreaseHandsPlayed(3, true));
    EXPECT_TRUE(PokerTournamentStatistic_IncreasePrizeMoney(3, 5000));
    PokerTournamentDetails game = PokerTournament_GetDetails(3);
    game.gameInProgress = 1;
    game.currentRound = 2;
    game.roundHand[1] = 4;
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

    PokerTournament_ReleaseHalf();
    EXPECT_EQ(PokerTournament_GetGameInProgress(3), -1);  // the limit half again
    EXPECT_TRUE(PokerTournament_ClearStats());
    h.Shell().bNoLimitPokerTournaments = 1;
    EXPECT_EQ(PokerTournament_GetGameInProgress(3), -1);
    EXPECT_EQ(Decoded(ReadBytes("user0.bak")).records[8 + 3].prizeMoney, 0);
}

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
