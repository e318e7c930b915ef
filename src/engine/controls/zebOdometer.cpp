/*
 * Shows a whole number as a row of digit views, units at the right, and either sets them at once
 * or rolls them to a new value. SetCounterValue limits the value to what the digits can hold, then
 * places the cels itself or hands the target to a script. The script moves each active digit one
 * cel per step, with higher digits joining in later, and removes itself when all is in place. The
 * odometer's stored value is the target from the start, even while the digits still roll.
 * ParamInit must come first, since it makes the digits.
 */
#include "engine/controls/zebOdometer.h"

#include <cstdlib>

#include "platform/base/DebugLog.h"
#include "platform/base/OSFunctions.h"

namespace {

// The decimal digit at position i (0 = units); 0 beyond the value's digits.
int DigitAt(int value, int i) {
    for (int k = 0; k < i && value > 0; ++k) value /= 10;
    return value % 10;
}

// 10^digits - 1, capped at the largest int.
int LargestValue(int digits) {
    // Computed in 64 bits because ten digits already pass the int range: 3 digits give 999, 10
    // give 2147483647.
    long long limit = 1;
    for (int i = 0; i < digits && limit <= 0x7fffffffLL; ++i) limit *= 10;
    limit -= 1;
    return limit > 0x7fffffffLL ? 0x7fffffff : static_cast<int>(limit);
}

}  // namespace

// ---- zebOdometer -------------------------------------------------------------------

zebOdometer::zebOdometer() = default;

zebOdometer::~zebOdometer() {
    // The rolling script goes first: it stops its sound and forgets us.
    SetScript(nullptr);
    digits_.clear();
}

// Zero counts as one digit, so the units place is never blank.
int zebOdometer::CountDigits(int value) {
    int n = 1;
    while (value >= 10) {
        value /= 10;
        ++n;
    }
    return n;
}

// Digits sit on the even cels, and rolling passes through the odd ones between. For 507 the places
// from the units up get cels 14, 0 and 10, and any higher place is blank.
int zebOdometer::TargetCel(int value, int i, int digits) { return i < digits ? 2 * DigitAt(value, i) : kBlankCel; }

zebView* zebOdometer::GetDigit(int i) const {
    if (i < 0 || i >= static_cast<int>(digits_.size())) return nullptr;
    return digits_[static_cast<size_t>(i)]->Get();
}

void zebOdometer::ParamInit(short digits, int view, int x, int y, int priority, int id) {
    zebProp::Init();
    Posn(x, y);
    SetPri(priority);
    id_ = id;
    value_ = 0;
    numDigits_ = digits < 1 ? 1 : digits;
    digits_.clear();
    for (int i = 0; i < numDigits_; ++i) {
        // The digits live in the odometer's own plane, so an odometer in a
        // dialog draws there too.
        auto* digit = new zebView;
        digit->SetPlane(plane_);
        digit->SetView(view);
        digit->SetCel(kBlankCel);
        digit->Init();
        digit->SetPri(priority_);
        digit->SetID(id_);
        digit->ShowHide(IsNotHidden());
        auto part = std::make_unique<zebOwnedPart<zebView>>();
        part->Reset(digit);
        digits_.push_back(std::move(part));
    }
    zebView* units = GetDigit(0);
    // Measured while showing the digit 0 rather than the blank cel; this also shows the starting
    // value of 0.
    units->SetCel(0);
    digitWidth_ = static_cast<int16_t>(units->GetWidth());
    SetSize(numDigits_ * digitWidth_, units->GetHeight());
    // The digits are laid out from the right edge, which is known only now that the size is set.
    Posn(GetX(), GetY());
}

// Places the digits leftwards from the right edge: with the edge at 140 and a width of 10, units
// go to 130 and tens to 120.
void zebOdometer::Posn(int x, int y) {
    zebView::Posn(x, y);
    const int right = rect_.right;
    for (int i = 0; i < static_cast<int>(digits_.size()); ++i)
        if (zebView* digit = GetDigit(i)) digit->Posn(right - (i + 1) * digitWidth_, y);
}

void zebOdometer::SetPri(int priority) {
    zebFeature::SetPri(priority);
    for (int i = 0; i < static_cast<int>(digits_.size()); ++i)
        if (zebView* digit = GetDigit(i)) digit->SetPri(priority);
}

