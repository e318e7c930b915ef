#include "games/videoslots/MLVSlotRoomInterface.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "casino/shell/CasinoShell.h"
#include "games/videoslots/MLVSlotRoom.h"
#include "games/videoslots/MLVSlotTables.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {

// The actions items' texts and hotkeys; the room runs them.
const zebMenuItemInfo kMLVActionItemInfo[] = {
    {3234007, "SID_ACTIONS_VSLOTS_BETONE", -1, 'B'},    {3234008, "SID_ACTIONS_VSLOTS_BETMAX", -1, 'M'},
    {3234009, "SID_ACTIONS_VSLOTS_ALL_LINES", -1, 'L'}, {3234010, "SID_ACTIONS_VSLOTS_SPIN", -1, 'S'},
    {3234011, "SID_ACTIONS_VSLOTS_CASHOUT", -1, 'C'},
};

}  // namespace

// The machines and their coins are the ones the lobby and the slot page
// already list for game 21; the actions menu is the room's own.
MLVSlotRoomInterface::MLVSlotRoomInterface()
    : CasinoGameEntryBase("SID_CASINO_VIDEOSLOTS", kActionsMenu, kMachineSeats),
      tables_(CasinoPlaceholderMenuTables(kGame)) {
    std::vector<int32_t> actions;
    for (const zebMenuItemInfo& item : kMLVActionItemInfo) actions.push_back(item.itemID);
    tables_.menus.push_back(CasinoMenuTableMenu(kActionsMenu, actions));
    tables_.items.insert(tables_.items.end(), std::begin(kMLVActionItemInfo), std::end(kMLVActionItemInfo));
    tables_.Close();
}

Room* MLVSlotRoomInterface::MakeRoom() { return new MLVSlotRoom; }

// Two zero words: a Money of 0 (the net itself is kept in the reel slots' block).
bool MLVSlotRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    std::memset(block, 0, 8);
    return true;
}

void MLVSlotRoomInterface::HandleStatisticsDialogMenuItemSelection(int item) {
    if (item == kMachinesMenu && statsDialog) statsDialog->ShowStats(kStatisticsRoom);
}

bool MLVSlotRoomInterface::HandleMenuItemSelection(int item, int menu) {
    if (!FindMLVSlotMachine(menu) || !epoProductShell) return false;
    if (epoProductRoom) epoProductShell->ReturnBetsToAllPlayers();
    epoProductShell->SaveState();
    epoProductShell->state.machineType = menu;
    epoProductShell->state.machineValue = epoProductShell->GetMachineValue(item);
    if (!epoProductShell->GoToGame(kGame, -1)) epoProductShell->RestoreState();
    return true;
}
