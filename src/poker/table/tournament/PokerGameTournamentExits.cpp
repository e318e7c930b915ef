// PokerGame: leaving a tournament (the ten exit codes, forfeit, quitting
// the application) and a hand cut short when the human leaves during it.

#include "poker/table/core/PokerGame.h"

#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebScript.h"
#include "engine/text/zebStrings.h"
#include "platform/base/DebugLog.h"
#include "platform/base/SysInfo.h"
#include "poker/PokerAssert.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/tournament/PokerGameTournamentSupport.h"
#include "poker/table/tournament/PokerTournamentHistoryHost.h"
#include "poker/table/tournament/PokerTournamentServices.h"
#include "poker/tournament/PokerTournamentOpponents.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"


namespace {

constexpr int kExitBoxOkCancel = 1;
constexpr int kExitBoxYesNo = 4;
constexpr int kExitBoxOk = 1;
constexpr int kExitBoxYes = 6;

enum class ExitRoom { None, Lobby, Quit, ChosenGame };

// What one exit code does.
struct ExitAction {
    bool countPlayed;
    bool closeSession;
    int forfeitFlag;  // 1 set, 0 clear, -1 leave
    bool save;
    bool saveMessage;
    ExitRoom room;
};

ExitAction ExitActionOf(int code) {
    switch (code) {
        case 1: return {false, false, -1, false, false, ExitRoom::Lobby};
        case 2: return {false, true, -1, true, false, ExitRoom::Lobby};
        case 3: return {true, true, 1, true, false, ExitRoom::Lobby};
        case 4: return {true, true, 0, true, false, ExitRoom::Lobby};
        case 5: return {true, true, -1, true, false, ExitRoom::Quit};
        case 6: return {false, false, -1, true, true, ExitRoom::Quit};
        case 7: return {false, true, -1, true, false, ExitRoom::Quit};
        case 8: return {false, true, -1, true, false, ExitRoom::ChosenGame};
        case 9: return {false, false, -1, true, false, ExitRoom::None};
        case 10: return {false, false, -1, true, true, ExitRoom::None};
        default: return {false, false, -1, false, false, ExitRoom::None};
    }
}

void GoToExitRoom(ExitRoom room) {
    Shell* shell = TheShell();
    if (!shell) return;
    switch (room) {
        case ExitRoom::Lobby: shell->SetNextRoom(CasinoShell::kPokerLobbyRoom); break;
        case ExitRoom::Quit: shell->SetNextRoom(CasinoShell::kQuitRoom); break;
        case ExitRoom::ChosenGame:
            if (CasinoStateWords* words = poker_tournament::Words()) shell->GoToGame(words->lastGameRoom, words->lastGameVariant);
            break;
        case ExitRoom::None: break;
    }
}

}  // namespace

void PokerGame::DoTournamentSave(bool message) {
    SaveTournamentDetails();
    if (!message) return;
    // The name goes in as an argument of the checked formatter, never as a format.
    const std::string text =
        FormatString("SID_POKERTOURNAMENT_GAMESAVED_FORMAT", PokerTournament_DisplayName(tournament_.tournament));
    ZEBMessageBox(text.c_str(), GSS("SID_POKERTOURNAMENT_GAMESAVED_TITLE"), 0);
}

void PokerGame::DoExitTournament(int code, bool prizeCounted) {
    if (!PokerCheck(1 <= code && code <= 10, "(1<=code) && (code<=10)")) return;
    tournamentLeft_ = true;
    const ExitAction action = ExitActionOf(code);
    if (code == 4) PokerCheck(HumanWasEliminated(), "HumanWasEliminated()");
    const int t = tournament_.tournament;
    if (action.countPlayed && !prizeCounted) PokerTournament_IncreaseGamesPlayed(t);
    if (action.closeSession) {
        PokerTournament_SetGameInProgress(t, -1);
        poker_tournament::SetSession(false);
    }
    if (action.forfeitFlag >= 0) tournament_.humanForfeited = action.forfeitFlag;
    // The save keeps the record's game-in-progress word: a closed session stays closed.
    if (action.save) DoTournamentSave(action.saveMessage);
    // A quit the shell has already begun asks for no room of its own.
    if (!roomChangeUnderWay_) GoToExitRoom(action.room);
}

