/*
 * Runs a spin as a cross-fade. The spin command starts the round on the model and sets
 * kSpinStarted; Step then fades the old icons out, asks for the answers once the last one is
 * clear, and waits for the new ones to fade in before it plays the result and goes to idle or to
 * the bonus wait. Each tick Step runs before LayOutIcons, which swaps cleared icons for new ones
 * and starts their fade-in once the stops are decided. The last icon in icons_ times both fades.
 */
#include "games/videoslots/display/MLVSlotDisplay_Blossom.h"

#include "engine/core/zebCycle.h"
#include "engine/core/zebMotion.h"
#include "engine/core/zebView.h"
#include "games/videoslots/MLVSlotState.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kBlossomOverlayPriority = 22;
constexpr int kBlossomPetalPriority = 24;
constexpr int kBlossomPaylinePriority = 26;
constexpr int kBlossomPetalCycleTicks = 30;
constexpr int kBlossomPetalsEndX = 640;
constexpr int kBlossomHalfShown = 120;
}  // namespace

MLVSlotDisplay* MLVSlotDisplay_Blossom::createDisplay(int machineId, VideoSlotDisplayHost& host) {
    const MLVBlossomLayout* layout = FindMLVBlossomLayout(machineId);
    return layout ? new MLVSlotDisplay_Blossom(host, *layout) : nullptr;
}

MLVSlotDisplay_Blossom::~MLVSlotDisplay_Blossom() {
    StopSound(layout_.sounds.spin);
    StopSound(layout_.petals);
    RemovePetals();
    delete overlay_;
}

void MLVSlotDisplay_Blossom::Init(int machineId) {
    InitGrid(machineId, {layout_.background, layout_.backgroundView, 21, layout_.frame, 25, layout_.iconBase,
                         layout_.iconStep, layout_.paylineView, layout_.paylineX, layout_.paylineY, kBlossomPaylinePriority,
                         layout_.positions});
    if (layout_.overlay.view) {
        overlay_ = new zebActor;
        overlay_->ParamInit(layout_.overlay.view, 0, 0, kBlossomOverlayPriority, -1);
        overlay_->SetLoop(layout_.overlay.loop);
        overlay_->SetCel(layout_.overlay.cel);
        overlay_->cycleSpeed = layout_.overlayCycleTicks;
        overlay_->Show();
    }
    // The first screen stands at once.
    for (int cell = 0; cell < CellCount(); ++cell) icons_[static_cast<size_t>(cell)] = MakeIcon(cell, 255);
    LayOutIcons();
    updatePaylines();
    updateOdometers(true);
    updateButtons();
}

bool MLVSlotDisplay_Blossom::DoCommand(int cmd) {
    if (MLVSlotDisplay::DoCommand(cmd)) return true;
    // A click on a fading cell asks for the result.
    if (cmd >= kMLVReelButtonBase && cmd < kMLVReelButtonBase + kMLVMaxReels) return HurrySpin();
    if (cmd != kMLVSpinButton) return false;
    // The base class has already tried to top up the meter, so the bet is compared with it again.
    // The round starts last in the chain, so it is never started for a bet the meter does not
    // cover; a refused spin still counts as handled.
    if (IsIdle() && model_->creditsInMachine() >= model_->totalBet() && model_->reelSpinningStarted())
        setState(kSpinStarted);
    return true;
}

bool MLVSlotDisplay_Blossom::HurrySpin() {
    if (!isReelsSpinning()) return false;
    // The answers come first, so the icons built below show them.
    model_->reelNeedAnswers();
    // Every cell shows its answer whole, no fade left to run.
    for (int cell = 0; cell < CellCount(); ++cell) {
        zebActor*& icon = icons_[static_cast<size_t>(cell)];
        delete icon;
        icon = MakeIcon(cell, 255);
    }
    StopSound(layout_.petals);
    PauseSound(layout_.sounds.spin);
    DebugString("End\n");
    CameToRest();
    if (overlay_) overlay_->SetCycle(nullptr);
    RemovePetals();
    setState(PlayResultSounds(layout_.sounds) ? kBonusWaiting : kIdle);
    LayOutIcons();
    updatePaylines();
    updateOdometers(false);
    return true;
}

void MLVSlotDisplay_Blossom::startSecondaryScreen() {
    for (zebButton* b : hiddenButtons_) b->Hide();
    ShowIcons(false);
    ShowClickAreas(false);
    setState(kSecondary);
}

void MLVSlotDisplay_Blossom::doneSecondaryScreen() {
    MLVSlotDisplay::doneSecondaryScreen();
    ShowIcons(true);
    ShowClickAreas(true);
    setState(kIdle);
}

