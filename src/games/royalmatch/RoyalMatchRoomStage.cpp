#include "games/royalmatch/RoyalMatchRoomStage.h"

#include "casino/table/CasinoTutorialDialog.h"
#include "games/royalmatch/RoyalMatchDisplay.h"
#include "games/royalmatch/RoyalMatchGlobals.h"
#include "games/royalmatch/RoyalMatchRoom.h"
#include "games/royalmatch/RoyalMatchTutorialPages.h"

namespace {
// Where the finished-betting dialog opens: clear of seat 0's cards.
constexpr int kRmStageBettingDialogX = 0;
constexpr int kRmStageBettingDialogY = 175;
constexpr int kRmStageTutorialItems = 11;
}  // namespace

RoyalMatchRoomStage::RoyalMatchRoomStage(RoyalMatchRoom& room) : BlackjackRoomStage(room), rmRoom_(room) {}

void RoyalMatchRoomStage::ShowFinishedBettingDialog() {
    rmRoom_.ShowFinishedBettingDialog(kRmStageBettingDialogX, kRmStageBettingDialogY);
}

void RoyalMatchRoomStage::ShowIntermissionDialog() {
    if (royalMatchDisplay) royalMatchDisplay->ShowIntermissionDialog();
}

void RoyalMatchRoomStage::SetTutorialPage(int page) {
    if (tutorialDialog) tutorialDialog->SetTutorialInfo(kRmStageTutorialItems, RoyalMatchTutorialPage(page));
}
