// The face maker's edits of the face: pieces, skin tone, random and new
// faces, removing, centring and moving the current piece.

#include <vector>

#include "cards/FaceMakerPieces.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebView.h"
#include "shell/Shell.h"
#include "shell/facemaker/FaceMakerDialog.h"
#include "shell/facemaker/PieceSelectButton.h"
#include "shell/figures/FaceMakerFace.h"

namespace {

// The left piece type of the pair the current type belongs to.
int LeftOfPair(int type) { return type == FMP_LEFT_EYE || type == FMP_RIGHT_EYE ? FMP_LEFT_EYE : FMP_LEFT_EYEBROW; }

// Directions of a move: 0 up, 1 right, 2 down, 3 left.
bool IsHorizontalMove(int direction) { return direction == 1 || direction == 3; }
int MoveDelta(int direction) { return direction == 1 || direction == 2 ? 1 : -1; }

}  // namespace

// GetView gives -1 for a position its list lacks; the clamp turns that into 0, the number for no
// piece.
void FaceMakerDialog::SetPiece(int type, int number) {
    // An empty list gives no piece rather than an impossible number.
    if (face_) face_->SetPiece(type, number > 0 ? number : 0);
}

void FaceMakerDialog::SetSkinTone(int tone) {
    if (tone < 0 || tone > 3) return;
    if (face_) face_->SetSkinTone(tone);
    UpdateSkinTone();
}

void FaceMakerDialog::UpdateSkinTone() {
    const int tone = GetFaceInfo().skinTone;
    for (int i = 0; i < 4; ++i) {
        if (!skinTones_[i]) continue;
        if (i == tone)
            skinTones_[i]->SetButtonCels(4, 5, 6, 7);
        else
            skinTones_[i]->SetButtonDefaultCels();
        skinTones_[i]->UpdateCel();
    }
    for (int i = 0; slotFrames_ && i < slotFrames_->Size(); ++i) {
        zebRadioButton* frame = slotFrames_->At(i);
        // The frame cels come in blocks of four, one cel per tone: tone 2 uses cels 2, 10 and 6.
        frame->SetCheckBoxCels(tone, tone, tone, tone + 8, tone + 4, tone + 4, tone + 4, tone + 4);
        frame->UpdateCel();
    }
    // Only torso and head previews are recoloured here; their first view takes the tone itself as
    // its cel.
    if (curPieceType_ != FMP_TORSO && curPieceType_ != FMP_HEAD) return;
    for (PieceSelectButton* button : pieceButtons_) {
        zebView* view = button ? button->GetPieceView(0) : nullptr;
        if (view && !view->IsHidden()) view->SetCel(tone);
    }
}

// The torso is set before clothing and head because its number picks their entries in the piece
// lists. The tone comes last, after SetCurPieceType has refilled the page, so that the new
// previews are recoloured too.
void FaceMakerDialog::ResetFace() {
    if (face_) face_->Reset();
    const int torso = pieces_->GetView(FMP_TORSO, 0, 0);
    SetPiece(FMP_TORSO, torso);
    SetPiece(FMP_CLOTHING, pieces_->GetView(FMP_CLOTHING, 0, torso));
    SetPiece(FMP_HEAD, pieces_->GetView(FMP_HEAD, 0, torso));
    if (tabs_) tabs_->SelectButtonByID(kFirstTab + FMP_TORSO);
    SetCurPieceType(FMP_TORSO);
    SetSkinTone(1);
}

// An empty file name makes the next save choose a new one, and a saved record equal to the face
// marks it as unedited.
void FaceMakerDialog::NewFace() {
    ResetFace();
    faceFileName_.clear();
    savedRecord_ = GetFaceInfo();
    randomRecord_ = FACEINFO{};
}

