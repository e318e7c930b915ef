/*
 * Draws one face piece in a slot from stacked views and puts it on the face when clicked.
 * SetPieceTypeAndID makes the views on first use, hides them all, looks up the piece's view number
 * and shows the layers its type needs. AddPieceToFace takes a visible first layer as the sign that
 * the slot holds a piece, so an empty slot adds nothing.
 */
#include "shell/facemaker/PieceSelectButton.h"

#include "cards/FaceInfo.h"
#include "cards/FaceMakerPieces.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"
#include "shell/facemaker/FaceMakerDialog.h"
#include "shell/figures/FaceMakerFace.h"

PieceSelectButton::~PieceSelectButton() = default;

void PieceSelectButton::InitViews() {
    // The first view stands for all nine: once it exists, none are made again.
    if (!plane_ || views_[0]) return;
    const int x = GetX() + 1;
    const int y = GetY() + 1;
    const int pri = GetPri();
    for (int k = 0; k < kNumViews; ++k) {
        // Lower k lies in front: with a button priority of 10 the layers get 15, 14 and 13.
        views_[k] = plane_->AddView(nullptr, -1, 0, x, y, pri + 5 - k, 0, 255, false);
        partnerViews_[k] = plane_->AddView(nullptr, -1, 0, x, y, pri + 5 - k, 0, 255, false);
        torsoViews_[k] = plane_->AddView(nullptr, -1, 0, x, y, pri, 0, 255, false);
    }
    HideAll(views_);
    HideAll(partnerViews_);
    HideAll(torsoViews_);
}

void PieceSelectButton::HideAll(zebView* const* views) {
    for (int k = 0; k < kNumViews; ++k)
        if (views[k]) views[k]->Hide();
}

void PieceSelectButton::HideTorsoViews() { HideAll(torsoViews_); }

void PieceSelectButton::Hide() {
    zebRadioButton::Hide();
    HideAll(views_);
    HideAll(partnerViews_);
    HideAll(torsoViews_);
}

void PieceSelectButton::ShowView(zebView* view, int number, int cel) {
    if (!view) return;
    view->SetView(number);
    // A negative cel leaves the cel as SetView left it.
    if (cel >= 0) view->SetCel(cel);
    view->Posn(GetX() + 1, GetY() + 1);
    view->Show();
}

void PieceSelectButton::SetPieceTypeAndID(int type, int position) {
    pieceType_ = type;
    position_ = position;
    if (!dialog_) return;
    InitViews();
    const FMResourceManager& pieces = dialog_->Pieces();
    const FACEINFO& face = dialog_->GetFaceInfo();
    const int torso = face.piece[FMP_TORSO];
    const int n = pieces.GetView(type, position, torso);
    HideAll(views_);
    HideAll(partnerViews_);
    HideAll(torsoViews_);
    // No piece at this position: everything stays hidden, which also keeps AddPieceToFace from
    // acting.
    if (n <= 0) return;

    if (type == FMP_HAIR) {
        ShowView(views_[0], n, -1);
        // Cel 1 of the same hair view goes two layers behind the front; the middle layer stays
        // hidden.
        ShowView(views_[2], n, 1);
    } else if (type == FMP_TORSO || type == FMP_HEAD) {
        ShowView(views_[0], n, face.skinTone);
        ShowView(views_[1], n, 4);
    } else {
        // The layers have consecutive view numbers: two layers from 500 use 500 and 501. A type
        // may have at most kNumViews of them, the size of the array.
        for (int k = 0; k < FaceMakerFace::GetNumViewsForPiece(type); ++k) ShowView(views_[k], n + k, -1);
    }

    if (type == FMP_LEFT_EYE || type == FMP_LEFT_EYEBROW) {
        // The right partner is the next type value and uses the same list position.
        const int partner = pieces.GetView(type + 1, position, torso);
        if (partner > 0)
            for (int k = 0; k < FaceMakerFace::GetNumViewsForPiece(type + 1); ++k) ShowView(partnerViews_[k], partner + k, -1);
    }

    if (type == FMP_TORSO) {
        const int pri = GetPri();
        ShowView(torsoViews_[0], kNeckView, 0);
        // With a button priority of 10 the stack is front neck 20, clothing 19, torso 15 and back
        // neck 14.
        torsoViews_[0]->SetPri(pri + 10);
        // ShowView has just placed the neck one pixel lower, so this must come after it.
        torsoViews_[0]->Posn(GetX() + 1, GetY());
        ShowView(torsoViews_[1], kNeckView, 1);
        torsoViews_[1]->SetPri(pri + 4);
        torsoViews_[1]->Posn(GetX() + 1, GetY());
        // Asks with the view of the torso in this slot, not the one the face wears.
        const int clothing = pieces.GetView(FMP_CLOTHING, 0, n);
        if (clothing > 0) {
            ShowView(torsoViews_[2], clothing, -1);
            torsoViews_[2]->SetPri(pri + 9);
        }
    }
}

void PieceSelectButton::AddPieceToFace() {
    if (!dialog_ || !views_[0] || views_[0]->IsHidden()) return;
    dialog_->AddPieceToFace(*this);
}

void PieceSelectButton::DoClick() {
    AddPieceToFace();
    if (dialog_) dialog_->UnselectSlotFrames();
}
