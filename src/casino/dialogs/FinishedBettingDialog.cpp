#include "casino/dialogs/FinishedBettingDialog.h"

#include "casino/dialogs/CasinoDialogPieces.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/text/zebStrings.h"

void FinishedBettingDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    SetDraggableArea(16);
    AddText(nullptr, -1, GSS("SID_CASINO_BETTING"), 31, 53, 17, 43, 1, 1, 5, -1);
    AddDialogButton(*this, kDoneButton, kDoneButtonView, 28, 25, GSS("SID_SHELL_DONE"), 13, 72);
}

void FinishedBettingDialog::DoClick(int) {
    if (epoProductRoom) epoProductRoom->FinishedBetting();
}
