#pragma once
// The reel slot machines' entry in the casino's game registry (game 14):
// one human, the 8-byte block of the player's net at the machines, its
// statistics line, and the menus that choose a machine and a denomination
// at once (the machine groups, each machine's twelve coins) with the
// room's actions menu.

#include <vector>

#include "engine/controls/zebMenu.h"
#include "shell/RoomInterface.h"

class Player;

class SlotMachineRoomInterface : public RoomInterface {
public:
    static constexpr int kGame = 14;
    static constexpr int kTexBase = 3207000;
    static constexpr int kGotoItem = 3207049;
    static constexpr int kActionsMenu = 3207001;

    SlotMachineRoomInterface();

    Room* MakeRoom() override;
    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "SlotMachine"; }
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfNames() override;
    int GetDefaultPreferredNumPlayers() override { return 1; }
    int GetMaxPlayers() override { return 1; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    int GetSizeOfGameSettings() override;
    bool InitGameOptions(char*) override { return false; }
    bool RestoreHostsGameSpecificSettings(char*) override { return false; }
    bool InitGameStatistics(char* block) override;
    bool ClickedMainScreenRoomButton() override { return false; }

    int GetStatisticsDropMenuIndex() override { return 13; }
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void HandleStatisticsDialogMenuItemSelection(int item) override;
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}

    zebMenuItemInfo* GetGotoMenuItems() override { return gotoItems_.data(); }
    zebMenuButtonInfo* GetGameMenuButtonInfo(int menu) override;
    zebMenuInfo* GetGameMenus() override { return menus_.data(); }
    zebMenuItemInfo* GetGameMenuItems() override { return items_.data(); }
    // (denomination command, machine command): returns the bets, selects
    // both words and enters the room again; a refused change restores them.
    bool HandleMenuItemSelection(int item, int menu) override;

    bool RoomHasPracticeMode() override { return false; }
    void GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) override;

    // The machine ID a machine command selects; -1 for any other command.
    static int GetMachine(int command);
    // The stored net of a player's block (zero when it does not count).
    static Money StoredNet(Player* player);

private:
    char name_[128] = {};
    std::vector<zebMenuItemInfo> gotoItems_;
    std::vector<zebMenuInfo> menus_;
    std::vector<zebMenuItemInfo> items_;
    zebMenuButtonInfo actionsButton_{};
    bool actionsButtonFilled_ = false;
};
