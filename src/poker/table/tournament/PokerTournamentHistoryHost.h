#pragma once
// The poker tournament history of the shell's host player: the block in the
// host's casino settings, the half in use, and the accessors the tournament
// lobby and table call. Every accessor that changes the history writes the
// ".pok" and ".bak" files afterwards; each answers false when a write failed
// (already logged). With no host every read answers a fresh record and
// nothing is stored.
//
// The half (limit or no-limit records) follows the shell's no-limit flag,
// except while a tournament runs: starting or resuming one fixes the half
// until the tournament ends, so a flag changed meanwhile cannot move its
// saved game to the other half.

#include <functional>
#include <string>

#include "poker/tournament/PokerTournamentFiles.h"
#include "poker/tournament/PokerTournamentHistory.h"

// The host's 27,204 bytes, or null with no host.
uint8_t* GetPokerTournamentSettings();
// The host's block in the half in use.
PokerTournamentHistory PokerTournament_History();

bool PokerTournament_NoLimitHalf();
void PokerTournament_FixHalf(bool noLimit);
void PokerTournament_ReleaseHalf();

// The host's history files; "" when the host has no valid player-file name.
std::string GetPokerTournamentSaveDataName();
std::string GetPokerTournamentBackupDataName();

// Loads the files into the host's block (the rules in PokerTournamentFiles.h),
// then closes a saved game whose prize the player file already holds.
// False with no host or when a repair could not be written.
bool LoadPokerTournamentHistory();
// Writes the host's block to both files.
bool SavePokerTournamentHistory();
// Saves the host's player file, which holds the block too.
bool SavePokerTournamentSettings();
// Runs `pay` (the prize into the host's money) and closes the saved game of
// tournament t. The player file takes the money with a prize-paid mark before
// the history files close the game, and the load closes a game whose mark it
// finds: a run killed at any point pays the prize exactly once. False when a
// write failed (the mark then stays for the next load).
bool PokerTournament_PayPrizeAndClose(int t, const std::function<void()>& pay);

bool PokerTournament_GetSessionOpen();
bool PokerTournament_SetSessionOpen(bool open);  // stores and saves
// The room's last word, in a tournament or not: the history is loaded first
// if nothing loaded it this run (so an older copy in the player file never
// replaces the files), then saved with the session closed.
bool PokerTournament_CloseSession();

PokerTournamentDetails PokerTournament_GetDetails(int t);
// Stores the saved game of tournament t (not its trophies or statistics)
// and saves.
bool PokerTournament_StoreSavedGame(int t, const PokerTournamentDetails& details);

int PokerTournament_GetGameInProgress(int t);
bool PokerTournament_SetGameInProgress(int t, int value);
bool PokerTournament_DoForfeit(int t);
int PokerTournament_GetSubtype(int t);
int PokerTournament_GetCurrentRound(int t);
int PokerTournament_GetCurrentHand(int t);
int PokerTournament_GetBankDollars(int t);
bool PokerTournament_SetWonTrophy(int t, int level);
bool PokerTournament_WonTrophy(int t, int level);

// Counts a tournament without saving (the caller saves with the game).
void PokerTournament_IncreaseGamesPlayed(int t);
bool PokerTournamentStatistic_IncreaseGamesPlayed(int t, bool won);
bool PokerTournamentStatistic_IncreaseHandsPlayed(int t, bool won);
bool PokerTournamentStatistic_IncreasePrizeMoney(int t, int dollars);
// Both halves: statistics, saved games and trophies gone; saves.
bool PokerTournament_ClearStats();

// Forgets which player's history was loaded this run and the fixed half.
void ResetPokerTournamentHistoryForTests();

// Lets the history files tell the player of their troubles through the
// casino's notices (the files' code cannot reach them itself).
void TellPokerTournamentFileTroubles();
