#include "casino/shell/CasinoTableGameEntry.h"

#include "casino/shell/CasinoGameEntry.h"
#include "shell/dialogs/StatisticsDialog.h"

void CasinoTableGameEntry::HandleStatisticsDialogMenuItemSelection(int item) {
    if (item == numbers_.gameMenu && statsDialog) statsDialog->ShowStats(numbers_.game);
}

bool CasinoTableGameEntry::HandleMenuItemSelection(int item, int menu) {
    return casino_game_entry::HandleTableMenuSelection(numbers_.game, numbers_.gameMenu, kTournamentItem, item, menu,
                                                       numbers_.flagUnknownTableItem);
}
