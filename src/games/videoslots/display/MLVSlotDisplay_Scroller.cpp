/*
 * Shows a machine whose reels scroll, driving one motion object and rows + 1 icons per reel. The
 * spin command starts the motions; after that Doit ticks them, lays out their icons and lets
 * ReelsMoved judge the whole set. ReelsMoved asks the model for answers, brakes the reels onto the
 * model's stops and ends the spin when the last one rests. HurrySpin goes through the same steps
 * at once by settling the reels instead of braking them. state_ ties these paths together:
 * kStopping means the answers have already been asked for.
 */
#include "games/videoslots/display/MLVSlotDisplay_Scroller.h"

#include <cmath>

#include "engine/controls/zebButton.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "games/videoslots/MLVSlotState.h"
#include "games/videoslots/display/MLVSlotClickArea.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kScrollerBackgroundPriority = 21;
constexpr int kScrollerIconPriority = 22;
constexpr int kScrollerFramePriority = 23;
constexpr int kScrollerPaylinePriority = 24;
}  // namespace

MLVSlotDisplay* MLVSlotDisplay_Scroller::createDisplay(int machineId, VideoSlotDisplayHost& host) {
    const MLVScrollerLayout* layout = FindMLVScrollerLayout(machineId);
    return layout ? new MLVSlotDisplay_Scroller(host, *layout) : nullptr;
}

// The motions free themselves; the icons, click areas and views are raw pointers owned here.
MLVSlotDisplay_Scroller::~MLVSlotDisplay_Scroller() {
    StopSound(layout_.sounds.spin);
    for (ReelView& r : reels_) {
        for (zebActor* a : r.icons) delete a;
        delete r.click;
    }
    delete background_;
    delete frame_;
}

void MLVSlotDisplay_Scroller::Init(int machineId) {
    InitModel(machineId, layout_.background);
    const auto& spec = model_->machine();
    for (int r = 0; r < spec.reels; ++r) {
        ReelView rv;
        rv.motion = std::make_unique<MLVSlotReel>(r, spec.strips[r].length, layout_.tuning);
        rv.motion->SetPosition(static_cast<float>(model_->reelStop(r)));
        // One icon more than the visible rows, because between two stops parts of two symbols show
        // at the edges.
        rv.icons.assign(static_cast<size_t>(spec.rows + 1), nullptr);
        rv.click = MakeMLVClickArea(kMLVReelButtonBase + r, layout_.reelX + r * layout_.reelSpacing, layout_.reelY,
                                    layout_.reelSpacing, layout_.iconHeight * spec.rows, kMLVButtonPriority);
        reels_.push_back(std::move(rv));
    }
    if (layout_.backgroundView.view) {
        background_ = new zebView;
        background_->ParamInit(layout_.backgroundView.view, 0, 0, kScrollerBackgroundPriority, -1);
        background_->SetLoop(layout_.backgroundView.loop);
        background_->SetCel(layout_.backgroundView.cel);
        background_->Show();
    }
    if (layout_.frame.view) {
        frame_ = new zebView;
        frame_->ParamInit(layout_.frame.view, 0, 0, kScrollerFramePriority, -1);
        frame_->SetLoop(layout_.frame.loop);
        frame_->SetCel(layout_.frame.cel);
        frame_->Show();
    }
    InitCommonButtons();
    InitPaylines(layout_.paylineView, layout_.paylineX, layout_.paylineY, kScrollerPaylinePriority);
    InitCreditsDisplays();
    // LayOutIcons makes the icons on its first call and reads the motions, so it must follow the
    // filling of reels_.
    for (int r = 0; r < ReelCount(); ++r) LayOutIcons(r);
    updatePaylines();
    updateOdometers(true);
    updateButtons();
}

bool MLVSlotDisplay_Scroller::DoCommand(int cmd) {
    if (MLVSlotDisplay::DoCommand(cmd)) return true;
    if (cmd == kMLVSpinButton) {
        // A press when the display is not idle, or with fewer credits than the bet, is used up
        // here and starts nothing.
        if (!IsIdle() || model_->creditsInMachine() < model_->totalBet()) return true;
        // Read the stops before reelSpinningStarted, so each reel starts from the symbols on
        // screen even if that call changes the model's stops.
        std::vector<int> shown;
        for (int r = 0; r < ReelCount(); ++r) shown.push_back(model_->reelStop(r));
        if (!model_->reelSpinningStarted()) return true;
        for (int r = 0; r < ReelCount(); ++r) reels_[static_cast<size_t>(r)].motion->Start(shown[static_cast<size_t>(r)]);
        StartSound(layout_.sounds.spin);
        SetBackgroundQuiet(true);
        setState(kSpinning);
        return true;
    }
    // A click on the reels brings the result at once, whenever it comes, as
    // on the grid machines. Braking the one reel clicked took seconds, and
    // a click before its fixed spin did nothing.
    const int r = cmd - kMLVReelButtonBase;
    if (r >= 0 && r < ReelCount() && r < kMLVMaxReels) {
        HurrySpin();
        return true;
    }
    return false;
}

