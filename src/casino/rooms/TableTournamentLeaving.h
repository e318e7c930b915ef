#pragma once
// The question asked before a player leaves (or quits) a table tournament
// mid-round. Leaving ends the tournament without a prize; what the player
// has bet on the round under way is lost, and the tournament chips in front
// of him stay in his bank as money (the money set aside for the tournament
// comes back beside them). The question names both amounts.

#include <string>

class CasinoRoom;

std::string TableTournamentLeaveQuestion(CasinoRoom& room, bool quitting);
