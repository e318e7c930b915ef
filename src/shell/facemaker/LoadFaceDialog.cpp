/*
 * Lets the user pick a saved face and passes its file name to the face maker, or null on cancel;
 * the face maker then closes the dialog. Without a face maker the dialog deletes itself. News of a
 * deleted face is passed on to the other open face choices and to the face being edited.
 */
#include "shell/facemaker/LoadFaceDialog.h"

#include <string>
#include <strings.h>

#include "engine/controls/zebButton.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "shell/facemaker/FaceMakerDialog.h"
#include "shell/facemaker/FacePictureScroll.h"

LoadFaceDialog* loadFaceDialog = nullptr;

LoadFaceDialog::~LoadFaceDialog() {
    // Cleared only when it still points here, so another dialog's entry survives.
    if (loadFaceDialog == this) loadFaceDialog = nullptr;
}

void LoadFaceDialog::Init() {
    SetBackgroundView(kBackgroundView, 0);
    FaceChoiceDialog::Init();
    AddText(nullptr, -1, GSS("SID_SHELL_LOADFACE"), 73, 322, 25, 3, 3, 1, 18, -1);
    AddRect(nullptr, -1, 329, 1, 3, 218, 1, RGB{120, 124, 161}, RGB{120, 124, 161});
    AddRect(nullptr, -1, 329, 1, 4, 219, 1, RGB{255, 255, 255}, RGB{255, 255, 255});
    AddButton(nullptr, kLoadButton, kLoadButtonView, 80, 225, 1, GSS("SID_SHELL_LOAD"), 72, 75, 74, 72, 13);
    AddButton(nullptr, kCancelButton, kCancelButtonView, 170, 225, 1, GSS("SID_GENERIC_CANCEL"), 72, 75, 74, 72, 27);
    ShowPlayerPicture(3, 0, faceMakerDialog ? faceMakerDialog->GetFaceFileName() : "", true);
}

void LoadFaceDialog::DoClick(int id) {
    // The base handler may destroy this dialog, so the watch is taken before it and tested before
    // a member is touched.
    zebWatch alive(Lifetime());
    FaceChoiceDialog::DoClick(id);
    if (!alive.Alive() || IsToBeDeleted()) return;
    const char* selected = pictureList_ ? pictureList_->GetFaceFileName() : nullptr;
    if (zebButton* load = GetButton(kLoadButton)) load->EnableDisable(selected != nullptr);
    if (id == kLoadButton && selected) {
        // Copied because closing the dialog can destroy the list that holds the name.
        std::string name = selected;
        if (faceMakerDialog)
            faceMakerDialog->DeleteLoadFaceDialog(name.c_str());
        else
            Delete();
    } else if (id == kCancelButton) {
        if (faceMakerDialog)
            faceMakerDialog->DeleteLoadFaceDialog(nullptr);
        else
            Delete();
    }
}

void LoadFaceDialog::FaceDeleted(const char* face) {
    if (FaceChoiceDialog* signIn = OpenSignInFaceChoice()) signIn->CheckForDeletedFaces();
    if (FaceChoiceDialog* settings = OpenHumanSettingsFaceChoice()) settings->CheckForDeletedFaces();
    // Names are compared without regard to case. If the deleted face is the one being edited, the
    // face maker starts a new one instead of keeping a file name that is gone.
    if (faceMakerDialog && face && strcasecmp(face, faceMakerDialog->GetFaceFileName()) == 0)
        faceMakerDialog->NewFace();
}

void LoadFaceDialog::AllFacesDeleted() {
    ZEBMessageBox(GSS("SID_SHELL_NOFACES"), GSS("SID_SHELL_LOADFACE"), 0);
    // Leaves the way Cancel does, so the face maker is told that no face was chosen.
    DoClick(kCancelButton);
}
