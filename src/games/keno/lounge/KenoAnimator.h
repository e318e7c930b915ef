#pragma once
// The keno lounge's board: the countdown to the next draw with the game
// number in turn with two other pictures, the props the drawing animates,
// the rack of the 20 drawn balls and the hand holding the player's ticket.
// The drawing runs as the board's own script. A finished draw stays in the
// rack and lit on the board until the next one starts, however it ended.

#include <cstdint>

#include "engine/core/zebView.h"

class KenoTicketHand;
class zebText;

// The game number in four digit pictures under a label.
class KenoGameIndicator {
public:
    static constexpr int kLabelView = 3203041;
    static constexpr int kDigitViews[4] = {3203015, 3203016, 3203017, 3203018};

    KenoGameIndicator();
    ~KenoGameIndicator();
    KenoGameIndicator(const KenoGameIndicator&) = delete;
    KenoGameIndicator& operator=(const KenoGameIndicator&) = delete;

    void SetupNumber(int number);
    void Show();
    void Hide();
    // 0 the label, 1 to 4 the thousands to the units.
    zebView* Part(int i) const { return i >= 0 && i < 5 ? views_[i] : nullptr; }
    bool IsShown() const;
    // The cel that shows digit d (0 to 9).
    static int CelOfDigit(int d) { return d - 1 < 0 ? 9 : d - 1; }

private:
    zebView* views_[5] = {};
};

class KenoAnimator : public zebProp {
public:
    static constexpr int kDrawLoopView = 3203012;
    static constexpr int kReleaseView = 3203013;
    static constexpr int kBallView = 3203014;
    // Number n's cell of the big board, lit (cel n - 1, placed by the cel).
    static constexpr int kLampView = 3203057;
    static constexpr int kSignalView = 3203045;
    static constexpr int kSignalLitView = 3203046;
    static constexpr int kSlotView = 3203020;
    static constexpr int kSlotBase = 3203019;  // + rack place 1 to 20
    static constexpr int kClosingView = 3203040;
    static constexpr int kFirstAlternateView = 3203044;
    static constexpr int kSecondAlternateView = 3203043;
    static constexpr int kOverlayView = 3203047;
    static constexpr int kBalls = 20;
    // Rack place k (0-19): where the k-th drawn ball sits.
    static constexpr int kRackX = 62;
    static constexpr int kRackY = 36;
    static constexpr int kRackStep = 26;
    static constexpr int kClockX = 247;
    static constexpr int kClockY = 203;
    static constexpr int kClockWidth = 134;
    static constexpr int kClockHeight = 40;

    KenoAnimator();
    ~KenoAnimator() override;

    void StartIdleClock();
    void StopIdleClock();
    void Idle();
    // Shows the drawing of `game`, already settled.
    void StartDrawing(int game);
    void FinishedDrawing();
    void KenoDialogOpened();
    void RefreshHandTicket();
    void ShowWinCircle(int number);
    // The k-th number (1 to 20) drawn in the game shown; 0 when none.
    int DrawnNumber(int k) const;
    // Rack place k - 1 and its lamp on the board show the k-th drawn number
    // (a number off 1-80 names no cel: both stay dark).
    void ShowDrawnNumber(int k);
    void FadeBetType(int alpha);

    zebProp* DrawLoop() const { return drawLoop_; }
    zebProp* Release() const { return release_; }
    zebView* Signal() const { return signal_; }
    zebProp* Slot() const { return slot_; }
    zebView* Ball(int k) const { return k >= 0 && k < kBalls ? balls_[k] : nullptr; }
    // The board's lamp of the k-th drawn number.
    zebView* Lamp(int k) const { return k >= 0 && k < kBalls ? lamps_[k] : nullptr; }
    zebText* Countdown() const { return countdown_; }
    zebView* FirstAlternate() const { return firstAlternate_; }
    zebView* SecondAlternate() const { return secondAlternate_; }
    KenoGameIndicator* Indicator() const { return indicator_; }
    zebView* Overlay() const { return overlay_; }
    KenoTicketHand* Hand() const { return hand_; }
    int ShownGameNumber() const { return shownGame_; }
    int CountdownPhase() const { return phase_; }

private:
    // The rack's balls and the board's lamps of a draw.
    void HideDrawnNumbers();
    zebProp* drawLoop_ = nullptr;
    zebProp* release_ = nullptr;
    zebView* signal_ = nullptr;
    zebProp* slot_ = nullptr;
    zebView* balls_[kBalls] = {};
    zebView* lamps_[kBalls] = {};
    zebText* countdown_ = nullptr;
    int32_t shownMinutes_ = 0;
    int32_t shownSeconds_ = 0;
    int32_t phase_ = 0;
    int32_t shownGame_ = 0;
    // The game whose drawing the board shows.
    int32_t drawnGame_ = 0;
    zebView* firstAlternate_ = nullptr;
    zebView* secondAlternate_ = nullptr;
    KenoGameIndicator* indicator_ = nullptr;
    zebView* overlay_ = nullptr;
    KenoTicketHand* hand_ = nullptr;
};

// The product shell's current keno game number (1 to 1000).
int KenoCurrentGameNumber();
