#pragma once
// What goes wrong with the players' files is never silent: each trouble is
// written to the log (standard error) and told to the player once, in a
// message box shown at the next moment the game may show one. Notices are
// queued, not shown, where they arise: a save may happen in the middle of a
// bank operation or a dialog.

#include <string>
#include <vector>

#include "shell/Money.h"

// The first failed write of a profile in this run: the folder and the
// reason, logged and told. Later failures go to the debug log only: every
// save tries again, and a line for each would bury the log.
void ReportProfileSaveFailed(const std::string& folder, const std::string& reason);
// A profile file that could not be read at all and was left as it was;
// once per file name and run.
void ReportProfileUnreadable(const std::string& fileName);
// A profile that loaded only in part, its old bytes kept as `copyName`
// before the first rewrite; once per file name and run.
void ReportProfileKeptAside(const std::string& fileName, const std::string& copyName);
// Another user file (the hall of fame, the settings) that is there but
// could not be read: it is left untouched for the run; once per file name.
void ReportFileUnreadable(const std::string& fileName);
// Another user file that was damaged: what was lost starts afresh and the
// old bytes are kept as `copyName`; once per file name.
void ReportFileKeptAside(const std::string& fileName, const std::string& copyName);
// A damaged user file whose copy `takenFrom` took its place; its old bytes
// are kept as `copyName`; once per file name.
void ReportFileReplaced(const std::string& fileName, const std::string& takenFrom, const std::string& copyName);
// A face-maker face whose file does not load: the player shows as a
// silhouette for the run and keeps the face chosen; once per face file.
void ReportFaceUnreadable(const std::string& faceFile, const std::string& playerName);
// Where money at stake lay, as the log and the notices name it.
enum class StakePlace { Table, Machine };

// Money a player had on a table when the program last stopped, given back:
// to the bank, or to the tournament stack the player was playing with.
void ReportStakeReturned(const std::string& playerName, Money amount, bool toTournamentStack = false,
                         StakePlace place = StakePlace::Table);
// The program stopped during a table tournament with `chips` of tournament
// chips on the table, in a file that does not say what was set aside for
// it: it ended there, without a prize, and the bank is back at what it was
// when the tournament began (`setAside`, the whole bank then).
void ReportTableTournamentEnded(const std::string& playerName, Money chips, Money setAside);
// The program stopped during a table tournament, which cannot be taken up
// again: it ended at the next start as leaving the table ends it, its
// `chips` (`onTable` of them on the table, none between hands; a prize
// already paid among them) and the `setAside` money back in the bank.
void ReportTableTournamentCounted(const std::string& playerName, Money chips, Money onTable, Money setAside);
// Money the bank, at its ceiling, had no room for (a machine's credits, a
// stake given back): held for the player until it has; told once per
// player and run.
void ReportMoneyHeld(const std::string& playerName, Money amount);

// Money a player had on a table, given back as the casino closes without
// the player being asked (a signal): logged only, the run is ending.
void ReportStakeGivenBackAtQuit(const std::string& playerName, Money amount, bool held,
                                StakePlace place = StakePlace::Table);
// A round played out and paid as the casino closes without the player being
// asked: `paid` went into the bank, more than the `staked` the player had
// there (a won spin, a race's payout); logged only.
void ReportWinningsPaidAtQuit(const std::string& playerName, Money staked, Money paid, bool held, StakePlace place);
// A round already decided was paid as the casino closed (a signal) or as the
// player left the table: what its bets brought, logged.
void ReportRoundPaidAtQuit(const std::string& playerName, Money amount, bool held);
void ReportRoundPaidOnLeaving(const std::string& playerName, Money amount, bool held);
// Money the bank had no room for beyond the most a profile holds for it
// (`most`): not kept; logged and told each time.
void ReportMoneyNotHeld(const std::string& playerName, Money amount, Money most);
// An amount in a profile (`what`: "bank", "money set aside") outside the
// range a bank may hold, read as `fixed`; once per file and run.
void ReportMoneyOutOfRange(const std::string& fileName, const std::string& playerName, const char* what, Money read,
                           Money fixed);

// A profile whose bank could not be read (its file cut short or damaged):
// it starts afresh at `bank`; once per file and run.
void ReportBankStartedAfresh(const std::string& fileName, const std::string& playerName, Money bank);

// The texts waiting to be shown, oldest first.
const std::vector<std::string>& PendingProfileNotices();
// Shows the waiting notices one by one; they stay queued while no room can
// show a message box.
void ShowProfileNotices();
// Forgets every notice and what was already told (tests).
void ResetProfileNoticesForTests();
