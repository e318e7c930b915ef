/*
 * Shows the last saved face beside the current one and turns the chosen button into a save.
 * DoClick closes the dialog, saves through the face maker and, if that succeeds, clicks the face
 * maker button that led here. The faces are props of this dialog's plane and must not outlive it.
 */
#include "shell/facemaker/WhichFaceVersionDialog.h"

#include "engine/text/zebStrings.h"
#include "shell/facemaker/FaceMakerDialog.h"
#include "shell/figures/FaceMakerFace.h"

WhichFaceVersionDialog* whichFaceVersionDialog = nullptr;

WhichFaceVersionDialog::WhichFaceVersionDialog(int action) : zebDialogBox(true, nullptr), action_(action) {}

WhichFaceVersionDialog::~WhichFaceVersionDialog() {
    // The faces' parts are props of this plane: they go first.
    oldFace_.reset();
    newFace_.reset();
    // Another dialog that has taken the global keeps it.
    if (whichFaceVersionDialog == this) whichFaceVersionDialog = nullptr;
}

void WhichFaceVersionDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    AddText(nullptr, -1, GSS("SID_SHELL_FACE_CHANGED"), 73, 322, 25, 3, 3, 1, 18, -1);
    AddText(nullptr, -1, GSS("SID_SHELL_FACE_CHANGED_INSTRUCTIONS"), 31, 322, 75, 10, 155, 1, 5, -1);
    AddRect(nullptr, -1, 329, 1, 3, 218, 1, RGB{120, 124, 161}, RGB{120, 124, 161});
    AddRect(nullptr, -1, 329, 1, 4, 219, 1, RGB{255, 255, 255}, RGB{255, 255, 255});
    AddButton(nullptr, kAddButton, kButtonView, 10, 225, 1, GSS("SID_SHELL_ADD"), 72, 75, 74, 72, 0);
    AddButton(nullptr, kUpdateButton, kButtonView, 110, 225, 1, GSS("SID_SHELL_UPDATE"), 72, 75, 74, 72, 0);
    AddButton(nullptr, kCancelButton, kButtonView, 242, 225, 1, GSS("SID_GENERIC_CANCEL"), 72, 75, 74, 72, 27);
    AddView(nullptr, -1, kFrameView, 40, 38, 1, 0, 255, false);
    AddView(nullptr, -1, kFrameView, 195, 38, 1, 0, 255, false);
    AddText(nullptr, -1, GSS("SID_SHELL_OLD_VERSION"), 31, 200, 20, -10, 123, 2, 48, -1);
    AddText(nullptr, -1, GSS("SID_SHELL_NEW_VERSION"), 31, 200, 20, 145, 123, 2, 48, -1);

    oldFace_ = std::make_unique<FaceMakerFace>();
    newFace_ = std::make_unique<FaceMakerFace>();
    oldFace_->Init(this, nullptr);
    newFace_->Init(this, nullptr);
    // The faces use the coordinates of the two frames above, so a frame and its face must be moved
    // together.
    oldFace_->Posn(40, 38);
    newFace_->Posn(195, 38);
    if (faceMakerDialog) {
        // The saved record goes on the left and the face being edited on the right, matching the
        // captions.
        oldFace_->SetFaceInfo(faceMakerDialog->GetSavedRecord());
        newFace_->SetFaceInfo(faceMakerDialog->GetFaceInfo());
    }
    oldFace_->Show();
    newFace_->Show();
}

void WhichFaceVersionDialog::DoClick(int id) {
    // Both values are copied because closing may destroy this object; after that only the locals
    // may be used.
    const int action = action_;
    FaceMakerDialog* maker = faceMakerDialog;
    // Closed first: what follows may open other dialogs or close the face maker.
    if (maker)
        maker->DeleteWhichFaceVersionDialog();
    else
        Delete();
    // Cancel, like an id that is neither save button, ends here with the dialog closed and nothing
    // saved.
    if (!maker || (id != kAddButton && id != kUpdateButton)) return;
    // True adds a new file and false updates the old one. A failed save stops here, so the pending
    // action does not go ahead over unsaved work.
    if (!maker->SaveFaceContinued(id == kAddButton)) return;
    // For the save button the save was the whole job; clicking it again would ask for another.
    if (action != FaceMakerDialog::kSaveButtonAction) maker->DoClick(action);
}
