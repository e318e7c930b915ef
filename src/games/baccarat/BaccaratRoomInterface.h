#pragma once
// Baccarat's entry in the casino's game registry (game 0): how the shell
// names the game, sizes and fills the 24-byte baccarat block of a player
// file, shows its statistics page and offers its menus. One instance lives
// for the whole run.

#include "engine/controls/zebMenu.h"
#include "games/baccarat/BaccaratOptions.h"
#include "shell/RoomInterface.h"

class BaccaratRoomInterface : public RoomInterface {
public:
    static constexpr int kGame = 0;
    static constexpr int kTexBase = 3216000;
    static constexpr int kGameMenu = 3216000;
    static constexpr int kActionsMenu = 3216001;
    static constexpr int kShowScoreCardItem = 3216002;
    static constexpr int kPlaceLastBetItem = 3216003;
    static constexpr int kTournamentItem = 5015;
    static constexpr int kTournamentGames = 25;

    Room* MakeRoom() override;
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "baccarat"; }
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfNames() override;
    int GetDefaultPreferredNumPlayers() override { return 4; }
    int GetMaxPlayers() override { return 4; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    int GetSizeOfGameSettings() override { return static_cast<int>(kBaccaratBlockSize); }
    bool InitGameOptions(char* block) override;
    bool RestoreHostsGameSpecificSettings(char* block) override;
    bool InitGameStatistics(char* block) override;
    bool ClickedMainScreenRoomButton() override { return false; }

    int GetStatisticsDropMenuIndex() override { return 0; }
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void HandleStatisticsDialogMenuItemSelection(int item) override;
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}

    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuButtonInfo* GetGameMenuButtonInfo(int menu) override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
    bool HandleMenuItemSelection(int item, int menu) override;

    // Baccarat has no practice table and nothing to choose for a tournament.
    bool RoomHasPracticeMode() override { return false; }
    void GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) override;
    int GetTournamentLength() override { return kTournamentGames; }
    int GetRollOverHeloForDisabledPlayerDL() override { return 11; }

private:
    static BaccaratOptions PlayerBlock(Player* player);

    zebMenuButtonInfo actionsButton_{};
    bool actionsButtonFilled_ = false;
    char name_[128] = {};
};

// The menu tables (BaccaratMenus.cpp), each ended by its end record.
zebMenuInfo* BaccaratGameMenus();
zebMenuItemInfo* BaccaratGameMenuItems();
zebMenuItemInfo* BaccaratGotoMenuItems();
