// Temporary stand-ins for the round flow, display, panels and scripts until
// they land; deleted before merging.
#include "casino/table/CasinoTutorialInfo.h"
#include "engine/core/zebView.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/BlackjackPanels.h"
#include "games/blackjack/BlackjackScripts.h"
#include "games/blackjack/BlackjackStage.h"
#include "games/blackjack/BlackjackState.h"
#include "games/blackjack/BlackjackTutorialPages.h"
#include "shell/Shell.h"

BlackjackGame::BlackjackGame(BlackjackState& state, BlackjackAI& ai, BlackjackStage& stage)
    : state_(state), ai_(ai), stage_(stage) {}
BlackjackGame::~BlackjackGame() = default;
void BlackjackGame::Init() {}
void BlackjackGame::StartGame(int ticks) {
    if (ticks == 0) {
        state_.ResetForNewGame();
        stage_.Cue();
    } else {
        stage_.StartGameAfter(ticks);
    }
}
void BlackjackGame::Tick() {}
bool BlackjackGame::DoAction(int seat, int action, bool) {
    if (action == kActionStand) {
        state_.SetPendingAction(action);
        return true;
    }
    return false;
}

BlackjackDisplay::~BlackjackDisplay() {
    delete actionDialog;
    delete insuranceDialog;
    delete leftHalf;
    delete rightHalf;
}
void BlackjackDisplay::Init() {
    zebPlane* plane = TheShell() ? TheShell()->GetMainPlane() : nullptr;
    if (!plane) return;
    leftHalf = new zebProp;
    rightHalf = new zebProp;
    leftHalf->Hide();
    rightHalf->Hide();
}
void BlackjackDisplay::Show() {}
void BlackjackDisplay::ShowCard(int, int, int, bool) {}
void BlackjackDisplay::ShowBet(int, int) {}
void BlackjackDisplay::ShowContinueDialog() {}
void BlackjackDisplay::UpdateActionMenuItems(bool) {}
void BlackjackDisplay::ShowActionDialog() {
    if (!actionDialog) actionDialog = new BlackjackActionDialog;
}
void BlackjackDisplay::DeleteActionDialog() {
    delete actionDialog;
    actionDialog = nullptr;
}
void BlackjackDisplay::ShowInsuranceDialog() {
    if (!insuranceDialog) {
        insuranceDialog = new BlackjackInsuranceDialog;
        insuranceDialog->Init();
    }
}

BlackjackActionDialog::BlackjackActionDialog() : zebDialogBox(false, nullptr) {}
void BlackjackActionDialog::Init() {}
void BlackjackActionDialog::DoClick(int) {}
void BlackjackActionDialog::HandleEvent(zebEvent& e) { zebDialogBox::HandleEvent(e); }
void BlackjackActionDialog::ShowHint(int) {}

BlackjackDealScript::BlackjackDealScript() = default;
void BlackjackDealScript::HandleStateChange() {}
BlackjackHitScript::BlackjackHitScript(zebScript*) {}
void BlackjackHitScript::HandleStateChange() {}

const CasinoTutorialInfo& BlackjackTutorialPage(int) {
    static CasinoTutorialInfo page{};
    return page;
}

BlackjackBetArea::BlackjackBetArea() = default;
BlackjackBetArea::~BlackjackBetArea() = default;
void BlackjackBetArea::AddChipToStack(int, int, int, int) {}
void BlackjackBetArea::ClearChips(int, int) {}
void BlackjackBetArea::ClearChipStack() {}
Money BlackjackBetArea::GetBetAmountToShow(int, int) { return Money{0, 0}; }
int BlackjackBetArea::GetChipView() { return 0; }
int BlackjackBetArea::GetBetX(int, int) { return 0; }
int BlackjackBetArea::GetBetY(int, int) { return 0; }
int BlackjackBetArea::GetBetTextX(int, int) { return 0; }
int BlackjackBetArea::GetBetTextY(int, int) { return 0; }

BlackjackInsuranceDialog::BlackjackInsuranceDialog() : zebDialogBox(false, nullptr) {}
void BlackjackInsuranceDialog::Init() {
    hint = AddView(nullptr, 0, 5016, 117, 137, 3, 0, 100, false);
    if (hint) hint->Hide();
}
void BlackjackInsuranceDialog::DoClick(int) {}
