/*
 * Answers the casino shell's questions about this game without a room running: its name, seats,
 * saved block, statistics and menus. MakeRoom gives the shell a new room, while the other calls
 * work from constants, the player's block or the shared casino_game_entry helpers. Both statistics
 * paths read the saved net through HorseEntryBlock. One item number, kGotoItem, serves two menus:
 * the game menu travels to the room, the statistics dialog shows this game's page.
 */
#include "games/horseracing/HorseRacingRoomInterface.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <vector>

#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"
#include "games/horseracing/HorseRacingRoom.h"
#include "games/horseracing/HorseRacingSettings.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/dialogs/StatisticsDialog.h"

namespace {

const zebMenuItemInfo kHorseEntryEndItem{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};

// A null player, or one with no block for this game, reads as the defaults, so callers can use the
// net without a check. The size passed on drops to 0 whenever the pointer is null.
HorseRacingSettings HorseEntryBlock(Player* player) {
    if (!player) return HorseRacingSettings{};
    const int size = player->GetGameSpecificSettingsSize(HorseRacingRoomInterface::kGame);
    const char* block = size > 0 ? player->GetGameSpecificSettings(HorseRacingRoomInterface::kGame) : nullptr;
    return DecodeHorseRacingSettings(reinterpret_cast<const uint8_t*>(block), block ? static_cast<size_t>(size) : 0);
}

}  // namespace

Room* HorseRacingRoomInterface::MakeRoom() { return new HorseRacingRoom; }

bool HorseRacingRoomInterface::GetGameName(char* buffer) {
    if (!buffer) return false;
    // The buffer must hold kGameNameBufferSize bytes, the limit given to the copy.
    CopySettingsText(buffer, casino_game_entry::kGameNameBufferSize, GetGameName());
    return true;
}

// The text is looked up again on each call and cut to 127 characters plus the terminator. The
// pointer is to name_, so it lasts as long as this object.
const char* HorseRacingRoomInterface::GetGameName() {
    std::snprintf(name_, sizeof name_, "%s", GSS("SID_HORSERACING"));
    return name_;
}

// Everything the game shows is in the pack: no folder or archive of its own.
const char* const* HorseRacingRoomInterface::GetResourcePaths() { return casino_game_entry::NoFolders(); }
const char* const* HorseRacingRoomInterface::GetPrfNames() { return casino_game_entry::NoFolders(); }

bool HorseRacingRoomInterface::GetGamePlayerCounts(PlayerCounts* counts, int) {
    return casino_game_entry::SeatCounts(counts, 1);
}

int HorseRacingRoomInterface::GetSizeOfGameSettings() { return static_cast<int>(kHorseRacingSettingsSize); }

bool HorseRacingRoomInterface::InitGameOptions(char* block) {
    if (!block) return false;
    InitHorseRacingGameOptions(reinterpret_cast<uint8_t*>(block));
    return true;
}

// Unlike InitGameOptions this reads the block before writing it, so the 12 bytes must already be
// initialised: the announcer word is carried over from them.
bool HorseRacingRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    InitHorseRacingGameStatistics(reinterpret_cast<uint8_t*>(block));
    return true;
}

bool HorseRacingRoomInterface::RestoreHostsGameSpecificSettings(char* block) {
    // Only the announcer word: the host's net stays his own.
    return block && casino_game_entry::RestoreHostOptions(GetHost(), kGame, block, kHorseRacingSettingsSize, 4);
}

void HorseRacingRoomInterface::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    if (epoProductShell) epoProductShell->ShowTotalCasinoStats(dialog, player);
    Money regular, tournament;
    casino_game_entry::RunningNets(kGame, player, regular, tournament);
    // The saved net and the running one are added: 100 saved and -30 running shows 70. The
    // tournament figure is not shown here.
    const Money net = HorseEntryBlock(player).regularNet + regular;
    const std::string label = GSS("SID_CASINOSTATS_TOTALNET_COLON");
    dialog->AddStandardStatsLine(0, label.c_str(), casino_game_entry::StatsMoneyText(net).c_str());
}

void HorseRacingRoomInterface::HideStats(StatisticsDialog* dialog) { casino_game_entry::HideNetStats(dialog, 1); }

void HorseRacingRoomInterface::HandleStatisticsDialogMenuItemSelection(int item) {
    if (item == kGotoItem && statsDialog) statsDialog->ShowStats(kGame);
}

void HorseRacingRoomInterface::GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) {
    if (!player) return;
    // The block saves no tournament net, so zero is passed beside the regular one.
    casino_game_entry::AddStatTotals(kGame, player, HorseEntryBlock(player).regularNet, Money{0, 0}, total, regular,
                                     tournament);
}

zebMenuInfo* HorseRacingRoomInterface::GetGameMenus() {
    static zebMenuInfo menus[1] = {};
    menus[0].menuID = zebMenuItemInfo::kEnd;
    // With every item id set to the end mark the menu has no entries.
    std::fill(std::begin(menus[0].itemIDs), std::end(menus[0].itemIDs), zebMenuItemInfo::kEnd);
    return menus;
}

zebMenuItemInfo* HorseRacingRoomInterface::GetGameMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {kGameMenuItem, "SID_HORSERACING", -1, 0},
        kHorseEntryEndItem,
    };
    // The returned pointer carries no length, so the end item has to stay last.
    return items.data();
}

zebMenuItemInfo* HorseRacingRoomInterface::GetGotoMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {kGotoItem, "SID_HORSERACING", -1, 0},
        kHorseEntryEndItem,
    };
    return items.data();
}

// Only the go-to item is claimed. It counts as handled even when there is no shell to make the
// move.
bool HorseRacingRoomInterface::HandleMenuItemSelection(int item, int) {
    if (item != kGotoItem) return false;
    if (epoProductShell) epoProductShell->GoToGame(kGame, -1);
    return true;
}
