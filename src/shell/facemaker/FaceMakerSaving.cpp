// The face maker's saving and loading: the question about unsaved work,
// new file names, the choice between a new version and an update, what a
// saved face does to the open face choice dialogs or to the host, and
// loading a face file into the editor.

#include "cards/FaceFiles.h"
#include "engine/controls/zebDropList.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/facemaker/FaceChoiceDialog.h"
#include "shell/facemaker/FaceMakerDialog.h"
#include "shell/facemaker/FaceSaveRules.h"
#include "shell/facemaker/FacesFolder.h"
#include "shell/facemaker/LoadFaceDialog.h"
#include "shell/facemaker/WhichFaceVersionDialog.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/rooms/DialogSlot.h"

namespace {
constexpr int kSaveAnswerYes = 6;
constexpr int kSaveAnswerNo = 7;
constexpr int kSaveAnswerCancel = 2;
constexpr int kSaveYesNoCancel = 8;
}  // namespace

bool FaceMakerDialog::SaveFace(bool ask, int action) {
    const FACEINFO& face = GetFaceInfo();
    // The comparisons tell an edited face from one that is still as saved or as drawn;
    // FaceNeedsSaving decides from them.
    const FaceSaveState state{!faceFileName_.empty(), face == savedRecord_, face == randomRecord_};
    if (!FaceNeedsSaving(ask, action, state)) return true;
    if (ask) {
        const int answer =
            ZEBMessageBox(GSS("SID_SHELL_SAVEFACE_QUESTION"), GSS("SID_SHELL_SAVEFACE_TITLE"), kSaveYesNoCancel);
        if (answer == kSaveAnswerCancel) return false;
        // No lets the action go on without saving; an answer other than Yes or No stops it.
        if (answer == kSaveAnswerNo) return true;
        if (answer != kSaveAnswerYes) return false;
    }
    // The version dialog takes over here and is given the action, so this call answers false
    // although nothing has failed.
    if (!faceFileName_.empty()) {
        ShowWhichFaceVersionDialog(action);
        return false;
    }
    std::string name;
    if (!GetNextUnusedFileName(name)) return false;
    if (!SaveFaceContinuedFurther(name.c_str())) return false;
    ZEBMessageBox(GSS("SID_SHELL_FACESAVED"), GSS("SID_SHELL_FACEMAKER"), 0);
    return true;
}

// An update writes to the current name again. The name is a copy, so a failed search for a new one
// leaves faceFileName_ alone.
bool FaceMakerDialog::SaveFaceContinued(bool newVersion) {
    std::string name = faceFileName_;
    if (newVersion && !GetNextUnusedFileName(name)) return false;
    return SaveFaceContinuedFurther(name.c_str());
}

// The stored name and saved record change only after the face file is written, so a failed write
// leaves both as they were.
bool FaceMakerDialog::SaveFaceContinuedFurther(const char* name) {
    if (!IsValidFaceFileName(name)) return false;
    const std::string folder = FacesFolder();
    if (!SaveFaceFile(folder, name, GetFaceInfo())) return false;
    // The voice file always goes beside the face, so every saved face has one.
    SetFaceVoice(folder, name, GetSelectedVoice());
    faceFileName_ = name;
    savedRecord_ = GetFaceInfo();

    FaceChoiceDialog* signIn = OpenSignInFaceChoice();
    FaceChoiceDialog* humanSettings = OpenHumanSettingsFaceChoice();
    if (signIn) signIn->AddFaceToScroll(name);
    if (humanSettings) humanSettings->AddFaceToScroll(name);
    // The host's own settings change only when neither choice dialog is open to receive the new
    // file.
    if (!signIn && !humanSettings) {
        Shell* s = TheShell();
        Player* host = s ? s->GetHost() : nullptr;
        if (host) {
            host->SetFaceFileName(name);
            host->GetCommonSettings().type = PLAYER_HUMAN_FACE;
            s->SaveHostSettings();
        }
    }
    return true;
}

bool FaceMakerDialog::GetNextUnusedFileName(std::string& name) {
    std::optional<std::string> next = NextUnusedFaceFileName(FacesFolder());
    if (!next) {
        ZEBMessageBox(GSS("SID_SHELL_TOOMANYFACES_MESSAGE"), GSS("SID_SHELL_FAMEMAKER_TM"), 0);
        return false;
    }
    name = *next;
    return true;
}

// The file is read into a local record first, so a failed read leaves the face and its name
// untouched.
bool FaceMakerDialog::LoadFace(const char* name) {
    FACEINFO loaded{};
    if (!face_ || !LoadFaceFile(FacesFolder(), name, loaded)) return false;
    face_->SetFaceInfo(loaded);
    // Setting the same type again works out position, buttons and page from the loaded face, so it
    // must follow SetFaceInfo.
    SetCurPieceType(curPieceType_);
    face_->Show();
    SetSkinTone(loaded.skinTone);
    if (GetDropListButton(kVoiceList)) SelectVoice(FaceMakerFace::GetVoice(name));
    faceFileName_ = name;
    // Taken from the face rather than the loaded record, so later comparisons are with what the
    // face itself reports.
    savedRecord_ = GetFaceInfo();
    randomRecord_ = FACEINFO{};
    return true;
}

// The action is handed over only when the dialog is built; an existing dialog is just shown again.
void FaceMakerDialog::ShowWhichFaceVersionDialog(int action) {
    if (!whichFaceVersionDialog) {
        whichFaceVersionDialog = new WhichFaceVersionDialog(action);
        whichFaceVersionDialog->Init();
        whichFaceVersionDialog->Center(0, 0);
    }
    whichFaceVersionDialog->Show();
}

void FaceMakerDialog::DeleteWhichFaceVersionDialog() {
    if (!whichFaceVersionDialog) return;
    whichFaceVersionDialog->Hide();
    DeleteOnce(whichFaceVersionDialog);
}

void FaceMakerDialog::ShowLoadFaceDialog() {
    if (!loadFaceDialog) {
        auto* dialog = new LoadFaceDialog;
        // Set before Init, so that Init can close the dialog through this pointer; the local copy
        // then shows whether it did.
        loadFaceDialog = dialog;
        dialog->Init();
        // With no saved faces the dialog has already said so and closed.
        if (loadFaceDialog != dialog) return;
        dialog->Center(0, 0);
    }
    loadFaceDialog->Show();
}

// Loading comes first, so a name that points into the dialog's data is still valid. The dialog
// closes even when the load fails.
void FaceMakerDialog::DeleteLoadFaceDialog(const char* name) {
    if (name && *name) LoadFace(name);
    if (!loadFaceDialog) return;
    loadFaceDialog->Hide();
    DeleteOnce(loadFaceDialog);
}
