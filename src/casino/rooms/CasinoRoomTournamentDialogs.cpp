// CasinoRoom: the tournament dialogs (set-up, status and winner).

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/CasinoDialogOnce.h"
#include "casino/dialogs/TournamentDialogs.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/HallOfFame.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "shell/Shell.h"
#include "shell/rooms/DialogSlot.h"

namespace {

constexpr int kTourneyWinnerSound = 101019;
constexpr int kTourneyHallOfFameCategory = 5;
constexpr int kTourneyMinimumDollars = 1000;

}  // namespace

void CasinoRoom::ShowTournamentDialog(int game, int variant) {
    CasinoPlayer* host = GetPlayer(0);
    if (GetTournamentDialogBank(host).dollars < kTourneyMinimumDollars) {
        ZEBMessageBox(GSS("SID_CASINO_TOURNAMENT_NEEDMONEYTOPLAY"), GSS("SID_CASINO_TOURNAMENTPLAY"), 0);
        return;
    }
    CreateOnce(tournamentDialog, game, variant)->Show();
}

void CasinoRoom::ShowTournamentStatusDialog() {
    if (!tournamentStatusDialog) {
        tournamentStatusDialog = new TournamentStatusDialog;
        tournamentStatusDialog->Init();
        tournamentStatusDialog->Posn(0, 0);
    }
    tournamentStatusDialog->UpdateStatusDialog();
    if (tournamentStatusDialog->IsHidden()) tournamentStatusDialog->Show();
}

void CasinoRoom::DeleteTournamentDialog() { DeleteOnce(tournamentDialog); }
void CasinoRoom::DeleteTournamentStatusDialog() { DeleteOnce(tournamentStatusDialog); }
void CasinoRoom::DeleteTournamentWinnerDialog() { DeleteOnce(tournamentWinnerDialog); }

int CasinoRoom::GetTournamentWinnerDialogCel() {
    // The winner's picture has a cel per game room, numbered by game.
    Shell* s = TheShell();
    const int room = s ? s->GetCurrentRoomNum() : 0;
    return room >= 0 && room < CasinoShell::kNumGames ? room : 0;
}

void CasinoRoom::ShowTournamentWinnerDialog(const char* name, int prize) {
    const int leader = GetTournamentLeaderID();
    CasinoPlayer* winner = GetPlayer(leader);
    if (hallOfFame && winner) hallOfFame->SubmitRecord(leader, kTourneyHallOfFameCategory, winner->GetBank());
    Shell* s = TheShell();
    if (s) s->PlayASound(kTourneyWinnerSound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
    // Held until dismissed; dismissing it sends the shell to the main screen.
    CasinoDialogOnceWith(tournamentWinnerDialog, name, prize, GetTournamentWinnerDialogCel())->Show();
}
