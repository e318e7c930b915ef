/*
 * Bridges the shell's raw settings block of a player and the StudBlock the rules work with: option
 * words first, then the two nets. A new block is filled in two independent steps, InitGameOptions
 * writing the option words and InitGameStatistics zeroing the nets behind them. The statistics
 * calls decode the block through ReadStudBlock before they show or sum anything.
 */
#include "games/studtable/room/StudRoomInterface.h"

#include <algorithm>
#include <iterator>

#include <cstring>

#include "casino/shell/CasinoGameEntry.h"
#include "casino/shell/CasinoShell.h"
#include "games/studtable/rules/StudOptions.h"
#include "shell/Money.h"
#include "shell/Player.h"

namespace {

// The game's block of the player; a new player's when there is none.
StudBlock StudEntryPlayerBlock(const StudTableSetup& spec, Player* player) {
    if (!player || !player->HasSettingsBlocks()) return DefaultStudBlock(spec);
    const int size = player->GetGameSpecificSettingsSize(spec.game);
    const char* block = size > 0 ? player->GetGameSpecificSettings(spec.game) : nullptr;
    // A missing block goes on as null with size 0, for which ReadStudBlock gives the defaults.
    return ReadStudBlock(spec, reinterpret_cast<const uint8_t*>(block), block ? static_cast<size_t>(size) : 0);
}

// Whole Money sums: the cents carry into the dollars.
void StudEntryAdd(Money* sum, Money amount) {
    // A null sum is one the caller did not ask for.
    if (sum) *sum = *sum + amount;
}

}  // namespace

StudRoomInterface::StudRoomInterface(const StudTableSetup& spec)
    : CasinoTableGameEntry({spec.game, spec.gameMenu, spec.actionMenu, spec.nameKey, false}), spec_(spec) {}

bool StudRoomInterface::InitGameOptions(char* block) {
    if (!block) return false;
    // WriteStudBlock writes the nets as well as the options, so it fills this local buffer, sized
    // for the largest table.
    uint8_t bytes[4 * kStudMaxOptionWords + 16];
    WriteStudBlock(spec_, DefaultStudBlock(spec_), bytes);
    // The nets are left alone.
    std::memcpy(block, bytes, 4 * static_cast<size_t>(spec_.optionWords));
    return true;
}

bool StudRoomInterface::RestoreHostsGameSpecificSettings(char* block) {
    return block && casino_game_entry::RestoreHostOptions(GetHost(), spec_.game, block, spec_.BlockSize(),
                                                         4 * static_cast<size_t>(spec_.optionWords));
}

bool StudRoomInterface::InitGameStatistics(char* block) {
    if (!block) return false;
    // With two option words the nets start at byte 8 and end at byte 23.
    std::memset(block + 4 * spec_.optionWords, 0, 16);
    return true;
}

// ---- Statistics -----------------------------------------------------------------------------

void StudRoomInterface::ShowGameStats(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    const StudBlock block = StudEntryPlayerBlock(spec_, player);
    casino_game_entry::ShowNetStats(dialog, player, spec_.game, block.regularNet, block.tournamentNet);
}

void StudRoomInterface::HideStats(StatisticsDialog* dialog) { casino_game_entry::HideNetStats(dialog, 3); }

void StudRoomInterface::GetStatTotals(Player* player, Money* total, Money* regular, Money* tournament) {
    if (!player) return;
    const StudBlock block = StudEntryPlayerBlock(spec_, player);
    Money liveRegular, liveTournament;
    casino_game_entry::RunningNets(spec_.game, player, liveRegular, liveTournament);
    // The sums are added to, not set, so what the caller's Money already holds stays in. Saved and
    // live regular nets of $5 and $2 with a saved tournament net of -$1 add $7, -$1 and a total of
    // $6.
    for (Money net : {block.regularNet, liveRegular}) {
        StudEntryAdd(regular, net);
        StudEntryAdd(total, net);
    }
    for (Money net : {block.tournamentNet, liveTournament}) {
        StudEntryAdd(tournament, net);
        StudEntryAdd(total, net);
    }
}

