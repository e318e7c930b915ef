#include "shell/facemaker/FaceChoiceDialog.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebGroupBox.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/facemaker/FacePictureScroll.h"
#include "shell/facemaker/VoiceSample.h"
#include "shell/figures/Character.h"
#include "shell/rooms/Room.h"

namespace {

FindFaceChoiceDialog signInFinder = nullptr;
FindFaceChoiceDialog humanSettingsFinder = nullptr;

constexpr int kFaceChoiceYes = 6;
constexpr int kFaceChoiceYesNo = 4;
constexpr int kFaceChoiceRadioView = 3200202;
constexpr int kFaceChoiceDeleteView = 3200222;
constexpr int kFaceChoiceMaxPlayerFiles = 100;

bool FaceChoiceHasComments() {
    Shell* s = TheShell();
    return s && s->ProductHasPlayerCommentMode();
}

}  // namespace

void SetSignInFaceChoiceFinder(FindFaceChoiceDialog find) { signInFinder = find; }
void SetHumanSettingsFaceChoiceFinder(FindFaceChoiceDialog find) { humanSettingsFinder = find; }
FaceChoiceDialog* OpenSignInFaceChoice() { return signInFinder ? signInFinder() : nullptr; }
FaceChoiceDialog* OpenHumanSettingsFaceChoice() { return humanSettingsFinder ? humanSettingsFinder() : nullptr; }

FaceChoiceDialog::FaceChoiceDialog() : zebDialogBox(true, nullptr) {}

FaceChoiceDialog::~FaceChoiceDialog() = default;

bool FaceChoiceDialog::HasVoiceControls() { return FaceChoiceHasComments() && GetVoiceSampleButtonX() != 0; }

void FaceChoiceDialog::Init() {
    zebButton* maker = AddButton(nullptr, kFaceMakerButton, GetFacemakerButtonView(), GetFacemakerButtonX(),
                                 GetFacemakerButtonY(), 1, GSS("SID_SHELL_GOTOFACEMAKER"), 72, 75, 74, 72, 0);
    if (maker && maker->GetLabel()) maker->GetLabel()->SetExtraLetterSpacing(GetFacemakerButtonCharacterSpacingDelta());
    if (GetFacemakerBoxX() != 0) {
        AddGroupBox(nullptr, -1, nullptr, 31, GetFacemakerBoxWidth(), GetFacemakerBoxHeight(), GetFacemakerBoxX(),
                    GetFacemakerBoxY(), 1, RGB{120, 124, 161}, RGB{255, 255, 255}, false);
        AddText(nullptr, -1, GSS("SID_SHELL_FACEMAKER_BUTTON_DIRECTIONS"), 31, 120, 40, GetFacemakerBoxX() + 10,
                GetFacemakerBoxY() + 6, 1, 5, -1);
    }
    zebButton* del = AddButton(nullptr, kDeleteFaceButton, kFaceChoiceDeleteView, GetDeleteFaceButtonX(),
                               GetDeleteFaceButtonY(), 1, GSS("SID_GENERIC_DELETE"), 72, 75, 74, 72, 0);

    const bool comments = FaceChoiceHasComments();
    const int x = GetFaceTypeRadioButtonsX();
    const int y = GetFaceTypeRadioButtonsY();
    AddRadioButtonToGroup(nullptr, nullptr, kPremadeRadio, 0, kFaceChoiceRadioView, x, y + GetFaceTypeRadioButtonsDY(),
                          1, GSS(comments ? "SID_SHELL_PREMADEFACE" : "SID_SHELL_PREMADEFACE_NONTALKING"), 31, 69,
                          66, -1, 20, 0);
    AddRadioButtonToGroup(nullptr, nullptr, kFaceMakerRadio, 0, kFaceChoiceRadioView, x, y, 1,
                          GSS(comments ? "SID_SHELL_FACEMAKERFACE" : "SID_SHELL_FACEMAKERFACE_NONTALKING"), 31, 69,
                          66, -1, 20, 0);
    AddText(nullptr, kNameText, "", 31, 153, 17, GetFaceScrollBoxX() + 2, GetFaceScrollBoxY() + 5, 5, 48, -1);

    auto* list = new FacePictureScroll(this);
    AddScrollBox(list, kPictureList, 3200218, GetFaceScrollBoxX(), GetFaceScrollBoxY(), 1, 1, 3200206, 138, 113,
                 3200205, 4, 113, 3200208, 112, 18, 118, 20, 112, 116, 16);
    list->MakePreview();
    pictureList_ = list;

    if (HasVoiceControls()) {
        AddButton(nullptr, kVoiceSampleButton, 2300640, GetVoiceSampleButtonX(), GetVoiceSampleButtonY(), 2, "", 72,
                  75, 74, 72, 0);
        AddDropListButton(nullptr, kVoiceList, 2300641, GetVoiceSampleButtonX() + 34, GetVoiceSampleButtonY(), 1,
                          kVoiceMenu, true, "", 31, 31, 31, 31);
        if (zebDropListButton* voices = GetDropListButton(kVoiceList)) {
            voices->TextPosn(5, 0);
            voices->SelectItem(kFirstVoiceItem + pictureList_->GetVoice(), false);
        }
    }
    if (maker && GetFacemakerButtonX() == 0) maker->Hide();
    if (del && GetDeleteFaceButtonX() == 0) del->Hide();
    if (x == 0) {
        if (zebRadioButton* b = GetRadioButton(kPremadeRadio, 0)) {
            b->SetStayHidden(true);
            b->Hide();
        }
        if (zebRadioButton* b = GetRadioButton(kFaceMakerRadio, 0)) {
            b->SetStayHidden(true);
            b->Hide();
        }
    }
}

