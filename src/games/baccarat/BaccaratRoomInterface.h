#pragma once
// Baccarat's entry in the casino's game registry (game 0): how the shell
// names the game, sizes and fills the 24-byte baccarat block of a player
// file, shows its statistics page and offers its menus. One instance lives
// for the whole run.

#include "casino/shell/CasinoTableGameEntry.h"
#include "engine/controls/zebMenu.h"
#include "games/baccarat/BaccaratOptions.h"

class BaccaratRoomInterface : public CasinoTableGameEntry {
public:
    static constexpr int kGame = 0;
    static constexpr int kTexBase = 3216000;
    static constexpr int kGameMenu = 3216000;
    static constexpr int kActionsMenu = 3216001;
    static constexpr int kShowScoreCardItem = 3216002;
    static constexpr int kPlaceLastBetItem = 3216003;

    BaccaratRoomInterface();

    Room* MakeRoom() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "baccarat"; }
    int GetSizeOfGameSettings() override { return static_cast<int>(kBaccaratBlockSize); }
    bool InitGameOptions(char* block) override;
    bool RestoreHostsGameSpecificSettings(char* block) override;
    bool InitGameStatistics(char* block) override;

    int GetStatisticsDropMenuIndex() override { return 0; }
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;

    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;

    // Baccarat has no practice table and nothing to choose for a tournament.
    bool RoomHasPracticeMode() override { return false; }
    void GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) override;

private:
    static BaccaratOptions PlayerBlock(Player* player);
};

// The menu tables (BaccaratMenus.cpp), each ended by its end record.
zebMenuInfo* BaccaratGameMenus();
zebMenuItemInfo* BaccaratGameMenuItems();
zebMenuItemInfo* BaccaratGotoMenuItems();
