#include "games/horseracing/HorseRacingDisplay.h"

#include "engine/controls/zebButton.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "games/horseracing/HorseRacingBetEditBox.h"
#include "platform/resources/ResourceManager.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "shell/Money.h"

#include <cstdio>
#include <string>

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
// A view's alpha runs 0 to 255: every picture of the race draws at full
// strength, its own pixels' alpha alone blending it over what is behind.
constexpr int kHorseRacingAlphaOpaque = 255;

// Card text IDs, clear of the card's controls (0 to 24).
constexpr int kHorseRacingOddsTextId = 200;     // + 3 x horse + type
constexpr int kHorseRacingBetOddsTextId = 220;  // + horse
constexpr int kHorseRacingPayoutTextId = 230;   // + horse
constexpr int kHorseRacingTotalBetTextId = 240;
constexpr int kHorseRacingTotalPayoutTextId = 241;
constexpr int kHorseRacingChipViewId = 250;  // + horse
constexpr int kHorseRacingChipView = 120052;
constexpr int kHorseRacingFlashView = 120048;
constexpr int kHorseRacingFlashTicks = 20;
constexpr int kHorseRacingCardFont = 25;
constexpr int kHorseRacingOddsFont = 106;
constexpr int kHorseRacingRowY[kHorseCount] = {372, 339, 305, 271, 238};
constexpr int kHorseRacingOddsX[3] = {302, 403, 490};
constexpr int kHorseRacingOddsY[kHorseCount] = {161, 145, 129, 113, 97};

constexpr int kHorseRacingColourView = 120023;
constexpr int kHorseRacingFirstPlaceView = 120053;
constexpr int kHorseRacingStandingsRowY[kHorseCount] = {304, 321, 338, 355, 372};
constexpr int kHorseRacingColourId = 260;    // + horse
constexpr int kHorseRacingLengthsId = 270;   // + horse
constexpr int kHorseRacingStandPayId = 280;  // + horse
constexpr int kHorseRacingPlaceViewId = 290;  // + place

std::string HorseRacingCentsText(int dollars) {
    char text[40];
    MoneyToString(MakeMoney(dollars, 0), text, true, true, false);
    return text;
}

// The screens' backgrounds and overlays.
constexpr int kHorseRacingCardBackground = 120010;
constexpr int kHorseRacingTrackBackground[3] = {120001, 120002, 120003};
constexpr int kHorseRacingTrackOverlay[3] = {120041, 120028, 120029};
constexpr int kHorseRacingPhotoBackground = 120031;
constexpr int kHorseRacingPhotoOverlay = 120030;
constexpr int kHorseRacingStandingsBackground = 120022;
constexpr int kHorseRacingFrameView = 120047;
// The track's overlay goes over the field; the positions board over both,
// its markers (26 up) over the board.
constexpr int kHorseRacingOverlayPriority = 24;
constexpr int kHorseRacingFramePriority = 25;
constexpr int kHorseRacingCardPropView = 120058;
constexpr int kHorseRacingStandingsPropView = 120056;
constexpr int kHorseRacingHeaderViews[2] = {120061, 120062};
constexpr int kHorseRacingHeaderX[2] = {37, 500};
constexpr int kHorseRacingHeaderY = 67;

// The card's controls.
constexpr int kHorseRacingTypeViews[3] = {120009, 120007, 120021};
constexpr int kHorseRacingTypeX[3] = {124, 177, 233};
constexpr int kHorseRacingStakeFrame = 120024;
constexpr int kHorseRacingStakeY[kHorseCount] = {357, 323, 290, 256, 224};

// Views and props of the screens, clear of the texts' IDs above.
constexpr int kHorseRacingOverlayId = 310;
constexpr int kHorseRacingFrameId = 311;
constexpr int kHorseRacingCardPropId = 312;
constexpr int kHorseRacingStandingsPropId = 313;
constexpr int kHorseRacingHeaderId = 314;  // + 0 or 1

