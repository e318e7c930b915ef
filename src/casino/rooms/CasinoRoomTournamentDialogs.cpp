// CasinoRoom: the tournament dialogs (set-up, status and winner).

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/TournamentDialogs.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/HallOfFame.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "shell/Shell.h"
#include "shell/rooms/DialogSlot.h"

namespace {

constexpr int kTourneyWinnerSound = 101019;
constexpr int kTourneyHallOfFameCategory = 5;

}  // namespace

void CasinoRoom::ShowTournamentDialog(int, int) {}
void CasinoRoom::ShowTournamentStatusDialog() {}

void CasinoRoom::DeleteTournamentDialog() { DeleteOnce(tournamentDialog); }
void CasinoRoom::DeleteTournamentStatusDialog() { DeleteOnce(tournamentStatusDialog); }
void CasinoRoom::DeleteTournamentWinnerDialog() { DeleteOnce(tournamentWinnerDialog); }

void CasinoRoom::ShowTournamentWinnerDialog(const char* name, int prize) {
    const int leader = GetTournamentLeaderID();
    CasinoPlayer* winner = GetPlayer(leader);
    if (hallOfFame && winner) hallOfFame->SubmitRecord(leader, kTourneyHallOfFameCategory, winner->GetBank());
    Shell* s = TheShell();
    if (s) s->PlayASound(kTourneyWinnerSound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
    // The winner's dialog comes with the tournament dialogs; dismissing it
    // goes to the main screen, which is where the tournament ends now.
    (void)name;
    (void)prize;
    if (s) s->SetNextRoom(s->GetMainScreenRoomNumber());
}