void PokerGame::DoTournamentHumanEliminated() {
    PokerCheck(HumanWasEliminated(), "HumanWasEliminated()");
    DoExitTournament(4);
}

void PokerGame::DoTournamentForfeit() {
    if (HumanWasEliminated() || ConfirmTournamentForfeit()) ForfeitTournament();
}

bool PokerGame::ConfirmTournamentForfeit() {
    std::string text;
    if (tournament_.currentRound < 3) {
        text = GSS("SID_POKERTOURNAMENT_FORFEIT_MESSAGE_ROUND1OR2");
    } else {
        int out = 0;
        for (int32_t seat : tournament_.winOrder) out += seat >= 0 ? 1 : 0;
        text = FormatString("SID_POKERTOURNAMENT_FORFEIT_MESSAGE_ROUND3_FORMAT",
                            PokerTournament_GetPlacementString(POKERTOURN_NUM_SEATS - out));
    }
    return ZEBMessageBox(text.c_str(), GSS("SID_POKERTOURNAMENT_FORFEIT"), kExitBoxOkCancel) == kExitBoxOk;
}

void PokerGame::ForfeitTournament() {
    // Chips the human has in the pot go to the hand's winner first.
    if (!HumanWasEliminated() && !potPaid_) SimAdvanceHand();
    if (tournament_.currentRound == 3 && TournamentHooks().showWinner)
        TournamentHooks().showWinner(3);
    else
        DoExitTournament(3);
}

bool PokerGame::OKToQuitPokerTournament(bool forced) {
    return QuitTournament(forced ? TournamentQuit::kForced : TournamentQuit::kAsked);
}

void PokerGame::QuitTournamentUnasked() {
    if (tournamentLeft_ || !builtForTournament_ || !poker_tournament::SessionRuns()) return;
    roomChangeUnderWay_ = true;
    QuitTournament(TournamentQuit::kConfirmed);
}

bool PokerGame::QuitTournament(TournamentQuit how) {
    const bool asked = how == TournamentQuit::kAsked;
    // The hand under way is settled before anything else is decided.
    if (!SettleHandForQuit(how)) return false;
    // Counting it may have ended the tournament already.
    if (tournamentLeft_) return true;
    const bool finalWon = GetTournamentRound() == 3 && GetTournamentHandsLeft() == 0;
    if (!HumanStillPlaying() || finalWon) {
        if (tournament_.currentRound < 3 || tournament_.humanNotAdvanced) {
            DoExitTournament(5);
            return true;
        }
        if (asked && TournamentHooks().showWinner) {
            TournamentHooks().showWinner(7);
            return false;
        }
        // What the winner dialog would do unseen: the prize paid once (the
        // dialog may be up and have paid it), the tournament closed.
        const int t = tournament_.tournament;
        tournament_.humanNotAdvanced = 1;
        if (PokerTournament_GetGameInProgress(t) >= 0)
            PokerTournament_PayPrizeAndClose(t, [this] { TournamentGiveWinnings(); });
        DoExitTournament(7, true);
        return true;
    }
    // Still playing: saved to be resumed. Only a quit asked from the menu
    // says so; nobody sees the others.
    switch (how) {
        case TournamentQuit::kAsked: DoExitTournament(6); break;
        case TournamentQuit::kConfirmed: DoExitTournament(9); break;
        case TournamentQuit::kForced:
            DoExitTournament(9);
            GoToExitRoom(ExitRoom::Quit);
            break;
    }
    poker_tournament::SetSession(false);
    return true;
}

bool PokerGame::SettleHandForQuit(TournamentQuit how) {
    // A signal asks nothing: a decided hand is paid, any other given back
    // (an all-in human is then still in the tournament with his chips).
    if (how == TournamentQuit::kForced) {
        SettleHandOnForcedQuit();
        return true;
    }
    // Out of the tournament, the human has no hand to settle: it ends.
    if (!HumanStillPlaying()) return true;
    // A decided hand is no hand in progress: it is played out and paid as
    // it would have been. Only chips in an undecided pot are lost, as the
    // question says.
    const bool decided = !potPaid_ && IsHandDecided();
    if (how == TournamentQuit::kAsked) {
        const bool chipsAtStake = !decided && AtLeastOneBetOnTable() && !HumanHasFolded();
        if (chipsAtStake) {
            if (ZEBMessageBox(GSS("SID_POKERTOURNAMENT_HANDINPROGRESS_MESSAGE"),
                              GSS("SID_POKERTOURNAMENT_HANDINPROGRESS"), kExitBoxOkCancel) != kExitBoxOk)
                return false;
        } else {
            const std::string text = FormatString("SID_SHELL_CONFIRMQUIT_FORMAT", sysInfo.applicationName);
            if (ZEBMessageBox(text.c_str(), GSS("SID_SHELL_QUITTING"), kExitBoxYesNo) != kExitBoxYes) return false;
        }
    }
    // The quit's own step decides what a final won leads to.
    if (!potPaid_) SimAdvanceHand(false);
    return true;
}

