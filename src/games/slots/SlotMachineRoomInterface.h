#pragma once
// The reel slot machines' entry in the casino's game registry (game 14):
// one human, the 8-byte block of the player's net at the machines, its
// statistics line, and the menus that choose a machine and a denomination
// at once (the machine groups, each machine's twelve coins) with the
// room's actions menu.

#include "casino/shell/CasinoGameEntryBase.h"
#include "casino/shell/CasinoMenuTable.h"

class Player;

class SlotMachineRoomInterface : public CasinoGameEntryBase {
public:
    static constexpr int kGame = 14;
    static constexpr int kTexBase = 3207000;
    static constexpr int kGotoItem = 3207049;
    static constexpr int kActionsMenu = 3207001;

    SlotMachineRoomInterface();

    Room* MakeRoom() override;
    int GetGameTexBase() override { return kTexBase; }
    const char* GetSaveGameName() override { return "SlotMachine"; }
    int GetSizeOfGameSettings() override;
    bool InitGameOptions(char*) override { return false; }
    bool RestoreHostsGameSpecificSettings(char*) override { return false; }
    bool InitGameStatistics(char* block) override;

    int GetStatisticsDropMenuIndex() override { return 13; }
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    void HideStats(StatisticsDialog* dialog) override;
    void HandleStatisticsDialogMenuItemSelection(int item) override;

    zebMenuItemInfo* GetGotoMenuItems() override { return tables_.gotoItems.data(); }
    zebMenuInfo* GetGameMenus() override { return tables_.menus.data(); }
    zebMenuItemInfo* GetGameMenuItems() override { return tables_.items.data(); }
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
    CasinoMenuTables tables_;
};
