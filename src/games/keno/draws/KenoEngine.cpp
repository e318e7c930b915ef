// The background keno games. Each draw is numbered 1 to 1000 and kept in
// "c99kn.hst"; after it the tickets of every player file are settled and
// the winnings wait in each player's casino settings until the keno lounge
// (or the ticket window opened there) pays them into the bank.

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/keno/draws/KenoEngine.h"

#include "casino/money/BankOperation.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoKenoHook.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebGlue.h"
#include "games/keno/lounge/KenoRoom.h"
#include "games/keno/rules/KenoPayTable.h"
#include "games/keno/tickets/KenoTicketDialog.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"
#include "shell/profile/PlayerFile.h"
#include "shell/profile/ProfileNotices.h"

// From the seats' file: a player file read whole, never repaired, and the
// keno net of a player's game block.
std::unique_ptr<CasinoPlayer> LoadCasinoProfileFile(const char* file);
bool BookKenoNet(Player& player, int64_t dollars);

namespace {

constexpr const char* kKenoHistoryFile = "c99kn.hst";
constexpr int kKenoLoungeGame = 8;
constexpr int kKenoHofCategory = 9;
constexpr int kKenoPlayerFiles = 100;
// Fits in the int32_t that SetKenoWinnings is given.
constexpr int32_t kKenoWinningsCap = 1000000000;

// A ticket slot of a casino block; a damaged record reads as unused.
keno::KenoTicketInfo KenoReadSlot(CasinoSettings& settings, int index, bool* damaged) {
    return keno::DecodeKenoTicket(settings.KenoTicket(index), damaged);
}

// Sums in 64 bits so the addition cannot overflow before the cap is applied: 999,999,990 waiting
// plus 50 won stores 1,000,000,000 and drops 40. It changes only the settings; saving them is left
// to the caller.
void KenoAddWinnings(CasinoSettings& settings, int won, const char* who) {
    if (won <= 0) return;
    const int64_t sum = static_cast<int64_t>(settings.GetKenoWinnings()) + won;
    if (sum > kKenoWinningsCap)
        DebugString("keno: %s's winnings reach the cap; $%lld are dropped\n", who,
                    static_cast<long long>(sum - kKenoWinningsCap));
    settings.SetKenoWinnings(static_cast<int32_t>(sum > kKenoWinningsCap ? kKenoWinningsCap : sum));
}

}  // namespace

int KenoEngine::GetLastKenoGameNumber() { return keno::KenoLastGame(kenoHistory.currentGame); }

// Starts from a fresh history, so a missing file simply leaves the defaults. It also forgets
// unsubmitted tickets and lifts an earlier ban on saving, which the checks below may impose again.
void KenoEngine::InitKenoHistory() {
    kenoHistory = keno::KenoDrawHistory{};
    historyLeftAlone = false;
    unsubmittedTickets.clear();
    FILE* f = OSFileOpen(kKenoHistoryFile, "rb");
    if (!f) {
        struct stat st {};
        // Only a file that is truly absent may be created by the next save. lstat does not follow
        // links, so a link to nowhere counts as present, and any error other than ENOENT is
        // treated as an unreadable file.
        if (::lstat(kKenoHistoryFile, &st) == 0 || errno != ENOENT) {
            historyLeftAlone = true;
            ReportFileUnreadable(kKenoHistoryFile);
        }
        return;
    }
    // One byte more than a full history, so that a file that is too long reaches the decoder with
    // a wrong size instead of looking complete.
    std::vector<uint8_t> bytes(keno::kKenoHistoryBytes + 1);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    const keno::DecodedKenoHistory decoded = keno::DecodeKenoHistory(bytes.data(), bytes.size());
    kenoHistory = decoded.history;
    if (decoded.damaged) {
        DebugString("keno: %s is damaged (%zu bytes); its sound draws are kept\n", kKenoHistoryFile, bytes.size());
        const std::string copy = KeepDamagedFile(kKenoHistoryFile);
        // With no copy set aside, the next save would write over the only damaged original, so
        // saving is turned off for this history.
        if (!copy.empty())
            ReportFileKeptAside(kKenoHistoryFile, copy);
        else
            historyLeftAlone = true;
    }
}

void KenoEngine::SaveKenoHistory() {
    if (historyLeftAlone) return;
    const std::vector<uint8_t> bytes = keno::EncodeKenoHistory(kenoHistory);
    if (!WriteFileAtomically(kKenoHistoryFile, bytes.data(), bytes.size()))
        DebugString("keno: %s could not be written; the draws stay in memory\n", kKenoHistoryFile);
}