// The card fonts' glyph cells are taller than the card's 15-pixel lines:
// a line's text box is tall enough for a whole cell, unclipped, and starts
// this much above the line. The digits' ink begins four rows into the cell,
// so one pixel up centres it on the line, inside the box printed for it;
// any higher and it rides the box's top border.
constexpr int kHorseRacingTextLift = 1;
constexpr int kHorseRacingTextHeight = 28;
constexpr int kHorseRacingJustCentreDown = 16;

zebText* HorseRacingAddLine(zebPlane* plane, int id, const char* words, int font, int width, int x, int y,
                            int priority, int justification) {
    return plane->AddText(nullptr, id, words, font, width, kHorseRacingTextHeight, x, y - kHorseRacingTextLift,
                          priority, justification & ~kHorseRacingJustCentreDown, 0);
}

void HorseRacingPlaceLine(zebText* text, int x, int y) { text->Posn(x, y - kHorseRacingTextLift); }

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
    HideBetting();
    for (zebView** v : {&overlay_, &frame_}) {
        if (*v) plane_->DeleteView(*v, -1);
        *v = nullptr;
    }
    if (standingsProp_) plane_->DeleteView(standingsProp_, -1);
    standingsProp_ = nullptr;
    for (int i = 0; i < 2; ++i)
        if (zebView* v = plane_->GetView(kHorseRacingHeaderId + i)) plane_->DeleteView(v, -1);
    for (int id = kPhotoButton; id <= kNewRaceButton; ++id)
        if (zebButton* b = plane_->GetButton(id)) plane_->DeleteButton(b, -1);
    for (int h = 0; h < kHorseCount; ++h) {
        if (horses_[h]) plane_->DeleteView(horses_[h], -1);
        if (markers_[h]) plane_->DeleteView(markers_[h], -1);
    }
    HideCardTexts();
    if (flash_) plane_->DeleteView(flash_, -1);
    for (int h = 0; h < kHorseCount; ++h) {
        for (int t = 0; t < 3; ++t)
            if (zebText* x = OddsText(h, t)) plane_->DeleteTextItem(x, -1);
        if (zebText* x = BetOddsText(h)) plane_->DeleteTextItem(x, -1);
        if (zebText* x = PayoutText(h)) plane_->DeleteTextItem(x, -1);
        if (zebView* v = ChipView(h)) plane_->DeleteView(v, -1);
    }
    for (int h = 0; h < kHorseCount; ++h) {
        if (zebView* v = StandingsColour(h)) plane_->DeleteView(v, -1);
        if (zebText* x = LengthsText(h)) plane_->DeleteTextItem(x, -1);
        if (zebText* x = StandingsPayoutText(h)) plane_->DeleteTextItem(x, -1);
    }
    for (int p = 0; p < 3; ++p)
        if (zebView* v = PlaceView(p)) plane_->DeleteView(v, -1);
    if (zebText* x = TotalBetText()) plane_->DeleteTextItem(x, -1);
    if (zebText* x = TotalPayoutText()) plane_->DeleteTextItem(x, -1);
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
        if (horses_[h]) {
            horses_[h]->SetCycle(nullptr);
            horses_[h]->Hide();
        }
        if (markers_[h]) markers_[h]->Hide();
    }
    if (overlay_) overlay_->Hide();
    if (frame_) frame_->Hide();
    if (plane_)
        if (zebButton* b = plane_->GetButton(kPhotoButton)) b->Hide();
}