void FaceChoiceDialog::Show() {
    zebPlane::Show();
    if (pictureList_) pictureList_->Show();
    if (pictureList_ && pictureList_->Faces().GetNumSavedFaces() == 0 && IsFacemakerFaceSelected())
        SelectTypeButton(kPremadeRadio);
    PossiblyShowDeleteFacesButton();
}

void FaceChoiceDialog::SelectTypeButton(int id) {
    selecting_ = 1;
    if (zebRadioButton* b = GetRadioButton(id, 0)) b->Select();
    selecting_ = 0;
}

bool FaceChoiceDialog::IsFacemakerFaceSelected() {
    zebRadioButton* b = GetRadioButton(kFaceMakerRadio, 0);
    return b && b->IsSelected();
}

void FaceChoiceDialog::ShowPlayerPicture(char type, char shadow, const char* face, bool setButtons) {
    if (!pictureList_) return;
    FaceSettings& faces = pictureList_->Faces();
    std::string name = face ? face : "";
    if (type == 3) {
        if (faces.GetNumSavedFaces() > 0) {
            if (!faces.IsFaceInList(name.c_str())) name = faces.GetFileName(0);
        } else {
            type = 2;
            shadow = 0;
        }
    }
    if (type == 3) {
        premadeShown_ = 0;
        if (setButtons) {
            SelectTypeButton(kFaceMakerRadio);
            pictureList_->UnselectAll();
        }
        pictureList_->SelectItem(faces.GetIndex(name.c_str()), true);
    } else {
        premadeShown_ = 1;
        if (setButtons) {
            SelectTypeButton(kPremadeRadio);
            pictureList_->UnselectAll();
        }
        pictureList_->SelectItem(shadow, true);
    }
    if (faces.GetNumSavedFaces() == 0 && !emptyReported_) {
        emptyReported_ = 1;
        AllFacesDeleted();
    }
}

void FaceChoiceDialog::SetVoice(CIDEnum voice) {
    if (pictureList_) pictureList_->SetVoice(voice);
    if (!HasVoiceControls()) return;
    if (zebDropListButton* voices = GetDropListButton(kVoiceList)) voices->SelectItem(kFirstVoiceItem + voice, false);
}

void FaceChoiceDialog::SelectedStateChanged(int id) {
    if (selecting_ || (id != kPremadeRadio && id != kFaceMakerRadio)) return;
    zebRadioButton* b = GetRadioButton(id, 0);
    if (!b || !b->IsSelected()) return;
    PossiblyShowDeleteFacesButton();
    if (pictureList_) pictureList_->UnselectAll();
    if (id == kFaceMakerRadio) {
        if (!pictureList_ || pictureList_->Faces().GetNumSavedFaces() == 0) {
            Hide();
            if (room) room->ShowFaceMaker(nullptr);
            return;
        }
        ShowPlayerPicture(3, 0, pictureList_->Faces().GetFileName(faceIndex_), false);
    } else {
        ShowPlayerPicture(2, static_cast<char>(premadeIndex_), "", false);
    }
}

void FaceChoiceDialog::DoClick(int id) {
    switch (id) {
    case kVoiceSampleButton:
        if (pictureList_ && pictureList_->GetPreviewPlayer()) SpeakVoiceSample(pictureList_->GetPreviewFigure());
        break;
    case kDeleteFaceButton:
        DeleteFace();
        break;
    case kFaceMakerButton: {
        Hide();
        const char* face = nullptr;
        zebRadioButton* premade = GetRadioButton(kPremadeRadio, 0);
        if (pictureList_ && !(premade && premade->IsSelected())) face = pictureList_->Faces().GetFileName(faceIndex_);
        std::string name = face ? face : "";
        if (room) room->ShowFaceMaker(name.empty() ? nullptr : name.c_str());
        break;
    }
    default:
        break;
    }
}

