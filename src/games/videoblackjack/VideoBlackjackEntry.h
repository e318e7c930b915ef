#pragma once
// The registry entry of video blackjack (game 16): its name, menus (the
// machine and coin choices, the action menu), its own 8-byte net block and
// statistics page, and the room it builds.

#include "engine/controls/zebMenu.h"
#include "shell/RoomInterface.h"

class VideoBlackjackRoomInterface : public RoomInterface {
public:
    Room* MakeRoom() override;
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    int GetGameTexBase() override;
    const char* GetSaveGameName() override { return "videoblackjack"; }
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfNames() override;
    int GetDefaultPreferredNumPlayers() override { return 1; }
    int GetMaxPlayers() override { return 1; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    int GetSizeOfGameSettings() override;
    bool InitGameOptions(char*) override { return true; }
    bool RestoreHostsGameSpecificSettings(char*) override { return true; }
    bool InitGameStatistics(char* block) override;
    bool ClickedMainScreenRoomButton() override { return false; }
    int GetStatisticsDropMenuIndex() override { return 15; }
    bool RoomHasPracticeMode() override { return false; }

    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void HandleStatisticsDialogMenuItemSelection(int item) override;
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}

    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuButtonInfo* GetGameMenuButtonInfo(int menu) override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
    // A coin of the Classic or Super menu enters the game with that machine.
    bool HandleMenuItemSelection(int item, int menu) override;
    // The stored net, and the visit's while the player is in the room, in
    // Money sums.
    void GetStatTotals(Player* player, Money* total, Money* gameplay, Money* tournament) override;

private:
    char name_[128] = {};
    zebMenuButtonInfo button_{};
    bool buttonFilled_ = false;
};