void HorseRacingDisplay::InitCardTexts() {
    if (!plane_) return;
    for (int h = 0; h < kHorseCount; ++h) {
        for (int t = 0; t < 3; ++t) {
            if (!OddsText(h, t))
                HorseRacingAddLine(plane_, kHorseRacingOddsTextId + 3 * h + t, "", kHorseRacingOddsFont, 85,
                                   kHorseRacingOddsX[t] - 17, kHorseRacingOddsY[h], 1, 18);
        }
        if (!BetOddsText(h))
            HorseRacingAddLine(plane_, kHorseRacingBetOddsTextId + h, "", kHorseRacingCardFont, 50, 456,
                               kHorseRacingRowY[h], 1, 18);
        if (!PayoutText(h))
            HorseRacingAddLine(plane_, kHorseRacingPayoutTextId + h, "", kHorseRacingCardFont, 100, 520,
                               kHorseRacingRowY[h], 2, 48);
        if (!ChipView(h))
            plane_->AddView(nullptr, kHorseRacingChipViewId + h, kHorseRacingChipView, 30, 154 - 16 * h, 2, 4 - h,
                            kHorseRacingAlphaOpaque, false);
        if (zebText* t = BetOddsText(h)) t->Hide();
        if (zebText* t = PayoutText(h)) t->Hide();
        if (zebView* v = ChipView(h)) v->Hide();
    }
    if (!flash_) {
        flash_ = plane_->AddViewAsProp(nullptr, -1, kHorseRacingFlashView, 128, 211, 2, nullptr, nullptr, 0,
                                       kHorseRacingAlphaOpaque, false);
        if (flash_) {
            flash_->cycleSpeed = kHorseRacingFlashTicks;
            flash_->Hide();
        }
    }
    if (!TotalBetText())
        HorseRacingAddLine(plane_, kHorseRacingTotalBetTextId, "", kHorseRacingCardFont, 100, 17, 414, 1, 48);
    if (!TotalPayoutText())
        HorseRacingAddLine(plane_, kHorseRacingTotalPayoutTextId, "", kHorseRacingCardFont, 100, 520, 414, 1, 48);
}

void HorseRacingDisplay::ShowHorseOdds() {
    char text[32];
    for (int h = 0; h < kHorseCount; ++h) {
        for (int t = 0; t < 3; ++t) {
            zebText* odds = OddsText(h, t);
            if (!odds) continue;
            const HorseOdds& o = state_.Horse(h).odds[t];
            std::snprintf(text, sizeof text, "%d - %d ", o.num, o.den);
            odds->SetText(text);
            // Halves sit a little right, under the whole numbers' dash.
            HorseRacingPlaceLine(odds, kHorseRacingOddsX[t] - (o.den == 2 ? 14 : 17), kHorseRacingOddsY[h]);
            odds->Show();
        }
    }
}

void HorseRacingDisplay::UpdatePayout(int horse) {
    const int h = HorseRacingClamp(horse);
    zebText* odds = BetOddsText(h);
    zebText* payout = PayoutText(h);
    if (state_.Horse(h).betType == kHorseBetNone) {
        if (odds) odds->Hide();
    } else {
        char text[32];
        if (odds) {
            std::snprintf(text, sizeof text, "%d - %d", state_.GetOddsNumBetOn(h), state_.GetOddsDenBetOn(h));
            odds->SetText(text);
            odds->Show();
        }
        const int won = state_.CardPayout(h);
        if (payout) {
            if (won != 0) {
                payout->SetText(MoneyToString(won, text));
                payout->Show();
            } else {
                payout->Hide();
            }
        }
    }
    UpdateTotalPayoutText();
}

void HorseRacingDisplay::UpdateTotalBetText() {
    char text[32];
    if (zebText* total = TotalBetText()) {
        total->SetText(MoneyToString(state_.GetTotalBet(), text));
        total->Show();
    }
    for (int h = 0; h < kHorseCount; ++h) UpdatePayout(h);
}

void HorseRacingDisplay::UpdateTotalPayoutText() {
    int sum = 0;
    for (int h = 0; h < kHorseCount; ++h) {
        const bool counted = state_.Horse(h).betType != kHorseBetNone && state_.GetCurBetOnHorse(h) > 0;
        if (counted) sum += state_.CardPayout(h);
        if (zebView* chip = ChipView(h)) chip->ShowHide(counted);
    }
    zebText* total = TotalPayoutText();
    if (!total) return;
    if (sum == 0) {
        total->Hide();
        return;
    }
    char text[32];
    total->SetText(MoneyToString(sum, text));
    total->Show();
}

void HorseRacingDisplay::UpdateWinPlaceShow() {
    if (!flash_) return;
    if (state_.StakeLacksType()) {
        if (!flash_->GetCycle()) flash_->SetCycle(new zebCycleForward);
        flash_->Show();
    } else {
        flash_->SetCycle(nullptr);
        flash_->Hide();
    }
}

bool HorseRacingDisplay::Flashing() const { return flash_ && flash_->GetCycle() && !flash_->IsHidden(); }

