// Skeleton: the room is being built.
#include "games/baccarat/BaccaratRoom.h"

#include "games/baccarat/BaccaratRoomStage.h"
#include "games/baccarat/BaccaratScorecardDialog.h"

void BaccaratRoomScript::HandleStateChange() {}
void BaccaratSettingsHelpText::HandleEvent(zebEvent& event) { zebText::HandleEvent(event); }

BaccaratRoom::BaccaratRoom() {}
BaccaratRoom::~BaccaratRoom() {}
void BaccaratRoom::Init() { CasinoRoom::Init(); }
void BaccaratRoom::HandleEvent(zebEvent& event) { CasinoRoom::HandleEvent(event); }
bool BaccaratRoom::MenuBarCreated() { return CasinoRoom::MenuBarCreated(); }
bool BaccaratRoom::MenuCreated(zebMenu* menu, int id) { return CasinoRoom::MenuCreated(menu, id); }
void BaccaratRoom::HandleMenuItemSelection(int item, int menu) { CasinoRoom::HandleMenuItemSelection(item, menu); }
bool BaccaratRoom::PreGame() { return true; }
void BaccaratRoom::InitSettingsDialog(zebTab*, zebTab*, zebDialogBox*, int) {}
void BaccaratRoom::HandleSettingsChange(zebDialogBox*, int) {}
void BaccaratRoom::HandlePlayerChange(bool, CIDEnum) {}
int BaccaratRoom::GetCharacterX(int) { return 0; }
int BaccaratRoom::GetCharacterY(int) { return 0; }
CasinoPlayer* BaccaratRoom::GetCurPlayer() { return nullptr; }
void BaccaratRoom::FinishedBetting() {}
void BaccaratRoom::FinishedViewing(bool) {}
void BaccaratRoom::HumanOutOfMoneyMadeChoice() {}
void BaccaratRoom::GetTotalBet(int, Money& total) { total = Money(); }
bool BaccaratRoom::AdjustBetText(BetAreaDisplay*, int, int, BetTag*, Money, zebActor* (*)[4][30]) { return false; }
void BaccaratRoom::ReturnBetsToPlayer(int) {}
bool BaccaratRoom::IsDealerVoiceOn() { return false; }
void BaccaratRoom::SaveTournamentNet(int) {}
void BaccaratRoom::SaveRegularNet(int) {}
sPOINT BaccaratRoom::GetGamblerStatsPosition(int) { return sPOINT{0, 0}; }
void BaccaratRoom::ShowScorecardDialog(int) {}
void BaccaratRoom::DeleteScorecardDialog() {}
BaccaratScorecardDialog* BaccaratRoom::GetScorecardDialog() const { return scorecardDialog; }
const uint8_t* BaccaratRoom::GetHostBlock(size_t& size) { size = 0; return nullptr; }
void BaccaratRoom::SaveHostBlock(const uint8_t*, size_t) {}
void BaccaratRoom::HighlightPlaque(bool, int, bool) {}
void BaccaratRoom::CueScript() {}
void BaccaratRoom::DeleteFinishedBettingDialog() { CasinoRoom::DeleteFinishedBettingDialog(); }
void BaccaratRoom::PlayCardSound() {}
bool BaccaratRoom::HasDisplay() { return false; }
void BaccaratRoom::ShowBet(int, int) {}
void BaccaratRoom::ShowAll() {}
void BaccaratRoom::ShowHandResult(int, int, int) {}
void BaccaratRoom::HideHandResult(int) {}
void BaccaratRoom::HideGameResult() {}
