#pragma once
// The three reels of a reel slot machine, the spin that blurs them and
// stops them one by one, their bounce and the slide of a moving symbol, and
// the pull arm with its keys. Times are ticks of 1/60 s, multiples of the
// host's speed setting.

#include "engine/core/zebCycle.h"
#include "engine/core/zebLifetime.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"

class SlotDisplayHost;
class SlotMachineReel;

// One reel: five symbol views (0 just above the window, 1 top, 2 centre,
// 3 bottom, 4 just below); the reel prop has no picture of its own and
// runs the bounce and slide scripts.
class SlotMachineReel : public zebProp {
public:
    SlotMachineReel(SlotDisplayHost& host, int reel);
    ~SlotMachineReel() override;

    void SetView(int view);
    void SetSpacing(int spacing) { iconSpacing_ = spacing; }
    void Posn(int x, int y) override;
    void Show() override;
    void Hide() override;
    // Shows the machine's stops (with the reel-stop sound when asked).
    void StopSpinning(bool withSound);
    void MoveUp();
    void MoveDown();
    void Shake();
    // Moves every symbol view by dy pixels (a slide).
    void SlideViews(int dy);
    // A bounce or slide still runs.
    bool IsAnimating() const { return GetScript() != nullptr; }

    zebView* IconView(int row) { return icons_[row]; }
    int ReelX() const { return x_; }
    int ReelY() const { return y_; }
    bool AboveIsBlank() const { return aboveIsBlank_; }
    bool BelowIsBlank() const { return belowIsBlank_; }
    SlotDisplayHost& Host() { return host_; }

private:
    // The strip cell on window row `row` (2 the centre).
    int Cell(int row) const;
    bool CentreIsSymbol() const;
    // The machine pays several lines: rows 1 to 3 stand on the line
    // markers, each showing its own strip cell.
    bool RowsOnTheLines() const;

    SlotDisplayHost& host_;
    zebView* icons_[5] = {};
    bool aboveIsBlank_ = false;
    bool belowIsBlank_ = false;
    int iconSpacing_ = 0;
    int x_ = 0;
    int y_ = 0;
    int reelIndex_;
};

// The bounce of a reel that has just stopped.
class ShakeReelScript : public zebScript {
public:
    explicit ShakeReelScript(SlotMachineReel& reel);
    void HandleStateChange() override;
    int Amplitude() const { return amplitude_; }

private:
    SlotMachineReel& reel_;
    int x_, y_, amplitude_;
};

// A moving symbol sliding 25 pixels onto the centre line (direction -1 up,
// +1 down).
class SlideReelScript : public zebScript {
public:
    SlideReelScript(SlotMachineReel& reel, int direction) : reel_(reel), direction_(direction) {}
    void HandleStateChange() override;

private:
    SlotMachineReel& reel_;
    int direction_;
};


// The spin: decide, blur, stop the reels one by one with a bounce, slide
// the moving symbols, then pay.
class SpinReelsScript : public zebScript {
public:
    SpinReelsScript(SlotDisplayHost& host, SlotMachineReel* const reels[3]);
    ~SpinReelsScript() override;
    void HandleStateChange() override;
    zebProp* Blur(int reel) { return blurs_[reel]; }
    // The player wants the result now (the space bar): the reels stop on
    // consecutive ticks without their bounce and the payout follows.
    void Hurry();

private:
    void DeleteBlurs();
    // A wait of `perStep` ticks for each step of the speed setting; none when hurried.
    int Wait(int perStep) const;

    SlotDisplayHost& host_;
    SlotMachineReel* reels_[3];
    zebProp* blurs_[3] = {};
    int machineStopped_ = 0;
    bool reelMoved_[3] = {false, false, false};
    bool hurry_ = false;
};

// The pull arm: a mouse-down on its solid pixels pulls it while the spin
// button is enabled; the machine's letter keys become button clicks.
class SlotMachineArm : public zebProp {
public:
    explicit SlotMachineArm(SlotDisplayHost& host) : host_(host) {}
    void HandleEvent(zebEvent& event) override;

private:
    SlotDisplayHost& host_;
};

// The pull: the arm swings down to cel 9, then the machine spins and the
// arm swings on to its last cel.
class MoveArmScript : public zebScript {
public:
    MoveArmScript(SlotDisplayHost& host, SlotMachineArm& arm) : host_(host), arm_(arm) {}
    void HandleStateChange() override;
    // Watched by the arm's cycler, which may outlive the pull.
    zebWatched& Watched() { return watched_; }

private:
    SlotDisplayHost& host_;
    SlotMachineArm& arm_;
    zebWatched watched_;
};

// The arm's swing to cel 9. It cues the pull only while the pull still
// exists: a key s, a spin click or a second pull may have replaced it.
class ArmSwingCycle : public zebCycleForwardTo {
public:
    explicit ArmSwingCycle(MoveArmScript& pull) : zebCycleForwardTo(9, nullptr), pull_(&pull), watch_(pull.Watched()) {}
    void CycleDone() override;

private:
    MoveArmScript* pull_;
    zebWatch watch_;
};

// The key's click (a SlotButton) when its action item is enabled, else -1.
int SlotKeyClick(SlotDisplayHost& host, char key);
