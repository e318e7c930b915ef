/*
 * Lays out and animates the reels, runs a spin from start to payout, and turns mouse and key input
 * into pulls and clicks. The animations are scripts that step through numbered states with waits
 * counted in ticks. A pull runs as the room's sub-script and ends by telling the machine to spin;
 * the spin script picks the symbols, shows blurs, stops the reels in turn, slides those the theme
 * moves, then has the machine pay. Reels hold no symbols of their own but read the machine's
 * strip, so the symbols must be picked before a reel is stopped.
 */
#include "games/slots/display/SlotReels.h"

#include "engine/core/zebGlue.h"
#include "games/slots/SlotMachineState.h"
#include "games/slots/display/SlotDisplayHost.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kReelStopSound = 101011;
constexpr int kSpinSound = 101010;
constexpr int kSlideSound = 3207359;
constexpr int kSlidePixels = 25;
constexpr int kPullSound = 101009;

// Ticks a timed step takes at the host's speed.
int Ticks(SlotDisplayHost& host, int perStep) { return perStep * host.Speed(); }

}  // namespace

// ---- SlotMachineReel ------------------------------------------------------------------

SlotMachineReel::SlotMachineReel(SlotDisplayHost& host, int reel) : host_(host), reelIndex_(reel) {
    for (zebView*& v : icons_) {
        v = new zebView;
        v->ParamInit(0, 0, 0, 1, -1);
    }
}

SlotMachineReel::~SlotMachineReel() {
    // The bounce or slide script holds a reference to this reel, so it goes before the views it
    // moves.
    SetScript(nullptr);
    for (zebView*& v : icons_) {
        delete v;
        v = nullptr;
    }
}

void SlotMachineReel::SetView(int view) {
    for (zebView* v : icons_) v->SetView(view);
    StopSpinning(false);
}

int SlotMachineReel::Cell(int row) const {
    SlotMachineState& m = host_.Machine();
    // Rows count along the strip with row 2 on the centre line; callers also ask for rows outside
    // the window, from -2 to 6. An index off the strip reads as blank.
    const int index = m.GetReelIndexFromVisibleReel(reelIndex_, row);
    if (reelIndex_ < 0 || reelIndex_ >= kSlotReels || index < 0 || index >= kSlotStripCells) return kSlotBlank;
    return m.reelSymbols[reelIndex_][index];
}

bool SlotMachineReel::CentreIsSymbol() const { return Cell(2) != kSlotBlank; }

bool SlotMachineReel::RowsOnTheLines() const { return host_.Theme().GetNumLines() > 1; }

void SlotMachineReel::Posn(int x, int y) {
    x_ = x;
    y_ = y;
    const int d = iconSpacing_;
    // Views sit one spacing apart: with y 100 and spacing 50 they go to 50, 100, 150, 200 and 250,
    // the middle one on the centre line.
    if (CentreIsSymbol() || RowsOnTheLines()) {
        for (int k = 0; k < 5; ++k) icons_[k]->Posn(x, y + (k - 1) * d);
        return;
    }
    // Two symbols straddle the centre line; the centre view keeps its place.
    const int h = d / 2;
    // With y 100 and spacing 50, views 1 and 3 go to 125 and 178, and views 0 and 4 to 72 and 231,
    // each 53 from its neighbour. View 2 is not moved, as StopSpinning and Show hide it for a
    // blank centre.
    icons_[1]->Posn(x, y + h);
    icons_[3]->Posn(x, y + h + d + 3);
    icons_[0]->Posn(x, icons_[1]->GetY() - (d + 3));
    icons_[4]->Posn(x, icons_[3]->GetY() + d + 3);
}

void SlotMachineReel::Show() {
    if (RowsOnTheLines()) {
        // Each row shows its own cell: a blank row is the bare strip.
        for (int k = 0; k < 5; ++k) {
            if (k >= 1 && k <= 3 && Cell(k) != kSlotBlank)
                icons_[k]->Show();
            else
                icons_[k]->Hide();
        }
        return;
    }
    // The outer views stay hidden at rest; a slide shows the one that comes into the window.
    icons_[0]->Hide();
    icons_[1]->Show();
    if (CentreIsSymbol())
        icons_[2]->Show();
    else
        icons_[2]->Hide();
    icons_[3]->Show();
    icons_[4]->Hide();
}

void SlotMachineReel::Hide() {
    for (zebView* v : icons_) v->Hide();
}