void zebOdometer::Hide() {
    zebView::Hide();
    for (int i = 0; i < static_cast<int>(digits_.size()); ++i)
        if (zebView* digit = GetDigit(i)) digit->Hide();
}

void zebOdometer::Show() {
    zebView::Show();
    for (int i = 0; i < static_cast<int>(digits_.size()); ++i)
        if (zebView* digit = GetDigit(i)) digit->Show();
}

void zebOdometer::SetCounterValue(int value, bool atOnce) {
    // Asking again for the value being rolled to does not restart the roll.
    if (value == value_) return;
    const int largest = LargestValue(numDigits_);
    if (value < 0) {
        OSAssertNamed("false");
        value = 0;
    } else if (value > largest) {
        OSAssertNamed("false");
        value = largest;
    }
    if (!atOnce) {
        // The script compares with the value still stored to pick a direction.
        SetScript(new zebOdometerScript(value, this));
    } else {
        // Ends a roll under way first, or it would go on moving the digits set here.
        SetScript(nullptr);
        const int shown = CountDigits(value);
        for (int i = 0; i < numDigits_; ++i)
            if (zebView* digit = GetDigit(i)) digit->SetCel(TargetCel(value, i, shown));
    }
    value_ = value;
}

// Null or text without a leading number counts as 0. The change is always rolled.
void zebOdometer::SetText(const char* text) { SetCounterValue(text ? std::atoi(text) : 0, false); }

// ---- zebOdometerScript -------------------------------------------------------------

zebOdometerScript::zebOdometerScript(int target, zebOdometer* odometer)
    : target_(target), odometer_(odometer) {
    lastActivation_ = GetTickCount();
    targetDigits_ = zebOdometer::CountDigits(target < 0 ? 0 : target);
    upward_ = !(odometer && target < odometer->GetCounterValue());
    if (odometer) sound_ = upward_ ? odometer->GetIncreaseSound() : odometer->GetDecreaseSound();
    startSound(sound_);
}

zebOdometerScript::~zebOdometerScript() {
    stopSound(sound_, false);
    odometer_ = nullptr;
}

// Callers must return right after this and touch no member, because the script is gone.
void zebOdometerScript::EndRoll() {
    stopSound(sound_, false);
    sound_ = SoundDescription{};  // stopped once is enough
    if (odometer_) odometer_->SetScript(nullptr);  // deletes this script
}

void zebOdometerScript::HandleStateChange() {
    if (!odometer_) return;
    if (GetState() != 0) {
        OSAssertNamed("false");
        EndRoll();
        return;
    }
    const uint32_t now = GetTickCount();
    const int total = odometer_->GetNumDigits();
    bool changed = false;
    for (int i = 0; i < activeDigits_; ++i) {
        zebView* digit = odometer_->GetDigit(i);
        if (!digit) continue;
        const int wanted = zebOdometer::TargetCel(target_, i, targetDigits_);
        // Places that will end blank may step on to the blank cel; the others wrap at the last
        // digit.
        const int highest = i < targetDigits_ ? zebOdometer::kLastDigitCel : zebOdometer::kBlankCel;
        const int cel = digit->GetCel();
        // A digit rests the first time it reaches its own target, without counting carries: from
        // 18 to 21 the tens move only from cel 2 to 4.
        if (cel == wanted) {
            // The highest rolling digit has arrived: the next one joins now.
            if (i == activeDigits_ - 1 && activeDigits_ < total) {
                // Raising the bound inside the loop lets the new digit take its first step in this
                // same pass.
                ++activeDigits_;
                lastActivation_ = now;
            }
            continue;
        }
        int next = cel + (upward_ ? 1 : -1);
        if (next > highest) next = 0;
        if (next < 0) next = highest;
        digit->SetCel(next);
        changed = true;
    }
    if (changed) {
        // A higher digit also joins after a delay, so it need not wait for the lower one to
        // arrive. Unsigned subtraction keeps the elapsed time right when the tick count wraps.
        if (now - lastActivation_ > kJoinDelay && activeDigits_ < total) {
            ++activeDigits_;
            lastActivation_ = now;
        }
        SetNextState(0);
        SetTicks(odometer_->cycleSpeed);
        return;
    }
    // Nothing moved in this pass. Setting every cel again also covers places that never joined the
    // roll.
    for (int i = 0; i < total; ++i)
        if (zebView* digit = odometer_->GetDigit(i)) digit->SetCel(zebOdometer::TargetCel(target_, i, targetDigits_));
    EndRoll();
}
