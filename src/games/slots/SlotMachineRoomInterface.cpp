/*
 * Enters the slot machines in the casino's menus, makes their room and reports their statistics. A
 * menu choice arrives as a denomination command and a machine command; both become the shell's two
 * state words before the game is entered again, and the room reads those words as it starts. The
 * player's net comes from the stored block and is zero when that cannot be read.
 */
#include "games/slots/SlotMachineRoomInterface.h"

#include <iterator>

#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoShell.h"
#include "games/slots/SlotMachineRoom.h"
#include "games/slots/SlotMachineRoomSettings.h"
#include "shell/Player.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {

// Commands and machine IDs do not run in step, so the pairs are listed: 3207024, for example,
// selects machine 22.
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

// The action items' texts and hotkeys.
const zebMenuItemInfo kSlotActionItemInfo[] = {
    {3207002, "SID_SLOTS_CASHOUT", -1, 'C'}, {3207003, "SID_SLOTS_SPIN", -1, 'S'},
    {3207006, "SID_SLOTS_PLAYMAX", -1, 'P'}, {3207004, "SID_SLOTS_BETONE", -1, 'B'},
    {3207005, "SID_SLOTS_BETMAX", -1, 'M'},
};

}  // namespace

// The machine groups, machines and coins are the ones the lobby and the
// go-to menus already list for game 14; the actions menu is the room's own.
SlotMachineRoomInterface::SlotMachineRoomInterface()
    : CasinoGameEntryBase("SID_SLOTS", kActionsMenu, kMachineSeats), tables_(CasinoPlaceholderMenuTables(kGame)) {
    // The getters hand out data() of these vectors, so they may grow only here: a later append
    // could move the storage and leave callers with dangling pointers.
    tables_.menus.push_back(CasinoMenuTableMenu(kActionsMenu, {3207002, 3207003, 3207004, 3207005, 3207006}));
    tables_.items.insert(tables_.items.end(), std::begin(kSlotActionItemInfo), std::end(kSlotActionItemInfo));
    tables_.Close();
}

Room* SlotMachineRoomInterface::MakeRoom() { return new SlotMachineRoom; }

int SlotMachineRoomInterface::GetSizeOfGameSettings() { return static_cast<int>(kSlotMachineSettingsSize); }

bool SlotMachineRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    EncodeSlotMachineNet(Money{0, 0}, reinterpret_cast<uint8_t*>(block));
    return true;
}

// A player without settings blocks gives zero quietly. A missing or empty block goes to the
// decoder with size 0, which logs it and also gives zero.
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

int SlotMachineRoomInterface::GetMachine(int command) {
    for (const SlotMachineCommand& c : kSlotMachineCommands)
        if (c.command == command) return c.machineId;
    return -1;
}

// Menu 3207009 with item 3207039 picks machine 3 and the fourth of the twelve denomination
// commands, 3207036 to 3207047. A command outside the table or that range returns false and
// changes nothing.
bool SlotMachineRoomInterface::HandleMenuItemSelection(int item, int menu) {
    const int machineId = GetMachine(menu);
    if (machineId < 0 || !epoProductShell) return false;
    if (item < kSlotFirstDenominationCommand || item > kSlotFirstDenominationCommand + 11) return false;
    // Bets go back while the old machine's words still stand, and SaveState comes before the words
    // change so that a refused GoToGame can be undone.
    if (epoProductRoom) epoProductShell->ReturnBetsToAllPlayers();
    epoProductShell->SaveState();
    epoProductShell->state.machineType = machineId;
    epoProductShell->state.machineValue = epoProductShell->GetMachineValue(item);
    if (!epoProductShell->GoToGame(kGame, -1)) epoProductShell->RestoreState();
    // True even after a refusal, since the command was recognised and dealt with.
    return true;
}
