/*
 * Declares a grid look that is driven by one state number: the base class learns through the
 * virtual queries whether the reels spin, wins show or bet lines show, and all of those answers
 * come from state_.
 */
#pragma once
// Blossom: the fifteen icons fade out, petals drift across, and the
// machine's answers fade in one cell after another, the bottom-right last.

#include "games/videoslots/display/MLVSlotGridDisplay.h"

class zebActor;

class MLVSlotDisplay_Blossom : public MLVSlotGridDisplay {
public:
    // The order matters: isReelsSpinning tests the range from kSpinStarted to kFadingIn, so a new
    // spinning state must go between them. kSecondary is the one state off the main screen.
    enum State { kIdle = 0, kSpinStarted = 1, kFadingOut = 2, kFadingIn = 3, kBonusWaiting = 4, kBetLines = 5, kSecondary = 6 };
    static constexpr int kFirstPetalId = 10;

    static MLVSlotDisplay* createDisplay(int machineId, VideoSlotDisplayHost& host);
    MLVSlotDisplay_Blossom(VideoSlotDisplayHost& host, const MLVBlossomLayout& layout) : MLVSlotGridDisplay(host), layout_(layout) {}
    ~MLVSlotDisplay_Blossom() override;

    void Init(int machineId) override;
    void Doit() override;
    bool DoCommand(int cmd) override;
    void ShowActivePaylines() override { setState(kBetLines); }
    void startSecondaryScreen() override;
    void doneSecondaryScreen() override;
    bool isReelsSpinning() override { return state_ >= kSpinStarted && state_ <= kFadingIn; }
    bool isOnMainScreen() override { return isReelsSpinning() || state_ == kIdle || state_ == kBonusWaiting || state_ == kBetLines; }
    bool isShowingWins() override { return state_ == kIdle || state_ == kBonusWaiting; }
    bool HurrySpin() override;
    bool isShowingActivePaylines() override { return state_ == kBetLines; }

    zebActor* Overlay() const { return overlay_; }
    zebActor* Petal(int i) const { return petals_[i]; }

private:
    void Step();
    void LayOutIcons();
    void AddPetals();
    void RemovePetals();

    // Held by reference, so the layout must outlive the display.
    const MLVBlossomLayout& layout_;
    zebActor* overlay_ = nullptr;
    zebActor* petals_[2] = {};
};
