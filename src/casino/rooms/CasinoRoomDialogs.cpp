// CasinoRoom: the betting and gambler dialogs, the plaques, the turn
// highlight and the bank on the menu frame or the plaques. The money,
// tournament, hall-of-fame and framework dialogs have files of their own.

#include <string>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/CasinoDialogOnce.h"
#include "casino/dialogs/FinishedBettingDialog.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/dialogs/GamblerStatsDialog.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/rooms/MenuFrame.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/BettingControls.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"
#include "shell/rooms/DialogSlot.h"
#include "shell/login/LoginDialog.h"
#include "shell/settings/SettingsDialog.h"

namespace {

// Must equal kRoomLoansItem in CasinoRoom.cpp: SetLoanItem switches the item through this number,
// while MenuCreated finds it by the other one when a menu is made.
constexpr int kDialogsLoanMenuItem = 5017;
constexpr int kHighlightView = 1047;
constexpr int kHighlightPriority = 1000;
constexpr int kHighlightTicksPerCel = 6;
constexpr int kHostTextFont = 108;
constexpr int kHostTextJustification = 36;

// Follows the chain from seat to player to figure to plaque and gives null as soon as one link is
// missing, so an empty seat is an ordinary answer. Only a seat outside the range asserts. The
// comment button methods at the end turn null into -1.
Plaque* CasinoSeatPlaque(int seat) {
    Shell* s = TheShell();
    if (!s) return nullptr;
    // The comment buttons ask on every pass: a seat of the shell is in range
    // without asking every game for its seat count.
    if (seat < 0 || (seat >= s->NumSeats() && seat >= s->GetMaxPlayersInAnyGame())) {
        OSAssertNamed("playerIndex >= 0 && playerIndex < shell->GetMaxPlayersInAnyGame()");
        return nullptr;
    }
    // The range check above also lets through a seat that is only below GetMaxPlayersInAnyGame.
    // With 4 shell seats and a maximum of 6, seat 5 passes it, so the seat is tested again here
    // before GetPlayer is asked and ends as null.
    Player* p = seat < s->NumSeats() ? s->GetPlayer(seat) : nullptr;
    Character* figure = p ? p->GetCharacter() : nullptr;
    return figure ? figure->GetPlaque() : nullptr;
}

}  // namespace

// ---- Casino dialogs ---------------------------------------------------------------

void CasinoRoom::ShowFinishedBettingDialog(int x, int y) { CasinoDialogOnce(finishedBettingDialog, x, y)->Show(); }
void CasinoRoom::DeleteFinishedBettingDialog() { DeleteOnce(finishedBettingDialog); }

void CasinoRoom::ShowFinishedViewingResultsDialog(int x, int y) {
    CasinoDialogOnce(finishedViewingDialog, x, y)->Show();
}
void CasinoRoom::DeleteFinishedViewingResultsDialog() { DeleteOnce(finishedViewingDialog); }

void CasinoRoom::ShowGamblerStatsDialog(Character* character) {
    // Nothing opens outside a game room or while the settings or login dialog is up.
    if (!InCasinoGameRoom() || SettingsDialogOpen() || loginDialog) return;
    CasinoPlayer* player = GetPlayerWithThisCharacter(character);
    if (!player) return;
    if (!gamblerStatsDialog) gamblerStatsDialog = new GamblerStatsDialog;
    // Filled and placed anew on every showing: it follows the seat held.
    gamblerStatsDialog->Init(player);
    sPOINT at = GetGamblerStatsPosition(player->GetSeat());
    // (0, 0) is what the base GetGamblerStatsPosition returns, so it counts as "no place given"
    // and the dialog goes by the figure instead: a character at (300, 200) puts it at (280, 120).
    // A room that overrides the hook cannot ask for exactly (0, 0).
    if (at.x == 0 && at.y == 0) at = sPOINT{character->GetX() - 20, character->GetY() - 80};
    gamblerStatsDialog->Posn(at.x, at.y);
    gamblerStatsDialog->Show();
}
void CasinoRoom::DeleteGamblerStatsDialog() { DeleteOnce(gamblerStatsDialog); }

