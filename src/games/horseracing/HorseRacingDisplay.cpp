#include "games/horseracing/HorseRacingDisplay.h"

#include "engine/controls/zebButton.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"

namespace {

constexpr int kHorseRacingViews[kHorseCount][4] = {
    {120004, 120005, 120006, 120019}, {120016, 120017, 120018, 120020}, {120025, 120026, 120027, 120032},
    {120033, 120034, 120035, 120036}, {120037, 120038, 120039, 120040},
};
constexpr int kHorseRacingMarkerView = 120057;
constexpr int kHorseRacingMarkerPriority = 26;
constexpr int kHorseRacingPhotoView = 3;
constexpr int kHorseRacingPhotoFirstCel = 134;
// A photo position that has crossed out of the photo view.
constexpr int kHorseRacingPhotoGone = 148;
constexpr int kHorseRacingPhotoLevelCel = 10;
constexpr int kHorseRacingAlphaOpaque = 100;

int HorseRacingClamp(int horse) { return horse < 0 ? 0 : horse >= kHorseCount ? kHorseCount - 1 : horse; }

}  // namespace

int HorseViewFor(int horse, int trackView) {
    if (trackView < 0) trackView = 0;
    if (trackView > kHorseRacingPhotoView) trackView = kHorseRacingPhotoView;
    return kHorseRacingViews[HorseRacingClamp(horse)][trackView];
}

void HorsePhotoLayout(const HorseRacingState& state, int (*random3)(), HorsePhotoSpot spots[kHorseCount]) {
    for (int h = 0; h < kHorseCount; ++h) {
        const int q = state.photoPosition[h];
        spots[h] = HorsePhotoSpot{};
        if (q - kHorseRacingPhotoFirstCel >= 0 && q != kHorseRacingPhotoGone) spots[h].cel = q - kHorseRacingPhotoFirstCel;
    }
    for (int a = 0; a < kHorseCount; ++a) {
        for (int b = a + 1; b < kHorseCount; ++b) {
            if (state.photoPosition[a] != state.photoPosition[b]) continue;
            if (spots[a].cel != kHorseRacingPhotoLevelCel || spots[b].cel != kHorseRacingPhotoLevelCel) continue;
            spots[a].xShift += 5;
            spots[b].xShift += 5;
            // An unplaced horse counts as the later finisher.
            const int pa = state.Horse(a).place < 0 ? kHorseCount : state.Horse(a).place;
            const int pb = state.Horse(b).place < 0 ? kHorseCount : state.Horse(b).place;
            const int extra = 2 + (random3 ? random3() : 0);
            spots[pb > pa ? b : a].xShift += extra;
        }
    }
}

HorseRacingDisplay::~HorseRacingDisplay() {
    if (!plane_) return;
    for (int h = 0; h < kHorseCount; ++h) {
        if (horses_[h]) plane_->DeleteView(horses_[h], -1);
        if (markers_[h]) plane_->DeleteView(markers_[h], -1);
    }
}

void HorseRacingDisplay::InitHorseStuff() {
    if (!plane_) return;
    for (int h = 0; h < kHorseCount; ++h) {
        if (!horses_[h])
            horses_[h] = plane_->AddViewAsProp(nullptr, h, HorseViewFor(h, 0), 0, 0, 10 - h, nullptr, nullptr, 0,
                                               kHorseRacingAlphaOpaque, false);
        if (horses_[h]) {
            horses_[h]->SetCel(0);
            horses_[h]->Hide();
        }
        if (!markers_[h])
            markers_[h] = plane_->AddView(nullptr, kMarkerIdBase + h, kHorseRacingMarkerView, 0, 0,
                                          kHorseRacingMarkerPriority + h, 8 - 2 * h, kHorseRacingAlphaOpaque, false);
        if (markers_[h]) markers_[h]->Hide();
    }
}

void HorseRacingDisplay::CycleHorses(const HorseRaceStepper& stepper) {
    for (int h = 0; h < kHorseCount; ++h) {
        zebProp* prop = horses_[h];
        if (!prop) continue;
        const int view = HorseViewFor(h, stepper.View());
        if (prop->GetView() != view) prop->SetView(view);
        // The engine clamps cels; a horse behind the view is hidden instead.
        const int cel = stepper.Cel(h);
        if (cel < 0) {
            prop->Hide();
            continue;
        }
        prop->SetCel(cel);
        prop->Show();
    }
}

void HorseRacingDisplay::ShowHorsePositions(const HorseRaceStepper& stepper) {
    int order[kHorseCount];
    stepper.PositionOrder(order);
    for (int i = 0; i < kHorseCount; ++i) {
        const int h = HorseRacingClamp(order[i]);
        zebView* marker = markers_[h];
        if (!marker) continue;
        // One cel higher once the player has a bet on the horse.
        const HorseRecord& r = state_.Horse(h);
        const bool backed = r.stake > 0 && r.betType != kHorseBetNone;
        marker->SetCel(8 - 2 * h + (backed ? 1 : 0));
        marker->Posn(0, kMarkerRowPixels * i);
        marker->Show();
    }
}

void HorseRacingDisplay::SetupPhotoHorses(int (*random3)()) {
    HorsePhotoSpot spots[kHorseCount];
    HorsePhotoLayout(state_, random3, spots);
    for (int h = 0; h < kHorseCount; ++h) {
        zebProp* prop = horses_[h];
        if (!prop) continue;
        prop->SetCycle(nullptr);
        prop->SetView(HorseViewFor(h, kHorseRacingPhotoView));
        if (spots[h].cel < 0) {
            prop->Hide();
            continue;
        }
        prop->Posn(-spots[h].xShift, 0);
        prop->SetCel(spots[h].cel);
        prop->Show();
    }
}

void HorseRacingDisplay::HideRacing() {
    for (int h = 0; h < kHorseCount; ++h) {
        if (horses_[h]) horses_[h]->Hide();
        if (markers_[h]) markers_[h]->Hide();
    }
    if (plane_)
        if (zebButton* b = plane_->GetButton(2)) b->Hide();
}

void HorseRacingDisplay::DisableButton(int id) {
    if (!plane_) return;
    if (zebButton* b = plane_->GetButton(id)) b->Disable();
}

void HorseRacingDisplay::EnableButton(int id) {
    if (!plane_) return;
    if (zebButton* b = plane_->GetButton(id)) b->Enable();
}