// Fills the slot of the current game before the number advances. The advance and the settlement
// belong to FinishKenoGame, which is called here unless the lounge takes the drawing over.
void KenoEngine::PlayNextKenoGame() {
    int game = kenoHistory.currentGame;
    // The number indexes the draws array, so anything outside 1 to 1000 restarts at 1 before a
    // slot is taken.
    if (game < 1 || game > keno::kKenoMaxGames) game = kenoHistory.currentGame = 1;
    uint8_t* slot = kenoHistory.draws[game];
    keno::KenoDrawNumbers(slot, [](int n) { return ::random(n); });
    std::string line;
    for (int i = 0; i < keno::kKenoNumbersDrawn; ++i) line += std::to_string(slot[i]) + " ";
    DebugString("%s\n", line.c_str());
    CasinoShell* shell = epoProductShell;
    const bool inLounge = shell && shell->GetCurrentRoomNum() == kKenoLoungeGame;
    // In the lounge with no ticket window open, the lounge settles the draw
    // as its drawing starts and shows it ball by ball.
    if (inLounge && kenoRoom && !kenoDialog) {
        // Returning here leaves the game number where it is; calling FinishKenoGame below as well
        // would advance it a second time for one draw.
        kenoRoom->StartKenoDrawing();
        return;
    }
    FinishKenoGame();
    // With the ticket window open in the lounge there is no ball-by-ball show to wait for, so
    // winnings go to the bank at once. Empty and computer seats are passed over by
    // PayoutKenoWinnings.
    if (inLounge)
        for (int seat = 0; seat < shell->GetMaxPlayersInAnyGame(); ++seat) PayoutKenoWinnings(seat);
}

// The number must advance first, because settlement finds the drawn game as the one before the
// current: after game 1000 is drawn, current becomes 1 and the last game reads 1000. Call it once
// per draw; a second call would settle tickets against a slot that has not been drawn yet.
void KenoEngine::FinishKenoGame() {
    kenoHistory.currentGame = keno::KenoNextGame(kenoHistory.currentGame);
    SaveKenoHistory();
    UpdateKenoInfoForPlayers();
    // An open ticket window shows the results at once.
    if (kenoDialog) kenoDialog->SynchronizeTickets();
}

// Tries each player file number once. A seated player is settled in memory, since his file may be
// older than what he holds, and a file that cannot be loaded is skipped without being written.
// Files are saved only when a ticket changed.
void KenoEngine::UpdateKenoInfoForPlayers() {
    CasinoShell* shell = epoProductShell;
    if (!shell) return;
    for (int n = 0; n < kKenoPlayerFiles; ++n) {
        const std::string file = PlayerFileName(n);
        // Each file by its own identity: a seated owner in memory, anyone
        // else from a whole read of his file, never by the name inside.
        if (CasinoPlayer* seated = shell->GetPlayerWithFilename(file.c_str())) {
            CasinoPlayer& owner = seated->BankOwner();
            if (UpdateKenoTickets(owner.GetCasinoSettings(), owner.GetSeat()) && !owner.SaveSettingsToFile())
                DebugString("keno: %s could not be saved\n", file.c_str());
            continue;
        }
        if (!OSFileExists(file.c_str())) continue;
        std::unique_ptr<CasinoPlayer> profile = LoadCasinoProfileFile(file.c_str());
        if (!profile) continue;
        // Seat -1 keeps players who are not at the table out of the hall of fame.
        if (UpdateKenoTickets(profile->GetCasinoSettings(), -1) && !profile->SaveSettingsToFile())
            DebugString("keno: %s could not be saved\n", file.c_str());
    }
}

