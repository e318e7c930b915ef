#include "shell/facemaker/FaceMakerDialog.h"

#include <cstdio>

#include "cards/FaceMakerPieces.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/OSFunctions.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/facemaker/FaceMakerPageButton.h"
#include "shell/facemaker/PieceSelectButton.h"
#include "shell/facemaker/VoiceSample.h"
#include "shell/figures/Character.h"
#include "shell/figures/FaceMakerFace.h"
#include "shell/figures/FaceMakerPlane.h"
#include "shell/rooms/Room.h"

FaceMakerDialog* faceMakerDialog = nullptr;

namespace {

// The tabs, in order of their views 2000300 to 2000309 (the right eye and
// right eyebrow have none: they share the left one's tab).
constexpr int kFaceMakerTabTypes[] = {FMP_TORSO, FMP_CLOTHING, FMP_HEAD,  FMP_LEFT_EYE,      FMP_HAIR,
                                      FMP_NOSE,  FMP_MOUTH,    FMP_LEFT_EYEBROW, FMP_FACIAL_HAIR, FMP_GLASSES};
constexpr int kFaceMakerFirstTabView = 2000300;

bool FaceMakerHasVoices() {
    Shell* s = TheShell();
    return s && s->ProductHasPlayerCommentMode();
}

}  // namespace

FaceMakerDialog::FaceMakerDialog(FMResourceManager* pieces, const char* faceFile)
    : zebDialogBox(true, nullptr), faceFileName_(faceFile ? faceFile : ""), pieces_(pieces) {
    if (faceFileName_.size() > 27) faceFileName_.resize(27);
}

FaceMakerDialog::~FaceMakerDialog() {
    if (GetFaceMakerDialogPlane() == this) SetFaceMakerDialogPlane(nullptr);
    // The model's face is made of props of this plane: it goes before the plane.
    face_ = nullptr;
    model_.reset();
    delete modelPlayer_;
    modelPlayer_ = nullptr;
    if (faceMakerDialog == this) faceMakerDialog = nullptr;
}

void FaceMakerDialog::Init() {
    SetFaceMakerDialogPlane(this);
    SetDraggableArea(0);
    SetBackgroundView(kBackgroundView, 0);
    InitButtons();
    InitSlotFrames();
    if (!modelPlayer_) {
        Shell* s = TheShell();
        modelPlayer_ = s ? s->MakeProductPlayer() : new Player;
        modelPlayer_->Init(-1, PLAYER_HUMAN_FACE);
        model_ = std::make_unique<Character>();
        model_->Init(modelPlayer_, this, false, false, false);
        // The model has no face file; it still shows a face-maker face.
        modelPlayer_->GetCommonSettings().type = PLAYER_HUMAN_FACE;
        model_->ShowDrawnFace();
        model_->SetPri(1);
        model_->Posn(kFaceX, kFaceY);
    }
    Character* model = model_.get();
    face_ = model ? model->GetFace() : nullptr;
    ResetFace();
    if (!faceFileName_.empty()) {
        std::string name = faceFileName_;
        if (!LoadFace(name.c_str())) faceFileName_.clear();
    }
    SelectVoice(faceFileName_.empty() ? HUMAN_VOICE_MALE_1 : FaceMakerFace::GetVoice(faceFileName_.c_str()));
    savedRecord_ = GetFaceInfo();
    randomRecord_ = FACEINFO{};
}

