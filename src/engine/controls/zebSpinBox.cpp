/*
 * Runs a number field stepped by two buttons. A click on either button goes through DoClick to
 * Spin, which checks the step against the limits and hands an accepted number to SetCurNum.
 * SetCurNum is the one place that stores a new number after set-up, and it also updates the
 * buttons, the text and the plane. ParamInit must run first, as it creates the frame and the text
 * and sets the limits.
 */
#include "engine/controls/zebSpinBox.h"

#include <cstdio>

#include "engine/core/zebPlane.h"

void zebSpinBoxButton::DoClick() {
    if (box_) box_->Spin(direction_);
}

zebSpinBox::zebSpinBox() {
    increment_.Reset(new zebSpinBoxButton(this, zebSpinBoxButton::kIncrement));
    decrement_.Reset(new zebSpinBoxButton(this, zebSpinBoxButton::kDecrement));
}

zebSpinBox::~zebSpinBox() {
    frame_.Destroy();
    increment_.Destroy();
    decrement_.Destroy();
    text_.Destroy();
}

void zebSpinBox::ParamInit(int frameView, int x, int y, int priority, int decrementView, int decrementX,
                           int decrementY, int incrementView, int incrementX, int incrementY, const char* text,
                           int normalFont, int disabledFont, int textWidth, int textHeight, int textX, int textY,
                           int first, int maximum, int step, int justification, int id) {
    Init();
    id_ = id;
    zebFeature::Posn(x, y);
    zebFeature::SetPri(priority);
    // The frame and the text are created only when missing, so a repeated call sets up the same
    // objects again.
    if (!frame_) frame_.Reset(new zebProp);
    frame_->SetPlane(plane_);
    frame_->ParamInit(frameView, x, y, priority, -1);
    if (zebSpinBoxButton* down = GetDecrementButton()) {
        down->SetPlane(plane_);
        down->ParamInit(decrementView, x + decrementX, y + decrementY, priority + 1, -1);
    }
    if (zebSpinBoxButton* up = GetIncrementButton()) {
        up->SetPlane(plane_);
        up->ParamInit(incrementView, x + incrementX, y + incrementY, priority + 1, -1);
    }
    if (!text_) text_.Reset(new zebText);
    text_->SetPlane(plane_);
    text_->ParamInit(text, normalFont, textWidth, textHeight, x + textX, y + textY, priority + 1, justification, -1);
    // The starting number is also the minimum; SetMin or SetMinMax can lower it later. The text
    // shows the string passed in, which is not made from this number, and nothing is reported to
    // the plane.
    current_ = first;
    minimum_ = first;
    maximum_ = maximum;
    step_ = step;
    normalFont_ = normalFont;
    disabledFont_ = disabledFont;
}

void zebSpinBox::SetCurNum(int number) {
    current_ = number;
    // Each button is off only when the number equals its limit exactly.
    if (zebSpinBoxButton* down = GetDecrementButton()) down->EnableDisable(number != minimum_);
    if (zebSpinBoxButton* up = GetIncrementButton()) up->EnableDisable(number != maximum_);
    zebText* text = GetNumberText();
    // Without a text the number is still stored, but the plane is not told.
    if (!text) return;
    // Room enough for a 32-bit int: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", number);
    text->SetText(digits);
    if (plane_) plane_->SpinBoxNumberChanged(id_);
}

void zebSpinBox::Spin(int direction) {
    if (direction == zebSpinBoxButton::kDecrement) {
        // The sum is done in a wider type so that a step near the ends of int cannot overflow
        // before it is compared. With limits 0 to 10 and a step of 4, the number goes 0, 4, 8, and
        // the step to 12 is refused, leaving 8 with no report.
        const long long next = static_cast<long long>(current_) - step_;
        if (next < minimum_) return;
        SetCurNum(static_cast<int>(next));
    } else {
        const long long next = static_cast<long long>(current_) + step_;
        if (next > maximum_) return;
        SetCurNum(static_cast<int>(next));
    }
}

void zebSpinBox::SetMinMax(int minimum, int maximum) {
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, so (5, 3) gives the single value 5. The current
    // number, the text and the buttons stay as they are until SetCurNum or Enable is called.
    maximum_ = maximum > minimum ? maximum : minimum;
}

void zebSpinBox::Enable() {
    // The buttons are worked out from the limits again rather than simply switched on, so a box
    // resting at its maximum comes back with its increment button still off.
    if (zebSpinBoxButton* up = GetIncrementButton()) up->EnableDisable(current_ != maximum_);
    if (zebSpinBoxButton* down = GetDecrementButton()) down->EnableDisable(current_ != minimum_);
    if (zebText* text = GetNumberText()) text->SetFont(normalFont_, -1, defaultFTColor);
}

void zebSpinBox::Disable() {
    if (zebSpinBoxButton* up = GetIncrementButton()) up->Disable();
    if (zebSpinBoxButton* down = GetDecrementButton()) down->Disable();
    if (zebText* text = GetNumberText()) text->SetFont(disabledFont_, -1, defaultFTColor);
}

void zebSpinBox::Show() {
    zebFeature::Show();
    if (zebProp* frame = GetFrame()) frame->Show();
    if (zebSpinBoxButton* up = GetIncrementButton()) up->Show();
    if (zebSpinBoxButton* down = GetDecrementButton()) down->Show();
    if (zebText* text = GetNumberText()) text->Show();
}

void zebSpinBox::Hide() {
    zebFeature::Hide();
    if (zebProp* frame = GetFrame()) frame->Hide();
    if (zebSpinBoxButton* up = GetIncrementButton()) up->Hide();
    if (zebSpinBoxButton* down = GetDecrementButton()) down->Hide();
    if (zebText* text = GetNumberText()) text->Hide();
}

void zebSpinBox::SetPri(int priority) {
    zebFeature::SetPri(priority);
    if (zebProp* frame = GetFrame()) frame->SetPri(priority);
    // The buttons and the text keep the one step above the frame that ParamInit gave them.
    if (zebSpinBoxButton* up = GetIncrementButton()) up->SetPri(priority + 1);
    if (zebSpinBoxButton* down = GetDecrementButton()) down->SetPri(priority + 1);
    if (zebText* text = GetNumberText()) text->SetPri(priority + 1);
}

bool zebSpinBox::OnMeXY(int x, int y) {
    // The frame alone decides the hit area, so without a frame no point is on the box.
    zebProp* frame = GetFrame();
    return frame && frame->OnMeXY(x, y);
}