bool MLVSlotDisplay_Scroller::HurrySpin() {
    if (!isReelsSpinning()) return false;
    // Setting kStopping here keeps ReelsMoved from asking for the answers a second time.
    if (state_ != kStopping) {
        state_ = kStopping;
        model_->reelNeedAnswers();
    }
    bool stopped = false;
    for (int r = 0; r < ReelCount(); ++r) {
        // Settle stands left of the || so that it runs for each reel; the other way round, the
        // first moving reel would keep the later ones from being settled.
        stopped = reels_[static_cast<size_t>(r)].motion->Settle(model_->reelStop(r)) || stopped;
        LayOutIcons(r);
    }
    if (stopped) PlayOnce(kMLVReelStopSounds[random(3)], 30);
    // Every reel is at rest now, so this call ends the spin within the same click.
    ReelsMoved();
    updatePaylines();
    updateOdometers(false);
    return true;
}

void MLVSlotDisplay_Scroller::startSecondaryScreen() {
    for (ReelView& r : reels_) r.click->Hide();
    setState(kSecondary);
}

void MLVSlotDisplay_Scroller::doneSecondaryScreen() {
    MLVSlotDisplay::doneSecondaryScreen();
    for (ReelView& r : reels_) r.click->Show();
    setState(kIdle);
}

void MLVSlotDisplay_Scroller::TickReel(int r, float dt) {
    ReelView& rv = reels_[static_cast<size_t>(r)];
    // Tick is true only on the tick that lands the reel, so its stop sound plays once.
    if (rv.motion->Tick(dt)) {
        PauseSound(layout_.sounds.spin);
        PlayOnce(kMLVReelStopSounds[random(3)], 30);
    }
    LayOutIcons(r);
}

void MLVSlotDisplay_Scroller::Doit() {
    MLVSlotDisplay::Doit();
    const float step = TickStep();
    if (state_ == kBonusWaiting && NowMs() - restTime_ > kMLVBonusWaitMs) startBonusGame();
    // The reels tick before ReelsMoved looks at them, so the tick that lands the last reel also
    // ends the spin.
    for (int r = 0; r < ReelCount(); ++r) TickReel(r, step);
    if (state_ == kSpinning || state_ == kStopping) ReelsMoved();
    updatePaylines();
    updateOdometers(false);
}

void MLVSlotDisplay_Scroller::ReelsMoved() {
    const auto all = [this](auto pred) {
        for (const ReelView& r : reels_)
            if (!pred(r.motion->GetState())) return false;
        return true;
    };
    // A single reel in any other state holds back the request for all of them.
    if (state_ != kStopping && all([](int s) { return s == 4 || s == 5 || s == 1; })) {
        state_ = kStopping;
        model_->reelNeedAnswers();
        for (int r = 0; r < ReelCount(); ++r) {
            MLVSlotReel& reel = *reels_[static_cast<size_t>(r)].motion;
            const int s = reel.GetState();
            if (s == 0 || s == 2 || s == 3 || s == 4) reel.Brake(model_->reelStop(r));
        }
    }
    if (!all([](int s) { return s == MLVSlotReel::kAtRest; })) return;
    CameToRest();
    PauseSound(layout_.sounds.spin);
    setState(PlayResultSounds(layout_.sounds) ? kBonusWaiting : kIdle);
}

// Splits the position into a whole strip index and a fraction, and shifts the icons up by the
// fraction. With 3 rows, icons 68 high, no icon offset and position 12.25, icon 0 shows index 11
// at 17 pixels above reelY and icon 3 shows index 14 at 187 below it. As the position falls, the
// pictures move down.
void MLVSlotDisplay_Scroller::LayOutIcons(int r) {
    ReelView& rv = reels_[static_cast<size_t>(r)];
    const auto& spec = model_->machine();
    const float position = rv.motion->Position();
    const int whole = static_cast<int>(std::floor(position));
    const float fraction = position - static_cast<float>(whole);
    for (int k = 0; k <= spec.rows; ++k) {
        // The division truncates toward zero, so 3 rows give -1 and the stop's own symbol lands in
        // the middle row.
        const int index = -spec.rows / 2 + whole + k;
        const MLVImage image = MLVIconImage(layout_.iconBase, layout_.iconStep, model_->symbolAt(r, index));
        zebActor*& icon = rv.icons[static_cast<size_t>(k)];
        // A symbol scrolling in takes over the picture of the one that left.
        if (icon && icon->GetView() != image.view) icon->SetView(image.view);
        if (icon && icon->GetLoop() != image.loop) icon->SetLoop(image.loop);
        if (!icon) {
            icon = new zebActor;
            icon->ParamInit(image.view, 0, 0, kScrollerIconPriority, kMLVReelButtonBase + r);
            icon->SetLoop(image.loop);
            icon->Show();
        }
        // A moving reel shows no win (an index far from the stop is no cell).
        const bool atRest = rv.motion->GetState() == MLVSlotReel::kAtRest;
        icon->SetCel(image.cel + IconCel(r, atRest ? index : index - 100, icon->LastCel()));
        icon->Posn(r * layout_.reelSpacing + layout_.reelX + layout_.iconOffsetX,
                   static_cast<int>(std::lround((static_cast<float>(k) - fraction) * static_cast<float>(layout_.iconHeight))) +
                       layout_.reelY + layout_.iconOffsetY);
    }
}
