/*
 * Keeps a one-item list, a preview figure and the owning dialog on the same face. A new index goes
 * through SelectItem, which moves the thumb, redraws and calls ItemSelected; that loads the item
 * into the preview player and informs the dialog. An index means a shadow figure or a saved face
 * depending on what the dialog's IsPremadeShown answers at that moment, so the item count and the
 * file name ask it on each call. Until MakePreview has run, a selection still reaches the dialog
 * but shows no figure.
 */
#include "shell/facemaker/FacePictureScroll.h"

#include "cards/FaceFiles.h"
#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/startup/ShellInfo.h"
#include "shell/facemaker/FaceChoiceDialog.h"
#include "shell/facemaker/FacesFolder.h"
#include "shell/figures/Character.h"
#include "shell/figures/FaceMakerFace.h"

FacePictureScroll::FacePictureScroll(FaceChoiceDialog* dialog) : dialog_(dialog), faces_(FacesFolder()) {}

FacePictureScroll::~FacePictureScroll() {
    // The figure holds a plain pointer to the preview player, so it goes before the player does.
    figure_.reset();
    delete preview_;
    preview_ = nullptr;
}

void FacePictureScroll::MakePreview() {
    // A second call keeps the player and figure already made.
    if (preview_ || !dialog_) return;
    Shell* s = TheShell();
    preview_ = s ? s->MakeProductPlayer() : new Player;
    preview_->Init(-1, PLAYER_HUMAN_FACE);
    figure_ = std::make_unique<Character>();
    figure_->Init(preview_, dialog_, false, false, false);
    preview_->GetCommonSettings().type = PLAYER_HUMAN_FACE;
    // Hidden without stopping speech; the figure appears with the next selection or Show.
    figure_->Hide(false);
    figure_->Posn(GetX() + kPreviewDX, GetY() + kPreviewDY);
    // The head goes one below the given priority: both parts stand above the frame.
    figure_->SetPri(GetPri() + 2);
}

int FacePictureScroll::GetNumItems() {
    if (dialog_ && !dialog_->IsPremadeShown()) return faces_.GetNumSavedFaces();
    Shell* s = TheShell();
    if (!s) return 0;
    // With 20 shadows and 4 Easter ones this gives 24 when extraShadows is set, else 20.
    return s->GetNumShadowViews() + (shellInfo.extraShadows ? s->GetNumEasterShadowViews() : 0);
}

// The shown item is exactly the selected one: with more items than thumb
// positions, going through the thumb would land on a neighbour.
void FacePictureScroll::SelectItem(int index, bool) {
    if (index == selected_) return;
    // Stored before anything is notified, so a call back in with the same index ends at the test
    // above. A negative index just clears the selection: thumb, preview and dialog stay as they
    // were.
    selected_ = index;
    if (index < 0) return;
    firstVisible_ = index;
    PositionThumb(index);
    DisplayItems();
    ItemSelected();
}

void FacePictureScroll::DisplayItem(int index, int) { SelectItem(index, true); }

void FacePictureScroll::ItemSelected() {
    const int index = GetSelectedItem();
    if (dialog_ && dialog_->GetPictureList() == this) dialog_->PictureScrollItemSelected(index, faces_.GetFileName(index));
    Character* figure = figure_.get();
    // Ends a voice sample still running for the previous item and cues the script waiting on it.
    if (figure) figure->Stop(true);
    if (preview_ && dialog_) {
        GameSettings& settings = preview_->GetCommonSettings();
        if (dialog_->IsPremadeShown()) {
            dialog_->SetPremadeIndex(index);
            settings.type = PLAYER_HUMAN_SHADOW;
            settings.shadow = index;
        } else {
            dialog_->SetFaceIndex(index);
            settings.type = PLAYER_HUMAN_FACE;
            // Zeroed first, so the figure gets a defined record even when the load fills nothing
            // in.
            FACEINFO face{};
            faces_.LoadFace(index, &face);
            const char* name = faces_.GetFileName(index);
            preview_->SetFaceFileName(name ? name : "");
            if (figure) figure->SetFaceInfo(face);
        }
    }
    if (figure && !IsHidden()) figure->Show(false, 0);
    if (dialog_) {
        dialog_->PossiblyShowDeleteFacesButton();
        dialog_->UpdatePlayerInfo();
    }
}

void FacePictureScroll::Show() {
    zebScrollBox::Show();
    if (Character* figure = figure_.get()) figure->Show(false, 0);
}

void FacePictureScroll::Hide() {
    zebScrollBox::Hide();
    if (Character* figure = figure_.get()) figure->Hide(true);
}

const char* FacePictureScroll::GetFaceFileName() {
    if (dialog_ && dialog_->IsPremadeShown()) return nullptr;
    return faces_.GetFileName(GetSelectedItem());
}

CIDEnum FacePictureScroll::GetVoice() {
    const char* name = GetFaceFileName();
    if (!name) return HUMAN_VOICE_MALE_1;
    return GetFaceVoice(faces_.Folder(), name);
}

void FacePictureScroll::SetVoice(CIDEnum voice) {
    const char* name = GetFaceFileName();
    if (!name) return;
    SetFaceVoice(faces_.Folder(), name, voice);
    // The preview player gets the voice as its AI id too, so it agrees with the stored one without
    // selecting the face again.
    if (preview_) preview_->SetAIID(voice);
}

void FacePictureScroll::DeleteFace(int index) {
    if (!faces_.DeleteFace(index)) return;
    if (!dialog_) return;
    const int remaining = faces_.GetNumSavedFaces();
    if (remaining > 0) {
        // The face before the deleted one is shown: deleting 3 shows 2, and deleting 0 shows the
        // face that moved up to 0.
        const int shown = index > 0 ? index - 1 : 0;
        dialog_->ShowPlayerPicture(3, 0, faces_.GetFileName(shown), true);
    } else {
        dialog_->ShowPlayerPicture(2, 0, "", true);
    }
}

void FacePictureScroll::CheckForDeletedFaces() {
    if (!dialog_ || !dialog_->IsFacemakerFaceSelected()) return;
    // The count is read again on each pass because deletions shorten the list. If the second of
    // three files is gone, position 1 is deleted and then holds the former third face.
    // DeleteFaceFromScroll must take the entry out, or the loop would stay on it.
    for (int i = 0; i < faces_.GetNumSavedFaces();) {
        const char* name = faces_.GetFileName(i);
        if (name && !faces_.DoesFaceFileExist(name)) {
            // Copied because the deletion changes the list that the pointer comes from.
            std::string gone = name;
            dialog_->DeleteFaceFromScroll(gone.c_str());
            continue;  // the same position again
        }
        ++i;
    }
    if (faces_.GetNumSavedFaces() == 0) dialog_->ShowPlayerPicture(2, 0, "", true);
}
