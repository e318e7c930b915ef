/*
 * Turns troubles with players' files and money into a log line and, for those the player should
 * hear of, a queued notice. Each report function builds its English log line at once, while the
 * notice keeps only a text key and arguments in `pending`. ShowProfileNotices later empties that
 * queue, oldest first, looking up each text as its box is shown. Reports meant to be told once go
 * through FirstTime, which remembers a key built from the kind of trouble and usually a file or
 * player name in `told`. Both containers are plain shared state that lasts for the run.
 */
#include "shell/profile/ProfileNotices.h"

#include <set>

#include "engine/core/zebEntry.h"
#include "engine/core/zebRoom.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "platform/base/PlatformLog.h"
#include "shell/TextFormat.h"

namespace {
// A notice waits as its text's key and arguments: it may be raised before
// the string tables are loaded (a user folder found read-only at the very
// start), so its text is looked up only when it is shown.
struct Notice {
    // A bare pointer, like `title`: the notice may wait long, so pass a string literal or
    // something else that outlives the queue.
    const char* key;
    // In the order the text expects, which differs from text to text: some take the money first,
    // others the player.
    std::vector<FormatArg> args;
    // A string key too; ShowProfileNotices looks it up when the box opens.
    const char* title;

    std::string Text() const {
        return FormatChecked(GSS(key), std::span<const FormatArg>(args), key, key);
    }
};
std::vector<Notice> pending;
// Each entry is a prefix for the kind of trouble plus its subject, so "unreadable user3.log" does
// not silence "aside user3.log".
std::set<std::string> told;
constexpr int kOkFlags = 0;  // one OK button

// Logs the line to standard error and the debug log.
void Log(const std::string& line) {
    // The line goes in as an argument, never as the format, so a percent sign in a file or player
    // name does no harm.
    PlatformLog("casino: %s", line.c_str());
    DebugString("%s\n", line.c_str());
}

// The words must read on after "had" in the log sentences; every place other than Machine gives
// the table wording.
const char* PlaceWords(StakePlace place) { return place == StakePlace::Machine ? "at the machine" : "on a table"; }

// True the first time `what` is told in this run.
bool FirstTime(const std::string& what) { return told.insert(what).second; }

// The default title suits notices about profiles and money; those about other files and faces pass
// their own.
void Queue(const char* key, std::vector<FormatArg> args, const char* title = "SID_SHELL_PROFILE_NOTICE_TITLE") {
    pending.push_back(Notice{key, std::move(args), title});
}
}  // namespace

// The key is the bare word "save", without folder or file, so after one failure a second one in
// another folder is not told to the player either.
void ReportProfileSaveFailed(const std::string& folder, const std::string& reason) {
    const std::string line = "a player's file could not be saved in " + folder + ": " + reason + "; play goes on in memory";
    if (!FirstTime("save")) {
        DebugString("%s\n", line.c_str());
        return;
    }
    Log(line);
    Queue("SID_SHELL_PROFILE_SAVEFAILED_FORMAT", {folder, reason});
}

// The check comes before both the log and the queue, so a repeat for the same file leaves no trace
// at all.
void ReportProfileUnreadable(const std::string& fileName) {
    if (!FirstTime("unreadable " + fileName)) return;
    Log("the profile " + fileName + " could not be read and was left untouched");
    Queue("SID_SHELL_PROFILE_UNREADABLE_FORMAT", {fileName});
}

void ReportProfileKeptAside(const std::string& fileName, const std::string& copyName) {
    if (!FirstTime("aside " + fileName)) return;
    Log("the profile " + fileName + " was read only in part; its old contents are kept as " + copyName);
    Queue("SID_SHELL_PROFILE_KEPTASIDE_FORMAT", {fileName, copyName});
}

// Has no FirstTime check: each stake given back is a separate sum, so each call logs and queues.
void ReportStakeReturned(const std::string& playerName, Money amount, bool toTournamentStack, StakePlace place) {
    char money[24];
    MoneyToString(amount, money, true, true, false);
    // The tournament stack outranks the place: with `toTournamentStack` set, even
    // StakePlace::Machine is logged as "on a table" and gets the tournament text.
    const bool machine = place == StakePlace::Machine && !toTournamentStack;
    Log(std::string(money) + " that " + playerName + " had " + PlaceWords(machine ? place : StakePlace::Table) +
        " when the casino last stopped went back to the " + (toTournamentStack ? "tournament stack" : "bank"));
    Queue(toTournamentStack ? "SID_SHELL_STAKE_RETURNED_TOURNAMENT_FORMAT"
                            : machine ? "SID_SHELL_STAKE_RETURNED_MACHINE_FORMAT"
                                      : "SID_SHELL_STAKE_RETURNED_FORMAT",
          {money, playerName});
}