void HorseRacingDisplay::HideCardTexts() {
    for (int h = 0; h < kHorseCount; ++h) {
        for (int t = 0; t < 3; ++t)
            if (zebText* x = OddsText(h, t)) x->Hide();
        if (zebText* x = BetOddsText(h)) x->Hide();
        if (zebText* x = PayoutText(h)) x->Hide();
        if (zebView* v = ChipView(h)) v->Hide();
    }
    if (zebText* x = TotalBetText()) x->Hide();
    if (zebText* x = TotalPayoutText()) x->Hide();
}

zebText* HorseRacingDisplay::OddsText(int horse, int type) const {
    if (!plane_ || type < 0 || type > 2) return nullptr;
    return plane_->GetTextItem(kHorseRacingOddsTextId + 3 * HorseRacingClamp(horse) + type);
}
zebText* HorseRacingDisplay::BetOddsText(int horse) const {
    return plane_ ? plane_->GetTextItem(kHorseRacingBetOddsTextId + HorseRacingClamp(horse)) : nullptr;
}
zebText* HorseRacingDisplay::PayoutText(int horse) const {
    return plane_ ? plane_->GetTextItem(kHorseRacingPayoutTextId + HorseRacingClamp(horse)) : nullptr;
}
zebText* HorseRacingDisplay::TotalBetText() const {
    return plane_ ? plane_->GetTextItem(kHorseRacingTotalBetTextId) : nullptr;
}
zebText* HorseRacingDisplay::TotalPayoutText() const {
    return plane_ ? plane_->GetTextItem(kHorseRacingTotalPayoutTextId) : nullptr;
}
zebView* HorseRacingDisplay::ChipView(int horse) const {
    return plane_ ? plane_->GetView(kHorseRacingChipViewId + HorseRacingClamp(horse)) : nullptr;
}

void HorseRacingDisplay::SetupStandings() {
    if (!plane_) return;
    HideRacing();
    for (int h = 0; h < kHorseCount; ++h) {
        const HorseRecord& r = state_.Horse(h);
        // An unplaced horse (a race cut short) takes the last row.
        const int place = r.place >= 0 && r.place < kHorseCount ? r.place : kHorseCount - 1;
        const int y = kHorseRacingStandingsRowY[place];
        zebView* colour = StandingsColour(h);
        if (!colour)
            colour = plane_->AddView(nullptr, kHorseRacingColourId + h, kHorseRacingColourView, 139, y, 1, 4 - h,
                                     kHorseRacingAlphaOpaque, false);
        if (colour) {
            colour->Posn(139, y);
            colour->Show();
        }
        zebText* lengths = LengthsText(h);
        if (!lengths)
            lengths = HorseRacingAddLine(plane_, kHorseRacingLengthsId + h, "", kHorseRacingOddsFont, 100, 340, y, 1,
                                         48);
        if (lengths) {
            lengths->SetText(r.lengthsBehind < 0 ? 0 : r.lengthsBehind);
            HorseRacingPlaceLine(lengths, 340, y);
            lengths->Show();
        }
        zebText* pay = StandingsPayoutText(h);
        if (!pay)
            pay = HorseRacingAddLine(plane_, kHorseRacingStandPayId + h, HorseRacingCentsText(0).c_str(),
                                     kHorseRacingOddsFont, 185, 445, y, 2, 48);
        if (pay) {
            pay->SetText(HorseRacingCentsText(state_.GetFinalPayout(h)).c_str());
            HorseRacingPlaceLine(pay, 445, y);
            pay->Show();
        }
        if (r.place >= 0 && r.place < 3) {
            zebView* rosette = PlaceView(r.place);
            if (!rosette)
                rosette = plane_->AddView(nullptr, kHorseRacingPlaceViewId + r.place,
                                          kHorseRacingFirstPlaceView + r.place, 0, 0, 2, 4 - h,
                                          kHorseRacingAlphaOpaque, false);
            if (rosette) {
                rosette->SetCel(4 - h);
                rosette->Show();
            }
        }
    }
}

