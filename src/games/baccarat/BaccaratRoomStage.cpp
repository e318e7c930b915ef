// Skeleton: the room stage is being built.
#include "games/baccarat/BaccaratRoomStage.h"

void BaccaratRoomStage::Cue() {}
void BaccaratRoomStage::ArmNextTick() {}
void BaccaratRoomStage::ContinueTick(int) {}
void BaccaratRoomStage::StartGameAfter(int) {}
void BaccaratRoomStage::RunDealScript() {}
void BaccaratRoomStage::Show() {}
void BaccaratRoomStage::ShowGameResult() {}
void BaccaratRoomStage::UpdateMenuItems() {}
void BaccaratRoomStage::ShowFinishedBettingDialog() {}
void BaccaratRoomStage::ShowContinueDialog() {}
void BaccaratRoomStage::SetTutorialPage(int, int) {}
void BaccaratRoomStage::ClearTutorial() {}
void BaccaratRoomStage::DealerSay(int, zebScript*) {}
void BaccaratRoomStage::CharacterSay(const ChosenLineInfo&, zebScript*, int) {}
bool BaccaratRoomStage::IsTutorialMode() { return false; }
int BaccaratRoomStage::GetComputerPause() { return 0; }
void BaccaratRoomStage::ShowOutOfMoneyDialog(CasinoPlayer*) {}
void BaccaratRoomStage::FillSeatWithNewAIPlayer(int) {}