// ---- The host on the menu frame ------------------------------------------------------

void CasinoRoom::ShowHostNameAndBankOnMenuBar() {
    // Written once the frame has slid in; MenuFrame calls again then.
    if (!menuFrame || menuFrame->GetCel() < menuFrame->LastCel()) return;
    // The cast gives null both for a missing host and for one that is no CasinoPlayer; either way
    // the bar's texts stay as they are.
    auto* host = dynamic_cast<CasinoPlayer*>(GetHost());
    zebPlane* plane = ZEBMainPlane();
    if (!host || host->IsEmpty() || !plane) return;
    // Used only when the texts are first made. Later calls change the words and not the place,
    // which holds because MakeMenuFrame picks the frame's view once.
    const int x = menuFrame->GetView() == MenuFrame::kWideView ? 233 : 176;
    char bank[40];
    MoneyToString(host->GetBank(), bank, true, true, true);
    // Both texts are made on the first call and reused until the destructor deletes them. Their
    // priorities, 10000 and 10001, lie just above the frame's 9999.
    if (!hostNameText)
        hostNameText = plane->AddText(nullptr, -1, "", kHostTextFont, 118, 14, x, 453, 10000, kHostTextJustification, -1);
    if (!hostBankText)
        hostBankText = plane->AddText(nullptr, -1, "", kHostTextFont, 118, 14, x, 464, 10001, kHostTextJustification, -1);
    hostNameText->SetText(host->GetName());
    hostBankText->SetText(bank);
    hostNameText->Show();
    hostBankText->Show();
}

void CasinoRoom::SettleMenuFrame() {
    if (!menuFrame || !ShowBankOnMenuBar()) return;
    if (menuFrame->GetCel() < menuFrame->LastCel()) {
        // The cycle is dropped before the cel is set, so nothing is left to step the frame on from
        // its last cel.
        menuFrame->SetCycle(nullptr);
        menuFrame->SetCel(menuFrame->LastCel());  // the frame then writes the name and bank
    }
    // Covers a frame that was in place already. Running it a second time only writes the same two
    // texts again.
    ShowHostNameAndBankOnMenuBar();
}

// ---- Characters and plaques ---------------------------------------------------------

void CasinoRoom::HandleMouseDownOnCharacter(zebEvent&, Character* character) {
    if (!InATournament()) ShowGamblerStatsDialog(character);
}

int CasinoRoom::HandleMouseUpOnCharacter(zebEvent&, Character*) {
    DeleteGamblerStatsDialog();
    return 0;
}

void CasinoRoom::HandleRightMouseUpOnCharacter(zebEvent&, Character*) { DeleteGamblerStatsDialog(); }