void SlotMachineReel::StopSpinning(bool withSound) {
    // A blank has no cel to set, so the view keeps its old picture. That is why the two outer
    // cells are also recorded as blank or not: a slide must not bring in a stale symbol.
    auto show = [](zebView* v, int symbol) {
        if (symbol != kSlotBlank) v->SetCel(symbol);
    };
    if (RowsOnTheLines()) {
        // A machine with several lines pays rows 1 to 3 as they stand on
        // the strip, so each row shows its own cell, blank or not, on its
        // line: what a line pays is what it shows.
        for (int k = 0; k < 5; ++k) show(icons_[k], Cell(k));
        aboveIsBlank_ = Cell(0) == kSlotBlank;
        belowIsBlank_ = Cell(4) == kSlotBlank;
    } else if (!CentreIsSymbol()) {
        // With a blank centre the views take every other cell, at rows -1, 1, 3 and 5, skipping
        // the cells between them.
        aboveIsBlank_ = Cell(-1) == kSlotBlank;
        show(icons_[0], Cell(-1));
        show(icons_[1], Cell(1));
        icons_[2]->Hide();
        show(icons_[3], Cell(3));
        belowIsBlank_ = Cell(5) == kSlotBlank;
        show(icons_[4], Cell(5));
    } else {
        // With a symbol in the centre the five views take rows -2, 0, 2, 4 and 6.
        aboveIsBlank_ = Cell(-2) == kSlotBlank;
        show(icons_[0], Cell(-2));
        show(icons_[1], Cell(0));
        show(icons_[2], Cell(2));
        show(icons_[3], Cell(4));
        belowIsBlank_ = Cell(6) == kSlotBlank;
        show(icons_[4], Cell(6));
    }
    if (withSound) host_.PlaySound(kReelStopSound, 5, 1);
}

void SlotMachineReel::MoveUp() { SetScript(new SlideReelScript(*this, -1)); }
void SlotMachineReel::MoveDown() { SetScript(new SlideReelScript(*this, +1)); }
void SlotMachineReel::Shake() { SetScript(new ShakeReelScript(*this)); }

// Moves the views but leaves x_ and y_ alone, so a later Posn lays the reel out again from its
// resting place.
void SlotMachineReel::SlideViews(int dy) {
    for (zebView* v : icons_) v->Posn(v->GetX(), v->GetY() + dy);
}

// ---- bounce and slides ----------------------------------------------------------------

ShakeReelScript::ShakeReelScript(SlotMachineReel& reel)
    : reel_(reel), x_(reel.ReelX()), y_(reel.ReelY()), amplitude_(random(24)) {}

void ShakeReelScript::HandleStateChange() {
    // Each swing is about half the last and on the other side: an amplitude of 16 gives offsets of
    // +16, -8, +4 and -2, then state 4 restores the exact starting position.
    const int a = amplitude_;
    switch (GetState()) {
    case 0:
        // Without animation the script goes straight to state 4, which only settles the reel.
        if (!reel_.Host().Animations() || reel_.Host().Speed() == 0) {
            SetNextStateTicks(4, 0);
            break;
        }
        reel_.Posn(x_, y_ + a);
        SetNextStateTicks(1, 7);
        break;
    case 1:
        reel_.Posn(x_, y_ - a / 2);
        SetNextStateTicks(2, 7);
        break;
    case 2:
        reel_.Posn(x_, y_ + a / 4);
        SetNextStateTicks(3, 4);
        break;
    case 3:
        reel_.Posn(x_, y_ - a / 8);
        SetNextStateTicks(4, 4);
        break;
    case 4:
        reel_.Posn(x_, y_);
        SetNextStateTicks(5, 0);
        break;
    default:
        reel_.SetScript(nullptr);
        break;
    }
}

void SlideReelScript::HandleStateChange() {
    const int state = GetState();
    if (state == 0) {
        // The symbol that slides in comes from outside the window.
        if (direction_ < 0 && !reel_.BelowIsBlank()) reel_.IconView(4)->Show();
        if (direction_ > 0 && !reel_.AboveIsBlank()) reel_.IconView(0)->Show();
        if (reel_.Host().Animations() && reel_.Host().Speed() > 0) {
            SetNextStateTicks(1, 0);
        } else {
            // Without animation the whole slide is done at once and state 1 is skipped, so the
            // reel moves the same 25 pixels either way.
            reel_.SlideViews(direction_ * kSlidePixels);
            SetNextStateTicks(5, 0);
        }
        return;
    }
    // The full distance is covered in this one step: direction -1 moves the views by -25. States 2
    // to 4 only let ticks pass before the script ends.
    if (state == 1) reel_.SlideViews(direction_ * kSlidePixels);
    if (state >= 1 && state <= 4) {
        SetNextStateTicks(state + 1, 0);
        return;
    }
    reel_.SetScript(nullptr);
}

// ---- the spin -------------------------------------------------------------------------

