#include "casino/shell/CasinoShell.h"

#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/HallOfFame.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/rooms/MainNavigationFactory.h"
#include "casino/rooms/TableTournamentLeaving.h"
#include "casino/shell/CasinoShellSeam.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "platform/base/Paths.h"
#include "platform/base/SysInfo.h"
#include "shell/RoomInterface.h"
#include "shell/TextFormat.h"
#include "shell/rooms/Room.h"

CasinoShell* epoProductShell = nullptr;
CasinoRoom* epoProductRoom = nullptr;

namespace {

constexpr int kShellPokerGame = 11;
constexpr int kShellReelSlotsGame = 14;
constexpr int kFirstDenominationCommand = 3207036;
constexpr int kLastDenominationCommand = 3207047;
constexpr int kShellLoansItem = 5017;
constexpr int kShellHallOfFameItem = 5018;
constexpr int kPokerTournamentsItem = 3205001;
constexpr int kLimitPokerTournamentsItem = 3205019;
constexpr int kNoLimitPokerTournamentsItem = 3205020;

}  // namespace

void CasinoShell::Init() {
    Shell::Init();
    if (hallOfFame) hallOfFame->Init();
    seam_ = std::make_unique<CasinoShellSeam>(*this);
    SetCasinoSeam(seam_.get());
    CasinoPlayer::SetSavesWaitForThePass(true);
}

bool CasinoShell::PrepareForDeletion() {
    CloseStakes();
    // The room goes first, while it can still reach the games' entries; the
    // registry, not the shell, owns the entries.
    LoadTheRoom(-1);
    epoProductRoom = nullptr;
    // Only then does money set aside for a tournament come back (the seats
    // are still counted through the entries): a poker tournament's bank
    // holds chips, which its table takes out as it goes, and money handed
    // back before that would go out with them.
    ReturnTournamentSetAsides();
    entriesReleased_ = true;
    return Shell::PrepareForDeletion();
}

// ---- Rooms and games ---------------------------------------------------------------------

int CasinoShell::TranslateRoomNumber(int room) { return room >= 19 && room <= 21 ? kShellReelSlotsGame : room; }

namespace {
CasinoShell::RoomGate roomGate = nullptr;
bool GateRefuses(int room) { return roomGate && !roomGate(room); }
}  // namespace

void CasinoShell::SetRoomGate(RoomGate gate) { roomGate = gate; }

namespace {
CasinoShell::RoomFactory pokerLobbyFactory = nullptr;
}  // namespace

void CasinoShell::SetPokerLobbyFactory(RoomFactory factory) { pokerLobbyFactory = factory; }

int CasinoShell::NotOpenGame(int room) {
    if (room == kPokerLobbyRoom)
        return IsNotOpen(GetRoomInterface(kShellPokerGame)) || GateRefuses(room) ? kShellPokerGame : -1;
    if (room < 0 || room >= GetNumRoomInterfaces()) return -1;
    return IsNotOpen(GetRoomInterface(room)) || GateRefuses(room) ? room : -1;
}

Room* CasinoShell::MakeProductRoom(int room) {
    epoProductRoom = nullptr;
    if (room >= 0 && room < GetNumRoomInterfaces()) {
        RoomInterface* entry = GetRoomInterface(room);
        Room* made = entry ? entry->MakeRoom() : nullptr;
        if (made) {
            epoProductRoom = dynamic_cast<CasinoRoom*>(made);
            return made;
        }
    } else if (room == kMainNavigationRoom) {
        epoProductRoom = MakeMainNavigationRoom();
        if (epoProductRoom) return epoProductRoom;
    } else if (room == kPokerLobbyRoom && pokerLobbyFactory) {
        epoProductRoom = pokerLobbyFactory();
        if (epoProductRoom) return epoProductRoom;
    }
    return Shell::MakeProductRoom(room);
}

bool CasinoShell::CanMakeRoom(int room) {
    if (room == kMainNavigationRoom || room == kPokerLobbyRoom) return true;
    return Shell::CanMakeRoom(room);
}

void CasinoShell::SetNextRoom(int room) {
    // Every way into a game that is not open yet (the ini's "Room" among
    // them) tells so and leads to the main screen.
    const int notOpen = NotOpenGame(room);
    if (notOpen != -1) {
        pendingNotOpenGame_ = notOpen;
        room = GetMainScreenRoomNumber();
        if (GetCurrentRoomNum() == room) return;
    }
    Shell::SetNextRoom(room);
}

bool CasinoShell::GoToGame(int room, int variant) {
    const int32_t oldRoom = state.lastGameRoom;
    const int32_t oldVariant = state.lastGameVariant;
    state.lastGameRoom = room;
    state.lastGameVariant = variant;
    // A game that is not open is refused before the current game is left.
    const int notOpen = NotOpenGame(room);
    bool going = false;
    if (notOpen != -1)
        ShowGameNotOpen(notOpen);
    else
        going = Shell::GoToGame(room, variant);
    if (!going) {
        state.lastGameRoom = oldRoom;
        state.lastGameVariant = oldVariant;
    }
    return going;
}

bool CasinoShell::InAGameRoom(int room) { return Shell::InAGameRoom(room); }

