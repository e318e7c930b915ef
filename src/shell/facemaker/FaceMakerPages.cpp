// The face maker's piece types and its pages of twelve previews.

#include <algorithm>
#include <cstdio>

#include "cards/FaceMakerPieces.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebView.h"
#include "shell/facemaker/FaceMakerDialog.h"
#include "shell/facemaker/PieceSelectButton.h"
#include "shell/figures/FaceMakerFace.h"

namespace {

// The current-piece indicator's cel for each piece type.
constexpr int kPieceIndicatorCels[FMP_NUM_PIECES] = {1, 7, 0, 2, 2, 6, 4, 5, 3, 3, 9, 8};

bool IsPairPieceType(int type) {
    return type == FMP_LEFT_EYE || type == FMP_RIGHT_EYE || type == FMP_LEFT_EYEBROW || type == FMP_RIGHT_EYEBROW;
}

}  // namespace

int FaceMakerDialog::Torso() const { return GetFaceInfo().piece[FMP_TORSO]; }

bool FaceMakerDialog::IsCurPieceTypeAPair() const { return IsPairPieceType(curPieceType_); }

int FaceMakerDialog::GetPiecePosnInList(int type) const {
    if (type == -1) type = curPieceType_;
    if (type < 0 || type >= FMP_NUM_PIECES) return -1;
    const int number = GetFaceInfo().piece[type];
    if (number == 0) return -1;
    return pieces_->GetIndexOfPiece(type, number, Torso());
}

int FaceMakerDialog::GetNumPages() const {
    const int count = pieces_->GetNumOfPiece(curPieceType_, Torso());
    // Rounds up: 24 pieces give 35 / 12 = 2 pages, 25 give 3, and an empty list gives 0.
    return (count + kSlotsPerPage - 1) / kSlotsPerPage;
}

void FaceMakerDialog::UnselectSlotFrames() {
    if (slotFrames_) slotFrames_->UnselectAll();
}

void FaceMakerDialog::UnselectPieceButtons() {
    if (pieceGroup_) pieceGroup_->UnselectAll();
}

// The type must be settled first, because the position, the buttons and the page are all worked
// out from curPieceType_. A type out of range changes nothing.
void FaceMakerDialog::SetCurPieceType(int type) {
    if (type < 0 || type >= FMP_NUM_PIECES) return;
    UnselectSlotFrames();
    if (indicator_) indicator_->SetCel(kPieceIndicatorCels[type]);
    const FACEINFO& face = GetFaceInfo();
    // The left type stands for the whole pair, but if the face has only the right partner, that
    // one becomes current. Eyebrows follow the same rule, and a right type passed in keeps the
    // current type.
    if (type == FMP_LEFT_EYE)
        curPieceType_ = face.piece[FMP_LEFT_EYE] || !face.piece[FMP_RIGHT_EYE] ? FMP_LEFT_EYE : FMP_RIGHT_EYE;
    else if (type == FMP_LEFT_EYEBROW)
        curPieceType_ =
            face.piece[FMP_LEFT_EYEBROW] || !face.piece[FMP_RIGHT_EYEBROW] ? FMP_LEFT_EYEBROW : FMP_RIGHT_EYEBROW;
    else if (type != FMP_RIGHT_EYE && type != FMP_RIGHT_EYEBROW)
        curPieceType_ = type;

    const bool pair = IsCurPieceTypeAPair();
    if (slotFrames_) pair ? slotFrames_->EnableAll() : slotFrames_->DisableAll();
    if (pairGroup_) pair ? pairGroup_->Show() : pairGroup_->Hide();
    if (pairDecoration_) pair ? pairDecoration_->Show() : pairDecoration_->Hide();

    curPosition_ = GetPiecePosnInList(curPieceType_);
    EnablePosnButtons();
    if (zebButton* remove = GetButton(kRemoveButton))
        remove->EnableDisable(curPieceType_ != FMP_TORSO && curPieceType_ != FMP_HEAD);
    if (zebButton* center = GetButton(kCenterButton))
        center->EnableDisable(curPieceType_ != FMP_TORSO && curPieceType_ != FMP_CLOTHING);
    // Position 17 gives 17 - 5 = 12, the start of its page. With no piece, -1 % 12 is -1, so the
    // result is 0.
    UpdateDisplay(std::max(0, curPosition_ - curPosition_ % kSlotsPerPage), false);
}

// The twelve buttons are made on the first call only; later calls just clear the selection and
// show the group.
void FaceMakerDialog::ConfigureDisplay() {
    if (!pieceGroup_) {
        for (int i = 0; i < kSlotsPerPage; ++i) {
            // Two rows of six: slot 7 lands at x = 1 * 103 + 12 = 115 and y = 91.
            const int x = (i % 6) * 103 + 12;
            const int y = i < 6 ? 4 : 91;
            auto* button = new PieceSelectButton(this);
            // The group pointer is null for the first button; the returned group is handed on so
            // that the other buttons join it.
            pieceGroup_ = AddRadioButtonToGroup(button, pieceGroup_, i, kPieceGroupID, kPieceButtonView, x, y, 2, "",
                                                2, 2, 2, 2, 0, 0);
            button->SetCheckBoxCels(0, 1, 2, 3, 1, 1, 1, 1);
            button->InitViews();
            pieceButtons_[i] = button;
        }
    }
    UnselectPieceButtons();
    if (pieceGroup_) pieceGroup_->Show();
}