SpinReelsScript::SpinReelsScript(SlotDisplayHost& host, SlotMachineReel* const reels[3]) : host_(host) {
    SlotMachineUnit& theme = host.Theme();
    for (int i = 0; i < 3; ++i) {
        reels_[i] = reels[i];
        zebProp* blur = new zebProp;
        blur->ParamInit(theme.GetBlurView(), theme.GetIconX(i), theme.GetBlurStartY(), 5, -1);
        blur->SetCycle(new zebCycleForward);
        // A random starting cel keeps the three blurs from running in step.
        blur->SetCel(random(blur->LastCel() + 1));
        blurs_[i] = blur;
    }
}

SpinReelsScript::~SpinReelsScript() { DeleteBlurs(); }

void SpinReelsScript::DeleteBlurs() {
    // State 5 and the destructor both come here; the nulled pointers make the second pass do
    // nothing.
    for (zebProp*& blur : blurs_) {
        delete blur;
        blur = nullptr;
    }
}

// At speed 2 a step of 9 waits 18 ticks; once hurried, the wait is 0.
int SpinReelsScript::Wait(int perStep) const { return hurry_ ? 0 : Ticks(host_, perStep); }

void SpinReelsScript::Hurry() {
    if (hurry_) return;
    hurry_ = true;
    // A step already waiting goes on at the next tick.
    SetTicks(0);
}

void SpinReelsScript::HandleStateChange() {
    SlotMachineState& machine = host_.Machine();
    switch (GetState()) {
    case 0:
        // The result is fixed before anything moves, because StopSpinning reads the strip at the
        // new stop.
        machine.PickFinalSymbols();
        SetNextStateTicks(1, 1);
        break;
    case 1:
        for (int i = 0; i < 3; ++i) {
            if (reels_[i]) reels_[i]->Hide();
            if (blurs_[i])
                blurs_[i]->Show();
            else
                OSAssertNamed("blurs[i]");
        }
        host_.PlaySound(kSpinSound, 10, 0);
        SetNextStateTicks(2, 0);
        break;
    case 2:
        SetNextStateTicks(3, Wait(9));
        break;
    case 3: {
        // State 3 runs once per reel, and machineStopped_ carries the reel number from one run to
        // the next. State 5 resets it so that state 6 can count the reels again for the slides.
        const int r = machineStopped_;
        if (r < 0 || r > 2) {
            OSAssertNamed("0");
        } else {
            // The reel rests laid out for its new stop (a blank centre puts two
            // symbols astride the line) whether or not it bounces about it.
            SlotMachineReel* reel = reels_[r];
            reel->StopSpinning(true);
            reel->Posn(reel->ReelX(), reel->ReelY());
            reel->Show();
            if (!hurry_) reel->Shake();
            if (blurs_[r])
                blurs_[r]->Hide();
            else
                OSAssertNamed("blurs[machineStopped]");
        }
        // At speed 2 the first reel stops 18 ticks after state 2 and the others follow 10 ticks
        // apart. The spin sound lasts until the third has stopped.
        if (++machineStopped_ >= 3) {
            host_.StopSound(kSpinSound);
            SetNextStateTicks(4, 2);
        } else {
            SetNextStateTicks(3, Wait(5));
        }
        break;
    }
    case 4: {
        // Polls until the bounces are over. A slide takes the reel's script slot, so starting one
        // earlier would cut the bounce short and leave the reel off its place.
        bool bouncing = false;
        for (SlotMachineReel* reel : reels_) bouncing = bouncing || (reel && reel->IsAnimating());
        SetNextStateTicks(bouncing ? 4 : 5, 0);
        break;
    }
    case 5:
        DeleteBlurs();
        machineStopped_ = 0;
        SetNextStateTicks(6, 0);
        break;
    case 6: {
        const int r = machineStopped_;
        bool moved = false;
        if (r < 0 || r > 2) {
            OSAssertNamed("0");
        } else {
            // 1 slides the reel down, -1 up, and other values leave it where it stopped.
            const int direction = host_.Theme().moveDirection[r];
            if (direction == 1) reels_[r]->MoveDown();
            if (direction == -1) reels_[r]->MoveUp();
            moved = direction == 1 || direction == -1;
            reelMoved_[r] = moved;
            if (moved) host_.PlaySound(kSlideSound, 5, 1);
        }
        // A reel that moved holds the next one back, by 9 * 2 + 2 = 20 ticks at speed 2; one that
        // did not move, or a hurried spin, goes on at once.
        if (++machineStopped_ >= 3)
            SetNextStateTicks(8, 2);
        else
            SetNextStateTicks(7, moved && !hurry_ ? Ticks(host_, 9) + 2 : 0);
        break;
    }
    case 7:
        // The slide sound ends before the next reel slides.
        if (!hurry_ && host_.IsSoundPlaying(kSlideSound))
            SetNextStateTicks(7, 2);
        else
            SetNextStateTicks(6, 0);
        break;
    case 8: {
        // The payout waits for the last slide, so that the symbols stand still before the win is
        // shown.
        bool sliding = false;
        for (SlotMachineReel* reel : reels_) sliding = sliding || (reel && reel->IsAnimating());
        if (sliding)
            SetNextStateTicks(8, 0);
        else
            SetNextStateTicks(9, Wait(6));
        break;
    }
    case 9:
        SetNextStateTicks(10, 0);
        break;
    default: {
        // This script goes with the room's sub-script; the machine pays after.
        zebScript* room = host_.RoomScript();
        // The slot is cleared only if this script still holds it. The machine was fetched into a
        // local reference at the top, so the payout call does not read this script's members once
        // it is dropped.
        if (room && room->GetScript() == this) room->SetScript(nullptr);
        machine.DoPayout();
        break;
    }
    }
}

