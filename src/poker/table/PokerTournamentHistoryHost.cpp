/*
 * Ties the poker tournament history to the host player. The history lives in a block inside the
 * host's casino settings; each call wraps that block, with the limit or no-limit half chosen, in a
 * short-lived PokerTournamentHistory. Most setters change the block and then write it to files
 * named after the host's player file, returning whether that worked. With no host, or no valid
 * file name, nothing is written and they return false.
 */
#include "poker/table/PokerTournamentHistoryHost.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "platform/base/DebugLog.h"
#include "shell/PlayerFile.h"

// The settings block is handed to the history code as a bare pointer, so the two sizes must agree.
static_assert(kPokerTournamentHistorySize == kPokerTournamentSettingsSize);

namespace {

enum class Half { FollowShell, Limit, NoLimit };
Half fixedHalf = Half::FollowShell;
// The player file whose history was loaded (or saved) this run: from then
// on the host's block is newer than, or the same as, the files.
std::string historyLoadedFor;

CasinoPlayer* Host() {
    // The cast gives null for a missing host or one of another type, and an empty player counts as
    // no host too.
    auto* host = dynamic_cast<CasinoPlayer*>(GetHost());
    return host && !host->IsEmpty() ? host : nullptr;
}

// The host's validated player-file name, or null.
const char* HostFileName() {
    CasinoPlayer* host = Host();
    if (!host) return nullptr;
    const char* name = host->GetFileName();
    return IsValidPlayerFileName(name) ? name : nullptr;
}

bool SaveFiles() {
    uint8_t* block = GetPokerTournamentSettings();
    const char* name = HostFileName();
    if (!block || !name) return false;
    // Noted before the write, so it holds even if the save fails. Otherwise CloseSession could
    // load the older files over the newer block.
    historyLoadedFor = name;
    return SavePokerTournamentHistoryFiles(name, block);
}

std::string HostFileNameWith(const char* suffix) {
    const char* name = HostFileName();
    return name ? PokerTournamentFileName(name, suffix) : std::string();
}

}  // namespace

uint8_t* GetPokerTournamentSettings() {
    CasinoPlayer* host = Host();
    return host ? host->GetCasinoSettings().PokerTournamentSettings() : nullptr;
}

bool PokerTournament_NoLimitHalf() {
    // A fixed half wins over the shell's setting until PokerTournament_ReleaseHalf. When following
    // the shell, a missing shell means limit.
    if (fixedHalf != Half::FollowShell) return fixedHalf == Half::NoLimit;
    return epoProductShell && epoProductShell->bNoLimitPokerTournaments != 0;
}

void PokerTournament_FixHalf(bool noLimit) { fixedHalf = noLimit ? Half::NoLimit : Half::Limit; }
void PokerTournament_ReleaseHalf() { fixedHalf = Half::FollowShell; }

PokerTournamentHistory PokerTournament_History() {
    return PokerTournamentHistory(GetPokerTournamentSettings(), PokerTournament_NoLimitHalf());
}

std::string GetPokerTournamentSaveDataName() { return HostFileNameWith(".pok"); }
std::string GetPokerTournamentBackupDataName() { return HostFileNameWith(".bak"); }

bool LoadPokerTournamentHistory() {
    uint8_t* block = GetPokerTournamentSettings();
    const char* name = HostFileName();
    if (!block || !name) {
        DebugString("poker tournament history: no host player file to load it for\n");
        return false;
    }
    // Set whatever the load brings, so CloseSession does not load a second time for the same
    // player.
    historyLoadedFor = name;
    return LoadPokerTournamentHistoryFiles(name, block).saved;
}

bool SavePokerTournamentHistory() { return SaveFiles(); }

bool SavePokerTournamentSettings() {
    CasinoPlayer* host = Host();
    if (!host) return false;
    // This writes the host's own player file, not the history files that SaveFiles writes.
    if (host->SaveSettingsToFile()) return true;
    DebugString("poker tournament history: the host's player file could not be saved\n");
    return false;
}

bool PokerTournament_GetSessionOpen() { return PokerTournament_History().GetSessionOpen(); }

bool PokerTournament_SetSessionOpen(bool open) {
    PokerTournament_History().SetSessionOpen(open);
    return SaveFiles();
}

bool PokerTournament_CloseSession() {
    const char* name = HostFileName();
    if (!name) return false;
    // Closing writes the whole block, not just the session flag. A history not yet loaded for this
    // player is therefore read first, or the save would replace it with whatever the block held.
    if (historyLoadedFor != name) LoadPokerTournamentHistory();
    return PokerTournament_SetSessionOpen(false);
}

PokerTournamentDetails PokerTournament_GetDetails(int t) { return PokerTournament_History().GetDetails(t); }

bool PokerTournament_StoreSavedGame(int t, const PokerTournamentDetails& details) {
    PokerTournament_History().StoreSavedGame(t, details);
    return SaveFiles();
}

int PokerTournament_GetGameInProgress(int t) { return PokerTournament_History().GetGameInProgress(t); }

bool PokerTournament_SetGameInProgress(int t, int value) {
    PokerTournament_History().SetGameInProgress(t, value);
    return SaveFiles();
}

// A forfeit is stored as -1 in the game-in-progress value.
bool PokerTournament_DoForfeit(int t) { return PokerTournament_SetGameInProgress(t, -1); }
int PokerTournament_GetSubtype(int t) { return PokerTournament_History().GetSubtype(t); }
int PokerTournament_GetCurrentRound(int t) { return PokerTournament_History().GetCurrentRound(t); }
int PokerTournament_GetCurrentHand(int t) { return PokerTournament_History().GetCurrentHand(t); }
int PokerTournament_GetBankDollars(int t) { return PokerTournament_History().GetBankDollars(t); }

bool PokerTournament_SetWonTrophy(int t, int level) {
    PokerTournament_History().SetWonTrophy(t, level);
    return SaveFiles();
}

bool PokerTournament_WonTrophy(int t, int level) { return PokerTournament_History().WonTrophy(t, level); }

// Changes the block only; the count reaches the files with the next call that saves.
void PokerTournament_IncreaseGamesPlayed(int t) { PokerTournament_History().IncreaseGamesPlayed(t); }

bool PokerTournamentStatistic_IncreaseGamesPlayed(int t, bool won) {
    PokerTournament_History().IncreaseGamesPlayed(t, won);
    return SaveFiles();
}

bool PokerTournamentStatistic_IncreaseHandsPlayed(int t, bool won) {
    PokerTournament_History().IncreaseHandsPlayed(t, won);
    return SaveFiles();
}

bool PokerTournamentStatistic_IncreasePrizeMoney(int t, int dollars) {
    PokerTournament_History().IncreasePrizeMoney(t, dollars);
    return SaveFiles();
}

bool PokerTournament_ClearStats() {
    PokerTournament_History().ClearStats();
    return SaveFiles();
}

void ResetPokerTournamentHistoryForTests() {
    fixedHalf = Half::FollowShell;
    // Forgets only this run's notes; the host's block and the files stay as they are.
    historyLoadedFor.clear();
}
