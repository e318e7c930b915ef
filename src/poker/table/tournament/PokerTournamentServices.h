#pragma once
// The poker tournaments' services around the table: the way from the lobby
// into a tournament (the entry, its refusals, the shell's words and the
// switch to the poker table), the check of a saved game before it is
// resumed, and the table room's answers to leaving.

#include <string>

#include "poker/tournament/PokerTournamentEntry.h"
#include "poker/tournament/PokerTournamentHistory.h"

class PokerRoom;

// The tournament's name as players read it ("Triple Crown" for the triple
// crown, else its game's name).
std::string PokerTournament_DisplayName(int tournament);

// Why an entry may not start; None when it may.
enum class PokerTournamentRefusal { None, BadTournament, MustWinLowerFirst, NotEnoughMoney };

// The entry fee of level 0-4 against the host's bank and trophies: $50,000
// wants a trophy of a lower level of this tournament first, and the fee
// must not be above the bank.
PokerTournamentRefusal PokerTournament_CheckEntry(int tournament, int buyInLevel, int bankDollars,
                                                  bool hasSmallTrophy);

// The request for tournament t as the lobby sees it now (host's bank, the
// history's half, its saved game when that is sound).
PokerTournamentEntryRequest PokerTournament_MakeEntryRequest(int t);

// Runs the entry for tournament t and, when the player starts or resumes,
// goes to the table. True when the table was entered.
bool PokerTournament_EnterFromLobby(int t);

// Sets the shell's words for the request and goes to the poker table; a
// refused switch (or a refused entry) puts the words back. True when the
// table was entered.
bool PokerTournament_StartFromEntry(const PokerTournamentEntryRequest& request);

// A saved game read from a file: every value that indexes a table or names
// a seat within its range. False with the first fault in `why`.
bool PokerTournament_IsSoundSavedGame(const PokerTournamentDetails& details, std::string* why);

// The saved game of tournament t when it is sound. A damaged one is logged,
// the history files are kept aside, and the game is dropped (no
// game in progress). True when a sound saved game is there.
bool PokerTournament_CheckSavedGame(int t);

// The table room's leave rule while a tournament runs: 1 leave, 0 stay,
// -1 not in a tournament (the room's usual rule).
int PokerTournament_OKToLeaveTable(PokerRoom& room);
