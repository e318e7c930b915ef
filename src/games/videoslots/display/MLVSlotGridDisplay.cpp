/*
 * Builds and updates a grid of icons from a table of cell positions. InitGrid sets up the model,
 * the still pictures and the click areas but leaves every icon slot null; MakeIcon returns a new
 * icon without storing it, and PlaceIcon later moves the stored ones and steps their cels.
 * Pictures are worked out from the model's reel stops at the moment of the call, so they follow
 * the stops without a copy being kept here.
 */
#include "games/videoslots/display/MLVSlotGridDisplay.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/controls/zebButton.h"
#include "engine/core/zebView.h"
#include "games/videoslots/MLVSlotState.h"
#include "games/videoslots/display/MLVSlotClickArea.h"

namespace {
constexpr int kGridIconPriority = 23;

// View 0 stands for no picture and gives null, which the destructor can delete without a test.
zebView* MakeStill(const MLVImage& image, int priority) {
    if (!image.view) return nullptr;
    auto* v = new zebView;
    v->ParamInit(image.view, 0, 0, priority, -1);
    v->SetLoop(image.loop);
    v->SetCel(image.cel);
    v->Show();
    return v;
}
}  // namespace

MLVSlotGridDisplay::~MLVSlotGridDisplay() {
    for (zebActor* a : icons_) delete a;
    for (zebButton* b : clickAreas_) delete b;
    delete background_;
    delete frame_;
}

void MLVSlotGridDisplay::InitGrid(int machineId, const GridLook& look) {
    InitModel(machineId, look.background);
    // Only the pointer is kept, so the table must outlive the display. It must also end with a
    // negative reel, which stops the count below.
    positions_ = look.positions;
    iconBase_ = look.iconBase;
    iconStep_ = look.iconStep;
    int cells = 0;
    while (positions_[cells].reel >= 0) ++cells;
    // CellCount is the size of this vector, so it must be filled before MakeClickAreas runs.
    icons_.assign(static_cast<size_t>(cells), nullptr);
    background_ = MakeStill(look.backgroundView, look.backgroundPriority);
    frame_ = MakeStill(look.frame, look.framePriority);
    InitCommonButtons();
    InitPaylines(look.paylineView, look.paylineX, look.paylineY, look.paylinePriority);
    InitCreditsDisplays();
    MakeClickAreas();
}

void MLVSlotGridDisplay::MakeClickAreas() {
    // Each reel's column, from its top cell's corner to the next column and
    // one row pitch below its bottom cell, so the whole grid takes clicks.
    int columnPitch = INT_MAX, rowPitch = INT_MAX;
    // The pitch is the smallest gap found, so uneven columns do not overlap: x values 84, 181,
    // 283, 384 and 486 give 97.
    for (int a = 0; a < CellCount(); ++a)
        for (int b = 0; b < CellCount(); ++b) {
            const MLVGridPosition& p = positions_[a];
            const MLVGridPosition& q = positions_[b];
            if (p.reel != q.reel && q.x > p.x) columnPitch = std::min(columnPitch, q.x - p.x);
            if (p.reel == q.reel && q.y > p.y) rowPitch = std::min(rowPitch, q.y - p.y);
        }
    int reels = 0;
    for (int cell = 0; cell < CellCount(); ++cell) reels = std::max(reels, positions_[cell].reel + 1);
    clickAreas_.assign(static_cast<size_t>(std::min(reels, kMLVMaxReels)), nullptr);
    for (int r = 0; r < static_cast<int>(clickAreas_.size()); ++r) {
        int left = INT_MAX, top = INT_MAX, bottom = INT_MIN;
        for (int cell = 0; cell < CellCount(); ++cell) {
            const MLVGridPosition& p = positions_[cell];
            if (p.reel != r) continue;
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        // A reel without cells, or a grid of one column or one row, gets no click area and its
        // slot stays null.
        if (left == INT_MAX || columnPitch == INT_MAX || rowPitch == INT_MAX) continue;
        clickAreas_[static_cast<size_t>(r)] =
            MakeMLVClickArea(kMLVReelButtonBase + r, left, top, columnPitch, bottom - top + rowPitch, kMLVButtonPriority);
    }
}

zebButton* MLVSlotGridDisplay::ClickArea(int reel) const {
    return reel >= 0 && reel < static_cast<int>(clickAreas_.size()) ? clickAreas_[static_cast<size_t>(reel)] : nullptr;
}

void MLVSlotGridDisplay::ShowClickAreas(bool show) {
    for (zebButton* b : clickAreas_)
        if (b) show ? b->Show() : b->Hide();
}

// A stop of 12 or -12 gives 11, 12 and 13 for the row offsets -1, 0 and 1. The sum is not wrapped
// to the strip here.
int MLVSlotGridDisplay::CellIndex(int cell) const {
    const MLVGridPosition& p = positions_[cell];
    return std::abs(model_->reelStop(p.reel)) + p.rowOffset;
}

MLVImage MLVSlotGridDisplay::CellImage(int cell) const {
    return MLVIconImage(iconBase_, iconStep_, model_->symbolAt(positions_[cell].reel, CellIndex(cell)));
}

zebActor* MLVSlotGridDisplay::MakeIcon(int cell, int alpha) {
    const MLVImage image = CellImage(cell);
    auto* icon = new zebActor;
    icon->ParamInit(image.view, positions_[cell].x, positions_[cell].y, kGridIconPriority,
                    kMLVReelButtonBase + positions_[cell].reel);
    icon->SetLoop(image.loop);
    icon->SetCel(image.cel);
    // The cast keeps the low eight bits, so alpha must lie in 0 to 255; 256 would come out as 0.
    icon->SetAlpha(static_cast<unsigned char>(alpha));
    icon->Show();
    return icon;
}

// Sets the cel and the place but not the view or loop. Where each symbol has its own view, a
// changed stop therefore needs a new icon from MakeIcon.
void MLVSlotGridDisplay::PlaceIcon(int cell, int dx, int dy) {
    zebActor* icon = icons_[static_cast<size_t>(cell)];
    if (!icon) return;
    const MLVGridPosition& p = positions_[cell];
    icon->SetCel(CellImage(cell).cel + IconCel(p.reel, CellIndex(cell), icon->LastCel()));
    icon->Posn(p.x + dx, p.y + dy);
}

void MLVSlotGridDisplay::ShowIcons(bool show) {
    for (zebActor* a : icons_)
        if (a) show ? a->Show() : a->Hide();
}