void FaceMakerDialog::InitButtons() {
    const char* none = "";
    struct Plain {
        int id, view, priority;
    } plain[] = {{kRandomButton, 2000035, 2}, {kRemoveButton, 2000036, 2}, {kCenterButton, 2000021, 2},
                 {kNewButton, 2000010, 2},    {kHelpButton, 2000059, 2},   {kSaveButton, 2000013, 4},
                 {kLoadButton, 2000016, 3},   {kCloseButton, 2000005, 5}};
    for (const Plain& b : plain) AddButton(nullptr, b.id, b.view, 0, 0, b.priority, none, 2, 2, 2, 2, 0);

    prevPage_ = AddButton(nullptr, kPrevPageButton, 2000042, 0, 0, 3, none, 2, 2, 2, 2, 0);
    nextPage_ = AddButton(nullptr, kNextPageButton, 2000043, 0, 0, 3, none, 2, 2, 2, 2, 0);
    for (zebButton* b : {prevPage_, nextPage_})
        if (b) b->SetRepeat(10, 10);

    // Up, down, left and right, answering the arrow keys.
    const char arrows[4] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight};
    for (int i = 0; i < 4; ++i) {
        moveButtons_[i] = AddButton(nullptr, kMoveUpButton + i, 2000090 + i, 0, -10, 2 + i, none, 2, 2, 2, 2, arrows[i]);
        if (moveButtons_[i]) {
            moveButtons_[i]->SetRepeat(10, 10);
            moveButtons_[i]->Disable();
        }
    }
    for (int i = 0; i < 4; ++i) skinTones_[i] = AddButton(nullptr, kSkinToneButton + i, 2000025 + i, 0, -10, 2, none, 2, 2, 2, 2, 0);

    indicator_ = AddView(nullptr, -1, kIndicatorView, 0, 0, 5, 0, 255, false);

    for (size_t i = 0; i < std::size(kFaceMakerTabTypes); ++i)
        tabs_ = AddRadioButtonToGroup(nullptr, tabs_, kFirstTab + kFaceMakerTabTypes[i], kTabGroup,
                                      kFaceMakerFirstTabView + static_cast<int>(i), 0, 0, 6, none, 2, 2, 2, 2, 0, 0);

    for (int k = 0; k < kNumPageButtons; ++k) {
        char label[16];
        std::snprintf(label, sizeof label, "%d", k + 1);
        pageButtons_ = AddRadioButtonToGroup(new FaceMakerDialogPageRadioButton, pageButtons_, kFirstPageButton + k,
                                             kPageGroup, kPageButtonView, 26 + 28 * k, 178, 2, label, 80, 80, 80, 80,
                                             0, 0);
    }
    // Light on the gallery's dark foot.
    if (zebText* pageText = AddText(nullptr, kPageTextID, "", 80, 98, 18, 271, 202, 3, 48, -1))
        pageText->SetFont(80, -1, RGB{240, 232, 210});

    const int pairViews[3] = {2000096, 2000097, 2000098};
    for (int i = 0; i < 3; ++i)
        pairGroup_ = AddRadioButtonToGroup(nullptr, pairGroup_, kPairLeft + i, kPairGroup, pairViews[i], 0, 0, 2,
                                           none, 2, 2, 2, 2, 0, 0);
    if (pairGroup_) pairGroup_->SelectButtonByID(kPairBoth);
    pairDecoration_ = AddView(nullptr, -1, kPairDecorationView, 0, 0, 1, 0, 255, false);

    if (FaceMakerHasVoices()) {
        AddDropListButton(nullptr, kVoiceList, 2300641, 260, 417, 1, kVoiceMenu, true, none, 31, 31, 31, 31);
        if (zebDropListButton* voices = GetDropListButton(kVoiceList)) voices->TextPosn(5, 0);
        AddButton(nullptr, kVoiceSample, 2300640, 235, 389, 2, none, 2, 2, 2, 2, 0);
    }
}

void FaceMakerDialog::InitSlotFrames() {
    for (int i = 0; i < kSlotsPerPage; ++i) {
        const int x = (i % 6) * 103 + 12;
        const int y = i < 6 ? 4 : 91;
        slotFrames_ = AddRadioButtonToGroup(nullptr, slotFrames_, kFirstSlotFrame + i, 0, kSlotFrameView, x, y, 3, "",
                                            2, 2, 2, 2, 0, 0);
        if (zebRadioButton* frame = slotFrames_ ? slotFrames_->GetButtonByID(kFirstSlotFrame + i) : nullptr)
            frame->ClickSolidOnly(true);
    }
}

void FaceMakerDialog::Show() {
    zebPlane::Show();
    if (model_)
        model_->Show(false, 0);
    else if (face_)
        face_->Show();
}

const FACEINFO& FaceMakerDialog::GetFaceInfo() const {
    static const FACEINFO kEmpty{};
    return face_ ? face_->GetFaceInfo() : kEmpty;
}

PieceSelectButton* FaceMakerDialog::GetPieceButton(int slot) const {
    return slot >= 0 && slot < kSlotsPerPage ? pieceButtons_[slot] : nullptr;
}

zebRadioButtonGroup* FaceMakerDialog::PairGroup() { return pairGroup_; }
zebRadioButtonGroup* FaceMakerDialog::SlotFrames() { return slotFrames_; }

int FaceMakerDialog::GetPairMode() const {
    if (!pairGroup_) return kPairBoth;
    int id = const_cast<zebRadioButtonGroup*>(pairGroup_)->GetSelectedButtonID();
    return id == kPairLeft || id == kPairRight ? id : kPairBoth;
}