// The list position in first goes to slot 0; -1 asks for the page that holds the face's piece.
// With keepPage set, page_ and the page buttons' numbers stay as they are.
void FaceMakerDialog::UpdateDisplay(int first, bool keepPage) {
    ConfigureDisplay();
    UnselectSlotFrames();
    for (int i = 0; slotFrames_ && i < slotFrames_->Size(); ++i)
        slotFrames_->At(i)->SetPri(curPieceType_ == FMP_HAIR ? 6 : 3);

    if (first == -1) {
        const int posn = GetPiecePosnInList(curPieceType_);
        first = posn >= 0 ? posn - posn % kSlotsPerPage : 0;
    }
    if (!keepPage) {
        page_ = static_cast<int8_t>(first / kSlotsPerPage);
        // The page buttons get new IDs here, so this has to come before the selection by ID.
        UpdatePageButtons();
        if (pageButtons_) pageButtons_->SelectButtonByID(kFirstPageButton + page_);
    }
    const int pages = GetNumPages();
    for (int i = 0; pageButtons_ && i < pageButtons_->Size(); ++i) {
        zebRadioButton* b = pageButtons_->At(i);
        // An ID less kFirstPageButton is the zero-based page, so buttons past the last page are
        // hidden.
        b->GetID() - kFirstPageButton < pages ? b->Show() : b->Hide();
    }
    UpdatePageAdvanceButtons();

    const int torso = Torso();
    const FACEINFO& face = GetFaceInfo();
    const bool pair = IsCurPieceTypeAPair();
    const int leftType = curPieceType_ == FMP_LEFT_EYE || curPieceType_ == FMP_RIGHT_EYE ? FMP_LEFT_EYE
                                                                                          : FMP_LEFT_EYEBROW;
    const int mode = GetPairMode();
    const int leftPosn = pair ? GetPiecePosnInList(leftType) : -1;
    const int rightPosn = pair ? GetPiecePosnInList(leftType + 1) : -1;
    const int ownPosn = GetPiecePosnInList(curPieceType_);
    for (int i = 0; i < kSlotsPerPage; ++i) {
        PieceSelectButton* button = pieceButtons_[i];
        zebRadioButton* frame = slotFrames_ ? slotFrames_->GetButtonByID(kFirstSlotFrame + i) : nullptr;
        const int p = first + i;
        const int listType = pair ? leftType : curPieceType_;
        // A view of -1 marks the end of the list: with 26 pieces, the page starting at 24 fills
        // slots 0 and 1 and hides the other ten.
        if (pieces_->GetView(listType, p, torso) == -1) {
            button->Hide();
            if (frame) frame->Hide();
            continue;
        }
        button->SetPieceTypeAndID(listType, p);
        button->Show();
        bool selected;
        // A slot counts as selected if a partner covered by the mode sits at its position; in
        // kPairBoth either one is enough.
        if (pair)
            selected = (p == leftPosn && mode != kPairRight) || (p == rightPosn && mode != kPairLeft);
        else
            selected = p == ownPosn && face.piece[curPieceType_] != 0;
        if (selected) button->Select();
        if (frame) {
            const bool hideFrame = !pair && (curPieceType_ == FMP_TORSO || curPieceType_ == FMP_HEAD);
            hideFrame ? frame->Hide() : frame->Show();
        }
    }
    if (curPieceType_ != FMP_TORSO)
        for (PieceSelectButton* button : pieceButtons_)
            if (button) button->HideTorsoViews();

    char text[64];
    std::snprintf(text, sizeof text, "Page %i of %i", page_ + 1, pages);
    SetTextItemText(kPageTextID, text);
}

// Above 21 pages the numbers slide, but only when the current page leaves the ten that start at
// firstPageLabel_. With 30 pages and labels from 1, page 11 gives min(30, 16) - 9 = 7 as the new
// first label; going back to page 5 then gives 4 - 3 = 1.
void FaceMakerDialog::UpdatePageButtons() {
    const int pages = GetNumPages();
    if (pages <= kNumPageButtons) {
        firstPageLabel_ = 1;
    } else {
        const int current = page_ + 1;
        if (current < firstPageLabel_)
            firstPageLabel_ = std::max(1, page_ - 3);
        else if (current > firstPageLabel_ + 9)
            firstPageLabel_ = std::min(pages, page_ + 6) - 9;
        firstPageLabel_ = std::max(1, firstPageLabel_);
    }
    for (int i = 0; pageButtons_ && i < pageButtons_->Size(); ++i) {
        zebRadioButton* b = pageButtons_->At(i);
        char label[8];
        std::snprintf(label, sizeof label, "%d", firstPageLabel_ + i);
        b->SetText(label);
        // The ID follows the label, not the button's place: label 7 gets 1145, which is
        // kFirstPageButton plus the zero-based page 6.
        b->SetID(firstPageLabel_ + i + kFirstPageButton - 1);
    }
}

void FaceMakerDialog::UpdatePageAdvanceButtons() {
    const int pages = GetNumPages();
    if (prevPage_) prevPage_->EnableDisable(page_ > 0);
    if (nextPage_) nextPage_->EnableDisable(page_ + 1 < pages);
}

// The argument is a flag, not a page number: nonzero goes on a page, zero goes back, and at either
// end the page stays.
void FaceMakerDialog::SetPage(int forward) {
    const int pages = GetNumPages();
    if (forward) {
        if (page_ + 1 < pages) ++page_;
    } else if (page_ > 0) {
        --page_;
    }
    UpdatePageAdvanceButtons();
    UpdateDisplay(page_ * kSlotsPerPage, false);
}