void HorseRacingDisplay::HideResults() {
    for (int h = 0; h < kHorseCount; ++h) {
        if (zebView* v = StandingsColour(h)) v->Hide();
        if (zebText* t = LengthsText(h)) t->Hide();
        if (zebText* t = StandingsPayoutText(h)) t->Hide();
    }
    for (int p = 0; p < 3; ++p)
        if (zebView* v = PlaceView(p)) v->Hide();
    if (!plane_) return;
    for (int id : {kMainScreenButton, kNewRaceButton})
        if (zebButton* b = plane_->GetButton(id)) b->Hide();
    if (standingsProp_) {
        standingsProp_->SetCycle(nullptr);
        standingsProp_->Hide();
    }
    for (int i = 0; i < 2; ++i)
        if (zebView* v = plane_->GetView(kHorseRacingHeaderId + i)) v->Hide();
}

zebView* HorseRacingDisplay::StandingsColour(int horse) const {
    return plane_ ? plane_->GetView(kHorseRacingColourId + HorseRacingClamp(horse)) : nullptr;
}
zebText* HorseRacingDisplay::LengthsText(int horse) const {
    return plane_ ? plane_->GetTextItem(kHorseRacingLengthsId + HorseRacingClamp(horse)) : nullptr;
}
zebText* HorseRacingDisplay::StandingsPayoutText(int horse) const {
    return plane_ ? plane_->GetTextItem(kHorseRacingStandPayId + HorseRacingClamp(horse)) : nullptr;
}
zebView* HorseRacingDisplay::PlaceView(int place) const {
    if (!plane_ || place < 0 || place > 2) return nullptr;
    return plane_->GetView(kHorseRacingPlaceViewId + place);
}

void HorseRacingDisplay::DisableButton(int id) {
    if (!plane_) return;
    if (zebButton* b = plane_->GetButton(id)) b->Disable();
}

void HorseRacingDisplay::EnableButton(int id) {
    if (!plane_) return;
    if (zebButton* b = plane_->GetButton(id)) b->Enable();
}

// ---- The screens ----------------------------------------------------------------------------------------

void HorseRacingDisplay::Init(HorseAnnouncerHooks* announcerHooks) {
    if (ZEBshell) ZEBshell->SetGameName(GSS("SID_HORSERACING"));
    if (!announcer_ && announcerHooks) announcer_ = std::make_unique<HorseAnnouncer>(*announcerHooks);
    SetupBettingScreen();
}

void HorseRacingDisplay::SetBackground(int view) {
    if (plane_) plane_->SetBackgroundView(view, 0);
}

void HorseRacingDisplay::SetupBettingScreen() {
    HideResults();
    HideRacing();
    trackView_ = -1;
    SetBackground(kHorseRacingCardBackground);
    InitBettingStuff();
    InitHorseStuff();
    ShowHorseOdds();
    UpdateTotalBetText();
    UpdateWinPlaceShow();
}

void HorseRacingDisplay::AddButtonOnce(int id, int view, int x, int y, int priority) {
    if (!plane_) return;
    zebButton* b = plane_->GetButton(id);
    if (!b) b = plane_->AddButton(nullptr, id, view, x, y, priority, nullptr, -1, -1, -1, -1, 0);
    if (b) {
        b->Enable();
        b->Show();
    }
}

