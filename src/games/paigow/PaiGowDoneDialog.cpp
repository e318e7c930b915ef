#include "games/paigow/PaiGowDoneDialog.h"

#include "casino/dialogs/CasinoDialogPieces.h"
#include "engine/text/zebStrings.h"
#include "games/paigow/PaiGowRoom.h"

void PaiGowDoneDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    SetDraggableArea(16);
    AddText(nullptr, -1, GSS("SID_PAIGOWPOKER_FINISHEDWITHHAND"), 31, 73, 17, 34, 1, 1, 5, -1);
    AddDialogButton(*this, kContinueButton, kContinueButtonView, 4, 25, GSS("SID_GENERIC_CONTINUE"), 13, 72);
    AddCheckBox(nullptr, kDontAskAgainBox, kCheckBoxView, 5, 55, 1, GSS("SID_GENERIC_DONTASKAGAIN"), 31, 69, 66, 31,
                20, 0);
}

void PaiGowDoneDialog::DoClick(int id) {
    if (id != kContinueButton) return;
    if (paiGowRoom) paiGowRoom->DoneWithHand(IsDontAskAgainChecked());
}
