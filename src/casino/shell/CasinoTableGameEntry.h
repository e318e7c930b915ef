#pragma once
// The part of a table game's registry entry that every casino table game
// answers alike: its name, its place in the pack, four seats, the
// statistics menu item, the actions menu button, the game menu's table
// minimums and tournament item, and the tournament's length. A game's
// entry gives its numbers and answers the rest.

#include "engine/controls/zebMenu.h"
#include "shell/RoomInterface.h"

class CasinoTableGameEntry : public RoomInterface {
public:
    static constexpr int kTournamentItem = 5015;
    static constexpr int kTournamentGames = 25;

    bool GetGameName(char* buffer) override;
    const char* GetGameName() override;
    const char* const* GetResourcePaths() override;
    const char* const* GetPrfNames() override;
    int GetDefaultPreferredNumPlayers() override { return 4; }
    int GetMaxPlayers() override { return 4; }
    bool GetGamePlayerCounts(PlayerCounts* counts, int variant) override;
    bool ClickedMainScreenRoomButton() override { return false; }

    void HandleStatisticsDialogMenuItemSelection(int item) override;
    void HandleStatisticsDialogSelectedStateChange(int) override {}
    void HandleStatisticsDialogSpinBoxNumberChange(int) override {}

    zebMenuButtonInfo* GetGameMenuButtonInfo(int menu) override;
    bool HandleMenuItemSelection(int item, int menu) override;

    int GetTournamentLength() override { return kTournamentGames; }
    int GetRollOverHeloForDisabledPlayerDL() override { return 11; }

protected:
    struct TableNumbers {
        int game;
        int gameMenu;
        int actionsMenu;
        const char* nameKey;
        // Whether a table item the game menu does not hold is logged as a fault.
        bool flagUnknownTableItem;
    };
    explicit CasinoTableGameEntry(const TableNumbers& numbers) : numbers_(numbers) {}

private:
    TableNumbers numbers_;
    zebMenuButtonInfo actionsButton_{};
    bool actionsButtonFilled_ = false;
    char name_[128] = {};
};
