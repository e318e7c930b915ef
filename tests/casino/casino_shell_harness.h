#pragma once
// A headless run of the casino shell with every game a not-yet-open
// placeholder: a temporary user-data folder, a fake clock, a seeded random
// source, the in-memory window, the real start-up order over the default
// pack, and scripted answers for the message boxes. A test may open a game
// of its own (a plain table room behind a small entry) in place of a
// placeholder.

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "cards/CharacterIDs.h"
#include "casino/shell/CasinoShell.h"
#include "platform/app/HeadlessWindow.h"
#include "platform/base/Clock.h"
#include "platform/resources/StringManager.h"
#include "shell/RoomInterface.h"
#include "shell/startup/ShellStartup.h"
#include "shell/rooms/Room.h"
#include "support/temp_dir.h"
#include "support/test_application.h"

// A plain table of a game the test opens; PreGame says whether its game
// has not started.
class OpenTestTableRoom : public Room {
public:
    bool PreGame() override { return preGame; }
    bool OKToLeaveGame() override { return mayLeave; }
    bool preGame = true;
    bool mayLeave = true;
};

// The entry of a game the test opens.
class OpenTestGameEntry : public RoomInterface {
public:
    explicit OpenTestGameEntry(const char* name) : name_(name) {}
    Room* MakeRoom() override { return new OpenTestTableRoom; }
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override { return name_.c_str(); }
    const char* GetSaveGameName() override { return name_.c_str(); }
    const char* const* GetResourcePaths() override { return nullptr; }
    const char* const* GetPrfNames() override { return nullptr; }
    int GetDefaultPreferredNumPlayers() override { return 1; }
    int GetMaxPlayers() override { return maxPlayers; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    int GetSizeOfGameSettings() override { return settingsSize; }
    bool InitGameOptions(char* block) override { return block != nullptr; }
    bool RestoreHostsGameSpecificSettings(char* block) override { return block != nullptr; }
    bool InitGameStatistics(char* block) override { return block != nullptr; }
    bool ClickedMainScreenRoomButton() override { return false; }
    void ShowGameStats(StatisticsDialog*, Player*) override {}
    void HideStats(StatisticsDialog*) override {}
    void HandleStatisticsDialogMenuItemSelection(int) override {}
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}
    zebMenuItemInfo* GetGotoMenuItems() override { return nullptr; }
    zebMenuButtonInfo* GetGameMenuButtonInfo(int) override { return nullptr; }
    zebMenuInfo* GetGameMenus() override { return nullptr; }
    zebMenuItemInfo* GetGameMenuItems() override { return nullptr; }
    bool HandleMenuItemSelection(int, int) override { return false; }
    bool RoomHasTutorial() override { return hasTutorial; }
    bool RoomHasPracticeMode() override { return hasPracticeMode; }

    bool hasTutorial = true;
    bool hasPracticeMode = false;
    // The size of the game's block in the player file.
    int settingsSize = 8;
    // Non-zero lets computer players (and open seats) fill the table.
    int aiSeats = 0;
    // 1 makes the game a one-seat machine.
    int maxPlayers = 4;

private:
    std::string name_;
};

// The casino shell with placeholders, some games of which a test opens.
class HarnessCasinoShell : public CasinoShell {
public:
    HarnessCasinoShell();
    RoomInterface* GetRoomInterface(int game) override;
    // Opens game `game` with a test entry named `name`; the shell owns it.
    OpenTestGameEntry& OpenGame(int game, const char* name);

private:
    std::map<int, std::unique_ptr<OpenTestGameEntry>> open_;
};

struct CasinoHarnessOptions {
    std::string ini = "[Settings]\nSkipMovie=1\n";
    int seed = 1;
    // A host is seated before the first room is built.
    bool signedIn = true;
    // Files of the user-data folder as an earlier run left them (name,
    // bytes), there before the shell starts.
    std::vector<std::pair<std::string, std::string>> files;
};

struct CasinoShownBox {
    std::string caption;
    std::string text;
    int result = 0;
    bool answered = true;
};

class CasinoShellHarness {
public:
    explicit CasinoShellHarness(CasinoHarnessOptions options = {});
    ~CasinoShellHarness();

    void RunTicks(int count);
    // Runs tick by tick until `stop` holds, `afterTick` after each; false
    // when it never did.
    bool RunUntil(const std::function<bool()>& stop, int ticks = 20000,
                  const std::function<void()>& afterTick = {});
    // Whether any debug log line holds `text`.
    bool Logged(const std::string& text) const;
    // Requests a room and runs the pass that builds it.
    void EnterRoom(int room);
    // Opens game `game` (before or after start-up).
    OpenTestGameEntry& OpenGame(int game, const char* name) { return shell_->OpenGame(game, name); }

    HarnessCasinoShell& Shell() { return *shell_; }
    Room* CurrentRoom();
    // Scripted answers for the message boxes to come, in order: a key each.
    void AnswerWithKey(char key) { answers_.push_back(key); }
    const std::vector<CasinoShownBox>& Boxes() const { return boxes_; }
    void Key(char c);
    void Click(int x, int y);

    FakeClock clock{0};
    std::vector<std::string> debugLog;

private:
    class TestApp : public TestApplication {
    public:
        VWindow* NewWindow() override { return new HeadlessWindow; }
    };
    bool MessageBoxStep();

    CasinoHarnessOptions options_;
    TempDir dir_;
    ScopedClock scopedClock_{&clock};
    TestApp app_;
    StringManager strings_;
    std::unique_ptr<ShellStartupProduct> startup_;
    HarnessCasinoShell* shell_ = nullptr;
    std::deque<char> answers_;
    std::vector<CasinoShownBox> boxes_;
    bool boxSeen_ = false;
    int ticks_ = 0;
};

class CasinoPlayer;

// Seats a human shown as a shadow under that name.
void SeatCasinoHuman(CasinoShellHarness& h, int seat, const char* name);
// Seats a human shadow at speed 0 (deals and speech end at once) with a bank.
CasinoPlayer& SeatQuickCasinoHuman(CasinoShellHarness& h, int seat, const char* name, int dollars);
// Seats the computer player `cid` with a bank.
CasinoPlayer& SeatCasinoComputer(CasinoShellHarness& h, int seat, CIDEnum cid, int dollars);
