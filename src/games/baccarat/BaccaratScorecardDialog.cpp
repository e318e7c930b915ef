// Skeleton: the score card is being built.
#include "games/baccarat/BaccaratScorecardDialog.h"

void ScoreCardScroller::DoRefresh(int top) { KenoScrollBox::DoRefresh(top); }

BaccaratScorecardDialog::BaccaratScorecardDialog(int s) : zebDialogBox(false, nullptr), seat(s) {}
BaccaratScorecardDialog::~BaccaratScorecardDialog() {}
void BaccaratScorecardDialog::Init() {}
void BaccaratScorecardDialog::DoClick(int) {}
void BaccaratScorecardDialog::InitScroller() {}
void BaccaratScorecardDialog::UpdateGrid(int) {}
void BaccaratScorecardDialog::SetGridItem(int, int, bool) {}
void BaccaratScorecardDialog::SetGridItem(int, const char*, bool) {}
void BaccaratScorecardDialog::CircleItem(int) {}
void BaccaratScorecardDialog::HideCircle(int) {}
int BaccaratScorecardDialog::FirstRowForHands(int) { return 0; }
