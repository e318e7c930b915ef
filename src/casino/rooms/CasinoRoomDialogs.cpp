// CasinoRoom: the casino's dialogs, the plaques and the bank on them.
//
// The money, tournament and hall-of-fame dialogs, the finished-betting and
// finished-viewing prompts, the gambler-stats pop-up, the menu frame and
// the turn highlight come with their own issues; until then their show and
// delete operations do nothing and the rules around them stand. Settings,
// sign-in and environment are the framework's.

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"
#include "shell/rooms/SettingsDialog.h"

namespace {

constexpr int kDialogsLoanMenuItem = 5017;

Plaque* CasinoSeatPlaque(int seat) {
    Shell* s = TheShell();
    if (!s) return nullptr;
    if (!(seat >= 0 && seat < s->GetMaxPlayersInAnyGame())) {
        OSAssertNamed("playerIndex >= 0 && playerIndex < shell->GetMaxPlayersInAnyGame()");
        return nullptr;
    }
    Player* p = seat < s->NumSeats() ? s->GetPlayer(seat) : nullptr;
    Character* figure = p ? p->GetCharacter() : nullptr;
    return figure ? figure->GetPlaque() : nullptr;
}

}  // namespace

// ---- Framework dialogs ----------------------------------------------------------

// The casino's own settings and environment dialogs come with the casino
// dialogs; until then the framework's serve.
void CasinoRoom::ShowSettingsDialog(int tab) { Room::ShowSettingsDialog(tab); }
void CasinoRoom::ShowEnvironmentDialog() { Room::ShowEnvironmentDialog(); }
bool CasinoRoom::SettingsDialogOpen() { return settingsDialog != nullptr; }

// ---- Casino dialogs (their own issues) --------------------------------------------

void CasinoRoom::ShowLoanDialog() {}
void CasinoRoom::DeleteLoanDialog() {}
void CasinoRoom::ShowRepayLoanDialog(const char*) {}
void CasinoRoom::DeleteRepayLoanDialog() {}
void CasinoRoom::ShowCreditCardDialog(CasinoPlayer*) {}
void CasinoRoom::DeleteCreditCardDialog() {}
void CasinoRoom::ShowCreditDialog() {}
void CasinoRoom::DeleteCreditDialog() {}
void CasinoRoom::ShowOutOfMoneyDialog(CasinoPlayer*) {}
void CasinoRoom::DeleteOutOfMoneyDialog() {}
void CasinoRoom::ShowHallOfFameDialog() {}
void CasinoRoom::DeleteHallOfFameDialog() {}
void CasinoRoom::ShowTournamentDialog(int, int) {}
void CasinoRoom::DeleteTournamentDialog() {}
void CasinoRoom::ShowTournamentStatusDialog() {}
void CasinoRoom::DeleteTournamentStatusDialog() {}
void CasinoRoom::DeleteTournamentWinnerDialog() {}
void CasinoRoom::ShowFinishedBettingDialog(int, int) {}
void CasinoRoom::DeleteFinishedBettingDialog() {}
void CasinoRoom::ShowFinishedViewingResultsDialog(int, int) {}
void CasinoRoom::DeleteFinishedViewingResultsDialog() {}
void CasinoRoom::ShowGamblerStatsDialog(Character*) {}
void CasinoRoom::DeleteGamblerStatsDialog() {}
// The menu frame that carries the host's name and bank comes with the
// table furniture.
void CasinoRoom::ShowHostNameAndBankOnMenuBar() {}

// ---- Characters and plaques ---------------------------------------------------------

void CasinoRoom::HandleMouseDownOnCharacter(zebEvent&, Character* character) {
    if (!InATournament()) ShowGamblerStatsDialog(character);
}

int CasinoRoom::HandleMouseUpOnCharacter(zebEvent&, Character*) {
    DeleteGamblerStatsDialog();
    return 0;
}

void CasinoRoom::HandleRightMouseUpOnCharacter(zebEvent&, Character*) { DeleteGamblerStatsDialog(); }

// The turn highlight itself comes with the table furniture; the loan item
// already follows it: on while the human bets, outside tournaments.
void CasinoRoom::HighlightPlaque(bool on, int seat, bool betting) {
    if (on && seat == -1) OSAssertNamed("p != -1");
    if (on && betting && !InOrEnteringATournament())
        RoomEnableMenuItem(kDialogsLoanMenuItem, true);
    else
        RoomDisableMenuItem(kDialogsLoanMenuItem);
}

void CasinoRoom::ShowBankOnPlaque(int seat, bool force) {
    CasinoPlayer* p = GetPlayer(seat);
    Character* figure = p ? p->GetCharacter() : nullptr;
    Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
    zebText* score = plaque ? plaque->GetScoreText() : nullptr;
    if (!score) return;
    // While bets are hidden the plaque keeps the bank it showed before them.
    const char* shown = score->GetText();
    if (TimeToHideChips(seat) && shown && shown[0] != '\0' && !force) return;
    char text[32];
    MoneyToString(p->GetBank(), text, true, true, true);
    score->SetText(text);
}

void CasinoRoom::PosnPlaque(Plaque* plaque, Character* character) {
    if (!plaque || !character) return;
    Room::PosnPlaque(plaque, character);
    plaque->Posn(plaque->GetX() - 17, plaque->GetY() - 10);
}

void CasinoRoom::PosnPlaqueName(Plaque* plaque, Character*) {
    if (plaque && plaque->GetNameText()) plaque->GetNameText()->Posn(plaque->GetX() + 20, plaque->GetY() + 19);
}

void CasinoRoom::PosnPlaqueScore(Plaque* plaque, Character*) {
    if (plaque && plaque->GetScoreText()) plaque->GetScoreText()->Posn(plaque->GetX() + 20, plaque->GetY() + 36);
}

int CasinoRoom::GetCommentButtonX(int seat, bool first) {
    Plaque* plaque = CasinoSeatPlaque(seat);
    return plaque ? plaque->GetX() + (first ? 10 : 93) : -1;
}

int CasinoRoom::GetCommentButtonY(int seat, bool) {
    Plaque* plaque = CasinoSeatPlaque(seat);
    return plaque ? plaque->GetY() + 44 : -1;
}
