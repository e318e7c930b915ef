#pragma once
// The part of a table game's registry entry that every casino table game
// answers alike beyond the common entry: four seats, the statistics menu
// item, the game menu's table minimums and tournament item, and the
// tournament's length. A game's entry gives its numbers and answers the rest.

#include "casino/shell/CasinoGameEntryBase.h"

class CasinoTableGameEntry : public CasinoGameEntryBase {
public:
    static constexpr int kTournamentItem = 5015;
    static constexpr int kTournamentGames = 25;
    static constexpr int kSeats = 4;

    void HandleStatisticsDialogMenuItemSelection(int item) override;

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
    explicit CasinoTableGameEntry(const TableNumbers& numbers)
        : CasinoGameEntryBase(numbers.nameKey, numbers.actionsMenu, kSeats), numbers_(numbers) {}

private:
    TableNumbers numbers_;
};
