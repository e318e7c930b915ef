#pragma once
// The stand-alone video slots' entries in the casino's game registry
// (games 19 and 20): one human, game 14's 8-byte block, no statistics page
// of their own (the reel slots' page shows their net). Game 20's entry
// supplies the menus of both: the list of the two machines, each one's
// twelve coins, and the machines' actions menu.

#include "casino/shell/CasinoGameEntryBase.h"
#include "casino/shell/CasinoMenuTable.h"

struct StandaloneSlotEntryInfo {
    int game;
    const char* nameKey;
    int texBase;
    const char* saveName;
    int gameMenu;  // the coin list whose choices enter this game
    bool suppliesMenus;
    Room* (*makeRoom)();
};

class StandaloneSlotEntry : public CasinoGameEntryBase {
public:
    static constexpr int kListMenu = 3212001;
    static constexpr int kActionsMenu = 3212002;

    explicit StandaloneSlotEntry(const StandaloneSlotEntryInfo& info);

    Room* MakeRoom() override { return info_.makeRoom(); }
    int GetGameTexBase() override { return info_.texBase; }
    const char* GetSaveGameName() override { return info_.saveName; }
    int GetSizeOfGameSettings() override;
    bool InitGameOptions(char*) override { return false; }
    bool RestoreHostsGameSpecificSettings(char*) override { return false; }
    bool InitGameStatistics(char* block) override;

    int GetStatisticsDropMenuIndex() override { return 13; }
    void ShowGameStats(StatisticsDialog*, Player*) override {}
    void HideStats(StatisticsDialog*) override {}
    void HandleStatisticsDialogMenuItemSelection(int item) override;

    zebMenuItemInfo* GetGotoMenuItems() override { return tables_.gotoItems.data(); }
    zebMenuInfo* GetGameMenus() override { return tables_.menus.data(); }
    zebMenuItemInfo* GetGameMenuItems() override { return tables_.items.data(); }
    // A coin of this game's list: the bets go back, the coin is chosen and
    // the game entered; a refused change restores the casino's words.
    bool HandleMenuItemSelection(int item, int menu) override;

    bool RoomHasPracticeMode() override { return false; }
    void GetStatTotals(Player*, Money*, Money*, Money*) override {}

private:
    StandaloneSlotEntryInfo info_;
    CasinoMenuTables tables_;
};

// The entries of game 20 (Road Pizza) and game 19 (Three Wishes).
const StandaloneSlotEntryInfo& RoadPizzaEntryInfo();
const StandaloneSlotEntryInfo& ThreeWishesEntryInfo();