// The settings arrive by value, yet the callers save the player straight afterwards, so edits made
// through them must reach the player's own data. The caller has to save whenever this returns
// true, or the settled tickets and winnings stay in memory only.
bool KenoEngine::UpdateKenoTickets(CasinoSettings settings, int seat) {
    const int last = GetLastKenoGameNumber();
    bool changed = false;
    bool damaged = false;
    for (int index = 0; index < kKenoTickets; ++index) {
        bool bad = false;
        keno::KenoTicketInfo ticket = KenoReadSlot(settings, index, &bad);
        damaged = damaged || bad;
        // Slots not yet submitted are passed over, not an end of the list.
        if (ticket.IsUnused() || ticket.firstGame == 0 || ticket.done) continue;
        if (keno::KenoTicketPlaysGame(ticket, last)) {
            // Here net grows by the winnings alone; no stake is taken at settlement.
            const int won = GetAmountWonForThisTicket(ticket, seat);
            ticket.net += won;
            // Marking the ticket done after its last game keeps it from playing again when the
            // game numbers wrap round to the same value.
            if (keno::KenoTicketEndsAtGame(ticket, last)) ticket.done = 1;
            KenoAddWinnings(settings, won, seat >= 0 ? "a seated player" : "a player on file");
        } else if (keno::KenoTicketRunIsOver(ticket, kenoHistory.currentGame)) {
            // It missed its last game; replaying it a thousand games on
            // would charge nothing and pay again.
            ticket.done = 1;
        } else {
            // A ticket that neither plays this game nor has run out stays untouched and does not
            // cause a save.
            continue;
        }
        // Both branches above changed only the decoded copy, so it has to be written back. A
        // ticket that played counts as changed even when it won nothing.
        keno::EncodeKenoTicket(ticket, settings.KenoTicket(index));
        changed = true;
    }
    if (damaged) DebugString("keno: damaged ticket records read as unused slots\n");
    return changed;
}

// Scores against the last game drawn, so it is right only after the game number has advanced. A
// result that does not count pays 0 and leaves no record; one that counts is submitted for a real
// seat even if it won nothing.
int KenoEngine::GetAmountWonForThisTicket(const keno::KenoTicketInfo& ticket, int seat) {
    const int last = GetLastKenoGameNumber();
    const keno::KenoTicketResult result = keno::KenoScoreTicket(ticket, kenoHistory.draws[last]);
    if (!result.counts) return 0;
    if (seat >= 0 && hallOfFame) hallOfFame->SubmitRecord(seat, kKenoHofCategory, result.recordValue);
    return result.won;
}

int KenoEngine::GetPayout(int type, int picks, int hits, bool special, int bet) {
    return keno::KenoPayout(type, picks, hits, special, bet);
}

// Unlike SaveKenoInfo it neither adds winnings nor writes the file, so the ticket is lost if no
// later save follows.
bool KenoEngine::StageKenoInfo(const char* name, const keno::KenoTicketInfo& ticket, int index) {
    CasinoPlayer* seated = name && epoProductShell ? ::GetPlayer(epoProductShell->GetHumanPlayerIndex(name)) : nullptr;
    if (!seated || index < 0 || index >= kKenoTickets) return false;
    CasinoSettings settings = seated->BankOwner().GetCasinoSettings();
    keno::EncodeKenoTicket(ticket, settings.KenoTicket(index));
    return true;
}

// True means the ticket is stored in memory; a failed write is only logged. An owner with an empty
// file name is not saved at all, and a won of 0 or less leaves the winnings as they were.
bool KenoEngine::SaveKenoInfo(const char* name, const keno::KenoTicketInfo& ticket, int index, int won) {
    CasinoPlayer* seated = name && epoProductShell ? ::GetPlayer(epoProductShell->GetHumanPlayerIndex(name)) : nullptr;
    if (!seated || index < 0 || index >= kKenoTickets) return false;
    CasinoPlayer& owner = seated->BankOwner();
    CasinoSettings settings = owner.GetCasinoSettings();
    keno::EncodeKenoTicket(ticket, settings.KenoTicket(index));
    KenoAddWinnings(settings, won, name);
    if (owner.GetFileName()[0] != '\0' && !owner.SaveSettingsToFile())
        DebugString("keno: the tickets of %s could not be saved\n", name);
    return true;
}

// The caller's buffer must hold one ticket for an index of 0 or more, but kKenoTickets of them for
// -1. Damaged records come back as unused slots and the call still succeeds.
bool KenoEngine::GetKenoInfo(const char* name, keno::KenoTicketInfo* out, int index) {
    CasinoPlayer* seated = name && epoProductShell ? ::GetPlayer(epoProductShell->GetHumanPlayerIndex(name)) : nullptr;
    if (!seated || !out || index < -1 || index >= kKenoTickets) return false;
    CasinoSettings settings = seated->BankOwner().GetCasinoSettings();
    bool damaged = false;
    if (index >= 0) {
        out[0] = KenoReadSlot(settings, index, &damaged);
    } else {
        for (int i = 0; i < kKenoTickets; ++i) {
            bool bad = false;
            out[i] = KenoReadSlot(settings, i, &bad);
            damaged = damaged || bad;
        }
    }
    if (damaged) DebugString("keno: damaged ticket records of %s read as unused slots\n", name);
    return true;
}

