#include "casino/dialogs/FinishedViewingResultsDialog.h"

#include "casino/dialogs/CasinoDialogPieces.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/text/zebStrings.h"

void FinishedViewingResultsDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    SetDraggableArea(16);
    AddText(nullptr, -1, GSS("SID_CASINO_REVIEWING"), 31, 73, 17, 34, 1, 1, 5, -1);
    AddDialogButton(*this, kContinueButton, kContinueButtonView, 4, 25, GSS("SID_GENERIC_CONTINUE"), 13, 72);
    AddCheckBox(nullptr, kDontAskAgainBox, kCheckBoxView, 5, 55, 1, GSS("SID_GENERIC_DONTASKAGAIN"), 31, 69, 66, 31,
                20, 0);
}

void FinishedViewingResultsDialog::DoClick(int id) {
    if (id != kContinueButton) return;
    if (epoProductRoom) epoProductRoom->FinishedViewing(IsDontAskAgainChecked());
}

void FinishedViewingResultsDialog::SelectDontAskAgainCheckbox(bool on) {
    zebCheckBox* box = GetCheckBox(kDontAskAgainBox);
    if (!box) return;
    if (on)
        box->Select();
    else
        box->Unselect();
}

bool FinishedViewingResultsDialog::IsDontAskAgainChecked() {
    zebCheckBox* box = GetCheckBox(kDontAskAgainBox);
    return box && box->IsSelected();
}
