// The keno lounge's board: countdown, game number, the drawing's props and
// the rack, and the settlement when a drawing ends.

#include "games/keno/lounge/KenoAnimator.h"

#include <cstdio>

#include "games/keno/draws/KenoEngine.h"
#include "games/keno/lounge/KenoDrawing.h"
#include "games/keno/lounge/KenoTicketHand.h"
#include "casino/rooms/CasinoRoom.h"
#include "games/keno/lounge/KenoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"
#include "platform/base/DebugLog.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceType.h"

namespace {
constexpr int kBoardPartPriority = 20;
constexpr int kBoardBallPriority = 30;
constexpr int kBoardClockPriority = 10;
constexpr int kBoardOverlayPriority = 5;
constexpr int kBoardDrawLoopSpeed = 6;
constexpr int kBoardTicksPerMinute = 3600;
constexpr int kBoardTicksPerSecond = 60;
// The clock's face: large gold serif digits.
constexpr int kBoardClockFont = 152;
constexpr int kBoardClockJust = 48;

// Every part starts hidden, so whoever needs it must show it. The caller owns the part and
// releases it through BoardDelete.
template <class T>
T* BoardPart(int view, int priority) {
    T* part = new T;
    part->SetView(view);
    part->SetPri(priority);
    part->Init();
    part->Hide();
    return part;
}

// Clears the caller's pointer, so a second call does nothing. It takes a zebFeature pointer by
// reference, which a zebView pointer cannot bind to; the destructors therefore pass a copy and
// clear their own member by hand.
void BoardDelete(zebFeature*& part) {
    if (!part) return;
    part->Hide();
    delete part;
    part = nullptr;
}
}  // namespace

// Without a shell the board falls back to game 1.
int KenoCurrentGameNumber() { return epoProductShell ? Keno().kenoHistory.currentGame : 1; }

// ---- the game number ---------------------------------------------------------------------

KenoGameIndicator::KenoGameIndicator() {
    views_[0] = BoardPart<zebView>(kLabelView, kBoardPartPriority);
    // The digit views follow the label in slots 1 to 4, thousands first, the order SetupNumber
    // fills them in.
    for (int i = 0; i < 4; ++i) {
        views_[i + 1] = BoardPart<zebView>(kDigitViews[i], kBoardPartPriority);
        views_[i + 1]->SetCel(9);
    }
}

KenoGameIndicator::~KenoGameIndicator() {
    for (zebView*& v : views_) {
        zebFeature* f = v;
        BoardDelete(f);
        v = nullptr;
    }
}

// Leading zeros are kept: 907 sets the digits 0, 9, 0, 7. Past the range, 12345 splits into 12, 3,
// 4, 5 and the 12 becomes 0. Only the pictures change; the views stay shown or hidden as they
// were.
void KenoGameIndicator::SetupNumber(int number) {
    if (number > 1000) OSAssert_("num <=1000", __FILE__, __LINE__);
    const int digits[4] = {number / 1000, (number % 1000) / 100, (number % 100) / 10, number % 10};
    for (int i = 0; i < 4; ++i) {
        // A digit off 0-9 (a number off the range) shows as 0, never as a
        // cel past the picture's last.
        const int d = digits[i] >= 0 && digits[i] <= 9 ? digits[i] : 0;
        if (views_[i + 1]) views_[i + 1]->SetCel(CelOfDigit(d));
    }
}

void KenoGameIndicator::Show() {
    for (zebView* v : views_)
        if (v) v->Show();
}

void KenoGameIndicator::Hide() {
    for (zebView* v : views_)
        if (v) v->Hide();
}

// The first digit stands for the whole group, since Show and Hide treat all the views alike.
bool KenoGameIndicator::IsShown() const { return views_[1] && views_[1]->IsVisible(); }

// ---- the board -------------------------------------------------------------------------------