void FaceChoiceDialog::DeleteFace() {
    if (!pictureList_) return;
    const char* selected = pictureList_->GetFaceFileName();
    if (!selected) return;
    const std::string name = selected;
    const bool inUse = AnotherPlayerHasThisFace(name.c_str());
    const int answer = inUse ? ZEBMessageBox(GSS("SID_SHELL_FACEINUSEMESSAGE"), GSS("SID_SHELL_FACEINUSE"),
                                             kFaceChoiceYesNo)
                             : ZEBMessageBox(GSS("SID_SHELL_CONFIRMDELETEFACE"), GSS("SID_SHELL_DELETEFACE"),
                                             kFaceChoiceYesNo);
    if (answer != kFaceChoiceYes) return;
    const int item = pictureList_->GetSelectedItem();
    if (faceIndex_ == item) faceIndex_ = pictureList_->Faces().GetNumSavedFaces() - 1;
    zebWatch alive(Lifetime());
    pictureList_->DeleteFace(item);
    if (!alive.Alive()) return;
    FaceDeleted(name.c_str());
    if (!alive.Alive()) return;
    PossiblyShowDeleteFacesButton();
}

void FaceChoiceDialog::DeleteFaceFromScroll(const char* face) {
    if (!pictureList_ || !face) return;
    FaceSettings& faces = pictureList_->Faces();
    const int index = faces.GetIndex(face);
    faces.DeleteFace(face);
    if (faces.GetNumSavedFaces() > 0) {
        if (index >= 0 && index <= faceIndex_) {
            faceIndex_ = faceIndex_ > 0 ? faceIndex_ - 1 : 0;
            ShowPlayerPicture(3, 0, faces.GetFileName(faceIndex_), true);
        }
    } else {
        ShowPlayerPicture(2, 0, "", true);
    }
}

void FaceChoiceDialog::CheckForDeletedFaces() {
    if (pictureList_) pictureList_->CheckForDeletedFaces();
}

void FaceChoiceDialog::AddFaceToScroll(const char* face) {
    if (!pictureList_ || !face) return;
    std::string name = face;
    pictureList_->Faces().AddFace(name.c_str());
    ShowPlayerPicture(3, 0, name.c_str(), true);
}

void FaceChoiceDialog::PossiblyShowDeleteFacesButton() {
    zebButton* del = GetButton(kDeleteFaceButton);
    if (!del || !pictureList_ || !GetRadioGroup(0)) return;
    const bool faceMaker = IsFacemakerFaceSelected();
    const bool enable = faceMaker && pictureList_->Faces().GetNumSavedFaces() > 0;
    del->EnableDisable(enable);
    if (!HasVoiceControls()) return;
    if (zebButton* sample = GetButton(kVoiceSampleButton)) sample->EnableDisable(faceMaker);
    if (zebDropListButton* voices = GetDropListButton(kVoiceList)) {
        voices->EnableDisable(faceMaker);
        voices->SelectItem(enable ? kFirstVoiceItem + pictureList_->GetVoice() : kDefaultVoiceItem, false);
    }
}

void FaceChoiceDialog::HandleMenuItemSelection(int item, int menu) {
    if (!IsFacemakerFaceSelected() || !pictureList_ || pictureList_->Faces().GetNumSavedFaces() == 0 ||
        !pictureList_->GetPreviewPlayer())
        return;
    if (item < kFirstVoiceItem || item > kFirstVoiceItem + kLastHumanVoice) return;
    pictureList_->SetVoice(static_cast<CIDEnum>(item - kFirstVoiceItem));
}

bool FaceChoiceDialog::AnotherPlayerHasThisFace(const char* face) {
    if (!face) return false;
    Shell* s = TheShell();
    if (!s) return false;
    std::unique_ptr<Player> scratch(s->MakeProductPlayer());
    scratch->Init(-1, 0);
    scratch->GetCommonSettings().type = PLAYER_HUMAN_SHADOW;
    for (int n = 0; n < kFaceChoiceMaxPlayerFiles; ++n) {
        char file[32];
        std::snprintf(file, sizeof file, "user%d.log", n);
        // A look only: the files are never repaired or rewritten here.
        if (!scratch->LoadSettingsFromFile(file, PlayerLoadMode::InMemoryOnly)) continue;
        if (s->DontAddThisPlayerToLoginDialogList(scratch.get())) continue;
        if (std::strcmp(scratch->GetFaceFileName(), face) == 0) return true;
    }
    return false;
}
