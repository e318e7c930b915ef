#include "games/baccarat/BaccaratRoomStage.h"

#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratGlobals.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/baccarat/BaccaratTutorialPages.h"
#include "shell/Shell.h"

namespace {
constexpr int kBacStageTickState = 1;
constexpr int kBacStageNewGameState = 500;
}  // namespace

// ---- The room script ---------------------------------------------------------------------

void BaccaratRoomStage::Cue() {
    if (zebScript* s = room_.GetRoomScript()) s->SetNextStateTicks(kBacStageTickState, 0);
}

void BaccaratRoomStage::ArmNextTick() {
    if (zebScript* s = room_.GetRoomScript()) s->SetNextState(kBacStageTickState);
}

void BaccaratRoomStage::ContinueTick(int ticks) { room_.ContinueTick(ticks); }

void BaccaratRoomStage::StartGameAfter(int ticks) {
    if (zebScript* s = room_.GetRoomScript()) s->SetNextStateTicks(kBacStageNewGameState, ticks);
}

void BaccaratRoomStage::RunDealScript() { room_.ContinueTickAfter(new BaccaratDealScript); }

// ---- The table ---------------------------------------------------------------------------------

void BaccaratRoomStage::Show() {
    if (baccaratDisplay) baccaratDisplay->Show();
}

void BaccaratRoomStage::ShowGameResult() {
    if (baccaratDisplay) baccaratDisplay->ShowGameResult();
}

void BaccaratRoomStage::UpdateMenuItems() {
    if (baccaratDisplay) baccaratDisplay->UpdateMenuItems();
}

void BaccaratRoomStage::ShowFinishedBettingDialog() {
    if (baccaratDisplay) baccaratDisplay->ShowFinishedBettingDialog();
}

void BaccaratRoomStage::ShowContinueDialog() {
    if (baccaratDisplay) baccaratDisplay->ShowContinueDialog();
}

// ---- The tutorial panel --------------------------------------------------------------------------

void BaccaratRoomStage::SetTutorialPage(int items, int page) {
    if (tutorialDialog) tutorialDialog->SetTutorialInfo(items, BaccaratTutorialPage(page));
}

void BaccaratRoomStage::ClearTutorial() {
    if (tutorialDialog) tutorialDialog->ClearTutorialInfo();
}

// ---- Voices ------------------------------------------------------------------------------------------

zebScript* BaccaratRoomStage::Waiter(zebScript* caller) {
    if (caller) return caller;
    zebScript* s = room_.GetRoomScript();
    if (s) s->SetNextState(kBacStageTickState);
    return s;
}

void BaccaratRoomStage::DealerSay(int base, zebScript* caller) {
    zebScript* waiter = Waiter(caller);
    BaccaratDealerDisplay* dealer = baccaratDisplay ? baccaratDisplay->GetDealer() : nullptr;
    if (!dealer) {
        if (waiter) waiter->SetTicks(0);
        return;
    }
    dealer->SayRandomLine(base, waiter, 0);
}

void BaccaratRoomStage::CharacterSay(const ChosenLineInfo& line, zebScript* caller, int pause) {
    zebScript* waiter = Waiter(caller);
    Shell* shell = TheShell();
    if (!shell) {
        if (waiter) waiter->SetTicks(0);
        return;
    }
    ChosenLineInfo info = line;
    shell->DoLipSyncComplete(&info, waiter, pause, true);
}

// ---- Shell and room -----------------------------------------------------------------------------------

bool BaccaratRoomStage::IsTutorialMode() { return epoProductShell && epoProductShell->IsTutorialMode(-1); }

int BaccaratRoomStage::GetComputerPause() {
    Shell* shell = TheShell();
    return shell ? shell->GetSpeed(2) : 0;
}

void BaccaratRoomStage::ShowOutOfMoneyDialog(CasinoPlayer* player) { room_.ShowOutOfMoneyDialog(player); }

void BaccaratRoomStage::FillSeatWithNewAIPlayer(int seat) { room_.FillSeatWithNewAIPlayer(seat); }
