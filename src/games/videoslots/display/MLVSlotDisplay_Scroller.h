#pragma once
// Five scrolling reels (Couch Potato, Blue Plate, Ninjas): the reels kick
// up, spin down at full speed, and brake onto the machine's answers; a
// click on the reels brings the answers at once.

#include <memory>
#include <vector>

#include "games/videoslots/display/MLVSlotDisplay.h"
#include "games/videoslots/display/MLVSlotReel.h"

class zebActor;
class zebView;

class MLVSlotDisplay_Scroller : public MLVSlotDisplay {
public:
    enum State { kIdle = 0, kSpinning = 1, kStopping = 2, kBonusWaiting = 3, kBetLines = 4, kSecondary = 5 };

    // The display for a scrolling machine, else null.
    static MLVSlotDisplay* createDisplay(int machineId, VideoSlotDisplayHost& host);
    MLVSlotDisplay_Scroller(VideoSlotDisplayHost& host, const MLVScrollerLayout& layout) : MLVSlotDisplay(host), layout_(layout) {}
    ~MLVSlotDisplay_Scroller() override;

    void Init(int machineId) override;
    void Doit() override;
    bool DoCommand(int cmd) override;
    void ShowActivePaylines() override { setState(kBetLines); }
    void startSecondaryScreen() override;
    void doneSecondaryScreen() override;
    bool isReelsSpinning() override { return state_ == kSpinning || state_ == kStopping; }
    bool HurrySpin() override;
    bool isOnMainScreen() override { return state_ >= kIdle && state_ <= kBetLines; }
    bool isShowingWins() override { return state_ == kIdle || state_ == kBonusWaiting; }
    bool isShowingActivePaylines() override { return state_ == kBetLines; }

    const MLVSlotReel& Reel(int r) const { return *reels_[static_cast<size_t>(r)].motion; }
    int ReelCount() const { return static_cast<int>(reels_.size()); }
    // Row k (0 the row above the top one ... rows) of reel r.
    zebActor* Icon(int r, int k) const { return reels_[static_cast<size_t>(r)].icons[static_cast<size_t>(k)]; }
    // One reel's motion and pictures for `dt` seconds (the benchmark drives it).
    void TickReel(int r, float dt);

private:
    struct ReelView {
        std::unique_ptr<MLVSlotReel> motion;
        std::vector<zebActor*> icons;
        zebButton* click = nullptr;
    };
    void LayOutIcons(int r);
    void ReelsMoved();

    const MLVScrollerLayout& layout_;
    std::vector<ReelView> reels_;
    zebView* background_ = nullptr;
    zebView* frame_ = nullptr;
};