// ---- the arm --------------------------------------------------------------------------

int SlotKeyClick(SlotDisplayHost& host, char key) {
    struct KeyItem {
        char key;
        int item, click;
    };
    static constexpr KeyItem kKeys[] = {{'b', kSlotBetOneItem, kSlotBetOne},
                                        {'c', kSlotCashOutItem, kSlotCashOut},
                                        {'m', kSlotBetMaxItem, kSlotBetMax},
                                        {'p', kSlotPlayMaxItem, kSlotPlayMax},
                                        {'s', kSlotSpinItem, kSlotSpin}};
    // Capitals are folded to lower case, so 'B' and 'b' both bet one. A key whose menu item is
    // disabled gives -1, just like an unknown key.
    const char lower = static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key);
    for (const KeyItem& k : kKeys)
        if (k.key == lower) return host.IsActionItemEnabled(k.item) ? k.click : -1;
    return -1;
}

void SlotMachineArm::HandleEvent(zebEvent& event) {
    if (event.IsClaimed()) return;
    if (event.type == kEventMouseDown) {
        if (IsHidden() || !OnMe(event) || !host_.Machine().CanPullArm()) return;
        event.Claim();
        if (zebScript* room = host_.RoomScript()) room->SetScript(new MoveArmScript(host_, *this));
        return;
    }
    if (event.type == kEventKeyPress && event.keyCode == ' ') {
        // Space hurries the reels only while a spin is the room's sub-script. Otherwise it is left
        // unclaimed, and it never reaches the letter keys below.
        zebScript* room = host_.RoomScript();
        if (auto* spin = dynamic_cast<SpinReelsScript*>(room ? room->GetScript() : nullptr)) {
            spin->Hurry();
            event.Claim();
        }
        return;
    }
    if (event.type == kEventKeyPress) {
        const int click = SlotKeyClick(host_, static_cast<char>(event.keyCode));
        if (click >= 0) host_.Machine().DoClick(click);
    }
}

void MoveArmScript::HandleStateChange() {
    const bool animate = host_.Animations();
    if (GetState() == 0) {
        // State 1 is entered when the swing cycle ends and sets the ticks to 0; without animation
        // the ticks are set right here.
        SetNextState(1);
        if (animate) {
            const int s = host_.Speed();
            arm_.SetCel(0);
            // The host's speed is kept within 1 to 3: 0 becomes 1, 2 stays 2 and 5 becomes 3.
            arm_.cycleSpeed = s > 3 ? 3 : s == 0 ? 1 : s;
            arm_.SetCycle(new ArmSwingCycle(*this));
        } else {
            SetTicks(0);
        }
        host_.PlaySound(kPullSound, 5, 1);
        return;
    }
    // Host and arm are copied to locals because clearing the room's sub-script may end this
    // object. Clearing it before Spin also leaves the slot free for what the machine starts next.
    SlotDisplayHost& host = host_;
    SlotMachineArm& arm = arm_;
    zebScript* room = host.RoomScript();
    if (room && room->GetScript() == this) room->SetScript(nullptr);  // this pull ends here
    host.Machine().Spin();
    if (animate) arm.SetCycle(new zebCycleForwardToEnd);
}

void ArmSwingCycle::CycleDone() {
    // The arm and the pull are read before the base call, since this cycle's members cannot be
    // used after it. A pull that has died or been retired counts as gone.
    zebProp* arm = prop_;
    MoveArmScript* pull = watch_.Alive() && !pull_->IsRetired() ? pull_ : nullptr;
    zebCycleForwardTo::CycleDone();  // this cycle goes
    if (pull)
        pull->SetTicks(0);
    else if (arm)
        arm->SetCycle(new zebCycleForwardToEnd);  // the pull is gone: the arm swings back by itself
}