void FaceMakerDialog::MakeRandomFace() {
    ResetFace();
    // The tone goes straight to the face here; the controls follow once the pieces are in place.
    if (face_) face_->SetSkinTone(random(4));
    auto draw = [](int n) { return random(n); };
    for (int t = 0; t < FMP_NUM_PIECES; ++t) {
        const int coin = random(2);
        // A coin other than 0 leaves facial hair and glasses as ResetFace left them; it has no
        // effect on other types.
        if (coin != 0 && (t == FMP_FACIAL_HAIR || t == FMP_GLASSES)) continue;
        // Read on each pass because the loop itself sets the torso, and the lists for later pieces
        // depend on it.
        const int torso = Torso();
        const int p = pieces_->GetRandomPieceID(t, torso, draw);
        SetPiece(t, pieces_->GetView(t, p, torso));
        if (t == FMP_LEFT_EYE || t == FMP_LEFT_EYEBROW) {
            ++t;  // the right partner takes the same position
            SetPiece(t, pieces_->GetView(t, p, torso));
        }
    }
    UpdateDisplay(-1, false);
    SetSkinTone(GetFaceInfo().skinTone);
    faceFileName_.clear();
    // Both records match the face, so a later comparison can tell an untouched random face from an
    // edited one.
    savedRecord_ = GetFaceInfo();
    randomRecord_ = GetFaceInfo();

    if (GetDropListButton(kVoiceList)) {
        Shell* s = TheShell();
        const int* list = s ? s->GetAvailableHumanVoices() : nullptr;
        int count = 0;
        while (list && list[count] > 0) ++count;  // ended by 0 or -1
        SelectVoice(count > 0 ? static_cast<CIDEnum>(list[random(count)]) : HUMAN_VOICE_MALE_1);
    }
}

// Torso, clothing and head go back to the first entry of their list, while other types become 0,
// no piece.
void FaceMakerDialog::ClearCurPiece() {
    const int type = curPieceType_;
    if (type == FMP_TORSO || type == FMP_CLOTHING || type == FMP_HEAD) {
        const int first = pieces_->GetView(type, 0, Torso());
        SetPiece(type, first);
        // The old clothing number may not belong to the new torso, so clothing restarts at that
        // torso's first entry.
        if (type == FMP_TORSO) SetPiece(FMP_CLOTHING, pieces_->GetView(FMP_CLOTHING, 0, first));
    } else if (IsCurPieceTypeAPair()) {
        const int left = LeftOfPair(type);
        const int mode = GetPairMode();
        // Each test excludes only the opposite side, so kPairBoth passes both and clears the two
        // partners.
        if (mode != kPairRight) SetPiece(left, 0);
        if (mode != kPairLeft) SetPiece(left + 1, 0);
    } else {
        SetPiece(type, 0);
    }
    UnselectPieceButtons();
    UnselectSlotFrames();
    curPosition_ = type == FMP_TORSO || type == FMP_CLOTHING || type == FMP_HEAD ? 0 : -1;
    UpdateDisplay(page_ * kSlotsPerPage, false);
    // Runs after the pieces are changed, because an emptied pair can no longer be moved.
    EnablePosnButtons();
}

void FaceMakerDialog::CenterCurPiece() {
    if (!face_) return;
    if (IsCurPieceTypeAPair()) {
        const int left = LeftOfPair(curPieceType_);
        const int mode = GetPairMode();
        if (mode != kPairRight) face_->ClearOffsets(left);
        if (mode != kPairLeft) face_->ClearOffsets(left + 1);
    } else {
        face_->ClearOffsets(curPieceType_);
    }
}

// The step is tested once and then applied to every piece in the list. A refused step moves
// nothing, so in kPairBoth the partners keep their distance.
void FaceMakerDialog::MoveCurPiece(int direction) {
    if (!face_ || curPieceType_ == FMP_TORSO || curPieceType_ == FMP_CLOTHING) return;
    std::vector<int> moved;
    int tested = curPieceType_;
    if (IsCurPieceTypeAPair()) {
        const int left = LeftOfPair(curPieceType_);
        switch (GetPairMode()) {
        case kPairRight:
            moved = {left + 1};
            tested = left + 1;
            break;
        case kPairLeft:
            moved = {curPieceType_};
            break;
        default:
            moved = {left, left + 1};
            tested = left;
            break;
        }
    } else {
        moved = {curPieceType_};
    }
    if (!WillPieceStayInBounds(direction, tested)) return;
    for (int piece : moved) face_->AdjustOffset(piece, IsHorizontalMove(direction), MoveDelta(direction));
}

