/*
 * Draws the pizza machine by copying its screen state onto views and props. Build creates them all
 * once, and each Sync then compares the machine's state with what was last shown and changes what
 * differs. The machine is only read here; the view's own memory is the last spinning state, the
 * last one-shot count and the two lights shown, which keep running animations from being restarted
 * at every Sync.
 */
#include "games/standaloneslots/display/RoadPizzaScreenView.h"

#include "engine/core/zebCycle.h"
#include "engine/core/zebView.h"
#include "games/standaloneslots/display/RoadPizzaLayout.h"

// Named: the library is compiled in unity batches.
namespace road_pizza_screen {
using namespace road_pizza_layout;

constexpr int kBackgroundPriority = 2;
constexpr int kMachinePriority = 10;
constexpr int kSymbolPriority = 20;
constexpr int kReelSpeed = 2;
constexpr int kOneShotSpeed = 8;
constexpr int kPayLightSpeed = 11;
constexpr int kPizzaLightSpeed = 13;
constexpr int kSpinLightsSpeed = 5;

// Hides its prop when the loop has run once.
class EndLoopCycle : public zebCycleForwardToEnd {
public:
    EndLoopCycle() : zebCycleForwardToEnd(nullptr) {}
};
}  // namespace road_pizza_screen

const VideoSlotScreenLayout& RoadPizzaScreenView::Layout() {
    using namespace road_pizza_screen;
    // The lists for the buttons run in parallel: entry 4 of the commands, views and cels is Cash
    // Out in each. The meters are reordered on the way in, from x, y, digits to digits, x, y, so
    // the credits meter {542, 236, 9} becomes {9, 542, 236}.
    static const VideoSlotScreenLayout layout{
        {VideoSlotCommand::PlayMax, VideoSlotCommand::BetMax, VideoSlotCommand::BetOne, VideoSlotCommand::Spin,
         VideoSlotCommand::CashOut},
        {kButtonView, kButtonView, kButtonView, kButtonView, kCashOutView},
        {{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {1, 2, 0, 1}}},
        // Drawn at their screen places.
        {},
        kMoneySlotView,
        0,
        0,
        kDigitView,
        {kCreditsMeter[2], kCreditsMeter[0], kCreditsMeter[1]},
        {kWinMeter[2], kWinMeter[0], kWinMeter[1]},
        {kBetMeter[2], kBetMeter[0], kBetMeter[1]},
        kPlateView,
        kPlateX,
        kPlateY,
        kMachinePriority,
    };
    return layout;
}

// Layout() runs before the base and machine_ are constructed, so it must go on using no members.
RoadPizzaScreenView::RoadPizzaScreenView(RoadPizzaMachine& machine) : VideoSlotScreen(Layout(), machine), machine_(machine) {}

void RoadPizzaScreenView::Build() {
    using namespace road_pizza_screen;
    VideoSlotScreen::Build();
    background_ = MakeView(kBackgroundView, 0, 0, kBackgroundPriority, true);
    for (int r = 0; r < kRoadPizzaReels; ++r) {
        const auto [x, y] = kSymbolPlaces[r];
        symbols_[r] = MakeView(kSymbolView, x, y, kSymbolPriority, false);
        reels_[r] = MakeProp(kReelBlurView, x, y, kMachinePriority + 1, kReelSpeed, false, r);
    }
    for (int w = 0; w < 2; ++w) {
        overlays_[w] = MakeView(kOverlayView, kWindowPlaces[w][0], kWindowPlaces[w][1], kSymbolPriority + 1, false, w);
        decorations_[w] = MakeProp(kDecorationView, 0, 0, kMachinePriority, 30, true, w);
    }
    oneShot_ = MakeProp(kOneShotView, 0, 0, kSymbolPriority + 2, kOneShotSpeed, false);
    spinLights_ = MakeProp(kSpinLightsView, 0, 0, kMachinePriority, kSpinLightsSpeed, true);
    payLight_ = MakeProp(kPayLightView, kPayX, kPayY, kMachinePriority, kPayLightSpeed, false);
    pizzaLight_ = MakeProp(kPizzaLightView, kBoardX, kBoardY, kMachinePriority, kPizzaLightSpeed, false);
    for (int i = 0; i < kRoadPizzaSlices; ++i)
        slices_[i] = MakeView(kSliceView, kSlicePlaces[i][0], kSlicePlaces[i][1], kMachinePriority + 2, false);
    for (int i = 0; i < 3; ++i)
        clock_[i] = MakeView(kClockDigitView, kClockPlaces[i][0], kClockPlaces[i][1], kMachinePriority, true);
    // Has to come last, as Sync uses the pointers filled in above without checking them.
    Sync();
}

void RoadPizzaScreenView::Sync() {
    using namespace road_pizza_screen;
    VideoSlotScreen::Sync();
    const RoadPizzaScreen& s = machine_.Screen();
    for (int r = 0; r < kRoadPizzaReels; ++r) {
        ShowIf(symbols_[r], s.symbolsShown);
        SetCelIf(symbols_[r], s.symbols[r]);
        // Acts only when the spinning state changes; a new cycle at every Sync would keep starting
        // the blur over.
        if (s.reelsSpinning != spinning_) {
            reels_[r]->SetCycle(s.reelsSpinning ? new zebCycleForward : nullptr);
            ShowIf(reels_[r], s.reelsSpinning);
        }
    }
    if (s.spinAnimating != spinning_) spinLights_->SetCycle(s.spinAnimating ? new zebCycleForward : nullptr);
    // Stored after the loop, not inside it: otherwise the first reel would record the change and
    // the other three would miss it.
    spinning_ = s.reelsSpinning;
    for (zebView* o : overlays_) ShowIf(o, s.overlaysShown);
    // A play count instead of a flag lets a second one-shot restart the prop from cel 0 even if
    // the first is still running.
    if (s.oneShotPlays != oneShotPlays_) {
        oneShotPlays_ = s.oneShotPlays;
        oneShot_->SetCel(0);
        oneShot_->Show();
        oneShot_->SetCycle(new EndLoopCycle);
    } else if (oneShot_->IsNotHidden() && !oneShot_->GetCycle()) {
        // A one-shot that is visible but has no cycle left has played through, so it is put away
        // here.
        oneShot_->Hide();
    }
    ShowLight(payLight_, s.payoutLight, payShown_);
    ShowLight(pizzaLight_, s.pizzaLight, pizzaShown_);
    for (int i = 0; i < kRoadPizzaSlices; ++i) {
        ShowIf(slices_[i], s.sliceShown[i]);
        // A hidden slice keeps its old cel and place, and both are brought up to date in the Sync
        // that shows it again.
        if (!s.sliceShown[i]) continue;
        SetCelIf(slices_[i], s.sliceCel[i]);
        // Offsets count from the slice's resting place and do not add up from one Sync to the
        // next: slice 0 rests at 306, 115, so offsets of -10 and 5 put it at 296, 120.
        const int x = kSlicePlaces[i][0] + s.sliceDx[i];
        const int y = kSlicePlaces[i][1] + s.sliceDy[i];
        if (slices_[i]->GetX() != x || slices_[i]->GetY() != y) slices_[i]->Posn(x, y);
    }
    for (int i = 0; i < 3; ++i) SetCelIf(clock_[i], s.clock[i]);
    SyncBill(s.insertShown);
}