void FaceMakerDialog::DoClick(int id) {
    if (id >= kFirstPageButton && id < kFirstPageButton + 100) {
        int label = id - kFirstPageButton;  // the page this button stands for
        page_ = static_cast<int8_t>(label);
        UpdateDisplay(page_ * kSlotsPerPage, true);
        return;
    }
    if (id >= kFirstSlotFrame && id < kFirstSlotFrame + kSlotsPerPage) {
        UnselectPieceButtons();
        if (PieceSelectButton* b = pieceButtons_[id - kFirstSlotFrame]) {
            b->Select();
            AddPieceToFace(*b);
        }
        return;
    }
    if (id == kRandomButton || id == kNewButton || id == kLoadButton || id == kCloseButton) {
        if (!SaveFace(true, id)) return;
    }
    switch (id) {
    case kRandomButton: MakeRandomFace(); break;
    case kRemoveButton: ClearCurPiece(); break;
    case kCenterButton: CenterCurPiece(); break;
    case kNewButton: NewFace(); break;
    case kHelpButton: ShowHelp(); break;
    case kLoadButton: ShowLoadFaceDialog(); break;
    case kSaveButton: SaveFace(false, kSaveButtonAction); break;
    case kCloseButton: Exit(); break;
    case kPrevPageButton: SetPage(0); break;
    case kNextPageButton: SetPage(1); break;
    case kMoveUpButton: MoveCurPiece(0); break;
    case kMoveUpButton + 1: MoveCurPiece(2); break;
    case kMoveUpButton + 2: MoveCurPiece(3); break;
    case kMoveUpButton + 3: MoveCurPiece(1); break;
    case kSkinToneButton:
    case kSkinToneButton + 1:
    case kSkinToneButton + 2:
    case kSkinToneButton + 3: SetSkinTone(id - kSkinToneButton); break;
    case kVoiceSample: SpeakVoiceSample(model_.get()); break;
    default: break;
    }
}

void FaceMakerDialog::SelectedStateChanged(int id) {
    if (id >= kFirstTab && id < kFirstTab + FMP_NUM_PIECES) {
        zebRadioButton* tab = tabs_ ? tabs_->GetButtonByID(id) : nullptr;
        if (tab && tab->IsSelected()) SetCurPieceType(id - kFirstTab);
    } else if (id >= kFirstTab + 100 && id < kFirstTab + 100 + FMP_NUM_PIECES) {
        zebRadioButton* tab = tabs_ ? tabs_->GetButtonByID(id - 100) : nullptr;
        if (tab && !tab->IsSelected()) tabs_->SelectButtonByID(id - 100);
    } else if (id == kPairLeft || id == kPairBoth) {
        if (curPieceType_ == FMP_LEFT_EYE || curPieceType_ == FMP_RIGHT_EYE) SetCurPieceType(FMP_LEFT_EYE);
        if (curPieceType_ == FMP_LEFT_EYEBROW || curPieceType_ == FMP_RIGHT_EYEBROW) SetCurPieceType(FMP_LEFT_EYEBROW);
    } else if (id == kPairRight) {
        if (curPieceType_ == FMP_LEFT_EYE || curPieceType_ == FMP_RIGHT_EYE) SetCurPieceType(FMP_RIGHT_EYE);
        if (curPieceType_ == FMP_LEFT_EYEBROW || curPieceType_ == FMP_RIGHT_EYEBROW) SetCurPieceType(FMP_RIGHT_EYEBROW);
    }
    EnablePosnButtons();
}

void FaceMakerDialog::HandleMenuItemSelection(int item, int menu) {
    if (item < kFirstVoiceItem || item > kFirstVoiceItem + kLastHumanVoice) return;
    const CIDEnum voice = static_cast<CIDEnum>(item - kFirstVoiceItem);
    if (!faceFileName_.empty()) FaceMakerFace::SetVoice(faceFileName_.c_str(), voice);
    if (modelPlayer_) modelPlayer_->SetAIID(voice);
}

void FaceMakerDialog::HandleEvent(zebEvent& event) {
    zebWatch alive(Lifetime());
    zebDialogBox::HandleEvent(event);
    if (!alive.Alive() || event.type != kEventMouseMove) return;
    for (int i = 0; i < kSlotsPerPage; ++i) {
        PieceSelectButton* b = pieceButtons_[i];
        if (!b || b->IsSelected() || b->IsHidden()) continue;
        zebRadioButton* frame = slotFrames_ ? slotFrames_->GetButtonByID(kFirstSlotFrame + i) : nullptr;
        const bool over = b->OnMeXY(event.x, event.y) || (frame && frame->OnMeXY(event.x, event.y));
        b->SetState(over ? zebButton::kHighlighted : zebButton::kNormal);
    }
}

CIDEnum FaceMakerDialog::GetSelectedVoice() const {
    auto* self = const_cast<FaceMakerDialog*>(this);
    zebDropListButton* voices = self->GetDropListButton(kVoiceList);
    if (!voices) return HUMAN_VOICE_MALE_1;
    const int item = voices->GetSelectedItem();
    if (item < kFirstVoiceItem || item > kFirstVoiceItem + kLastHumanVoice) return HUMAN_VOICE_MALE_1;
    return static_cast<CIDEnum>(item - kFirstVoiceItem);
}

void FaceMakerDialog::SelectVoice(CIDEnum voice) {
    if (zebDropListButton* voices = GetDropListButton(kVoiceList)) voices->SelectItem(kFirstVoiceItem + voice, false);
    if (modelPlayer_) modelPlayer_->SetAIID(voice);
}

void FaceMakerDialog::ShowHelp() { ShowHelpTopic(8); }

void FaceMakerDialog::Exit() {
    if (room) room->DeleteFaceMaker();
}
