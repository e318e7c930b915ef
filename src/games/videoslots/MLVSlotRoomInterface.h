#pragma once
// The multi-line video slots' entry in the casino's game registry (game 21):
// one human, an 8-byte block (a Money), statistics and tutorial shared with
// the reel slots (game 14), the Video Slots menu (each machine opens its
// twelve coins) and the room's actions menu.

#include "casino/shell/CasinoGameEntryBase.h"
#include "casino/shell/CasinoMenuTable.h"

class MLVSlotRoomInterface : public CasinoGameEntryBase {
public:
    static constexpr int kGame = 21;
    static constexpr int kTexBase = 3234000;
    static constexpr int kMachinesMenu = 3234000;
    static constexpr int kActionsMenu = 3234006;
    static constexpr int kStatisticsRoom = 14;

    MLVSlotRoomInterface();

    Room* MakeRoom() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "videoslot"; }
    int GetSizeOfGameSettings() override { return 8; }
    bool InitGameOptions(char*) override { return false; }
    bool RestoreHostsGameSpecificSettings(char*) override { return false; }
    bool InitGameStatistics(char* block) override;

    bool RoomHasStatistics() override { return false; }
    int GetStatisticsRoomNum() override { return kStatisticsRoom; }
    int GetStatisticsDropMenuIndex() override { return 13; }
    void ShowGameStats(StatisticsDialog*, Player*) override {}
    void HideStats(StatisticsDialog*) override {}
    void HandleStatisticsDialogMenuItemSelection(int item) override;

    zebMenuItemInfo* GetGotoMenuItems() override { return nullptr; }
    zebMenuInfo* GetGameMenus() override { return tables_.menus.data(); }
    zebMenuItemInfo* GetGameMenuItems() override { return tables_.items.data(); }
    // A coin chosen in a machine's submenu: returns the bets, selects machine
    // and coin and enters the room; a refused change restores the words.
    bool HandleMenuItemSelection(int item, int menu) override;

private:
    CasinoMenuTables tables_;
};
