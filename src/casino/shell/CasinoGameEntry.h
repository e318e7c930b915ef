#pragma once
// What the registry entries of the casino's table games do the same way:
// the net lines of the statistics page, the running nets of a visit, the
// host's block, the actions menu button and the game menu's table choices.
// Each entry passes its own game number and block layout.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "shell/Money.h"

class Player;
class StatisticsDialog;
struct PlayerCounts;
struct zebMenuButtonInfo;

namespace casino_game_entry {

// Buffers handed to RoomInterface::GetGameName(char*) hold this much.
constexpr size_t kGameNameBufferSize = 52;

// The folder and archive lists of a game that keeps everything in the pack.
const char* const* NoFolders();

// A game of `seats` seats, every one open to a human; computer players may
// fill all but one. False for a null `counts`.
bool SeatCounts(PlayerCounts* counts, int seats);

// Field by field, without carrying: the caller normalises the sums.
void AddMoneyFields(Money* sum, Money amount);

std::string StatsMoneyText(Money amount);

// The unsaved nets of the player's current visit; zero unless the game is
// the current room.
void RunningNets(int game, Player* player, Money& regular, Money& tournament);

// The casino totals, then the total, game play and tournament nets (saved
// plus the running visit), then the game's own lines.
void ShowNetStats(StatisticsDialog* dialog, Player* player, int game, Money savedRegular, Money savedTournament,
                  std::initializer_list<std::pair<const char*, Money>> moreLines = {});

// Zero in the first `rows` money texts of the page.
void HideNetStats(StatisticsDialog* dialog, int rows);

// Adds the saved and running nets to the totals the shell sums over games.
void AddStatTotals(int game, Player* player, Money savedRegular, Money savedTournament, Money* total,
                   Money* regular, Money* tournament);

// Copies the options part of a settings block into the host's block of the
// game (never the current room's: that may be another game).
bool RestoreHostOptions(Player* host, int game, const char* block, size_t blockSize, size_t optionBytes);

// The actions menu's button, filled from the shell on first use.
zebMenuButtonInfo* ActionsMenuButton(int actionsMenu, zebMenuButtonInfo& button, bool& filled);

// The game menu's tournament and table minimum choices, and the goto entry.
// `flagUnknownTableItem` logs a table item the menu does not hold as a fault.
bool HandleTableMenuSelection(int game, int gameMenu, int tournamentItem, int item, int menu,
                              bool flagUnknownTableItem);

}  // namespace casino_game_entry
