#include "games/videoslots/display/MLVSlotGridDisplay.h"

#include <cstdlib>

#include "engine/core/zebView.h"
#include "games/videoslots/MLVSlotState.h"

namespace {
constexpr int kGridIconPriority = 23;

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
    delete background_;
    delete frame_;
}

void MLVSlotGridDisplay::InitGrid(int machineId, const GridLook& look) {
    InitModel(machineId, look.background);
    positions_ = look.positions;
    iconBase_ = look.iconBase;
    iconStep_ = look.iconStep;
    int cells = 0;
    while (positions_[cells].reel >= 0) ++cells;
    icons_.assign(static_cast<size_t>(cells), nullptr);
    background_ = MakeStill(look.backgroundView, look.backgroundPriority);
    frame_ = MakeStill(look.frame, look.framePriority);
    InitCommonButtons();
    InitPaylines(look.paylineView, look.paylineX, look.paylineY, look.paylinePriority);
    InitCreditsDisplays();
}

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
    icon->SetAlpha(static_cast<unsigned char>(alpha));
    icon->Show();
    return icon;
}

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
