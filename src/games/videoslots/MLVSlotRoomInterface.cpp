#include "games/videoslots/MLVSlotRoomInterface.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/registry/PlaceholderGameData.h"
#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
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

const zebMenuItemInfo kMLVEndItem{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};

zebMenuInfo MLVMenu(int32_t id, const std::vector<int32_t>& items) {
    zebMenuInfo info{};
    info.menuID = id;
    const size_t count = std::min(items.size(), static_cast<size_t>(zebMenuInfo::kMaxItems - 1));
    std::copy_n(items.begin(), count, info.itemIDs);
    info.itemIDs[count] = zebMenuItemInfo::kEnd;
    return info;
}

}  // namespace

// The machines and their coins are the ones the lobby and the slot page
// already list for game 21; the actions menu is the room's own.
MLVSlotRoomInterface::MLVSlotRoomInterface() {
    if (const PlaceholderGameData* data = FindPlaceholderGameData(kGame)) {
        for (const PlaceholderMenuData& m : data->menus) menus_.push_back(MLVMenu(m.menu, m.items));
        items_ = data->items;
    }
    std::vector<int32_t> actions;
    for (const zebMenuItemInfo& item : kMLVActionItemInfo) actions.push_back(item.itemID);
    menus_.push_back(MLVMenu(kActionsMenu, actions));
    items_.insert(items_.end(), std::begin(kMLVActionItemInfo), std::end(kMLVActionItemInfo));
    zebMenuInfo end{};
    end.menuID = zebMenuItemInfo::kEnd;
    end.itemIDs[0] = zebMenuItemInfo::kEnd;
    menus_.push_back(end);
    items_.push_back(kMLVEndItem);
}

Room* MLVSlotRoomInterface::MakeRoom() { return new MLVSlotRoom; }

bool MLVSlotRoomInterface::GetGameName(char* buffer) {
    if (!buffer) return false;
    std::snprintf(buffer, casino_game_entry::kGameNameBufferSize, "%s", GetGameName());
    return true;
}

const char* MLVSlotRoomInterface::GetGameName() {
    std::snprintf(name_, sizeof name_, "%s", GSS("SID_CASINO_VIDEOSLOTS"));
    return name_;
}

// Every picture and sound is in the pack.
const char* const* MLVSlotRoomInterface::GetResourcePaths() { return casino_game_entry::NoFolders(); }
const char* const* MLVSlotRoomInterface::GetPrfNames() { return casino_game_entry::NoFolders(); }

bool MLVSlotRoomInterface::GetGamePlayerCounts(PlayerCounts* counts, int) {
    if (!counts) return false;
    *counts = PlayerCounts{1, 1, 1, 1, 1, 0, 0};
    return true;
}

// Two zero words: a Money of 0 (the net itself is kept in the reel slots' block).
bool MLVSlotRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    std::memset(block, 0, 8);
    return true;
}

void MLVSlotRoomInterface::HandleStatisticsDialogMenuItemSelection(int item) {
    if (item == kMachinesMenu && statsDialog) statsDialog->ShowStats(kStatisticsRoom);
}

zebMenuButtonInfo* MLVSlotRoomInterface::GetGameMenuButtonInfo(int menu) {
    if (menu != kActionsMenu) return nullptr;
    return casino_game_entry::ActionsMenuButton(kActionsMenu, actionsButton_, actionsButtonFilled_);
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