KenoAnimator::KenoAnimator() {
    countdown_ = new zebText;
    countdown_->ParamInit("", kBoardClockFont, kClockWidth, kClockHeight, kClockX, kClockY, kBoardClockPriority,
                          kBoardClockJust, -1);
    countdown_->Hide();
    firstAlternate_ = BoardPart<zebView>(kFirstAlternateView, kBoardPartPriority);
    secondAlternate_ = BoardPart<zebView>(kSecondAlternateView, kBoardPartPriority);
    indicator_ = new KenoGameIndicator;
    // Each ball picture holds one numbered ball; its rack place gives it
    // its position, so the rack reads in the order drawn.
    for (int k = 0; k < kBalls; ++k) {
        balls_[k] = BoardPart<zebView>(kBallView, kBoardBallPriority);
        balls_[k]->Posn(kRackX + k * kRackStep, kRackY);
        lamps_[k] = BoardPart<zebView>(kLampView, kBoardBallPriority);
    }
    drawLoop_ = BoardPart<zebProp>(kDrawLoopView, kBoardPartPriority);
    drawLoop_->cycleSpeed = kBoardDrawLoopSpeed;
    drawLoop_->SetCycle(new zebCycleForward);
    release_ = BoardPart<zebProp>(kReleaseView, kBoardPartPriority);
    release_->SetCel(0);
    signal_ = BoardPart<zebView>(kSignalView, kBoardPartPriority);
    // Loads the lit signal and one slot picture per ball ahead of time, so that a drawing need not
    // wait for them.
    if (ResourceManager* rm = DefaultResourceManager()) {
        rm->PreloadResource(kResTEX, kSignalLitView);
        for (int n = 1; n <= kBalls; ++n) rm->PreloadResource(kResTEX, kSlotBase + n);
    }
    slot_ = BoardPart<zebProp>(kSlotView, kBoardPartPriority);
    slot_->SetCel(0);
    overlay_ = BoardPart<zebView>(kOverlayView, kBoardOverlayPriority);
    // The overlay is the one part shown from the start; the other pictures wait for the clock or a
    // drawing.
    overlay_->Show();
    hand_ = new KenoTicketHand;
    zebProp::Init();
}

KenoAnimator::~KenoAnimator() {
    // The script goes first: it drives the parts deleted below.
    SetScript(nullptr);
    delete hand_;
    hand_ = nullptr;
    delete indicator_;
    indicator_ = nullptr;
    zebFeature* parts[] = {drawLoop_, release_, signal_, slot_, countdown_, firstAlternate_, secondAlternate_,
                           overlay_};
    // This clears the array's copies only. The members keep their old addresses, so nothing later
    // in the destruction may use them.
    for (zebFeature*& p : parts) BoardDelete(p);
    for (zebView** drawn : {balls_, lamps_})
        for (int k = 0; k < kBalls; ++k) {
            zebFeature* f = drawn[k];
            BoardDelete(f);
            drawn[k] = nullptr;
        }
}

void KenoAnimator::HideDrawnNumbers() {
    for (int k = 0; k < kBalls; ++k) {
        balls_[k]->Hide();
        lamps_[k]->Hide();
    }
}

// Here k counts from 1 while the stored draw counts from 0. It reads the game remembered by
// StartDrawing, not the current one, so the board keeps showing the right draw after the game
// number advances. 0 means there is nothing to show.
int KenoAnimator::DrawnNumber(int k) const {
    if (!epoProductShell || k < 1 || k > kBalls) return 0;
    const int game = drawnGame_;
    if (game < 0 || game >= keno::kKenoHistorySlots) return 0;
    return Keno().kenoHistory.draws[game][k - 1];
}

void KenoAnimator::ShowDrawnNumber(int k) {
    const int number = DrawnNumber(k);
    // Cels count from 0, so number 80 uses cel 79. An empty slot's 0 would ask for cel -1, so that
    // ball and lamp are left alone.
    if (number < 1 || number > 80) return;
    for (zebView* drawn : {Ball(k - 1), Lamp(k - 1)})
        if (drawn) {
            drawn->SetCel(number - 1);
            drawn->Show();
        }
}

// The remembered time is zeroed to match the 0:00 on the face. Idle then replaces it on its first
// pass with a second or more left, while a remaining time of zero needs no change.
void KenoAnimator::StartIdleClock() {
    shownMinutes_ = shownSeconds_ = phase_ = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", 0, 0);
    countdown_->SetText(text);
    countdown_->Show();
    shownGame_ = KenoCurrentGameNumber();
    indicator_->SetupNumber(shownGame_);
    // Phase 0 shows the game number alone.
    firstAlternate_->Hide();
    secondAlternate_->Hide();
    indicator_->Show();
}

