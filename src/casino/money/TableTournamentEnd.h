#pragma once
// A table tournament cannot be taken up again once the run that played it
// has ended. While it runs, the profile's file holds the tournament's chips
// in the bank field, the chips on the table in its stake record and the
// money set aside in its tournament record, each pass; so a run that ended
// without ending it (killed) has it ended at the next start, as leaving the
// table ends one: everything comes back to the bank (a prize already paid
// among the chips), and no prize is paid now.

#include <string>
#include <vector>

#include "shell/Money.h"

class CasinoPlayer;

// What the ending gave the bank.
struct TableTournamentEnding {
    Money chips{0, 0};     // the tournament's chips, those on the table among them
    Money onTable{0, 0};   // the chips that were on the table
    Money setAside{0, 0};  // the money set aside for the tournament
    Money held{0, 0};      // what the bank, at its ceiling, could not take
};

// Ends, in memory, the table tournament the profile's file records (false
// when it records none or the profile has no casino block): the chips in
// the bank, with the recorded stake when `withStake` (else that stays the
// money held for the player), and the set-aside money go into the bank;
// the set-aside account and the tournament record are cleared. Nothing is
// saved.
bool EndRecordedTableTournament(CasinoPlayer& profile, bool withStake, TableTournamentEnding* ending = nullptr);

// At a start: the player file `fileName` (its `bytes` read already) that
// records a table tournament has it ended, written and told. True when the
// file recorded one and the profile could take the ending (written or, if
// the write failed, left for the next start); false otherwise.
bool EndTableTournamentLeftOpen(const std::string& fileName, const std::vector<uint8_t>& bytes);
