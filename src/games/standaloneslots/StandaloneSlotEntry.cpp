/*
 * Describes two standalone slot games to the shell and starts one when a coin is chosen from its
 * menu. Each info record carries a game's number, keys, menu and a function that creates its room;
 * the entry built from it later matches selections against that menu. The coin ids form one
 * unbroken range, shared by the menu builder and the selection check.
 */
#include "games/standaloneslots/StandaloneSlotEntry.h"

#include <numeric>
#include <vector>

#include "casino/shell/CasinoShell.h"
#include "games/slots/SlotMachineRoomSettings.h"
#include "games/standaloneslots/StandaloneSlotRoom.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {

constexpr int kFirstCoin = 3207036;
constexpr int kCoins = 12;
constexpr int kRoadPizzaMenu = 3211000;
constexpr int kThreeWishesMenu = 3210000;

zebMenuInfo CoinMenu(int32_t id) {
    std::vector<int32_t> coins(kCoins);
    std::iota(coins.begin(), coins.end(), kFirstCoin);
    return CasinoMenuTableMenu(id, coins);
}

}  // namespace

const StandaloneSlotEntryInfo& RoadPizzaEntryInfo() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const StandaloneSlotEntryInfo info{20, "SID_ROADPIZZA", 3211000, "RoadKill", kRoadPizzaMenu, true,
                                              []() -> Room* { return new RoadPizzaRoom; }};
    return info;
}

const StandaloneSlotEntryInfo& ThreeWishesEntryInfo() {
    static const StandaloneSlotEntryInfo info{19, "SID_THREEWISHES", 3210000, "sultanslot", kThreeWishesMenu, false,
                                              []() -> Room* { return new ThreeWishesRoom; }};
    return info;
}

StandaloneSlotEntry::StandaloneSlotEntry(const StandaloneSlotEntryInfo& info)
    : CasinoGameEntryBase(info.nameKey, kActionsMenu, kMachineSeats), info_(info) {
    // An entry with this flag brings the menus of both games, so the other need not repeat them.
    if (info_.suppliesMenus) {
        tables_.menus = {CasinoMenuTableMenu(kListMenu, {kRoadPizzaMenu, kThreeWishesMenu}), CoinMenu(kRoadPizzaMenu),
                         CoinMenu(kThreeWishesMenu),
                         CasinoMenuTableMenu(kActionsMenu, {3207002, 3207003, 3207004, 3207006, 3207005})};
        tables_.items = {{kRoadPizzaMenu, "SID_ROADPIZZA", kRoadPizzaMenu, 0},
                         {kThreeWishesMenu, "SID_THREEWISHES", kThreeWishesMenu, 0}};
    }
    tables_.Close();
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

bool StandaloneSlotEntry::HandleMenuItemSelection(int item, int menu) {
    if (menu != info_.gameMenu || !epoProductShell) return false;
    // Accepts 3207036 to 3207047, the twelve ids that CoinMenu lists.
    if (item < kFirstCoin || item >= kFirstCoin + kCoins) return false;
    if (epoProductRoom) epoProductShell->ReturnBetsToAllPlayers();
    // Saved before the machine fields change, so that a failed GoToGame can be undone. The result
    // is true either way, because the item belonged to this game's menu.
    epoProductShell->SaveState();
    epoProductShell->state.machineType = -1;
    epoProductShell->state.machineValue = epoProductShell->GetMachineValue(item);
    if (!epoProductShell->GoToGame(info_.game, -1)) epoProductShell->RestoreState();
    return true;
}
