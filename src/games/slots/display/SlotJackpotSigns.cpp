/*
 * Runs the progressive jackpot signs as small step machines and drops the cash-out coins. Start
 * moves a sign to its next step, and Doit, while the sign is not hidden, decides whether to move
 * the text, hold the amount or call Start again. The text scroller goes through a label, the
 * flashed amount, the held amount and two messages, while the reader board shows the amount alone.
 * Both hold the amount until the pool has grown by a sum set by the denomination. Flash requests
 * suspend the sequence through flashing_ and set back or keep step_.
 */
#include "games/slots/display/SlotJackpotSigns.h"

#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/slots/SlotMachineState.h"
#include "games/slots/SlotProgressive.h"
#include "games/slots/display/SlotDisplayHost.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kSignFlashTicks = 20;
constexpr int kScrollEveryTicks = 8;
constexpr int kScrollStep = 10;
constexpr int kScrollerFont = 53;
constexpr int kBoardView = 3207315;
constexpr int kBoardDigitView = 3207316;
constexpr int kCashOutSound = 101000;

// The amount is narrowed to int for formatting, so callers must pass dollars that fit in an int.
std::string DollarsText(long long dollars) {
    char buffer[32] = {};
    MoneyToString(static_cast<int>(dollars), buffer);
    return buffer;
}

// True only on game times divisible by 8, so the signs move in step with each other rather than
// from their own start times.
bool SignTick() { return ZEBGameTime() % kScrollEveryTicks == 0; }

}  // namespace

// Growth is in whole dollars, like the pools it is compared with. Callers must test for -1 before
// using it as an amount.
int SlotSignGrowth(int denomination) {
    if (denomination < 0 || denomination > 11) return -1;
    if (denomination <= 2) return 250;
    if (denomination == 3) return 750;
    if (denomination <= 5) return 1000;
    if (denomination <= 7) return 2500;
    return 7500;
}

int SlotBoardCel(char c) {
    if (c == '$') return 11;
    if (c == ',') return 10;
    if (c >= '1' && c <= '9') return c - '0';
    return 0;
}

// A bad denomination leaves the previous start and growth untouched. At denomination 3 with a pool
// of 10000, Waiting stays true until the pool reaches 10750; a pool that falls also keeps it true.
bool SlotSignGrowthWatch::Begin(int denomination, long long pool) {
    const int growth = SlotSignGrowth(denomination);
    if (growth < 0) {
        OSAssertNamed("0");
        return false;
    }
    poolAtStart = pool;
    growthToLeave = growth;
    return true;
}

// ---- the text scroller ----------------------------------------------------------------

SlotMachineTextScroller::SlotMachineTextScroller(SlotDisplayHost& host, int left, int top, int right, int bottom,
                                                 int priority)
    : host_(host), left_(left), top_(top), right_(right), bottom_(bottom) {
    // For this prop cycleSpeed is the number of ticks between flash toggles, read by FlashNow;
    // scrolling follows SignTick instead.
    cycleSpeed = kSignFlashTicks;
    zebFeature::ParamInit(left, top, priority, -1);
    SetWidth(right - left);
    SetHeight(bottom - top);
    text_ = new zebText;
    text_->ParamInit("", kScrollerFont, 128, bottom - top, right + 30, top, priority, 48, -1);
    // Doit ignores a hidden sign, so nothing moves until Start or a flash shows it.
    Hide();
}

SlotMachineTextScroller::~SlotMachineTextScroller() { delete text_; }

// The text is a separate object and has to be hidden along with the prop. It is null until the
// constructor has made it, hence the test.
void SlotMachineTextScroller::Hide() {
    zebProp::Hide();
    if (text_) text_->Hide();
}

void SlotMachineTextScroller::SetWords(const char* words) {
    text_->SetText(words);
    // The width of the previous words must not be in force while the new ones are measured, so the
    // text is widened first and then cut to its flat width plus 3. Doit and Centre depend on
    // textWidth_ being current.
    text_->SetWidth(1000);
    textWidth_ = text_->CalculateFlatWidth() + 3;
    text_->SetWidth(textWidth_);
}

// Places the words 10 past the right edge. With edges 167 and 467 and a text 200 wide, x runs from
// 477 down to -33 in 51 moves, where the text has wholly passed the left edge and Doit calls
// Start.
void SlotMachineTextScroller::EnterAtRight() {
    textX_ = right_ + 10;
    text_->Posn(textX_, top_);
    text_->Show();
    Show();
}