// Needs kPairBoth, no selected preview button, and a selected slot frame that is visible and
// enabled.
bool FaceMakerDialog::SelectedBothPieces() const {
    if (GetPairMode() != kPairBoth) return false;
    for (PieceSelectButton* button : pieceButtons_)
        if (button && button->IsSelected()) return false;
    for (int i = 0; slotFrames_ && i < slotFrames_->Size(); ++i) {
        zebRadioButton* frame = slotFrames_->At(i);
        if (frame->IsSelected() && !frame->IsHidden() && frame->IsEnabled()) return true;
    }
    return false;
}

bool FaceMakerDialog::WillPieceStayInBounds(int direction, int piece) const {
    if (!face_ || piece < 0 || piece >= FMP_NUM_PIECES) return false;
    // For a joint move, the partner further along in that direction is tested for both: with x
    // offsets left 2 and right 5, a move right tests the right piece and a move left tests the
    // left one.
    if (IsCurPieceTypeAPair() && SelectedBothPieces()) {
        const int left = LeftOfPair(curPieceType_);
        const int right = left + 1;
        const int lx = face_->GetXOffset(left), rx = face_->GetXOffset(right);
        const int ly = face_->GetYOffset(left), ry = face_->GetYOffset(right);
        switch (direction) {
        case 1: piece = rx >= lx ? right : left; break;
        case 2: piece = ry > ly ? right : left; break;
        case 3: piece = rx < lx ? right : left; break;
        case 0: piece = ry < ly ? right : left; break;
        default: break;
        }
    }
    // The limits are inclusive: with a right limit of 5, a piece at 4 may move to 5, but at 5 the
    // step is refused. An unknown direction is refused too.
    switch (direction) {
    case 0: return face_->GetYOffset(piece) - 1 >= face_->GetTopOffsetLimit(piece);
    case 2: return face_->GetYOffset(piece) + 1 <= face_->GetBottomOffsetLimit(piece);
    case 3: return face_->GetXOffset(piece) - 1 >= face_->GetLeftOffsetLimit(piece);
    case 1: return face_->GetXOffset(piece) + 1 <= face_->GetRightOffsetLimit(piece);
    default: return false;
    }
}

// A pair needs a piece on a side that the mode covers; outside the pairs, types other than torso
// and clothing pass without a look at the face.
bool FaceMakerDialog::CanMoveCurrentPiece() const {
    if (curPieceType_ == FMP_TORSO || curPieceType_ == FMP_CLOTHING) return false;
    if (!IsCurPieceTypeAPair()) return true;
    const FACEINFO& face = GetFaceInfo();
    const int left = LeftOfPair(curPieceType_);
    switch (GetPairMode()) {
    case kPairRight: return face.piece[left + 1] != 0;
    case kPairBoth: return face.piece[left] != 0 || face.piece[left + 1] != 0;
    case kPairLeft: return face.piece[left] != 0;
    default: return true;
    }
}

void FaceMakerDialog::EnablePosnButtons() {
    const bool can = CanMoveCurrentPiece();
    for (zebButton* b : moveButtons_)
        if (b) b->EnableDisable(can);
}

void FaceMakerDialog::AddPieceToFace(const PieceSelectButton& button) {
    const int type = button.GetPieceType();
    const int p = button.GetPosition();
    const int torso = Torso();
    // Pairs arrive under their left type, because UpdateDisplay fills the slots from the left
    // list; the same position then serves both sides.
    if (type == FMP_LEFT_EYE || type == FMP_LEFT_EYEBROW) {
        const int mode = GetPairMode();
        if (mode != kPairRight) SetPiece(type, pieces_->GetView(type, p, torso));
        if (mode != kPairLeft) SetPiece(type + 1, pieces_->GetView(type + 1, p, torso));
    } else {
        const int number = pieces_->GetView(type, p, torso);
        SetPiece(type, number);
        if (type == FMP_TORSO) SetPiece(FMP_CLOTHING, pieces_->GetView(FMP_CLOTHING, 0, number));
    }
    // Set directly rather than through SetCurPieceType, which would rebuild the page and clear its
    // selections.
    curPieceType_ = type;
    curPosition_ = p;
    EnablePosnButtons();
}