bool CasinoShell::InOrEnteringTournament() {
    return (InAGameRoom(-1) && state.bInTournament != 0) || state.bEnteringTournament != 0;
}

bool CasinoShell::QuitGame(bool force) {
    if (!InAGameRoom(-1)) return zebShell::QuitGame(force);
    if (epoProductRoom) {
        const int answer = epoProductRoom->OKToQuitPokerTournament(force);
        if (answer == 0) return false;
        // Forced, the tournament has only saved itself: the quit ends here
        // at once, as at every other table.
        if (answer == 1 && !force) return true;
    }
    if (!IsDone() && !force) {
        std::string text;
        // Outside a tournament the question says what quitting does to the
        // money on the table; with nothing at stake it is the plain one.
        if (!room || room->PreGame()) {
            text = FormatString("SID_SHELL_CONFIRMQUIT_FORMAT", sysInfo.applicationName);
        } else if (epoProductRoom && !epoProductRoom->InOrEnteringATournament()) {
            text = epoProductRoom->LeaveQuestion(true);
            if (text.empty()) text = FormatString("SID_SHELL_CONFIRMQUIT_FORMAT", sysInfo.applicationName);
        } else if (epoProductRoom && epoProductRoom->InATournament()) {
            // A table tournament: what quitting does to the stake and the chips.
            text = TableTournamentLeaveQuestion(*epoProductRoom, true);
        } else {
            char name[52] = {};
            GetGameName(GetCurrentRoomNum(), name, sizeof name);
            text = FormatString("SID_CASINO_GAMEINPROGRESS_FORMAT", name);
        }
        if (ZEBMessageBox(text.c_str(), GSS("SID_SHELL_QUITTING"), 4) == 6) {
            if (GetCurrentRoomNum() != kQuitRoom)
                SetNextRoom(kQuitRoom);
            else
                SetDone();
        }
    } else if (!IsDone()) {
        // Nobody was asked to leave the table. The room ends its round as
        // leaving it does (a machine's bet without an outcome goes back, a
        // decided play is finished and paid, the meter is cashed out once);
        // what is still undecided on a table goes back to the bank.
        FinishRoundOnQuit();
        ReturnStakesOnQuit();
        SetDone();
    }
    return IsDone() || GetNextRoom() == kQuitRoom;
}

bool CasinoShell::HandleMenuItemSelection(int item, int) {
    switch (item) {
        case kShellLoansItem:
            if (epoProductRoom) epoProductRoom->ShowLoanDialog();
            return true;
        case kShellHallOfFameItem:
            if (hallOfFame)
                hallOfFame->ShowHallOfFameDialog();
            else if (epoProductRoom)
                epoProductRoom->ShowHallOfFameDialog();
            return true;
        case kPokerTournamentsItem:
        case kLimitPokerTournamentsItem:
        case kNoLimitPokerTournamentsItem:
            bNoLimitPokerTournaments = item == kNoLimitPokerTournamentsItem ? 1 : 0;
            SaveState();
            state.pokerLobbyGameType = -1;
            if (!GoToGame(kPokerLobbyRoom, -1)) RestoreState();
            return true;
        default:
            return false;
    }
}

int CasinoShell::GetMachineValue(int command) {
    if (command < kFirstDenominationCommand || command > kLastDenominationCommand) {
        OSAssertNamed("0");
        return 0;
    }
    return command - kFirstDenominationCommand;
}

bool CasinoShell::IsTutorialMode(int room) {
    if (!InAGameRoom(-1)) return false;
    if (epoProductRoom && InOrEnteringTournament()) return false;
    RoomInterface* entry = GetCurrentRoomInterface();
    if (entry && !entry->RoomHasTutorial()) return false;
    CasinoPlayer* host = ::GetPlayer(0);
    return host && host->WantsTutorialMode(room);
}

bool CasinoShell::IsPracticeMode(int room) {
    if (!InAGameRoom(-1) || InOrEnteringTournament() || !IsTutorialMode(room)) return false;
    CasinoPlayer* host = ::GetPlayer(0);
    return host && host->WantsPracticeMode(room);
}

// ---- Notices ---------------------------------------------------------------------------------

void CasinoShell::ShowQueuedNotices() {
    if (seam_) seam_->ShowQueuedNotices();
}

// ---- Players ---------------------------------------------------------------------------------

CasinoPlayer* GetPlayer(int seat) {
    CasinoShell* s = epoProductShell;
    if (!s || s->NumSeats() == 0 || seat < 0 || seat >= s->GetMaxPlayersInAnyGame() || seat >= s->NumSeats())
        return nullptr;
    Player* player = s->Shell::GetPlayer(seat);
    if (!player || player->IsEmpty()) return nullptr;
    return dynamic_cast<CasinoPlayer*>(player);
}

Player* GetHost() { return epoProductShell ? epoProductShell->Shell::GetHost() : nullptr; }

bool InCasinoGameRoom() { return epoProductShell && epoProductShell->InAGameRoom(-1); }

bool ShouldShowChipTotals() {
    auto* host = dynamic_cast<CasinoPlayer*>(GetHost());
    return host && !host->IsEmpty() && host->WantsToSeeChipTotals();
}

void ShowPlayerBank(int seat) {
    if (epoProductRoom) epoProductRoom->ShowPlayerBank(seat);
}