void MLVSlotDisplay_Blossom::Doit() {
    MLVSlotDisplay::Doit();
    Step();
    LayOutIcons();
    updatePaylines();
    updateOdometers(false);
}

void MLVSlotDisplay_Blossom::Step() {
    // Fetched anew each tick, because LayOutIcons deletes and rebuilds icons.
    zebActor* last = icons_.empty() ? nullptr : icons_.back();
    switch (state_) {
    case kSpinStarted:
        OSAssert(last);
        // The delay is divided by the pace: 30 becomes 18 at pace 1.61 and 49 at 0.61. All icons
        // get the same delay and step, so the last one going clear stands for the whole grid.
        for (zebActor* icon : icons_)
            if (icon) icon->SetMotion(new zebFadeMotion(static_cast<int>(layout_.fadeOutDelay / Pace()), layout_.fadeOutStep));
        if (overlay_) overlay_->SetCycle(new zebCycleForward);
        StartSound(layout_.petals);
        StartSound(layout_.sounds.spin);
        SetBackgroundQuiet(true);
        setState(kFadingOut);
        break;
    case kFadingOut:
        if (last && last->GetAlpha() != 0) break;
        DebugString("Initial shuffle\n");
        // Once the stops are decided, LayOutIcons starts the fade-ins, later in this tick or as
        // soon as a finished fade-out motion is gone.
        model_->reelNeedAnswers();
        AddPetals();
        setState(kFadingIn);
        break;
    case kFadingIn:
        if (!last) break;
        // The sounds end a little before the picture, once the last cell is past 120 of 255.
        if (last->GetAlpha() > kBlossomHalfShown) {
            StopSound(layout_.petals);
            PauseSound(layout_.sounds.spin);
        }
        if (last->GetAlpha() != 255) break;
        DebugString("End\n");
        CameToRest();
        if (overlay_) overlay_->SetCycle(nullptr);
        RemovePetals();
        setState(PlayResultSounds(layout_.sounds) ? kBonusWaiting : kIdle);
        break;
    case kBonusWaiting:
        if (NowMs() - restTime_ > kMLVBonusWaitMs) startBonusGame();
        break;
    default:
        break;
    }
}

void MLVSlotDisplay_Blossom::AddPetals() {
    RemovePetals();
    for (int i = 0; i < 2; ++i) {
        auto* petal = new zebActor;
        int x = 0, y = 0;
        // The second petal starts half a width to the left and one height down: if the first is
        // 100 by 60, it stands at -50, 60.
        if (i == 1 && petals_[0]) {
            x = -petals_[0]->GetWidth() / 2;
            y = petals_[0]->GetHeight();
        }
        petal->ParamInit(layout_.petalView, x, y, kBlossomPetalPriority, kFirstPetalId + i);
        petal->SetCel(i);
        petal->SetAlpha(0);
        petal->cycleSpeed = kBlossomPetalCycleTicks;
        // 8 scaled by the pace and cut to a whole number: 12 at pace 1.61, 4 at 0.61.
        petal->moveSpeed = static_cast<int>(Pace() * 8);
        petal->Show();
        petal->SetCycle(new zebCycleForward);
        auto* drift = new zebFadeMotion(0, 16);
        drift->SetTarget(kBlossomPetalsEndX, y);
        petal->SetMotion(drift);
        petals_[i] = petal;
    }
}

void MLVSlotDisplay_Blossom::RemovePetals() {
    for (zebActor*& p : petals_) {
        delete p;
        p = nullptr;
    }
}

void MLVSlotDisplay_Blossom::LayOutIcons() {
    // The answers are in once every stop is decided; until then a cleared
    // cell stays clear.
    const bool answered = model_->allStopsDecided();
    for (int cell = 0; cell < CellCount(); ++cell) {
        zebActor*& icon = icons_[static_cast<size_t>(cell)];
        // A visible icon never changes its picture.
        if (icon && icon->GetAlpha() == 0 && icon->GetMotion() == nullptr) {
            // Clear with no motion means the fade-out is over. An icon waiting out its fade-in
            // delay is also at alpha 0, but its motion keeps it from being rebuilt every tick.
            delete icon;
            icon = nullptr;
        }
        if (!icon) {
            icon = MakeIcon(cell, 0);
            // ShowIcons(false) ran when the other screen opened, so an icon made since then must
            // be hidden here.
            if (state_ == kSecondary) icon->Hide();
        }
        if (icon->GetAlpha() == 0 && icon->GetMotion() == nullptr && answered)
            icon->SetMotion(new zebFadeMotion(static_cast<int>((layout_.fadeInDelay + positions_[cell].delay) / Pace()),
                                              layout_.fadeInStep));
        PlaceIcon(cell, 0, 0);
    }
}
