#include "shell/rooms/SignInFaceChoice.h"

#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebView.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/FaceMakerFace.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/SysInfo.h"
#include "shell/GameSettings.h"
#include "shell/Shell.h"
#include "shell/ShellInfo.h"

// ---- SignInPictureList ------------------------------------------------------------

int SignInPictureList::GetNumItems() {
    return owner_->ShowsPremadeFigures() ? owner_->NumShadowFigures() : owner_->SavedFaces().GetNumSavedFaces();
}

void SignInPictureList::SelectItem(int index, bool) {
    if (index == selected_) return;
    selected_ = index;
    if (index < 0) return;
    firstVisible_ = index;
    PositionThumb(index);
    DisplayItems();
    ItemSelected();
}

void SignInPictureList::DisplayItem(int index, int) {
    if (index != GetSelectedItem()) SelectItem(index, false);
}

void SignInPictureList::ItemSelected() { owner_->PictureShown(GetSelectedItem()); }

// ---- SignInFaceChoice -------------------------------------------------------------

SignInFaceChoice::SignInFaceChoice() : zebDialogBox(true, nullptr), faces_(sysInfo.faceMakerFolder) {}

SignInFaceChoice::~SignInFaceChoice() {
    // The figure's parts live on this plane: they go before the plane does.
    if (preview_) preview_->DeleteCharacter();
}

int SignInFaceChoice::NumShadowFigures() const {
    Shell* s = TheShell();
    if (!s) return 1;
    return s->GetNumShadowViews() + (shellInfo.extraShadows ? s->GetNumEasterShadowViews() : 0);
}

void SignInFaceChoice::Init() {
    const bool talking = TheShell() && TheShell()->ProductHasPlayerCommentMode();
    const int x = GetFaceTypeRadioButtonsX(), y = GetFaceTypeRadioButtonsY();
    selecting_ = 1;
    AddRadioButtonToGroup(nullptr, nullptr, kPremadeButton, kFaceTypeGroup, kRadioView, x,
                          y + GetFaceTypeRadioButtonsDY(), 1,
                          GSS(talking ? "SID_SHELL_PREMADEFACE" : "SID_SHELL_PREMADEFACE_NONTALKING"), 31, 69, 66, -1,
                          20, 0);
    AddRadioButtonToGroup(nullptr, nullptr, kFaceMakerButton, kFaceTypeGroup, kRadioView, x, y, 1,
                          GSS(talking ? "SID_SHELL_FACEMAKERFACE" : "SID_SHELL_FACEMAKERFACE_NONTALKING"), 31, 69, 66,
                          -1, 20, 0);
    if (zebRadioButtonGroup* group = GetRadioGroup(kFaceTypeGroup)) {
        group->SelectButtonByID(kPremadeButton);
        if (x == 0) group->Hide();
    }
    selecting_ = 0;

    const int lx = GetFaceScrollBoxX(), ly = GetFaceScrollBoxY();
    AddText(nullptr, kNameLabel, "", 31, 153, 17, lx + 2, ly + 5, 5, 48, -1);
    // The figure stands on the frame's stage, below the name label.
    preview_.reset(TheShell() ? TheShell()->MakeProductPlayer() : new Player);
    preview_->Init(-1, PLAYER_HUMAN_SHADOW);
    preview_->InitCharacter(NOBODY, this, false, false, false);
    if (Character* figure = preview_->GetCharacter()) {
        figure->Posn(lx + 28, ly + 24);
        figure->Hide(true);
    }
    list_ = new SignInPictureList(this);
    AddScrollBox(list_, kPictureList, kPictureFrameView, lx, ly, 1, 1, 3200206, 138, 113, 3200205, 4, 113, 3200208,
                 112, 18, 118, 20, 112, 116, 16);
}

bool SignInFaceChoice::IsFacemakerFaceSelected() {
    zebRadioButtonGroup* group = GetRadioGroup(kFaceTypeGroup);
    return group && group->GetSelectedButtonID() == kFaceMakerButton;
}

void SignInFaceChoice::ShowPlayerPicture(char type, char shadow, const char* face, bool setButtons) {
    if (!list_) return;
    int index = 0;
    if (type == PLAYER_HUMAN_FACE) {
        index = face ? faces_.GetIndex(face) : -1;
        if (faces_.GetNumSavedFaces() == 0) {
            type = PLAYER_HUMAN_SHADOW;
            shadow = 0;
        } else if (index < 0) {
            index = 0;
        }
    }
    if (type != PLAYER_HUMAN_FACE) {
        index = shadow >= 0 && shadow < NumShadowFigures() ? shadow : 0;
        premadeShown_ = 1;
    } else {
        premadeShown_ = 0;
    }
    if (setButtons) {
        selecting_ = 1;
        if (zebRadioButtonGroup* group = GetRadioGroup(kFaceTypeGroup))
            group->SelectButtonByID(premadeShown_ ? kPremadeButton : kFaceMakerButton);
        selecting_ = 0;
    }
    list_->UnselectAll();
    list_->SelectItem(-1, false);
    list_->SelectItem(index, true);
}

void SignInFaceChoice::PictureShown(int index) {
    if (index < 0 || !list_) return;
    const char* face = premadeShown_ ? "" : faces_.GetFileName(index);
    PictureScrollItemSelected(index, face ? face : "");
    Character* figure = preview_ ? preview_->GetCharacter() : nullptr;
    if (figure) figure->Stop(true);
    if (premadeShown_) {
        premadeIndex_ = static_cast<int8_t>(index);
        if (preview_) {
            preview_->GetCommonSettings().type = PLAYER_HUMAN_SHADOW;
            preview_->GetCommonSettings().shadow = index;
            preview_->SetFaceFileName("");
        }
    } else {
        faceIndex_ = static_cast<int8_t>(index);
        FACEINFO look{};
        if (preview_ && face && faces_.LoadFace(index, &look)) {
            preview_->GetCommonSettings().type = PLAYER_HUMAN_FACE;
            preview_->SetFaceFileName(face);
            if (figure && figure->GetFace()) figure->GetFace()->SetFaceInfo(look);
        }
    }
    if (figure) figure->Show(false, 0);
    UpdatePlayerInfo();
}

void SignInFaceChoice::SelectedStateChanged(int id) {
    if (selecting_ || (id != kPremadeButton && id != kFaceMakerButton)) return;
    zebRadioButtonGroup* group = GetRadioGroup(kFaceTypeGroup);
    if (!group || group->GetSelectedButtonID() != id) return;
    if (id == kFaceMakerButton) {
        const char* face = faces_.GetFileName(faceIndex_);
        if (!face) face = faces_.GetFileName(0);
        if (!face) {
            // Nothing saved to pick from: the face maker makes the first one.
            ShowPlayerPicture(PLAYER_HUMAN_SHADOW, premadeIndex_, "", true);
            return;
        }
        // The row takes its new kind first, so the picture's report lands on it.
        FaceSelected(PLAYER_HUMAN_FACE, 0, face);
        ShowPlayerPicture(PLAYER_HUMAN_FACE, 0, face, false);
    } else {
        FaceSelected(PLAYER_HUMAN_SHADOW, premadeIndex_, "");
        ShowPlayerPicture(PLAYER_HUMAN_SHADOW, premadeIndex_, "", false);
    }
}
