#include "games/studtable/StudRoomStage.h"

#include "games/studtable/StudRoom.h"

StudRoomStage::StudRoomStage(StudRoom& room)
    : room_(room), cues_(room, [&room]() -> zebScript* { return room.GetRoomScript(); }, 1, 500) {}

void StudRoomStage::Cue() {}
void StudRoomStage::ContinueTick(int) {}
void StudRoomStage::StartGameAfter(int) {}
void StudRoomStage::RunDealScript() {}
void StudRoomStage::RunHumanLineScript(int) {}
void StudRoomStage::HideAllMenus() {}
void StudRoomStage::Show() {}
void StudRoomStage::UpdateMenuItems() {}
void StudRoomStage::ShowFinishedBettingDialog() {}
void StudRoomStage::ShowActionDialog() {}
void StudRoomStage::DeleteActionDialog() {}
bool StudRoomStage::HasActionDialog() { return false; }
void StudRoomStage::ShowHint(int) {}
void StudRoomStage::ShowContinueDialog() {}
void StudRoomStage::SetTutorialPage(int) {}
void StudRoomStage::SetTutorialStrategy(const char*, const char*) {}
void StudRoomStage::ClearTutorial() {}
void StudRoomStage::ShowStrategy(const char*) {}
void StudRoomStage::DealerSay(int, int, zebScript*) {}
void StudRoomStage::CharacterSay(const ChosenLineInfo&, zebScript*) {}
int StudRoomStage::NumAIsInGame() { return 0; }
int StudRoomStage::GetRandomCharacterToTalk() { return -1; }
bool StudRoomStage::IsTutorialMode() { return false; }
bool StudRoomStage::IsPracticeMode() { return false; }
int StudRoomStage::GetComputerPause() { return 0; }
void StudRoomStage::ShowOutOfMoneyDialog(CasinoPlayer*) {}
void StudRoomStage::FillSeatWithNewAIPlayer(int) {}
int StudRoomStage::GetTournamentLeaderID() { return -1; }
int StudRoomStage::GetTournamentLastPlaceID() { return -1; }
bool StudRoomStage::WillTournamentBeOver() { return false; }
