/*
 * Draws one multiplier machine by copying its screen state into views. Build creates the views,
 * with higher priorities standing in front, and finishes with a Sync; later Syncs read
 * machine_.Screen() and change a view only where it differs from that state. The machine decides
 * what is shown, which cel and how faded, and nothing here writes back to it. Build has to run
 * before Sync, since the lamp, icons and frame are dereferenced without a null test. The pay table
 * lights also remember their last state, so a running flash or cycle isn't restarted.
 */
#include "games/standaloneslots/display/ThreeWishesScreenView.h"

#include "engine/core/zebView.h"
#include "games/standaloneslots/display/ThreeWishesLayout.h"

// Named: the library is compiled in unity batches.
namespace three_wishes_screen {
using namespace three_wishes_layout;

constexpr int kBackgroundPriority = 2;
constexpr int kCoverPriority = 5;
constexpr int kLampPriority = 10;
constexpr int kIconPriority = 15;
constexpr int kLightPriority = 20;
constexpr int kSparklePriority = 25;
constexpr int kHighlightSpeed = 10;

// Idle leaves the switch to share the final return, so a value outside the enum shows the idle
// lamp too.
int LampView(ThreeWishesLamp lamp) {
    switch (lamp) {
    case ThreeWishesLamp::StartUp: return kLampStartView;
    case ThreeWishesLamp::Spinning: return kLampSpinView;
    case ThreeWishesLamp::WindDown: return kLampWindView;
    case ThreeWishesLamp::Idle: break;
    }
    return kLampIdleView;
}

// A hidden view keeps its old alpha and catches up in the same Sync that shows it. The alpha has
// to lie in 0 to 255, because the cast would wrap 256 to 0.
void SyncFade(zebView* view, const ThreeWishesFade& fade) {
    if (fade.shown && view->GetAlpha() != fade.alpha) view->SetAlpha(static_cast<unsigned char>(fade.alpha));
}
}  // namespace three_wishes_screen

const VideoSlotScreenLayout& ThreeWishesScreenView::Layout() {
    using namespace three_wishes_screen;
    // Static because the base class keeps only a reference to the layout, which must outlive the
    // screen. The lists run by button ID, not by enum order: ID 0 is BetOne, although the enum
    // starts with PlayMax.
    static const VideoSlotScreenLayout layout{
        {VideoSlotCommand::BetOne, VideoSlotCommand::BetMax, VideoSlotCommand::PlayMax, VideoSlotCommand::Spin,
         VideoSlotCommand::CashOut},
        {kButtonView, kButtonView, kButtonView, kButtonView, kCashOutView},
        {{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {1, 2, 0, 1}}},
        // Drawn at their screen places.
        {},
        kMoneySlotView,
        0,
        0,
        kDigitView,
        {9, 31, 95},
        {5, 99, 175},
        {1, 48, 175},
        kPlateView,
        kPlateX,
        kPlateY,
        kLightPriority,
    };
    return layout;
}

ThreeWishesScreenView::ThreeWishesScreenView(ThreeWishesMachine& machine)
    : VideoSlotScreen(Layout(), machine), machine_(machine) {}

void ThreeWishesScreenView::Build() {
    using namespace three_wishes_screen;
    VideoSlotScreen::Build();
    MakeView(kBackgroundView, 0, 0, kBackgroundPriority, true);
    lamp_ = MakeProp(kLampIdleView, kLampX, kLampY, kLampPriority, kThreeWishesLampSpeed, true);
    lampCover_ = MakeView(kLampCoverView, kLampX, kLampY, kCoverPriority, true);
    for (int i = 0; i < kThreeWishesIcons; ++i) {
        icons_[i] = MakeProp(kSymbolView, kIconPlaces[i][0], kIconPlaces[i][1], kIconPriority, kThreeWishesIconSpeed, false);
        icons_[i]->SetAlpha(0);
    }
    frame_ = MakeProp(kFrameArriveView, kFrameX, kFrameY, kIconPriority, 4, false);
    multiplier_ = MakeProp(kMultiplierView, kFrameX, kFrameY, kLightPriority, kThreeWishesMultiplierSpeed, false);
    marker_ = MakeView(kMarkerView, kMarkerX, kMarkerY, kLightPriority, false);
    sparkle_ = MakeView(kSparkleView, kSparkleX, kSparkleY, kSparklePriority, false);
    cellLight_ = MakeProp(kCellView, kPayX, kPayY, kLightPriority, kHighlightSpeed, false);
    rowLight_ = MakeProp(kRowColumnView, kPayX, kPayY, kLightPriority, kHighlightSpeed, false);
    columnLight_ = MakeProp(kRowColumnView, kPayX, kPayY, kLightPriority, kHighlightSpeed, false);
    // Has to stay last: this Sync reaches the derived views as well, so all of them must exist by
    // now.
    Sync();
}

void ThreeWishesScreenView::SyncLamp() {
    using namespace three_wishes_screen;
    const ThreeWishesScreen& s = machine_.Screen();
    const int view = LampView(s.lamp);
    // The view changes first because the cel counts within it; whatever cel the switch leaves,
    // SetCelIf then corrects.
    if (lamp_->GetView() != view) lamp_->SetView(view);
    SetCelIf(lamp_, s.lampCel);
    ShowIf(lampCover_, s.lampCoverShown);
}

void ThreeWishesScreenView::Sync() {
    using namespace three_wishes_screen;
    VideoSlotScreen::Sync();
    const ThreeWishesScreen& s = machine_.Screen();
    SyncLamp();
    for (int i = 0; i < kThreeWishesIcons; ++i) {
        ShowIf(icons_[i], s.icons[i].shown);
        SetCelIf(icons_[i], s.iconCel[i]);
        SyncFade(icons_[i], s.icons[i]);
    }
    const bool frameShown = s.frame != ThreeWishesFrame::Hidden;
    ShowIf(frame_, frameShown);
    if (frameShown) {
        const int view = s.frame == ThreeWishesFrame::Arriving ? kFrameArriveView : kFrameLeaveView;
        if (frame_->GetView() != view) frame_->SetView(view);
        SetCelIf(frame_, s.frameCel);
    }
    ShowIf(multiplier_, s.multiplier.shown);
    if (s.multiplier.shown) {
        SetCelIf(multiplier_, s.multiplierCel);
        SyncFade(multiplier_, s.multiplier);
    }
    ShowIf(marker_, s.markerShown);
    // A negative cel means no sparkle, and it must not reach SetCel.
    ShowIf(sparkle_, s.sparkleCel >= 0);
    if (s.sparkleCel >= 0) SetCelIf(sparkle_, s.sparkleCel);
    ShowLight(cellLight_, s.cellLight, cellShown_);
    ShowLight(rowLight_, s.rowLight, rowShown_);
    ShowLight(columnLight_, s.columnLight, columnShown_);
    SyncBill(s.insertShown);
}
