/*
 * Runs a spin as a shaken grid whose timing comes from the cels of one shaker actor. The spin
 * command only sets kSpinRequested; Step then starts the shaker, charges the bet, shows a made-up
 * result, and asks for the real answers when the shaker has come back to cel 0. Once its cycle
 * ends the result is played and the display goes to idle or to the bonus wait. LayOutIcons runs
 * after Step each tick, moves the whole grid by the offset for the shaker's cel and replaces icons
 * whose picture has changed.
 */
#include "games/videoslots/display/MLVSlotDisplay_Jewelry.h"

#include <algorithm>

#include "engine/core/zebCycle.h"
#include "engine/core/zebView.h"
#include "games/videoslots/MLVSlotState.h"
#include "platform/base/DebugLog.h"

namespace {
constexpr int kJewelryShakerPriority = 22;
constexpr int kJewelryPaylinePriority = 25;
}  // namespace

MLVSlotDisplay* MLVSlotDisplay_Jewelry::createDisplay(int machineId, VideoSlotDisplayHost& host) {
    const MLVJewelryLayout* layout = FindMLVJewelryLayout(machineId);
    return layout ? new MLVSlotDisplay_Jewelry(host, *layout) : nullptr;
}

MLVSlotDisplay_Jewelry::~MLVSlotDisplay_Jewelry() {
    StopSound(layout_.sounds.spin);
    StopSound(layout_.shake);
    delete shaker_;
}

void MLVSlotDisplay_Jewelry::Init(int machineId) {
    InitGrid(machineId, {layout_.background, layout_.backgroundView, 21, layout_.frame, 24, layout_.iconBase,
                         layout_.iconStep, layout_.paylineView, layout_.paylineX, layout_.paylineY, kJewelryPaylinePriority,
                         layout_.positions});
    shaker_ = new zebActor;
    shaker_->ParamInit(layout_.shaker.view, 0, 0, kJewelryShakerPriority, -1);
    shaker_->SetLoop(layout_.shaker.loop);
    shaker_->SetCel(std::min(layout_.shaker.cel, shaker_->LastCel()));
    shaker_->Show();
    LayOutIcons();
    updatePaylines();
    updateOdometers(true);
    updateButtons();
}

bool MLVSlotDisplay_Jewelry::DoCommand(int cmd) {
    if (MLVSlotDisplay::DoCommand(cmd)) return true;
    // A click on the falling grid asks for the result.
    if (cmd >= kMLVReelButtonBase && cmd < kMLVReelButtonBase + kMLVMaxReels) return HurrySpin();
    if (cmd != kMLVSpinButton) return false;
    // The bet is charged when the shake begins.
    if (IsIdle() && model_->creditsInMachine() >= model_->totalBet()) setState(kSpinRequested);
    return true;
}

bool MLVSlotDisplay_Jewelry::HurrySpin() {
    if (state_ == kSpinRequested) Step();  // the bet is charged first
    // If the model refused the bet in that step, the display is idle again and the click goes
    // unhandled.
    if (!isReelsSpinning()) return false;
    // Without a running cycle the kAnswered step below settles at once instead of waiting for the
    // shake to end.
    shaker_->SetCycle(nullptr);
    shaker_->SetCel(shaker_->LastCel());
    StopSound(layout_.shake);
    model_->reelNeedAnswers();
    setState(kAnswered);
    Step();
    LayOutIcons();
    updatePaylines();
    updateOdometers(false);
    return true;
}

void MLVSlotDisplay_Jewelry::startSecondaryScreen() {
    for (zebButton* b : hiddenButtons_) b->Hide();
    ShowIcons(false);
    ShowClickAreas(false);
    setState(kSecondary);
}

void MLVSlotDisplay_Jewelry::doneSecondaryScreen() {
    MLVSlotDisplay::doneSecondaryScreen();
    ShowIcons(true);
    ShowClickAreas(true);
    setState(kIdle);
}

void MLVSlotDisplay_Jewelry::GridOffset(int& dx, int& dy) const {
    dx = dy = 0;
    if (!shaker_ || !layout_.offsets || layout_.offsetCount < 1) return;
    // A cel beyond the table uses its last row: cel 12 with 10 offsets reads row 9.
    const int cel = std::clamp(shaker_->GetCel(), 0, layout_.offsetCount - 1);
    dx = layout_.offsets[cel][0];
    dy = layout_.offsets[cel][1];
}

