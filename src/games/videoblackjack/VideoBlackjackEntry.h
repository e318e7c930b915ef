#pragma once
// The registry entry of video blackjack (game 16): its name, menus (the
// machine and coin choices, the action menu), its own 8-byte net block and
// statistics page, and the room it builds.

#include "casino/shell/CasinoGameEntryBase.h"

class VideoBlackjackRoomInterface : public CasinoGameEntryBase {
public:
    VideoBlackjackRoomInterface();

    Room* MakeRoom() override;
    int GetGameTexBase() override;
    const char* GetSaveGameName() override { return "videoblackjack"; }
    int GetSizeOfGameSettings() override;
    bool InitGameOptions(char*) override { return true; }
    bool RestoreHostsGameSpecificSettings(char*) override { return true; }
    bool InitGameStatistics(char* block) override;
    int GetStatisticsDropMenuIndex() override { return 15; }
    bool RoomHasPracticeMode() override { return false; }

    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void HandleStatisticsDialogMenuItemSelection(int item) override;

    zebMenuItemInfo* GetGotoMenuItems() override;
    zebMenuInfo* GetGameMenus() override;
    zebMenuItemInfo* GetGameMenuItems() override;
    // A coin of the Classic or Super menu enters the game with that machine.
    bool HandleMenuItemSelection(int item, int menu) override;
    // The stored net, and the visit's while the player is in the room, in
    // Money sums.
    void GetStatTotals(Player* player, Money* total, Money* gameplay, Money* tournament) override;
};
