#include "games/standaloneslots/StandaloneSlotEntry.h"

#include <algorithm>
#include <cstdio>

#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "games/slots/SlotMachineRoomSettings.h"
#include "games/standaloneslots/StandaloneSlotRoom.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {

constexpr int kFirstCoin = 3207036;
constexpr int kCoins = 12;
constexpr int kRoadPizzaMenu = 3211000;
constexpr int kThreeWishesMenu = 3210000;

const zebMenuItemInfo kEndItem{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};

zebMenuInfo Menu(int32_t id, std::initializer_list<int32_t> items) {
    zebMenuInfo info{};
    info.menuID = id;
    const size_t count = std::min(items.size(), static_cast<size_t>(zebMenuInfo::kMaxItems - 1));
    std::copy_n(items.begin(), count, info.itemIDs);
    info.itemIDs[count] = zebMenuItemInfo::kEnd;
    return info;
}

zebMenuInfo CoinMenu(int32_t id) {
    zebMenuInfo info{};
    info.menuID = id;
    for (int i = 0; i < kCoins; ++i) info.itemIDs[i] = kFirstCoin + i;
    info.itemIDs[kCoins] = zebMenuItemInfo::kEnd;
    return info;
}

}  // namespace

const StandaloneSlotEntryInfo& RoadPizzaEntryInfo() {
    static const StandaloneSlotEntryInfo info{20, "SID_ROADPIZZA", 3211000, "RoadKill", kRoadPizzaMenu, true,
                                              []() -> Room* { return new RoadPizzaRoom; }};
    return info;
}

const StandaloneSlotEntryInfo& ThreeWishesEntryInfo() {
    static const StandaloneSlotEntryInfo info{19, "SID_THREEWISHES", 3210000, "sultanslot", kThreeWishesMenu, false,
                                              []() -> Room* { return new ThreeWishesRoom; }};
    return info;
}

StandaloneSlotEntry::StandaloneSlotEntry(const StandaloneSlotEntryInfo& info) : info_(info) {
    if (info_.suppliesMenus) {
        menus_ = {Menu(kListMenu, {kRoadPizzaMenu, kThreeWishesMenu}), CoinMenu(kRoadPizzaMenu),
                  CoinMenu(kThreeWishesMenu),
                  Menu(kActionsMenu, {3207002, 3207003, 3207004, 3207006, 3207005})};
        items_ = {{kRoadPizzaMenu, "SID_ROADPIZZA", kRoadPizzaMenu, 0}, {kThreeWishesMenu, "SID_THREEWISHES", kThreeWishesMenu, 0}};
    }
    zebMenuInfo end{};
    end.menuID = zebMenuItemInfo::kEnd;
    end.itemIDs[0] = zebMenuItemInfo::kEnd;
    menus_.push_back(end);
    items_.push_back(kEndItem);
    gotoItems_.push_back(kEndItem);
}

bool StandaloneSlotEntry::GetGameName(char* buffer) {
    if (!buffer) return false;
    std::snprintf(buffer, casino_game_entry::kGameNameBufferSize, "%s", GetGameName());
    return true;
}

const char* StandaloneSlotEntry::GetGameName() {
    std::snprintf(name_, sizeof name_, "%s", GSS(info_.nameKey));
    return name_;
}

const char* const* StandaloneSlotEntry::GetResourcePaths() { return casino_game_entry::NoFolders(); }
const char* const* StandaloneSlotEntry::GetPrfNames() { return casino_game_entry::NoFolders(); }

bool StandaloneSlotEntry::GetGamePlayerCounts(PlayerCounts* counts, int) {
    if (!counts) return false;
    *counts = PlayerCounts{1, 1, 1, 1, 1, 0, 0};
    return true;
}

int StandaloneSlotEntry::GetSizeOfGameSettings() { return static_cast<int>(kSlotMachineSettingsSize); }

bool StandaloneSlotEntry::InitGameStatistics(char* block) {
    if (!block) return false;
    EncodeSlotMachineNet(Money{0, 0}, reinterpret_cast<uint8_t*>(block));
    return true;
}

void StandaloneSlotEntry::HandleStatisticsDialogMenuItemSelection(int item) {
    if (item == kListMenu && statsDialog) statsDialog->ShowStats(kVideoSlotReelGame);
}

zebMenuButtonInfo* StandaloneSlotEntry::GetGameMenuButtonInfo(int menu) {
    if (menu != kActionsMenu) return nullptr;
    return casino_game_entry::ActionsMenuButton(kActionsMenu, actionsButton_, actionsButtonFilled_);
}

bool StandaloneSlotEntry::HandleMenuItemSelection(int item, int menu) {
    if (menu != info_.gameMenu || !epoProductShell) return false;
    if (item < kFirstCoin || item >= kFirstCoin + kCoins) return false;
    if (epoProductRoom) epoProductShell->ReturnBetsToAllPlayers();
    epoProductShell->SaveState();
    epoProductShell->state.machineType = -1;
    epoProductShell->state.machineValue = epoProductShell->GetMachineValue(item);
    if (!epoProductShell->GoToGame(info_.game, -1)) epoProductShell->RestoreState();
    return true;
}
