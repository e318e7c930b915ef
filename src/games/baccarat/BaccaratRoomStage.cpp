#include "games/baccarat/BaccaratRoomStage.h"

#include "casino/table/CasinoTutorialDialog.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratGlobals.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/baccarat/BaccaratTutorialPages.h"

namespace {
constexpr int kBacStageTickState = 1;
constexpr int kBacStageNewGameState = 500;
}  // namespace

BaccaratRoomStage::BaccaratRoomStage(BaccaratRoom& room)
    : cues_(
          room, [&room]() -> zebScript* { return room.GetRoomScript(); }, kBacStageTickState,
          kBacStageNewGameState) {}

// ---- The room script ---------------------------------------------------------------------

void BaccaratRoomStage::Cue() { cues_.Cue(); }

void BaccaratRoomStage::ArmNextTick() { cues_.ArmNextTick(); }

void BaccaratRoomStage::ContinueTick(int ticks) { cues_.ContinueTick(ticks); }

void BaccaratRoomStage::StartGameAfter(int ticks) { cues_.StartGameAfter(ticks); }

void BaccaratRoomStage::RunDealScript() { cues_.ContinueTickAfter(new BaccaratDealScript); }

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

void BaccaratRoomStage::ClearTutorial() { CasinoStageCues::ClearTutorial(); }

// ---- Voices ------------------------------------------------------------------------------------------

void BaccaratRoomStage::DealerSay(int base, zebScript* caller) {
    cues_.DealerSay(baccaratDisplay ? baccaratDisplay->GetDealer() : nullptr, base, -1, false, caller);
}

void BaccaratRoomStage::CharacterSay(const ChosenLineInfo& line, zebScript* caller, int pause) {
    cues_.CharacterSay(line, caller, pause, true);
}

// ---- Shell and room -----------------------------------------------------------------------------------

bool BaccaratRoomStage::IsTutorialMode() { return CasinoStageCues::IsTutorialMode(); }

int BaccaratRoomStage::GetComputerPause() { return CasinoStageCues::GetComputerPause(); }

void BaccaratRoomStage::ShowOutOfMoneyDialog(CasinoPlayer* player) { cues_.ShowOutOfMoneyDialog(player); }

void BaccaratRoomStage::FillSeatWithNewAIPlayer(int seat) { cues_.FillSeatWithNewAIPlayer(seat); }