bool MLVSlotDisplay_Jewelry::ShakerCycleRunning() const {
    const zebCycle* c = shaker_ ? shaker_->GetCycle() : nullptr;
    return c && c->IsActive();
}

void MLVSlotDisplay_Jewelry::Doit() {
    MLVSlotDisplay::Doit();
    Step();
    LayOutIcons();
    updatePaylines();
    updateOdometers(false);
}

void MLVSlotDisplay_Jewelry::Step() {
    switch (state_) {
    case kSpinRequested:
        shaker_->SetCycle(new zebCycleSync(layout_.shakeTiming, nullptr));
        shakeCount_ = 1;
        StartSound(layout_.sounds.spin);
        StartSound(layout_.shake);
        SetBackgroundQuiet(true);
        if (!ShakerCycleRunning()) {
            // No timing to drop by: the answers settle at once.
            DebugString("Jewelry shaker timing missing\n");
            if (model_->reelSpinningStarted()) model_->reelNeedAnswers();
            shaker_->SetCel(shaker_->LastCel());
            setState(kAnswered);
            break;
        }
        // Cel 0 lets the next case pass in this same tick, so the bet is charged without waiting.
        shaker_->SetCel(0);
        setState(kFirstDrop);
        [[fallthrough]];
    case kFirstDrop:
        if (shaker_->GetCel() != 0) break;
        DebugString("Initial shuffle\n");
        // This call charges the bet and may refuse it; then the shaker, both sounds and the quiet
        // background are undone before going idle.
        if (!model_->reelSpinningStarted()) {
            shaker_->SetCycle(nullptr);
            shaker_->SetCel(shaker_->LastCel());
            StopSound(layout_.sounds.spin);
            StopSound(layout_.shake);
            SetBackgroundQuiet(false);
            setState(kIdle);
            break;
        }
        model_->reelMakeFakeResult();
        setState(kLeavingRest);
        break;
    case kLeavingRest:
        // Cel 0 must be left before kShaking looks for it again, or the same rest would count as a
        // finished shake.
        if (shaker_->GetCel() == 0) break;
        StartSound(layout_.shake);
        setState(kShaking);
        break;
    case kShaking:
        if (shaker_->GetCel() != 0) break;
        // shakeCount_ starts at 1, so the first return to cel 0 brings the answers. With 2 it
        // would go to 1, show another made-up result and shake again.
        if (--shakeCount_ <= 0) {
            model_->reelNeedAnswers();
            setState(kAnswered);
        } else {
            DebugString("Reshuffle!\n");
            model_->reelMakeFakeResult();
            setState(kLeavingRest);
        }
        break;
    case kAnswered:
        // With a last cel of 20 the spin sound pauses from cel 17 on, just before the grid
        // settles.
        if (shaker_->GetCel() > shaker_->LastCel() - 4) PauseSound(layout_.sounds.spin);
        if (ShakerCycleRunning()) break;
        DebugString("End\n");
        CameToRest();
        PauseSound(layout_.sounds.spin);
        setState(PlayResultSounds(layout_.sounds) ? kBonusWaiting : kIdle);
        break;
    case kBonusWaiting:
        if (NowMs() - restTime_ > kMLVBonusWaitMs) startBonusGame();
        break;
    default:
        break;
    }
}

void MLVSlotDisplay_Jewelry::LayOutIcons() {
    int dx = 0, dy = 0;
    GridOffset(dx, dy);
    for (int cell = 0; cell < CellCount(); ++cell) {
        zebActor*& icon = icons_[static_cast<size_t>(cell)];
        const MLVImage image = CellImage(cell);
        // An icon whose view and loop still match is kept, so only changed cells are rebuilt.
        if (icon && (icon->GetView() != image.view || icon->GetLoop() != image.loop)) {
            delete icon;
            icon = nullptr;
        }
        if (!icon) {
            icon = MakeIcon(cell, 255);
            if (state_ == kSecondary) icon->Hide();
        }
        PlaceIcon(cell, dx, dy);
    }
}
