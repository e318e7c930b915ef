// The table display's panels: the action panel with its flick pad and the
// room's action menu items kept in step, the insurance panel and the
// card-count panel.

#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "games/blackjack/display/BlackjackDisplay.h"
#include "games/blackjack/flow/BlackjackGame.h"
#include "games/blackjack/room/BlackjackGlobals.h"
#include "games/blackjack/display/BlackjackPanels.h"
#include "games/blackjack/flow/BlackjackScripts.h"
#include "games/blackjack/display/BlackjackTableLayout.h"
#include "games/blackjack/rules/BlackjackState.h"

namespace {

// Past the table's menu base.
constexpr int kPanelsItemHit = 2;
constexpr int kPanelsItemStand = 3;
constexpr int kPanelsItemDouble = 4;
constexpr int kPanelsItemSplit = 5;
constexpr int kPanelsItemSurrender = 6;
constexpr int kCountPanelX = 380;
constexpr int kCountPanelY = 5;

void PanelsEnableItem(int item, bool enable) {
    if (ZEBroom) ZEBroom->RoomEnableMenuItem(item, enable);
}

}  // namespace

void BlackjackDisplay::ShowActionDialog() {
    if (!actionDialog) {
        actionDialog = new BlackjackActionDialog;
        actionDialog->Init();
        actionDialog->Posn(blackjack_layout::kActionPanelAt.x, blackjack_layout::kActionPanelAt.y);
    }
    actionDialog->Show();
    UpdateActionMenuItems(true);
    if (!flickPad) {
        flickPad = MakeFlickPad();
        flickPad->ParamInit(0, 0, 0, -1);
        flickPad->SetSize(640, 480);
        // Below every other feature of the table's plane.
        flickPad->SetPri(0);
        flickPad->Init();
    }
}

FlickPad* BlackjackDisplay::MakeFlickPad() { return new FlickPad; }

zebScript* BlackjackDisplay::MakeHitScript(zebScript* caller) { return new BlackjackHitScript(caller); }

zebScript* BlackjackDisplay::MakeSayHumanLineScript(int action) { return new BlackjackSayHumanLineScript(action); }

void BlackjackDisplay::DeleteActionDialog() {
    if (actionDialog) {
        actionDialog->Delete();
        actionDialog = nullptr;
    }
    UpdateActionMenuItems(false);
    if (flickPad) {
        FlickPad* pad = flickPad;
        flickPad = nullptr;
        delete pad;
    }
}

void BlackjackDisplay::UpdateActionMenuItems(bool enable) {
    const int items[] = {kPanelsItemHit, kPanelsItemStand, kPanelsItemDouble, kPanelsItemSplit, kPanelsItemSurrender};
    const int base = GetMenuItemBase();
    for (int item : items) PanelsEnableItem(base + item, enable);
    if (!enable || !blackjackState) return;
    const int seat = blackjackState->GetCurPlayerIndex();
    if (seat < 0 || seat >= kBlackjackSeats) return;
    const int hand = blackjackState->GetActiveHand(seat);
    // The items agree with the panel's buttons.
    if (blackjackState->SplitAces(seat)) PanelsEnableItem(base + kPanelsItemHit, false);
    if (!blackjackState->CanDoubleDown(seat)) PanelsEnableItem(base + kPanelsItemDouble, false);
    if (!blackjackState->CanSplitHand(seat, hand)) PanelsEnableItem(base + kPanelsItemSplit, false);
    if (!blackjackState->CanSurrender(seat)) PanelsEnableItem(base + kPanelsItemSurrender, false);
}

void BlackjackDisplay::ShowInsuranceDialog() {
    if (!insuranceDialog) {
        insuranceDialog = new BlackjackInsuranceDialog;
        insuranceDialog->Init();
        insuranceDialog->Posn(blackjack_layout::kInsurancePanelAt.x, blackjack_layout::kInsurancePanelAt.y);
    }
    insuranceDialog->Show();
}

void BlackjackDisplay::DeleteInsuranceDialog() {
    if (!insuranceDialog) return;
    insuranceDialog->Delete();
    insuranceDialog = nullptr;
}

void BlackjackDisplay::ShowCardCountDialog() {
    if (!cardCountDialog) {
        cardCountDialog = new BlackjackCardCountDialog;
        cardCountDialog->Init();
        cardCountDialog->Posn(kCountPanelX, kCountPanelY);
    }
    cardCountDialog->Update();
    // Not before the first game's bets are called.
    if (blackjackGame && blackjackGame->betsCalled) cardCountDialog->Show();
}

void BlackjackDisplay::DeleteCardCountDialog() {
    if (!cardCountDialog) return;
    cardCountDialog->Delete();
    cardCountDialog = nullptr;
}