void ReportTableTournamentEnded(const std::string& playerName, Money chips, Money setAside) {
    char chipsText[24];
    char asideText[24];
    MoneyToString(chips, chipsText, true, true, false);
    MoneyToString(setAside, asideText, true, true, false);
    Log(playerName + "'s table tournament ended when the casino stopped, with " + chipsText +
        " of tournament chips on the table; the bank is back at the " + asideText + " it held when it began");
    Queue("SID_SHELL_TABLETOURNAMENT_ENDED_FORMAT", {playerName, chipsText, asideText});
}

// `onTable` is a part of `chips`, not an addition to it. With 500 dollars of chips and 120 of them
// on the table, the log names 500 and puts the 120 in brackets; with none on the table the
// brackets go and the shorter text is used.
void ReportTableTournamentCounted(const std::string& playerName, Money chips, Money onTable, Money setAside) {
    char chipsText[24];
    char tableText[24];
    char asideText[24];
    MoneyToString(chips, chipsText, true, true, false);
    MoneyToString(onTable, tableText, true, true, false);
    MoneyToString(setAside, asideText, true, true, false);
    const bool mid = onTable.Cents() > 0;
    Log(playerName + "'s table tournament ended when the casino stopped, as leaving the table ends it: " + chipsText +
        " of tournament chips" + (mid ? std::string(" (") + tableText + " of them on the table)" : std::string()) +
        " and the " + asideText + " set aside for it went back to the bank");
    // The two texts take different argument lists: the first has four, with the money on the table
    // ahead of all the chips, the second only three.
    if (mid)
        Queue("SID_SHELL_TABLETOURNAMENT_COUNTED_ONTABLE_FORMAT", {playerName, tableText, chipsText, asideText});
    else
        Queue("SID_SHELL_TABLETOURNAMENT_COUNTED_FORMAT", {playerName, chipsText, asideText});
}

// The log gets a line for every sum held, but the notice is queued only the first time for a
// player, so it names the first sum and not a total.
void ReportMoneyHeld(const std::string& playerName, Money amount) {
    char money[24];
    MoneyToString(amount, money, true, true, false);
    Log(std::string(money) + " of " + playerName + "'s money could not go into the bank at its ceiling; held until it has room");
    if (FirstTime("held " + playerName))
        Queue("SID_SHELL_MONEY_HELD_FORMAT", {money, playerName});
}

// Uses `place` as given, unlike ReportStakeReturned, since no tournament stack is involved here.
void ReportStakeGivenBackAtQuit(const std::string& playerName, Money amount, bool held, StakePlace place) {
    char money[24];
    MoneyToString(amount, money, true, true, false);
    Log(std::string(money) + " that " + playerName + " had " + PlaceWords(place) +
        " went back to the bank as the casino closed" + (held ? " (held until the bank has room)" : ""));
}

// Expects `paid` to include the stake and to be larger than it, because the winnings are worked
// out as the difference: 50 staked and 120 paid reads as the 50 the player had there and 70 won.
void ReportWinningsPaidAtQuit(const std::string& playerName, Money staked, Money paid, bool held, StakePlace place) {
    char all[24], stake[24], won[24];
    MoneyToString(paid, all, true, true, false);
    MoneyToString(staked, stake, true, true, false);
    MoneyToString(paid - staked, won, true, true, false);
    Log(std::string(all) + " was paid into " + playerName + "'s bank as the casino closed: the " + stake + " " +
        playerName + " had " + PlaceWords(place) + " and " + won + " won in the round played out" +
        (held ? " (held until the bank has room)" : ""));
}

void ReportRoundPaidAtQuit(const std::string& playerName, Money amount, bool held) {
    char money[24];
    MoneyToString(amount, money, true, true, false);
    Log(std::string(money) + " from " + playerName + "'s round already decided was paid to the bank as the casino closed" +
        (held ? " (held until the bank has room)" : ""));
}

// Queues nothing, just like the version for quitting, though the run goes on here; only the
// wording differs.
void ReportRoundPaidOnLeaving(const std::string& playerName, Money amount, bool held) {
    char money[24];
    MoneyToString(amount, money, true, true, false);
    Log(std::string(money) + " from " + playerName + "'s round already decided was paid to the bank as the table was left" +
        (held ? " (held until the bank has room)" : ""));
}

void ReportMoneyNotHeld(const std::string& playerName, Money amount, Money most) {
    char money[24], limit[24];
    MoneyToString(amount, money, true, true, false);
    MoneyToString(most, limit, true, true, false);
    Log(std::string(money) + " of " + playerName + "'s money could not be held for the bank: a profile holds at most " +
        limit + " for it");
    Queue("SID_SHELL_MONEY_NOTHELD_FORMAT", {money, playerName, limit});
}