void SlotMachineTextScroller::Centre() {
    textX_ = left_ + (right_ - left_ - textWidth_) / 2;
    text_->Posn(textX_, top_);
    text_->Show();
}

// The text begins visible and the clock is reset here, so the first toggle, a full cycleSpeed
// later, hides it.
void SlotMachineTextScroller::SetFlash(const char* text) {
    text_->Hide();
    messageIndex_ = -1;
    SetWords(text);
    Centre();
    Show();
    lastFlashTime_ = ZEBGameTime();
}

void SlotMachineTextScroller::FlashText(const char* text, int count) {
    flashesWanted_ = count;
    flashing_ = true;
    SetFlash(text);
    // Going back to 0 makes the Start that ends the flashing begin again at step 1.
    step_ = 0;
}

void SlotMachineTextScroller::Flash(int kind, int count) {
    if (kind == 0 || kind == 1) {
        FlashText(GSS(kind == 0 ? "SID_SLOTMACHINES_WINNER" : "SID_SLOTMACHINES_ATTENTION"), count);
    } else if (kind == 2) {
        // The jackpot flash leaves step_ alone, unlike FlashText. Start uses it as step 2, and the
        // end of the flashing must lead on to step 3.
        SetMoneyString();
        flashesWanted_ = count;
        flashing_ = true;
        SetFlash(moneyText_.c_str());
    }
}

bool SlotMachineTextScroller::FlashNow() {
    const int now = ZEBGameTime();
    // The absolute difference keeps the flashing going if the game time jumps back.
    if (std::abs(now - lastFlashTime_) < cycleSpeed) return false;
    lastFlashTime_ = now;
    return true;
}

long long SlotMachineTextScroller::GetCurJackpot() {
    const int pool = SlotProgressivePool(host_.DenominationIndex());
    if (pool < 0) {
        OSAssertNamed("false");
        return 0;
    }
    return TheCasinoSeam().GetProgressivePool(pool);
}

void SlotMachineTextScroller::SetMoneyString() { moneyText_ = DollarsText(GetCurJackpot()); }

void SlotMachineTextScroller::SelectTextMessage() {
    char key[64];
    // A broken machine picks from its own messages about half the time and from the house messages
    // otherwise. The index becomes part of the string's key, so changing a random bound needs
    // matching strings.
    if (brokenMachine_ && random(0, 1) == 1) {
        messageIndex_ = random(5);
        std::snprintf(key, sizeof key, "SID_SLOTMACHINES_BROKENMESSAGE%d", messageIndex_);
    } else {
        messageIndex_ = random(6);
        std::snprintf(key, sizeof key, "SID_SLOTMACHINES_HOUSEMESSAGE%d", messageIndex_);
    }
    SetWords(GSS(key));
}

void SlotMachineTextScroller::Start() {
    ++step_;
    // A broken machine shows messages and no jackpot. Its step_ still passes through 3, but
    // growth_ has not begun there, so Waiting compares 0 with the pool and the text scrolls on.
    if (brokenMachine_) {
        text_->Hide();
        SelectTextMessage();
        EnterAtRight();
        if (step_ >= 5) step_ = 0;
        return;
    }
    switch (step_) {
    case 1:
        text_->Hide();
        SetWords(GSS("SID_SLOTMACHINES_CURRENTJACKPOT_ELLIPSIS"));
        EnterAtRight();
        break;
    case 2:
        Flash(2, 4);
        Show();
        break;
    case 3:
        text_->Show();
        // The amount is already centred by the flash of step 2. Watching starts from the pool as
        // it is now, and Doit holds the text in place until it has grown enough.
        growth_.Begin(host_.DenominationIndex(), GetCurJackpot());
        Show();
        break;
    case 4:
    case 5:
        SelectTextMessage();
        EnterAtRight();
        // Resetting after the second message makes the next Start show the jackpot label again.
        if (step_ == 5) step_ = 0;
        break;
    default:
        step_ = 0;
        Show();
        break;
    }
}

void SlotMachineTextScroller::Doit() {
    if (IsHidden()) return;
    if (flashing_) {
        if (FlashNow()) {
            if (text_->IsHidden()) {
                text_->Show();
                // A flash counts when the text comes back, so the run ends with the words visible.
                // Four flashes at 20 ticks take about 160 ticks.
                ++flashesDone_;
            } else {
                text_->Hide();
            }
        }
        if (flashesDone_ >= flashesWanted_) {
            flashesDone_ = 0;
            flashing_ = false;
            Start();
        }
        return;
    }
    if (!SignTick()) return;
    if (step_ == 3 && growth_.Waiting(GetCurJackpot())) {
        // The amount stays in the middle, kept up to date, while the pool grows.
        SetMoneyString();
        SetWords(moneyText_.c_str());
        // Once the growth is reached this branch stops being taken, and the amount scrolls out to
        // the left from the middle before step 4.
        Centre();
    } else if (textX_ + textWidth_ > left_) {
        textX_ -= kScrollStep;
        text_->Posn(textX_, top_);
    } else {
        Start();
    }
}

