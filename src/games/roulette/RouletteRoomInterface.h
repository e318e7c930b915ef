#pragma once
// Roulette's entry in the casino's game registry (game 12): how the shell
// names the game, sizes and fills the 24-byte roulette block of a player
// file, shows its statistics page and offers its menus.

#include "casino/shell/CasinoTableGameEntry.h"
#include "engine/controls/zebMenu.h"
#include "games/roulette/RouletteOptions.h"

class RouletteRoomInterface : public CasinoTableGameEntry {
public:
    static constexpr int kGame = 12;
    static constexpr int kTexBase = 3206000;
    static constexpr int kGameMenu = 3206000;
    static constexpr int kActionsMenu = 3206001;
    static constexpr int kPlaceLastBetsItem = 3206002;

    RouletteRoomInterface();

    Room* MakeRoom() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "Roulette"; }
    int GetSizeOfGameSettings() override { return static_cast<int>(kRouletteBlockSize); }
    bool InitGameOptions(char* block) override;
    bool RestoreHostsGameSpecificSettings(char* block) override;
    bool InitGameStatistics(char* block) override;

    int GetStatisticsDropMenuIndex() override { return 11; }
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;

    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;

    bool RoomHasPracticeMode() override { return false; }
    void GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) override;

private:
    static RouletteOptions PlayerBlock(Player* player);
};