// Two keys work at two levels. The log key holds both `what` and the file, the notice key the file
// alone. If one file has a bad bank and then bad money set aside, the log gets two lines but the
// player one message, showing the first amount only.
void ReportMoneyOutOfRange(const std::string& fileName, const std::string& playerName, const char* what, Money read,
                           Money fixed) {
    if (!FirstTime(std::string("range ") + what + " " + fileName)) return;
    char shown[24];
    MoneyToString(fixed, shown, true, true, false);
    // The stored fields as they are: a damaged amount need not print.
    Log("the profile " + fileName + " (" + playerName + ") holds a " + what + " of " + std::to_string(read.dollars) +
        " dollars and " + std::to_string(read.cents) + " cents, out of range; it is read as " + shown);
    if (FirstTime("range " + fileName))
        Queue("SID_SHELL_PROFILE_MONEYOUTOFRANGE_FORMAT", {playerName, fileName, shown});
}

// Keyed apart from the "range" reports, so a bank that could not be read is told even when another
// amount of the same file was already reported.
void ReportBankStartedAfresh(const std::string& fileName, const std::string& playerName, Money bank) {
    if (!FirstTime("bank " + fileName)) return;
    char shown[24];
    MoneyToString(bank, shown, true, true, false);
    Log("the profile " + fileName + " (" + playerName + ") is damaged and its bank could not be read; it starts afresh at " +
        shown);
    Queue("SID_SHELL_PROFILE_BANKLOST_FORMAT", {playerName, fileName, shown});
}

// The key starts with "unreadable file", which keeps it apart from the profile report's
// "unreadable".
void ReportFileUnreadable(const std::string& fileName) {
    if (!FirstTime("unreadable file " + fileName)) return;
    Log("the file " + fileName + " could not be read and is left untouched; the casino goes on without it");
    Queue("SID_SHELL_FILE_UNREADABLE_FORMAT", {fileName}, "SID_SHELL_FILE_NOTICE_TITLE");
}

void ReportFileKeptAside(const std::string& fileName, const std::string& copyName) {
    if (!FirstTime("aside file " + fileName)) return;
    Log("the file " + fileName + " was damaged; what could not be read starts afresh and its old contents are kept as " +
        copyName);
    Queue("SID_SHELL_FILE_KEPTASIDE_FORMAT", {fileName, copyName}, "SID_SHELL_FILE_NOTICE_TITLE");
}

// Shares its key with ReportFileKeptAside on purpose of one message per damaged file: whichever of
// the two is called first for a file name silences the other.
void ReportFileReplaced(const std::string& fileName, const std::string& takenFrom, const std::string& copyName) {
    if (!FirstTime("aside file " + fileName)) return;
    Log("the file " + fileName + " was damaged; " + takenFrom + " was taken in its place and its old contents are kept as " +
        copyName);
    Queue("SID_SHELL_FILE_REPLACED_FORMAT", {fileName, takenFrom, copyName}, "SID_SHELL_FILE_NOTICE_TITLE");
}

// Keyed by the face file and not the player, so when two players use the same broken face only the
// first is named.
void ReportFaceUnreadable(const std::string& faceFile, const std::string& playerName) {
    if (!FirstTime("face " + faceFile)) return;
    Log("the face " + faceFile + " of " + playerName + " could not be read; " + playerName +
        " shows as a silhouette and keeps the face chosen");
    Queue("SID_SHELL_FACE_UNREADABLE_FORMAT", {faceFile, playerName}, "SID_SHELL_FILE_NOTICE_TITLE");
}

// Builds the texts anew on each call and takes nothing off the queue. The reference is to one
// static list, so the next call changes what an earlier caller still holds; copy it to keep it.
// The string tables must be loaded by then.
const std::vector<std::string>& PendingProfileNotices() {
    static std::vector<std::string> texts;
    texts.clear();
    for (const Notice& notice : pending) texts.push_back(notice.Text());
    return texts;
}

void ShowProfileNotices() {
    // ZEBroom is tested again before each box, so if the room goes away after one, the rest stay
    // queued for a later call.
    while (!pending.empty() && ZEBroom) {
        // Copied and taken off the queue before the box opens: a notice queued meanwhile could
        // move the vector's elements, and a nested call would otherwise show this one again.
        const Notice notice = pending.front();
        pending.erase(pending.begin());
        ZEBMessageBox(notice.Text().c_str(), GSS(notice.title), kOkFlags);
    }
}

// Both must go: with `told` left filled, a later test's reports would be dropped as already told.
void ResetProfileNoticesForTests() {
    pending.clear();
    told.clear();
}