// The game number stays up during a drawing; only the clock and the two alternate pictures go.
void KenoAnimator::StopIdleClock() {
    countdown_->Hide();
    shownMinutes_ = shownSeconds_ = phase_ = 0;
    firstAlternate_->Hide();
    secondAlternate_->Hide();
    indicator_->Show();
}

// Turns the ticks left until the next draw into minutes and seconds: 7530 ticks are 2 minutes with
// 330 over, or 5 seconds, shown as 2:05. It remembers what it last showed, so frequent calls touch
// the text only when the second changes.
void KenoAnimator::Idle() {
    const int now = ZEBshell ? ZEBshell->GetTime() : 0;
    int remaining = CasinoRoom::nextKenoTime - now;
    // No draw scheduled (no interval), or one overdue behind a modal
    // dialog: the clock rests at 0:00 rather than running negative.
    if (CasinoRoom::nextKenoTime < 0 || remaining < 0) remaining = 0;
    const int minutes = remaining / kBoardTicksPerMinute;
    const int seconds = (remaining % kBoardTicksPerMinute) / kBoardTicksPerSecond;
    const int game = KenoCurrentGameNumber();
    if (game != shownGame_) {
        shownGame_ = game;
        indicator_->SetupNumber(game);
        indicator_->Show();
    }
    // Besides saving work, this keeps the phase below from moving more than once within the same
    // second.
    if (minutes == shownMinutes_ && seconds == shownSeconds_) return;
    shownMinutes_ = minutes;
    shownSeconds_ = seconds;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    countdown_->SetText(text);
    // On seconds divisible by 3 the sign moves on: game number, first alternate, second alternate,
    // a round of nine seconds. If a slow pass skips such a second, the picture simply stays until
    // the next one.
    if (seconds % 3 != 0) return;
    phase_ = (phase_ + 1) % 3;
    indicator_->Hide();
    firstAlternate_->Hide();
    secondAlternate_->Hide();
    if (phase_ == 1)
        firstAlternate_->Show();
    else if (phase_ == 2)
        secondAlternate_->Show();
    else
        indicator_->Show();
}

// The game has to be stored before the script runs, as DrawnNumber looks the balls up by it. An
// existing script is reused and sent back to state 0, so a new drawing starts from the beginning.
void KenoAnimator::StartDrawing(int game) {
    drawnGame_ = game;
    // The last draw leaves the board only now.
    HideDrawnNumbers();
    StopIdleClock();
    if (!script_) SetScript(new KenoDrawing(this));
    script_->SetNextStateTicks(0, 0);
}

// The room is told first, so the clock, the game number and the ticket in the hand are then set
// from whatever that call leaves behind.
void KenoAnimator::FinishedDrawing() {
    if (kenoRoom) kenoRoom->FinishedKenoDrawing();
    StartIdleClock();
    hand_->Refresh();
    hand_->HideWinCircles();
    FadeBetType(255);
}

// Cuts a drawing short when the ticket window opens. The cycles are stopped and the props hidden
// before the script is removed; with no script left, the next StartDrawing makes a new one.
void KenoAnimator::KenoDialogOpened() {
    release_->SetCycle(nullptr);
    slot_->SetCycle(nullptr);
    // The game is settled at once: the whole draw shows, as a drawing that
    // ran to its end leaves it (the game has not advanced yet).
    for (int k = 1; k <= kBalls; ++k) ShowDrawnNumber(k);
    drawLoop_->Hide();
    release_->Hide();
    signal_->Hide();
    slot_->Hide();
    SetScript(nullptr);
    hand_->HideWinCircles();
    FadeBetType(255);
}

void KenoAnimator::RefreshHandTicket() {
    // The destructor clears hand_ before the other parts go, so this and the two calls below do
    // nothing once it is gone.
    if (hand_) hand_->Refresh();
}

void KenoAnimator::ShowWinCircle(int number) {
    if (hand_) hand_->ShowWinCircle(number);
}

void KenoAnimator::FadeBetType(int alpha) {
    if (hand_) hand_->FadeBetType(alpha);
}