void PokerGame::SimAdvanceHand(bool mayShowWinner) {
    // A decided hand is played out as it would have been: the showdown pays it.
    const bool playedOut = !potPaid_ && IsHandDecided() && FinishDecidedHand();
    if (!potPaid_) {
        bool activeComputer[POKERTOURN_NUM_SEATS] = {};
        int fallback = -1;
        for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
            PokerPlayer* p = SeatOrNull(seat);
            if (!p || !p->IsInTheGame()) continue;
            const int status = p->GetPlayerStatus();
            activeComputer[seat] = p->GetPlayerType() == PokerSeatView::COMPUTER && status == PokerSeatView::ACTIVE;
            // With no computer still betting, the pot goes to a computer all
            // in (the human who leaves gives his chips in the pot to the
            // others, as he was told); to the human only when every other
            // seat has folded.
            if ((status == PokerSeatView::ACTIVE || status == PokerSeatView::ALLIN) &&
                (fallback < 0 || SeatOrNull(fallback)->IsHuman()))
                fallback = seat;
        }
        const int winner = PokerTournament_SimulatedPotWinner(activeComputer, fallback);
        const int64_t chips = thePot.GetTotalChipsInPot() * ChipValue();
        if (PokerPlayer* p = winner >= 0 ? SeatOrNull(winner) : nullptr) {
            p->IncreaseBank(static_cast<int>(chips));
        } else {
            // Nobody to pay.
            ReturnUndecidedPot();
        }
        MarkPotPaid();
    }
    if (!playedOut) ClearHumanHandResults();
    if (!handCounted_ && poker_tournament::SessionRuns()) CountTournamentHand(mayShowWinner);
}

void PokerGame::SettleHandOnForcedQuit() {
    if (!potPaid_ && IsHandDecided() && !FinishDecidedHand())
        DebugString("Poker tournament: the decided hand could not be played out; it is given back\n");
    if (!potPaid_) {
        ReturnUndecidedPot();
        return;
    }
    // Paid but not yet counted (the play script's last step was still to
    // come): counted now, quietly, as the play script would.
    if (!handCounted_ && poker_tournament::SessionRuns()) CountTournamentHand(false);
}

bool PokerGame::FinishDecidedHand() {
    // The play script is the room script's sub-script while the hand runs.
    zebScript* room = roomPoker ? roomPoker->GetRoomScript() : nullptr;
    zebScript* play = room ? room->GetScript() : nullptr;
    if (!play) return false;
    // Each step names the next: no step of a decided hand waits on anyone,
    // so they are taken one after another without their waits. A guard
    // against a script that never pays: a pot is shown and paid a few
    // steps a seat.
    for (int step = 0; step < 64 * POKERTOURN_NUM_SEATS && !potPaid_; ++step) {
        if (room->GetScript() != play) break;  // the play script is over
        play->UnSetNextState();
        play->Cue();
    }
    return potPaid_;
}

int64_t PokerGame::DollarsInPot(const PokerPlayer& player) const {
    const int potIndex = player.GetPlayerPotIndex();
    if (!thePot.IsInitialized() || potIndex < 0 || potIndex >= thePot.GetTotalPlayers()) return 0;
    return thePot.GetChipsPutIn(static_cast<short>(potIndex)) * ChipValue();
}

void PokerGame::ReturnUndecidedPot() {
    if (potPaid_) return;
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS && thePot.IsInitialized(); ++seat) {
        if (PokerPlayer* p = SeatOrNull(seat)) p->IncreaseBank(static_cast<int>(DollarsInPot(*p)));
    }
    MarkPotPaid();
}
