#pragma once
// Poker's entry in the casino's game registry (game 11): how the shell
// names the game, builds the poker room, sizes and fills the 24-byte poker
// block of a player file, shows the poker statistics page and offers the
// poker menus, through which a player picks a variant and a table (or a
// tournament).
//
// Each family of variants (draw, stud, hold'em) opens on its own: a table
// of a family not open yet is refused with the not-open message naming the
// variant. The tournaments (menu items 5015 and 5016, the lobby) stay
// refused until the casino opens them.

#include "engine/controls/zebMenu.h"
#include "poker/table/room/PokerGameSettings.h"
#include "shell/RoomInterface.h"

class PokerRoomInterface : public RoomInterface {
public:
    static constexpr int kGame = 11;
    static constexpr int kTexBase = 3205000;
    static constexpr int kGotoMenu = 3205000;
    static constexpr int kFirstVariantMenu = 3205002;
    static constexpr int kLastVariantMenu = 3205008;
    static constexpr int kActionsMenu = 3205021;
    static constexpr int kTournamentActionsMenu = 3205025;
    static constexpr int kTutorialCharacterMenu = 5020;
    static constexpr int kTournamentItem = 5015;
    static constexpr int kNoLimitTournamentItem = 5016;
    static constexpr int kLobbyRoom = 3200001;

    // Installs the casino shell's gate for the poker table and lobby.
    PokerRoomInterface();

    Room* MakeRoom() override;
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "poker"; }
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfNames() override;
    int GetDefaultPreferredNumPlayers() override { return 8; }
    int GetMaxPlayers() override { return 8; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    int GetSizeOfGameSettings() override { return static_cast<int>(kPokerBlockSize); }
    bool InitGameOptions(char* block) override;
    bool RestoreHostsGameSpecificSettings(char* block) override;
    bool InitGameStatistics(char* block) override;
    bool ClickedMainScreenRoomButton() override { return false; }

    int GetStatisticsDropMenuIndex() override { return 10; }
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void HandleStatisticsDialogMenuItemSelection(int item) override;
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}

    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuButtonInfo* GetGameMenuButtonInfo(int menu) override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
    // The variant menus' table and tournament items; true when handled.
    bool HandleMenuItemSelection(int item, int menu) override;

    bool RoomHasPracticeMode() override { return false; }
    void GetStatTotals(Player* player, Money* total, Money* gamePlay, Money* tournament) override;
    int GetRollOverHeloForDisabledPlayerDL() override { return 13; }

    // The block of a player as read (defaults for a missing or bad one).
    static PokerGameSettings PlayerBlock(Player* player);
    // What a new block holds: the seats of the coming table, the shell's
    // first computer character as the tutor, no nets.
    static PokerGameSettings DefaultBlock();

private:
    zebMenuButtonInfo buttons_[2]{};
    bool buttonsFilled_ = false;
    char name_[128] = {};
};

// The families whose tables the menus open (0 draw, 1 stud, 2 hold'em). None
// is open until its hands are played; tests and the test-hands switch open
// them all.
void SetPokerFamilyOpen(int family, bool open);
bool IsPokerFamilyOpen(int family);
// The family of a variant 0 to 6 (hold'em 0-2, stud 3-4, draw 5-6); -1 otherwise.
int PokerFamilyOfVariant(int variant);
