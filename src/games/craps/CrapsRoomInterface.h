#pragma once
// Craps' entry in the casino's game registry (game 4): its name, room,
// 44-byte block, statistics page, menus and tournament set-up.

#include "casino/shell/CasinoTableGameEntry.h"
#include "engine/controls/zebMenu.h"

class CrapsRoomInterface : public CasinoTableGameEntry {
public:
    static constexpr int kGame = 4;
    static constexpr int kTexBase = 3202000;
    static constexpr int kGameMenu = 3202000;
    static constexpr int kActionsMenu = 3202001;
    static constexpr int kPlaceLastBetItem = 3202002;
    static constexpr int kRollItem = 3202003;
    static constexpr int kFreeOddsMenu = 3202004;

    CrapsRoomInterface();

    Room* MakeRoom() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "Craps"; }
    int GetSizeOfGameSettings() override;
    bool InitGameOptions(char* block) override;
    bool RestoreHostsGameSpecificSettings(char* block) override;
    bool InitGameStatistics(char* block) override;

    int GetStatisticsDropMenuIndex() override { return 4; }
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) override;

    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;

    bool RoomHasPracticeMode() override { return true; }
    int GetTournamentLength() override { return 4; }
    int GetRollOverHeloForDisabledPlayerDL() override { return 12; }
};

zebMenuInfo* CrapsGameMenus();
zebMenuItemInfo* CrapsGameMenuItems();
zebMenuItemInfo* CrapsGotoMenuItems();
