#include "poker/table/tournament/PokerTournamentHistoryHost.h"

#include <cstring>
#include <vector>

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "platform/base/DebugLog.h"
#include "shell/profile/PlayerFile.h"
#include "shell/profile/ProfileNotices.h"

static_assert(kPokerTournamentHistorySize == kPokerTournamentSettingsSize);

namespace {

enum class HistoryHalf { FollowShell, Limit, NoLimit };
HistoryHalf historyFixedHalf = HistoryHalf::FollowShell;
// The player file whose history was loaded (or saved) this run: from then
// on the host's block is newer than, or the same as, the files.
std::string historyLoadedFor;

CasinoPlayer* HistoryHost() {
    auto* host = dynamic_cast<CasinoPlayer*>(GetHost());
    return host && !host->IsEmpty() ? host : nullptr;
}

// The host's validated player-file name, or null.
const char* HistoryHostFileName() {
    CasinoPlayer* host = HistoryHost();
    if (!host) return nullptr;
    const char* name = host->GetFileName();
    return IsValidPlayerFileName(name) ? name : nullptr;
}

// While a prize is paid the history files wait: its statistics reach them
// only after the player file holds them with the money.
bool historyWritesHeld = false;
// The player file of a prize paid in this run that its file does not hold
// yet (the write failed). Until a write of it works, the history files keep
// the game open, as the file on disk has it unpaid, and this run's history
// (the game closed, so no resume pays it again) is the newer one.
std::string prizeUnsavedFor;

// True when no paid prize waits for its player file, or a write of the
// host's file now takes it.
bool PrizeInThePlayerFile() {
    if (prizeUnsavedFor.empty()) return true;
    CasinoPlayer* host = HistoryHost();
    const char* name = HistoryHostFileName();
    // Another host: the prize went with its player's seat.
    if (!host || !name || prizeUnsavedFor != name) {
        prizeUnsavedFor.clear();
        return true;
    }
    if (!host->SaveSettingsToFile()) return false;
    prizeUnsavedFor.clear();
    return true;
}

bool SaveHistoryFiles() {
    uint8_t* block = GetPokerTournamentSettings();
    const char* name = HistoryHostFileName();
    if (!block || !name) return false;
    if (historyWritesHeld) return true;
    if (!PrizeInThePlayerFile()) return false;
    historyLoadedFor = name;
    TellPokerTournamentFileTroubles();
    return SavePokerTournamentHistoryFiles(name, block);
}

// A run killed after the player file took a prize but before the history
// files closed its game. The player file's own copy of the history, written
// with the prize, holds the game closed and the prize's statistics: it
// replaces the files' older one. A copy from before (an older program's)
// only closes the game. Either way nothing pays or counts it again.
void ClosePaidTournament(std::vector<uint8_t>& playerFileCopy) {
    CasinoPlayer* host = HistoryHost();
    uint8_t* block = GetPokerTournamentSettings();
    if (!host || !block) return;
    CasinoSettings settings = host->GetCasinoSettings();
    bool noLimit = false;
    const int t = settings.GetTournamentPrizePaid(noLimit);
    if (t < 0) return;
    PokerTournamentHistory history(block, noLimit);
    if (t < kPokerTournamentHalf && history.GetGameInProgress(t) >= 0) {
        const bool copyHasThePrize =
            IsSoundPokerTournamentHistory(playerFileCopy.data(), playerFileCopy.size()) &&
            PokerTournamentHistory(playerFileCopy.data(), noLimit).GetGameInProgress(t) < 0;
        if (copyHasThePrize) {
            DebugString("poker tournament history: tournament %d's prize is already paid; the player file's history,"
                        " which counts it, replaces the files'\n", t);
            std::memcpy(block, playerFileCopy.data(), kPokerTournamentHistorySize);
        } else {
            DebugString("poker tournament history: tournament %d's prize is already paid; its saved game is closed\n",
                        t);
            history.SetGameInProgress(t, -1);
        }
        // The mark stays until the files say so.
        if (!SaveHistoryFiles()) return;
    }
    settings.SetTournamentPrizePaid(-1, false);
    host->SaveSettingsToFile();
}

std::string HistoryHostFileNameWith(const char* suffix) {
    const char* name = HistoryHostFileName();
    return name ? PokerTournamentFileName(name, suffix) : std::string();
}

}  // namespace

uint8_t* GetPokerTournamentSettings() {
    CasinoPlayer* host = HistoryHost();
    return host ? host->GetCasinoSettings().PokerTournamentSettings() : nullptr;
}

bool PokerTournament_NoLimitHalf() {
    if (historyFixedHalf != HistoryHalf::FollowShell) return historyFixedHalf == HistoryHalf::NoLimit;
    return epoProductShell && epoProductShell->bNoLimitPokerTournaments != 0;
}

void PokerTournament_FixHalf(bool noLimit) { historyFixedHalf = noLimit ? HistoryHalf::NoLimit : HistoryHalf::Limit; }
void PokerTournament_ReleaseHalf() { historyFixedHalf = HistoryHalf::FollowShell; }

PokerTournamentHistory PokerTournament_History() {
    return PokerTournamentHistory(GetPokerTournamentSettings(), PokerTournament_NoLimitHalf());
}

std::string GetPokerTournamentSaveDataName() { return HistoryHostFileNameWith(".pok"); }
std::string GetPokerTournamentBackupDataName() { return HistoryHostFileNameWith(".bak"); }

