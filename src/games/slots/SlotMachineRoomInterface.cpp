#include "games/slots/SlotMachineRoomInterface.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "casino/registry/PlaceholderGameData.h"
#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "games/slots/SlotMachineRoom.h"
#include "games/slots/SlotMachineRoomSettings.h"
#include "shell/Player.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {

struct SlotMachineCommand {
    int command;
    int machineId;
};

// 3207012 selects nothing.
constexpr SlotMachineCommand kSlotMachineCommands[] = {
    {3207007, 8},  {3207008, 1},  {3207009, 3},  {3207010, 7},  {3207011, 6},  {3207013, 5},  {3207014, 2},
    {3207015, 4},  {3207016, 11}, {3207017, 12}, {3207018, 13}, {3207019, 14}, {3207020, 15}, {3207021, 16},
    {3207022, 17}, {3207023, 18}, {3207024, 22}, {3207025, 26}, {3207026, 19}, {3207027, 20}, {3207028, 21},
    {3207029, 23}, {3207030, 24}, {3207031, 25}, {3207032, 27}, {3207033, 28}, {3207034, 29}, {3207035, 9},
};

constexpr int kSlotActionItems[] = {3207002, 3207003, 3207004, 3207005, 3207006};
// The action items' texts and hotkeys.
const zebMenuItemInfo kSlotActionItemInfo[] = {
    {3207002, "SID_SLOTS_CASHOUT", -1, 'C'}, {3207003, "SID_SLOTS_SPIN", -1, 'S'},
    {3207006, "SID_SLOTS_PLAYMAX", -1, 'P'}, {3207004, "SID_SLOTS_BETONE", -1, 'B'},
    {3207005, "SID_SLOTS_BETMAX", -1, 'M'},
};

const zebMenuItemInfo kSlotEndItem{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};

zebMenuInfo SlotMenu(int32_t id, const std::vector<int32_t>& items) {
    zebMenuInfo info{};
    info.menuID = id;
    const size_t count = std::min(items.size(), static_cast<size_t>(zebMenuInfo::kMaxItems - 1));
    std::copy_n(items.begin(), count, info.itemIDs);
    info.itemIDs[count] = zebMenuItemInfo::kEnd;
    return info;
}

}  // namespace

// The machine groups, machines and coins are the ones the lobby and the
// go-to menus already list for game 14; the actions menu is the room's own.
SlotMachineRoomInterface::SlotMachineRoomInterface() {
    if (const PlaceholderGameData* data = FindPlaceholderGameData(kGame)) {
        gotoItems_ = data->gotoItems;
        for (const PlaceholderMenuData& m : data->menus) menus_.push_back(SlotMenu(m.menu, m.items));
        items_ = data->items;
    }
    menus_.push_back(SlotMenu(kActionsMenu, std::vector<int32_t>(std::begin(kSlotActionItems), std::end(kSlotActionItems))));
    items_.insert(items_.end(), std::begin(kSlotActionItemInfo), std::end(kSlotActionItemInfo));
    gotoItems_.push_back(kSlotEndItem);
    zebMenuInfo end{};
    end.menuID = zebMenuItemInfo::kEnd;
    end.itemIDs[0] = zebMenuItemInfo::kEnd;
    menus_.push_back(end);
    items_.push_back(kSlotEndItem);
}

Room* SlotMachineRoomInterface::MakeRoom() { return new SlotMachineRoom; }

bool SlotMachineRoomInterface::GetGameName(char* buffer) {
    if (!buffer) return false;
    std::snprintf(buffer, casino_game_entry::kGameNameBufferSize, "%s", GetGameName());
    return true;
}

const char* SlotMachineRoomInterface::GetGameName() {
    std::snprintf(name_, sizeof name_, "%s", GSS("SID_SLOTS"));
    return name_;
}

// Every picture and sound is in the pack.
const char* const* SlotMachineRoomInterface::GetResourcePaths() { return casino_game_entry::NoFolders(); }
const char* const* SlotMachineRoomInterface::GetPrfNames() { return casino_game_entry::NoFolders(); }

bool SlotMachineRoomInterface::GetGamePlayerCounts(PlayerCounts* counts, int) {
    if (!counts) return false;
    *counts = PlayerCounts{1, 1, 1, 1, 1, 0, 0};
    return true;
}

int SlotMachineRoomInterface::GetSizeOfGameSettings() { return static_cast<int>(kSlotMachineSettingsSize); }

bool SlotMachineRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    EncodeSlotMachineNet(Money{0, 0}, reinterpret_cast<uint8_t*>(block));
    return true;
}

Money SlotMachineRoomInterface::StoredNet(Player* player) {
    if (!player || !player->HasSettingsBlocks()) return Money{0, 0};
    const int size = player->GetGameSpecificSettingsSize(kGame);
    const char* block = size > 0 ? player->GetGameSpecificSettings(kGame) : nullptr;
    return DecodeSlotMachineNet(reinterpret_cast<const uint8_t*>(block), block ? static_cast<size_t>(size) : 0);
}

void SlotMachineRoomInterface::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    casino_game_entry::ShowNetStats(dialog, player, kGame, StoredNet(player), Money{0, 0});
}

void SlotMachineRoomInterface::HideStats(StatisticsDialog* dialog) { casino_game_entry::HideNetStats(dialog, 3); }

void SlotMachineRoomInterface::HandleStatisticsDialogMenuItemSelection(int item) {
    if (item == kGotoItem && statsDialog) statsDialog->ShowStats(kGame);
}

void SlotMachineRoomInterface::GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) {
    if (!player) return;
    casino_game_entry::AddStatTotals(kGame, player, StoredNet(player), Money{0, 0}, total, regular, tournament);
}

zebMenuButtonInfo* SlotMachineRoomInterface::GetGameMenuButtonInfo(int menu) {
    if (menu != kActionsMenu) return nullptr;
    return casino_game_entry::ActionsMenuButton(kActionsMenu, actionsButton_, actionsButtonFilled_);
}

int SlotMachineRoomInterface::GetMachine(int command) {
    for (const SlotMachineCommand& c : kSlotMachineCommands)
        if (c.command == command) return c.machineId;
    return -1;
}

bool SlotMachineRoomInterface::HandleMenuItemSelection(int item, int menu) {
    const int machineId = GetMachine(menu);
    if (machineId < 0 || !epoProductShell) return false;
    if (item < kSlotFirstDenominationCommand || item > kSlotFirstDenominationCommand + 11) return false;
    if (epoProductRoom) epoProductShell->ReturnBetsToAllPlayers();
    epoProductShell->SaveState();
    epoProductShell->state.machineType = machineId;
    epoProductShell->state.machineValue = epoProductShell->GetMachineValue(item);
    if (!epoProductShell->GoToGame(kGame, -1)) epoProductShell->RestoreState();
    return true;
}
