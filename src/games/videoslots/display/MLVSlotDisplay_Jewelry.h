#pragma once
// Jewelry: the fifteen icons stand in a fixed grid that drops in from above
// while the shaker plays. One provisional grid falls first, then the
// machine's answers fall in and settle.

#include "games/videoslots/display/MLVSlotGridDisplay.h"

class zebActor;

class MLVSlotDisplay_Jewelry : public MLVSlotGridDisplay {
public:
    enum State {
        kIdle = 0, kSpinRequested = 1, kFirstDrop = 2, kShaking = 3, kAnswered = 4, kLeavingRest = 5,
        kBonusWaiting = 6, kBetLines = 7, kSecondary = 8
    };

    static MLVSlotDisplay* createDisplay(int machineId, VideoSlotDisplayHost& host);
    MLVSlotDisplay_Jewelry(VideoSlotDisplayHost& host, const MLVJewelryLayout& layout) : MLVSlotGridDisplay(host), layout_(layout) {}
    ~MLVSlotDisplay_Jewelry() override;

    void Init(int machineId) override;
    void Doit() override;
    bool DoCommand(int cmd) override;
    void ShowActivePaylines() override { setState(kBetLines); }
    void startSecondaryScreen() override;
    void doneSecondaryScreen() override;
    bool isReelsSpinning() override { return state_ >= kSpinRequested && state_ <= kLeavingRest; }
    bool isOnMainScreen() override { return isReelsSpinning() || state_ == kIdle || state_ == kBonusWaiting || state_ == kBetLines; }
    bool isShowingWins() override { return state_ == kIdle || state_ == kBonusWaiting; }
    bool HurrySpin() override;
    bool isShowingActivePaylines() override { return state_ == kBetLines; }

    zebActor* Shaker() const { return shaker_; }
    // The grid's offset for the shaker's cel (at rest (0, 0)).
    void GridOffset(int& dx, int& dy) const;

private:
    void Step();
    void LayOutIcons();
    bool ShakerCycleRunning() const;

    const MLVJewelryLayout& layout_;
    zebActor* shaker_ = nullptr;
    int shakeCount_ = 0;
};