// Closes the gap by moving later tickets down: deleting 2 puts ticket 3 in slot 2, ticket 4 in
// slot 3 and so on, then empties the last slot. Any index above the deleted one that a caller
// still holds now means a different ticket.
bool KenoEngine::DeleteKenoInfo(const char* name, int index) {
    CasinoPlayer* seated = name && epoProductShell ? ::GetPlayer(epoProductShell->GetHumanPlayerIndex(name)) : nullptr;
    if (!seated || index < 0 || index >= kKenoTickets) return false;
    CasinoPlayer& owner = seated->BankOwner();
    CasinoSettings settings = owner.GetCasinoSettings();
    // Going upward copies each record before it is overwritten; going downward would spread the
    // last ticket over all the slots.
    for (int i = index; i + 1 < kKenoTickets; ++i)
        std::memcpy(settings.KenoTicket(i), settings.KenoTicket(i + 1), kKenoTicketSize);
    MakeEmptyKenoTicket(settings.KenoTicket(kKenoTickets - 1));
    if (owner.GetFileName()[0] != '\0' && !owner.SaveSettingsToFile())
        DebugString("keno: the tickets of %s could not be saved\n", name);
    return true;
}

// Whatever the bank refuses keeps waiting: with 500 waiting and 300 accepted, 300 is booked as
// keno net and 200 stays for a later call. A second call with nothing left does nothing.
void KenoEngine::PayoutKenoWinnings(int seat) {
    CasinoPlayer* p = ::GetPlayer(seat);
    if (!p || !p->IsHuman()) return;
    CasinoPlayer& owner = p->BankOwner();
    CasinoSettings settings = owner.GetCasinoSettings();
    const int32_t waiting = settings.GetKenoWinnings();
    if (waiting <= 0) return;
    {
        // The block ends the bank operation before the save is considered, so the new bank and the
        // reduced winnings go out together. Writing only one of them could pay the same winnings
        // twice or lose them.
        BankOperation op;
        // Only what the bank takes under its ceiling leaves the winnings.
        const Money applied = owner.AddToBank(Money{waiting, 0});
        BookKenoNet(owner, applied.dollars);
        settings.SetKenoWinnings(waiting - applied.dollars);
    }
    // Winnings into the bank: one write, now, whatever the room.
    if (owner.HasSaveWaiting()) owner.SaveNow();
    if (kenoDialog) kenoDialog->UpdateTicket();
    if (epoProductRoom) epoProductRoom->ShowHostNameAndBankOnMenuBar();
}

// ---- The casino shell's hook ---------------------------------------------------------------

namespace {

// Passes the shell's schedule on to the engine, the lounge and the ticket window. The room and the
// window may each be absent, so the questions then answer false and the displays are skipped.
class KenoEngineHook : public CasinoKenoHook {
public:
    void LoadDraws() override { Keno().InitKenoHistory(); }
    bool QuickPlayRunning() override { return kenoDialog && kenoDialog->QuickPlayRunning(); }
    bool LoungeDrawing() override { return kenoRoom && kenoRoom->IsDrawRunning(); }
    void PlayNextGame() override {
        Keno().PlayNextKenoGame();
        // The draw may have advanced the game, so an open window gets its number refreshed before
        // its tickets.
        if (kenoDialog) {
            kenoDialog->UpdateGameNumber(-1);
            kenoDialog->SynchronizeTickets();
        }
    }
    void ShowTimeToNextGame(int32_t ticks) override {
        if (kenoDialog) kenoDialog->UpdateGameTime(ticks);
    }
    void ShowTicketWindow() override {
        // The window is built on the first request and reused afterwards. While kenoDialog is set,
        // PlayNextKenoGame settles draws directly instead of starting the lounge's drawing.
        if (!kenoDialog) {
            kenoDialog = new KenoTicketDialog;
            kenoDialog->Init();
            kenoDialog->Center(0, 0);
        }
        kenoDialog->Show();
    }
};

}  // namespace

KenoEngine& Keno() {
    // Built on the first call and shared by every caller, so draws and unsubmitted tickets outlive
    // any one shell until InitKenoHistory reloads them.
    static KenoEngine engine;
    return engine;
}

void InstallKenoEngine() {
    // Static because the shell is handed a pointer that must stay valid after this function
    // returns; repeated calls hand over the same hook.
    static KenoEngineHook hook;
    InstallCasinoKenoHook(&hook);
}
