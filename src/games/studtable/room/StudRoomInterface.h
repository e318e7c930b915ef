#pragma once
// A stud table's entry in the casino's game registry: how the shell names
// the game, sizes and fills its block of a player file, shows its
// statistics page (total, game play and tournament nets) and offers its
// menus. A game derives from it for its room and its menu tables.

#include <initializer_list>

#include "casino/shell/CasinoTableGameEntry.h"
#include "engine/controls/zebMenu.h"
#include "games/studtable/rules/StudTableSetup.h"


class StudRoomInterface : public CasinoTableGameEntry {
public:
    explicit StudRoomInterface(const StudTableSetup& spec);

    int GetGameTexBase() override { return spec_.texBase; }
    const char* GetSaveGameName() override { return spec_.saveName; }
    int GetSizeOfGameSettings() override { return spec_.BlockSize(); }
    // False for a null block.
    bool InitGameOptions(char* block) override;
    // Copies the option words into the host's block; false when either
    // block is missing.
    bool RestoreHostsGameSpecificSettings(char* block) override;
    bool InitGameStatistics(char* block) override;

    int GetStatisticsDropMenuIndex() override { return spec_.statisticsMenuIndex; }
    void ShowGameStats(StatisticsDialog* dialog, Player* player) override;
    // "$0.00" in the page's three money texts.
    void HideStats(StatisticsDialog* dialog) override;
    // Money sums (the saved nets, and the live ones while this game's room
    // is current).
    void GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) override;
    bool RoomHasPracticeMode() override { return true; }

protected:
    const StudTableSetup& spec_;
};