bool LoadPokerTournamentHistory() {
    uint8_t* block = GetPokerTournamentSettings();
    const char* name = HistoryHostFileName();
    if (!block || !name) {
        DebugString("poker tournament history: no host player file to load it for\n");
        return false;
    }
    historyLoadedFor = name;
    // The files are older than this run's history while a prize waits.
    if (!PrizeInThePlayerFile()) return true;
    std::vector<uint8_t> playerFileCopy(block, block + kPokerTournamentHistorySize);
    TellPokerTournamentFileTroubles();
    const bool saved = LoadPokerTournamentHistoryFiles(name, block).saved;
    ClosePaidTournament(playerFileCopy);
    return saved;
}

bool SavePokerTournamentHistory() { return SaveHistoryFiles(); }

bool SavePokerTournamentSettings() {
    CasinoPlayer* host = HistoryHost();
    if (!host) return false;
    if (host->SaveSettingsToFile()) return true;
    DebugString("poker tournament history: the host's player file could not be saved\n");
    return false;
}

bool PokerTournament_PayPrizeAndClose(int t, const std::function<void()>& pay) {
    CasinoPlayer* host = HistoryHost();
    uint8_t* block = GetPokerTournamentSettings();
    if (!host || !block) {
        if (pay) pay();
        return false;
    }
    // Marked first: whichever player-file write takes the prize takes the mark.
    host->GetCasinoSettings().SetTournamentPrizePaid(t, PokerTournament_NoLimitHalf());
    // The prize, its statistics and the closed game, in memory only: no
    // file may hold a part of them.
    {
        BankOperation op;
        historyWritesHeld = true;
        if (pay) pay();
        PokerTournament_History().SetGameInProgress(t, -1);
        historyWritesHeld = false;
    }
    // A player file without the prize: on disk the game stays open and
    // nothing counted (a next start resumes, pays and counts it once); in
    // this run it is paid and closed, and the history files wait for a
    // write of the player file that takes the prize.
    if (!SavePokerTournamentSettings()) {
        prizeUnsavedFor = host->GetFileName();
        return false;
    }
    // Unwritten, the mark stays for the next load to put the player file's
    // history in the files.
    if (!SaveHistoryFiles()) return false;
    host->GetCasinoSettings().SetTournamentPrizePaid(-1, false);
    return SavePokerTournamentSettings();
}

bool PokerTournament_GetSessionOpen() { return PokerTournament_History().GetSessionOpen(); }

bool PokerTournament_SetSessionOpen(bool open) {
    PokerTournament_History().SetSessionOpen(open);
    return SaveHistoryFiles();
}

bool PokerTournament_CloseSession() {
    const char* name = HistoryHostFileName();
    if (!name) return false;
    if (historyLoadedFor != name) LoadPokerTournamentHistory();
    return PokerTournament_SetSessionOpen(false);
}

PokerTournamentDetails PokerTournament_GetDetails(int t) { return PokerTournament_History().GetDetails(t); }

bool PokerTournament_StoreSavedGame(int t, const PokerTournamentDetails& details) {
    PokerTournament_History().StoreSavedGame(t, details);
    return SaveHistoryFiles();
}

int PokerTournament_GetGameInProgress(int t) { return PokerTournament_History().GetGameInProgress(t); }

bool PokerTournament_SetGameInProgress(int t, int value) {
    PokerTournament_History().SetGameInProgress(t, value);
    return SaveHistoryFiles();
}

bool PokerTournament_DoForfeit(int t) { return PokerTournament_SetGameInProgress(t, -1); }
int PokerTournament_GetSubtype(int t) { return PokerTournament_History().GetSubtype(t); }
int PokerTournament_GetCurrentRound(int t) { return PokerTournament_History().GetCurrentRound(t); }
int PokerTournament_GetCurrentHand(int t) { return PokerTournament_History().GetCurrentHand(t); }
int PokerTournament_GetBankDollars(int t) { return PokerTournament_History().GetBankDollars(t); }

bool PokerTournament_SetWonTrophy(int t, int level) {
    PokerTournament_History().SetWonTrophy(t, level);
    return SaveHistoryFiles();
}

bool PokerTournament_WonTrophy(int t, int level) { return PokerTournament_History().WonTrophy(t, level); }

void PokerTournament_IncreaseGamesPlayed(int t) { PokerTournament_History().IncreaseGamesPlayed(t); }

bool PokerTournamentStatistic_IncreaseGamesPlayed(int t, bool won) {
    PokerTournament_History().IncreaseGamesPlayed(t, won);
    return SaveHistoryFiles();
}

bool PokerTournamentStatistic_IncreaseHandsPlayed(int t, bool won) {
    PokerTournament_History().IncreaseHandsPlayed(t, won);
    return SaveHistoryFiles();
}

bool PokerTournamentStatistic_IncreasePrizeMoney(int t, int dollars) {
    PokerTournament_History().IncreasePrizeMoney(t, dollars);
    return SaveHistoryFiles();
}

bool PokerTournament_ClearStats() {
    PokerTournament_History().ClearStats();
    return SaveHistoryFiles();
}

void ResetPokerTournamentHistoryForTests() {
    historyFixedHalf = HistoryHalf::FollowShell;
    historyLoadedFor.clear();
    prizeUnsavedFor.clear();
}

void TellPokerTournamentFileTroubles() {
    PokerTournamentFileNotices notices;
    notices.unreadable = ReportFileUnreadable;
    notices.keptAside = ReportFileKeptAside;
    notices.replaced = ReportFileReplaced;
    SetPokerTournamentFileNotices(notices);
}