// ---- the reader board -----------------------------------------------------------------

SlotMachineReaderBoard::SlotMachineReaderBoard(SlotDisplayHost& host, int x, int y, int priority) : host_(host) {
    cycleSpeed = kSignFlashTicks;
    zebFeature::ParamInit(x, y, priority, -1);
    board_ = new zebView;
    board_->ParamInit(kBoardView, x, y, priority, -1);
    for (zebView*& digit : digits_) {
        digit = new zebView;
        digit->ParamInit(kBoardDigitView, x + 2, y + 2, priority + 1, -1);
    }
    Hide();
}

SlotMachineReaderBoard::~SlotMachineReaderBoard() {
    delete board_;
    for (zebView* digit : digits_) delete digit;
}

void SlotMachineReaderBoard::Hide() {
    zebProp::Hide();
    if (board_) board_->Hide();
}

void SlotMachineReaderBoard::Flash(int kind, int count) {
    if (kind >= 0 && kind <= 2) {
        flashesWanted_ = count;
        flashing_ = true;
        step_ = 0;
    }
    Show();
}

void SlotMachineReaderBoard::SetText() {
    moneyText_ = DollarsText(host_.Machine().GetProgressiveJackpotDollars());
    // The board has 16 digit views, so longer text is cut at its end.
    const int n = std::min<int>(static_cast<int>(moneyText_.size()), 16);
    const int bx = board_->GetX(), by = board_->GetY();
    int x = bx + 2;
    int total = 0;
    for (int k = 0; k < n; ++k) {
        // Widths differ by cel, so the previous digit must have its new cel before its width is
        // added.
        if (k > 0) x += digits_[k - 1]->GetWidth();
        digits_[k]->SetCel(SlotBoardCel(moneyText_[static_cast<size_t>(k)]));
        digits_[k]->Posn(x, by + 2);
    }
    for (int k = 0; k < n; ++k) total += digits_[k]->GetWidth();
    // Moves the row, laid out from the left edge, to the middle. With the board at 217 and 200
    // wide and digits 80 wide in all, the first digit goes from 219 to 277, a shift of 58.
    const int shift = n > 0 ? bx + (board_->GetWidth() - total) / 2 - digits_[0]->GetX() : 0;
    for (int k = 0; k < n; ++k) {
        digits_[k]->Posn(digits_[k]->GetX() + shift, digits_[k]->GetY());
        digits_[k]->Show();
    }
}

void SlotMachineReaderBoard::Start() {
    ++step_;
    // The amount is written at step 1 and the pool watch begins at step 3. Steps 2 and 4 just let
    // a sign tick pass, and the fifth call resets the count.
    switch (step_) {
    case 1:
        board_->Show();
        SetText();
        break;
    case 3:
        growth_.Begin(host_.DenominationIndex(), host_.Machine().GetProgressiveJackpotDollars());
        break;
    case 2:
    case 4:
        break;
    default:
        step_ = 0;
        break;
    }
    Show();
}

void SlotMachineReaderBoard::Doit() {
    if (IsHidden()) return;
    if (flashing_) {
        if (flashesDone_ >= flashesWanted_) {
            flashesDone_ = 0;
            flashing_ = false;
            Start();
        }
        return;
    }
    if (!SignTick()) return;
    if (step_ == 3 && growth_.Waiting(host_.Machine().GetProgressiveJackpotDollars()))
        SetText();
    else
        Start();
}

// ---- the cash-out coins ---------------------------------------------------------------

CycleCashOut::CycleCashOut(SlotDisplayHost& host) : zebCycleForward(nullptr) { host.PlaySound(kCashOutSound, 5, 1); }

// The caller's flag is ignored and false is passed on, because CycleDone does the hiding itself.
void CycleCashOut::Init(zebProp* prop, bool) {
    zebCycle::Init(prop, false);
    prop->SetCel(0);
    prop->Show();
}

void CycleCashOut::CycleDone() {
    prop_->SetCel(0);
    prop_->Hide();
}
