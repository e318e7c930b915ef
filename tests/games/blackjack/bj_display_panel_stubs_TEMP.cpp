// TEMPORARY: stands in for the panels until their code lands; deleted before the branch is merged.

#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/BlackjackPanels.h"
#include "games/blackjack/BlackjackStage.h"
#include "games/blackjack/BlackjackState.h"


void BlackjackDisplay::ShowActionDialog() {}
void BlackjackDisplay::DeleteActionDialog() {}
void BlackjackDisplay::UpdateActionMenuItems(bool) {}
void BlackjackDisplay::ShowInsuranceDialog() {}
void BlackjackDisplay::DeleteInsuranceDialog() {}
void BlackjackDisplay::ShowCardCountDialog() {
    if (!cardCountDialog) cardCountDialog = new BlackjackCardCountDialog;
}
void BlackjackDisplay::DeleteCardCountDialog() {}

BlackjackActionDialog::BlackjackActionDialog() : zebDialogBox(false, nullptr) {}
void BlackjackActionDialog::Init() {}
void BlackjackActionDialog::DoClick(int) {}
void BlackjackActionDialog::HandleEvent(zebEvent&) {}
void BlackjackActionDialog::ShowHint(int) {}
BlackjackInsuranceDialog::BlackjackInsuranceDialog() : zebDialogBox(false, nullptr) {}
void BlackjackInsuranceDialog::Init() {}
void BlackjackInsuranceDialog::DoClick(int) {}
BlackjackCardCountDialog::BlackjackCardCountDialog() : zebDialogBox(false, nullptr) {}
void BlackjackCardCountDialog::Init() {}
void BlackjackCardCountDialog::DoClick(int) {}
void BlackjackCardCountDialog::Update() {}
void FlickPad::HandleEvent(zebEvent&) {}
void FlickPad::DoFlick() {}
int FlickPad::JudgeFlick(int, int, int, int, int, bool, bool, bool) { return -1; }