void HorseRacingDisplay::InitBettingStuff() {
    if (!plane_) return;
    AddButtonOnce(kRaceButton, 120012, 480, 439, 1);
    AddButtonOnce(kClearButton, 120011, 355, 439, 1);
    for (int h = 0; h < kHorseCount; ++h) {
        for (int t = 0; t < 3; ++t) {
            const int id = kFirstTypeButton + 3 * h + t;
            if (plane_->GetRadioButton(id, h)) continue;
            zebRadioButtonGroup* group =
                plane_->AddRadioButtonToGroup(nullptr, nullptr, id, h, kHorseRacingTypeViews[t], kHorseRacingTypeX[t],
                                              348 - 33 * h, 1, nullptr, -1, -1, -1, -1, 0, 0);
            if (zebRadioButton* b = group ? group->GetButtonByID(id) : nullptr) {
                b->SetCheckBoxCels(0, 1, 2, 0, 3, 3, 3, 3);
                // A new card starts with no type chosen, whatever the last one held.
                if (state_.Horse(h).betType == t) b->Select();
            }
        }
        if (zebRadioButtonGroup* group = plane_->GetRadioGroup(h)) {
            // Controls kept from an earlier card show this card's choices.
            if (state_.Horse(h).betType == kHorseBetNone) group->UnselectAll();
            group->Show();
        }
        auto* box = dynamic_cast<HorseRacingBetEditBox*>(plane_->GetEditBox(kFirstStakeBox + h));
        if (!box) {
            box = new HorseRacingBetEditBox(state_, [this] { RefreshCard(); });
            plane_->AddEditBox(box, kFirstStakeBox + h, kHorseRacingStakeFrame, 18, kHorseRacingStakeY[h],
                               state_.StakeText(h).c_str(), kHorseRacingCardFont, 90, 25, 5, 4, 2, 4, 48);
            // Typing starts in the top box.
            if (h != kHorseCount - 1) box->Disable();
        }
        if (std::string(box->GetText() ? box->GetText() : "") != state_.StakeText(h))
            plane_->SetEditText(kFirstStakeBox + h, state_.StakeText(h).c_str());
        box->Show();
    }
    if (!cardProp_) {
        cardProp_ = plane_->AddViewAsProp(nullptr, kHorseRacingCardPropId, kHorseRacingCardPropView, 2, 0, 2,
                                          new zebCycleForward, nullptr, 0, kHorseRacingAlphaOpaque, false);
    }
    if (cardProp_) cardProp_->Show();
    InitCardTexts();
}

void HorseRacingDisplay::RefreshCard() {
    UpdateTotalBetText();
    UpdateWinPlaceShow();
}

void HorseRacingDisplay::ClearEditText() {
    if (!plane_) return;
    for (int h = 0; h < kHorseCount; ++h)
        if (plane_->GetEditBox(kFirstStakeBox + h)) plane_->SetEditText(kFirstStakeBox + h, "");
}

void HorseRacingDisplay::ShowStakeTexts() {
    if (!plane_) return;
    for (int h = 0; h < kHorseCount; ++h) {
        zebEditBox* box = plane_->GetEditBox(kFirstStakeBox + h);
        if (!box) continue;
        const std::string shown = box->GetText() ? box->GetText() : "";
        if (shown != state_.StakeText(h)) plane_->SetEditText(kFirstStakeBox + h, state_.StakeText(h).c_str());
    }
}

void HorseRacingDisplay::ClearBets() {
    state_.ClearBets();
    ClearEditText();
    if (plane_)
        for (int h = 0; h < kHorseCount; ++h)
            if (zebRadioButtonGroup* group = plane_->GetRadioGroup(h)) group->UnselectAll();
    RefreshCard();
}

void HorseRacingDisplay::HideBetting() {
    if (!plane_) return;
    for (int id : {kRaceButton, kClearButton})
        if (zebButton* b = plane_->GetButton(id)) plane_->DeleteButton(b, -1);
    for (int h = 0; h < kHorseCount; ++h) {
        if (zebEditBox* box = plane_->GetEditBox(kFirstStakeBox + h)) plane_->DeleteEditBox(box, -1);
        if (zebRadioButtonGroup* group = plane_->GetRadioGroup(h)) plane_->DeleteRadioButtonGroup(group, -1);
    }
    if (flash_) plane_->DeleteView(flash_, -1);
    flash_ = nullptr;
    if (cardProp_) plane_->DeleteView(cardProp_, -1);
    cardProp_ = nullptr;
    HideCardTexts();
}

void HorseRacingDisplay::ShowTrackView(int trackView) {
    if (!plane_) return;
    trackView_ = trackView;
    int background, overlay;
    if (trackView >= 0 && trackView < 3) {
        background = kHorseRacingTrackBackground[trackView];
        overlay = kHorseRacingTrackOverlay[trackView];
    } else {
        background = kHorseRacingPhotoBackground;
        overlay = kHorseRacingPhotoOverlay;
    }
    SetBackground(background);
    if (!overlay_)
        overlay_ = plane_->AddView(nullptr, kHorseRacingOverlayId, overlay, 0, 0, kHorseRacingOverlayPriority, 0,
                                   kHorseRacingAlphaOpaque, false);
    if (overlay_) {
        overlay_->SetView(overlay);
        overlay_->Show();
    }
}

