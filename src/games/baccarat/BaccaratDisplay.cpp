// Skeleton: the table display is being built.
#include "games/baccarat/BaccaratDisplay.h"

void BaccaratScoreCardView::HandleEvent(zebEvent& event) { zebView::HandleEvent(event); }

BaccaratPlayerDisplay::~BaccaratPlayerDisplay() {}
void BaccaratPlayerDisplay::Init(int s) { seat = s; }
void BaccaratPlayerDisplay::Show() {}
zebView* BaccaratPlayerDisplay::GetCardView(int) { return nullptr; }
BaccaratScoreCardView* BaccaratPlayerDisplay::GetScoreCardIcon() { return nullptr; }

BaccaratBetArea::BaccaratBetArea() {}
BaccaratBetArea::~BaccaratBetArea() {}
int BaccaratBetArea::GetChipView() { return 0; }
int BaccaratBetArea::GetBetX(int, int) { return 0; }
int BaccaratBetArea::GetBetY(int, int) { return 0; }
int BaccaratBetArea::GetBetTextX(int, int) { return 0; }
int BaccaratBetArea::GetBetTextY(int, int) { return 0; }
void BaccaratBetArea::ShowHandResult(int, int, int) {}
void BaccaratBetArea::HideHandResult() {}
zebView* BaccaratBetArea::GetResultMarker() { return nullptr; }

BaccaratDealerDisplay::~BaccaratDealerDisplay() {}

BaccaratDisplay::~BaccaratDisplay() {}
void BaccaratDisplay::Init() {}
void BaccaratDisplay::Show() {}
void BaccaratDisplay::ShowCard(int, int) {}
int BaccaratDisplay::GetCardCel(int, unsigned short, int) { return 0; }
void BaccaratDisplay::MakeHandString(char* out, int, int) { out[0] = 0; }
void BaccaratDisplay::ShowBet(int, int) {}
void BaccaratDisplay::ShowGameResult() {}
void BaccaratDisplay::HideGameResult() {}
void BaccaratDisplay::ShowContinueDialog() {}
void BaccaratDisplay::ShowFinishedBettingDialog() {}
void BaccaratDisplay::UpdateMenuItems() {}
BaccaratBetArea* BaccaratDisplay::GetBetArea(int) { return nullptr; }
BaccaratPlayerDisplay* BaccaratDisplay::GetPlayerDisplay(int) { return nullptr; }
BaccaratDealerDisplay* BaccaratDisplay::GetDealer() { return nullptr; }
zebView* BaccaratDisplay::GetResultMarker(int) { return nullptr; }
zebView* BaccaratDisplay::GetEndOfShoeMarker() { return nullptr; }
zebText* BaccaratDisplay::GetTotalText(int) { return nullptr; }

BaccaratDealScript::BaccaratDealScript() {}
void BaccaratDealScript::HandleStateChange() {}