// Marks whose turn it is; the rack and the loan item are open only while
// the highlighted seat bets (no loans in a tournament).
void CasinoRoom::HighlightPlaque(bool on, int seat, bool betting) {
    // Switching off ignores `seat` and `betting`, which is why the destructor can pass -1. The
    // pointer is cleared after the delete, so a repeated call skips the prop and the next
    // highlight builds a new one.
    if (!on) {
        if (plaqueHighlight) {
            plaqueHighlight->Hide();
            plaqueHighlight->SetCycle(nullptr);
            if (zebPlane* plane = plaqueHighlight->GetPlane())
                plane->DeleteView(plaqueHighlight, -1);
            else
                delete plaqueHighlight;
            plaqueHighlight = nullptr;
        }
        if (bettingControls) bettingControls->DisableChipButtons();
        SetLoanItem(false);
        return;
    }
    if (seat == -1) OSAssertNamed("p != -1");
    Player* p = seat >= 0 && TheShell() && seat < TheShell()->NumSeats() ? TheShell()->GetPlayer(seat) : nullptr;
    Character* figure = p ? p->GetCharacter() : nullptr;
    Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
    zebPlane* plane = ZEBMainPlane();
    // A seat without a plaque leaves the highlight untouched, but the rack and the loan item below
    // still follow `betting`.
    if (plaque && plane) {
        const int x = plaque->GetX() - 30;
        const int y = plaque->GetY() - 49;
        // One prop serves every seat and is moved from plaque to plaque: a plaque at (200, 400)
        // puts it at (170, 351).
        if (!plaqueHighlight)
            plaqueHighlight = plane->AddViewAsProp(nullptr, -1, kHighlightView, x, y, kHighlightPriority, nullptr,
                                                   nullptr, 0, 255, false);
        plaqueHighlight->Posn(x, y);
        plaqueHighlight->cycleSpeed = kHighlightTicksPerCel;
        // A cycle already running is kept, so highlighting again does not restart the animation.
        if (!plaqueHighlight->GetCycle()) plaqueHighlight->SetCycle(new zebCycleForward);
        plaqueHighlight->Show();
    }
    if (betting) {
        if (bettingControls) bettingControls->EnableChipButtons();
        if (!InOrEnteringATournament())
            SetLoanItem(true);
        else
            SetLoanItem(false);
    } else {
        if (bettingControls) bettingControls->DisableChipButtons();
        SetLoanItem(false);
    }
}

void CasinoRoom::SetLoanItem(bool on) {
    loanItemOn = on ? 1 : 0;
    RoomEnableMenuItem(kDialogsLoanMenuItem, on);
}

void CasinoRoom::ShowBankOnPlaque(int seat, bool force) {
    CasinoPlayer* p = GetPlayer(seat);
    Character* figure = p ? p->GetCharacter() : nullptr;
    Plaque* plaque = figure ? figure->GetPlaque() : nullptr;
    zebText* score = plaque ? plaque->GetScoreText() : nullptr;
    if (!score) return;
    // While bets are hidden the plaque keeps the bank it showed before them.
    const char* shown = score->GetText();
    // An empty score text is filled even while bets are hidden, so a new plaque does not stay
    // blank; `force` overrides the hold altogether.
    if (TimeToHideChips(seat) && shown && shown[0] != '\0' && !force) return;
    char text[32];
    MoneyToString(p->GetBank(), text, true, true, true);
    score->SetText(text);
}

void CasinoRoom::PosnPlaque(Plaque* plaque, Character* character) {
    if (!plaque || !character) return;
    // The base class places the plaque first and the shift is taken from there: (100, 300) becomes
    // (83, 290). The name and score are set from the plaque's own position, so they have to be
    // placed after it, here at (103, 309) and (103, 326).
    Room::PosnPlaque(plaque, character);
    plaque->Posn(plaque->GetX() - 17, plaque->GetY() - 10);
}

void CasinoRoom::PosnPlaqueName(Plaque* plaque, Character*) {
    if (plaque && plaque->GetNameText()) plaque->GetNameText()->Posn(plaque->GetX() + 20, plaque->GetY() + 19);
}

void CasinoRoom::PosnPlaqueScore(Plaque* plaque, Character*) {
    if (plaque && plaque->GetScoreText()) plaque->GetScoreText()->Posn(plaque->GetX() + 20, plaque->GetY() + 36);
}

// The two buttons sit side by side on the plaque, 83 apart: with the plaque at x 100 they are at
// 110 and 193. A seat without a plaque gives -1.
int CasinoRoom::GetCommentButtonX(int seat, bool first) {
    Plaque* plaque = CasinoSeatPlaque(seat);
    return plaque ? plaque->GetX() + (first ? 10 : 93) : -1;
}

// Both buttons share one height, so the flag is not needed.
int CasinoRoom::GetCommentButtonY(int seat, bool) {
    Plaque* plaque = CasinoSeatPlaque(seat);
    return plaque ? plaque->GetY() + 44 : -1;
}