void HorseRacingDisplay::StartRace(HorseRaceFlow& flow) {
    if (ResourceManager* manager = DefaultResourceManager())
        for (int sound : {kHorseCallSound, kHorseBellSound, kHorseRaceLoopB, kHorseRaceLoopA})
            manager->PreloadResource(kResOGG, sound);
    exciting_ = false;
    if (plane_ && !frame_)
        frame_ = plane_->AddView(nullptr, kHorseRacingFrameId, kHorseRacingFrameView, 0, 0,
                                 kHorseRacingFramePriority, 0, kHorseRacingAlphaOpaque, false);
    if (frame_) frame_->Show();
    HideBetting();
    // The flow sets the model up, resets the announcer and has the race
    // called; the call's end starts the horses.
    flow.StartRace();
    InitHorseStuff();
    ShowTrackView(flow.Stepper().View());
    CycleHorses(flow.Stepper());
}

void HorseRacingDisplay::CallPositions(const HorseRaceStepper& stepper) {
    if (!announcer_) return;
    int order[kHorseCount];
    stepper.PositionOrder(order);
    const int leader = state_.Horse(order[0]).steps;
    const int second = state_.Horse(order[1]).steps;
    announcer_->CallPositions(order, leader, second, exciting_);
}

void HorseRacingDisplay::RaceTick(const HorseRaceStepper& stepper, const HorseRaceTick& tick) {
    if (tick.viewChanged || stepper.View() != trackView_) ShowTrackView(stepper.View());
    CycleHorses(stepper);
    if (tick.showPositions) {
        ShowHorsePositions(stepper);
        CallPositions(stepper);
    }
}

void HorseRacingDisplay::SetupPhotoScreen(int (*random3)()) {
    ShowTrackView(kHorseRacingPhotoView);
    // The print fills the screen on its own: no positions board over it
    // (the next race shows it again).
    if (frame_) frame_->Hide();
    for (int h = 0; h < kHorseCount; ++h)
        if (markers_[h]) markers_[h]->Hide();
    SetupPhotoHorses(random3);
    AddButtonOnce(kPhotoButton, 120049, 480, 439, 2);
    if (announcer_) announcer_->PhotoFinish();
}

void HorseRacingDisplay::SetupStandingsScreen() {
    if (!plane_) return;
    SetBackground(kHorseRacingStandingsBackground);
    SetupStandings();
    for (int i = 0; i < 2; ++i) {
        zebView* header = plane_->GetView(kHorseRacingHeaderId + i);
        if (!header)
            header = plane_->AddView(nullptr, kHorseRacingHeaderId + i, kHorseRacingHeaderViews[i],
                                     kHorseRacingHeaderX[i], kHorseRacingHeaderY, 2, 0, kHorseRacingAlphaOpaque,
                                     false);
        if (header) header->Show();
    }
    AddButtonOnce(kMainScreenButton, 120051, 488, 434, 2);
    AddButtonOnce(kNewRaceButton, 120050, 428, 396, 2);
    if (!standingsProp_)
        standingsProp_ = plane_->AddViewAsProp(nullptr, kHorseRacingStandingsPropId, kHorseRacingStandingsPropView, 0,
                                               -140, 3, nullptr, nullptr, 0, kHorseRacingAlphaOpaque, false);
    if (standingsProp_) {
        standingsProp_->SetCycle(new zebCycleForward);
        standingsProp_->Show();
    }
    int byPlace[3] = {-1, -1, -1};
    for (int h = 0; h < kHorseCount; ++h) {
        const int place = state_.Horse(h).place;
        if (place >= 0 && place < 3) byPlace[place] = h;
    }
    if (announcer_ && byPlace[0] >= 0 && byPlace[1] >= 0 && byPlace[2] >= 0)
        announcer_->FinalResults(byPlace[0], byPlace[1], byPlace[2]);
}
