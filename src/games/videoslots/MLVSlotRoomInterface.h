#pragma once
// The multi-line video slots' entry in the casino's game registry (game 21):
// one human, an 8-byte block (a Money), statistics and tutorial shared with
// the reel slots (game 14), the Video Slots menu (each machine opens its
// twelve coins) and the room's actions menu.

#include <vector>

#include "engine/controls/zebMenu.h"
#include "shell/RoomInterface.h"

class MLVSlotRoomInterface : public RoomInterface {
public:
    static constexpr int kGame = 21;
    static constexpr int kTexBase = 3234000;
    static constexpr int kMachinesMenu = 3234000;
    static constexpr int kActionsMenu = 3234006;
    static constexpr int kStatisticsRoom = 14;

    MLVSlotRoomInterface();

    Room* MakeRoom() override;
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "videoslot"; }
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfNames() override;
    int GetDefaultPreferredNumPlayers() override { return 1; }
    int GetMaxPlayers() override { return 1; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    int GetSizeOfGameSettings() override { return 8; }
    bool InitGameOptions(char*) override { return false; }
    bool RestoreHostsGameSpecificSettings(char*) override { return false; }
    bool InitGameStatistics(char* block) override;
    bool ClickedMainScreenRoomButton() override { return false; }

    bool RoomHasStatistics() override { return false; }
    int GetStatisticsRoomNum() override { return kStatisticsRoom; }
    int GetStatisticsDropMenuIndex() override { return 13; }
    void ShowGameStats(StatisticsDialog*, Player*) override {}
    void HideStats(StatisticsDialog*) override {}
    void HandleStatisticsDialogMenuItemSelection(int item) override;
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}

    zebMenuItemInfo* GetGotoMenuItems() override { return nullptr; }
    zebMenuButtonInfo* GetGameMenuButtonInfo(int menu) override;
    zebMenuInfo* GetGameMenus() override { return menus_.data(); }
    zebMenuItemInfo* GetGameMenuItems() override { return items_.data(); }
    // A coin chosen in a machine's submenu: returns the bets, selects machine
    // and coin and enters the room; a refused change restores the words.
    bool HandleMenuItemSelection(int item, int menu) override;

private:
    char name_[128] = {};
    std::vector<zebMenuInfo> menus_;
    std::vector<zebMenuItemInfo> items_;
    zebMenuButtonInfo actionsButton_{};
    bool actionsButtonFilled_ = false;
};
