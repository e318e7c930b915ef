/*
 * Keeps the pictures and the numbers of a payout together, both for the result panel and for a
 * pay-table row. The panel is told a machine type and row and looks up its label and frame; a row
 * keeps its own counts and passes them to two VPNumbers. ShowDim and ShowLit swap the row's sheet
 * and then go through Show, so a row the type lacks stays out of sight whatever is asked of it.
 */
#include "games/videopoker/display/VPMultiPayout.h"

namespace {
constexpr int kPanelPartPriority = 1802;
constexpr int kRowPriority = 700;
constexpr int kLabelX = 159;
constexpr int kMainLabelY = vpm::kResultLabelY;
constexpr int kRolloverLabelY = 316;
constexpr unsigned char kRowDimAlpha = 50;
}  // namespace

void VPMultiPayoutInfo::Init() {
    auto* frame = new zebView;
    frame->ParamInit(vpm::kResultFrame, 0, 0, kPanelPartPriority, -1);
    frame->Hide();
    frame_.Keep(frame);
    auto* label = new zebView;
    label->ParamInit(vpm::kResultLabel, kLabelX, kMainLabelY, kPanelPartPriority + 1, -1);
    label->Hide();
    label_.Keep(label);
    number_.Init();
    number_.SetType(vpm::kNumberResult);
    number_.SetValue(0);
    // Frame, label and number stand at 1802, 1803 and 1804, so the text stays above the frame;
    // SetPri keeps the same steps.
    number_.SetPri(kPanelPartPriority + 2);
}

void VPMultiPayoutInfo::SetType(int type) {
    number_.SetType(type);
    // Show reads this flag later, so the rollover layout stays without a frame.
    frameShown_ = type == vpm::kNumberResult;
    if (zebView* l = label_.Get()) l->Posn(kLabelX, frameShown_ ? kMainLabelY : kRolloverLabelY);
    if (!frameShown_)
        if (zebView* f = frame_.Get()) f->Hide();
}

void VPMultiPayoutInfo::SetPri(int priority) {
    if (zebView* f = frame_.Get()) f->SetPri(priority);
    if (zebView* l = label_.Get()) l->SetPri(priority + 1);
    number_.SetPri(priority + 2);
}

void VPMultiPayoutInfo::SetPayoutResult(int type, int row) {
    const vpm::PayRow* r = vpm::PayRowFor(type, row);
    // A row outside the table has no PayRow and falls back to label cel 0.
    if (zebView* l = label_.Get()) l->SetCel(r ? r->labelCel : 0);
    if (zebView* f = frame_.Get()) f->SetCel(vpm::FrameCelFor(vpm::FrameViewFor(type, row)));
}

void VPMultiPayoutInfo::Show() {
    if (zebView* f = frame_.Get()) f->ShowHide(frameShown_);
    if (zebView* l = label_.Get()) l->Show();
    number_.Show();
}

void VPMultiPayoutInfo::Hide() {
    if (zebView* f = frame_.Get()) f->Hide();
    if (zebView* l = label_.Get()) l->Hide();
    number_.Hide();
}

void VPMultiPayoutView::Init(int type, int row, int litView, int dimView, bool visible) {
    litView_ = litView;
    dimView_ = dimView;
    row_ = row;
    visible_ = visible;
    const vpm::PayRow* r = vpm::PayRowFor(type, row);
    auto* view = new zebView;
    // A type without a table passes 0 here; the plain frame stands in for a view that is never
    // shown.
    view->ParamInit(dimView > 0 ? dimView : vpm::kPlainFrame, 0, 0, kRowPriority, -1);
    view->SetCel(row);
    view->Hide();
    rowView_.Keep(view);
    const int column = r && r->rightColumn ? vpm::kNumberRowRight : vpm::kNumberRowLeft;
    handsWonNumber_.Init();
    handsWonNumber_.SetType(column);
    // The column types leave y alone in SetType, so the row's height has to be set here.
    handsWonNumber_.SetY(r ? r->handsWonY : 0);
    handsWonNumber_.SetPri(kRowPriority + 1);
    creditsWonNumber_.Init();
    creditsWonNumber_.SetType(column);
    creditsWonNumber_.SetY(r ? r->creditsY : 0);
    creditsWonNumber_.SetPri(kRowPriority + 1);
    Reset();
}

void VPMultiPayoutView::Show() {
    if (!visible_) return;
    if (zebView* v = rowView_.Get()) v->Show();
    handsWonNumber_.Show();
    creditsWonNumber_.Show();
}

void VPMultiPayoutView::ShowDim() {
    lit_ = false;
    if (zebView* v = rowView_.Get()) {
        v->SetView(dimView_);
        // The row number is the cel in both sheets, so lit and dim show the same line.
        v->SetCel(row_);
    }
    // The numbers have no dim sheet and are faded instead.
    handsWonNumber_.SetAlpha(kRowDimAlpha);
    creditsWonNumber_.SetAlpha(kRowDimAlpha);
    Show();
}

void VPMultiPayoutView::ShowLit() {
    lit_ = true;
    if (zebView* v = rowView_.Get()) {
        v->SetView(litView_);
        v->SetCel(row_);
    }
    handsWonNumber_.SetAlpha(255);
    creditsWonNumber_.SetAlpha(255);
    Show();
}

void VPMultiPayoutView::Hide() {
    if (zebView* v = rowView_.Get()) v->Hide();
    handsWonNumber_.Hide();
    creditsWonNumber_.Hide();
}

void VPMultiPayoutView::IncHandsWon() { handsWonNumber_.SetValue(++handsWon_); }

void VPMultiPayoutView::IncCreditsWon(int credits) {
    // A running total: 40 and then 15 shows 55 until Reset.
    creditsWon_ += credits;
    creditsWonNumber_.SetValue(creditsWon_);
}

void VPMultiPayoutView::Reset() {
    handsWon_ = 0;
    creditsWon_ = 0;
    handsWonNumber_.SetValue(0);
    creditsWonNumber_.SetValue(0);
}
