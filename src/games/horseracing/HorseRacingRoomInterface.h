#pragma once
// Horse racing's entry in the casino's game registry (game 7): one human
// and no computer players, the 12-byte horse-racing block of a player file
// (the announcer choice and the regular net), its statistics line and its
// go-to menu item.

#include "engine/controls/zebMenu.h"
#include "shell/RoomInterface.h"

class HorseRacingRoomInterface : public RoomInterface {
public:
    static constexpr int kGame = 7;
    static constexpr int kTexBase = 3209000;
    static constexpr int kGotoItem = 3209000;
    static constexpr int kGameMenuItem = 3209001;

    Room* MakeRoom() override;
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    int GetGameTexBase() override { return kTexBase; }
    // Its own save name: sharing another game's would mix their saved games.
    const char* GetSaveGameName() override { return "horseracing"; }
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfNames() override;
    int GetDefaultPreferredNumPlayers() override { return 1; }
    int GetMaxPlayers() override { return 1; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    int GetSizeOfGameSettings() override;
    bool InitGameOptions(char* block) override;
    bool RestoreHostsGameSpecificSettings(char* block) override;
    bool InitGameStatistics(char* block) override;
    bool ClickedMainScreenRoomButton() override { return false; }

    int GetStatisticsDropMenuIndex() override { return 6; }
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void HandleStatisticsDialogMenuItemSelection(int item) override;
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}

    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuButtonInfo* GetGameMenuButtonInfo(int) override { return nullptr; }
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
    bool HandleMenuItemSelection(int item, int menu) override;

    bool RoomHasPracticeMode() override { return true; }
    bool RoomHasTutorial() override { return false; }
    void GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) override;

private:
    char name_[128] = {};
};
