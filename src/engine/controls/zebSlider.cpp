/*
 * Keeps a slider's value and its thumb's pixel position in step. The slider owns a ruler and a
 * thumb, each with a pointer back to it. A drag of the thumb or a press on the ruler sets a
 * clamped thumb coordinate, derives the value from it and reports to the plane, while SetCurValue
 * can go the other way and place the thumb from the value. Both directions share the pixel limits
 * in hRange_ or vRange_, which ParamInit must fill before any conversion means something.
 */
#include "engine/controls/zebSlider.h"

#include <cstdlib>

#include "engine/core/zebPlane.h"
#include "platform/base/DebugLog.h"

// ---- zebSlider ------------------------------------------------------------------------

zebSlider::zebSlider() {
    thumb_.Reset(new zebSliderThumb(this));
    ruler_.Reset(new zebSliderRuler(this));
}

zebSlider::~zebSlider() {
    // Both parts hold a bare pointer to this slider, so they are destroyed while it still exists.
    thumb_.Destroy();
    ruler_.Destroy();
}

void zebSlider::ParamInit(int rulerView, int x, int y, int priority, int thumbView, int thumbCross, int thumbMin,
                          int thumbMax, int orientation, int minValue, int maxValue, int id) {
    Init();
    id_ = id;
    // The base versions are called by name because this class's own Posn and SetPri would also
    // shift or reorder the parts, which are placed further down.
    zebFeature::Posn(x, y);
    zebFeature::SetPri(priority);
    orientation_ = orientation;
    minimum_ = minValue;
    maximum_ = maxValue;
    if (zebSliderRuler* ruler = GetRuler()) {
        ruler->SetPlane(plane_);
        ruler->ParamInit(rulerView, x, y, priority, -1);
    }
    // The limits are plane coordinates: x = 100 with thumbMin 5 and thumbMax 104 gives 105 to 204.
    // They are set before the thumb is placed, since zebSliderThumb::Posn clamps against them.
    if (IsHorizontal()) {
        hRange_[0] = x + thumbMin;
        hRange_[1] = x + thumbMax;
        vRange_[0] = vRange_[1] = 0;
    } else {
        vRange_[0] = y + thumbMin;
        vRange_[1] = y + thumbMax;
        hRange_[0] = hRange_[1] = 0;
    }
    if (zebSliderThumb* thumb = GetThumb()) {
        thumb->SetPlane(plane_);
        // Only the cross-axis place is final here. The place along the axis and current_ are left
        // to a later call such as SetCurValue(value, true).
        if (IsHorizontal())
            thumb->ParamInit(thumbView, 0, y + thumbCross, priority + 1, -1);
        else
            thumb->ParamInit(thumbView, x + thumbCross, 0, priority + 1, -1);
    }
}

// The lower limit is tested last, so it wins if the two limits ever cross.
int zebSlider::ClampToRange(int coordinate) const {
    if (coordinate > GetUpperLimit()) coordinate = GetUpperLimit();
    if (coordinate < GetLowerLimit()) coordinate = GetLowerLimit();
    return coordinate;
}

int zebSlider::ThumbCoordinate() {
    zebSliderThumb* thumb = GetThumb();
    if (!thumb) return GetLowerLimit();
    return IsHorizontal() ? thumb->GetX() : thumb->GetY();
}

void zebSlider::SetThumbCoordinate(int coordinate) {
    zebSliderThumb* thumb = GetThumb();
    if (!thumb) return;
    if (IsHorizontal())
        thumb->SetX(coordinate);
    else
        thumb->SetY(coordinate);
}

// Spreads the values evenly over the pixels. With limits 100 to 199 and values 0 to 10 there are
// 100 pixels, 10 for each step, so value 5 puts the thumb at 150.
void zebSlider::SetThumbPositionFromValue() {
    const int lower = GetLowerLimit();
    const int upper = GetUpperLimit();
    const int range = std::abs(maximum_ - minimum_);
    const int d = std::abs(current_ - minimum_);
    if (range == 0) {
        // Nothing to choose between: the thumb rests at the start.
        SetThumbCoordinate(lower);
        return;
    }
    // The maximum is pinned to the upper limit because the formula would land one pixel past it:
    // in the same example 100 + 10 * 10 is 200, not 199.
    if (minimum_ + d == maximum_) {
        SetThumbCoordinate(upper);
        return;
    }
    const double pixels = upper - lower + 1;
    SetThumbCoordinate(lower + static_cast<int>(pixels / range * d));
}

// The inverse of SetThumbPositionFromValue. The value is set without moving the thumb, so a drag
// stays at the pixel under the pointer instead of snapping to the value's own position.
void zebSlider::SetValueFromThumbPosition() {
    const int range = std::abs(maximum_ - minimum_);
    if (range == 0) {
        SetCurValue(minimum_, false);
        return;
    }
    const double ratio = static_cast<double>(GetUpperLimit() - GetLowerLimit() + 1) / range;
    if (ratio <= 0.0) {
        OSAssertNamed("false");
        return;
    }
    const int offset = ThumbCoordinate() - GetLowerLimit();
    // The added 1 lets the last pixel reach the maximum. With 100 pixels for values 0 to 10,
    // offset 99 gives 100 / 10 = 10, where 99 / 10 would be cut to 9; offset 48 gives 4.
    SetCurValue(minimum_ + static_cast<int>((offset + 1) / ratio), false);
}

void zebSlider::SetCurValue(int value, bool moveThumb) {
    if (value == current_) {
        if (moveThumb) SetThumbPositionFromValue();
        return;
    }
    if (value > maximum_) value = maximum_;
    if (value < minimum_) value = minimum_;
    // Stored before the thumb moves and the plane is told, so a handler that asks for GetCurValue
    // gets the new value.
    current_ = value;
    if (moveThumb) SetThumbPositionFromValue();
    if (plane_) plane_->SliderChanged(id_);
    ValueChanged();
}

int zebSlider::GetCurPixelOffset() { return ThumbCoordinate() - GetLowerLimit(); }

// With updateValue false only the thumb moves, and current_ keeps its old value.
void zebSlider::SetCurPixelOffset(int offset, bool updateValue) {
    SetThumbCoordinate(GetLowerLimit() + offset);
    if (updateValue) SetValueFromThumbPosition();
}

void zebSlider::SetLabels(int a, int b, int c, int d) {
    labels_[0] = a;
    labels_[1] = b;
    labels_[2] = c;
    labels_[3] = d;
}

void zebSlider::Show() {
    zebFeature::Show();
    if (zebSliderRuler* ruler = GetRuler()) ruler->Show();
    if (zebSliderThumb* thumb = GetThumb()) thumb->Show();
}

void zebSlider::Hide() {
    zebFeature::Hide();
    if (zebSliderRuler* ruler = GetRuler()) ruler->Hide();
    if (zebSliderThumb* thumb = GetThumb()) thumb->Hide();
}

void zebSlider::SetPri(int priority) {
    zebFeature::SetPri(priority);
    if (zebSliderRuler* ruler = GetRuler()) ruler->SetPri(priority);
    // The thumb stays one priority above the ruler, as in ParamInit.
    if (zebSliderThumb* thumb = GetThumb()) thumb->SetPri(priority + 1);
}

bool zebSlider::OnMeXY(int x, int y) {
    // Only the ruler counts as the slider's area; a part of the thumb that sticks out beyond it
    // does not.
    zebSliderRuler* ruler = GetRuler();
    return ruler && ruler->OnMeXY(x, y);
}

void zebSlider::Posn(int x, int y) {
    zebSliderRuler* ruler = GetRuler();
    // The offsets are taken before anything moves. If limits of 100 to 199 move by 20 with the
    // thumb at 199, the limits become 120 to 219 first and the thumb then goes to 219; moved
    // first, it would be clamped back to 199.
    const int dx = x - (ruler ? ruler->GetX() : GetX());
    const int dy = y - (ruler ? ruler->GetY() : GetY());
    zebFeature::Posn(x, y);
    // The range moves first, so the thumb's clamping keeps it on the ruler.
    if (IsHorizontal()) {
        hRange_[0] += dx;
        hRange_[1] += dx;
    } else {
        vRange_[0] += dy;
        vRange_[1] += dy;
    }
    if (ruler) ruler->Posn(x, y);
    if (zebSliderThumb* thumb = GetThumb()) thumb->Posn(thumb->GetX() + dx, thumb->GetY() + dy);
}

// ---- zebSliderThumb -------------------------------------------------------------------

bool zebSliderThumb::ShouldHandleEvent(zebEvent& event) {
    return slider_ && slider_->IsEnabled() && zebProp::ShouldHandleEvent(event);
}

void zebSliderThumb::Posn(int x, int y) {
    if (slider_) {
        if (slider_->IsHorizontal())
            x = slider_->ClampToRange(x);
        else
            y = slider_->ClampToRange(y);
    }
    zebProp::Posn(x, y);
}

void zebSliderThumb::HandleLeftMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
    // Remembers where on the thumb the press fell. Pressed at 157 with the thumb at 150, the
    // offset is 7, so a move to 167 puts the thumb at 160 without a jump.
    xOffset_ = event.x - GetX();
    yOffset_ = event.y - GetY();
}

void zebSliderThumb::HandleLeftMouseUp(zebEvent& event) {
    HandledMouseUp(event);
    event.Claim();
}

void zebSliderThumb::HandleMouseMove(zebEvent& event) {
    if (!slider_ || !IsMouseButtonDown()) return;
    const int along = slider_->IsHorizontal() ? event.x - xOffset_ : event.y - yOffset_;
    slider_->SetThumbCoordinate(slider_->ClampToRange(along));
    // Setting the value can run the plane's SliderChanged handler, which may destroy this thumb,
    // so nothing of it is touched afterwards until the watch has been asked.
    zebWatch alive(Lifetime());
    slider_->SetValueFromThumbPosition();
    if (!alive.Alive()) return;
    // Sent for each drag move, even one that leaves the value the same, and after any
    // SliderChanged.
    if (zebPlane* plane = slider_->GetPlane()) plane->SliderMoved(slider_->GetID());
    event.Claim();
}

void zebSliderThumb::SetGrab(int offset) {
    if (!slider_) return;
    if (slider_->IsHorizontal())
        xOffset_ = offset;
    else
        yOffset_ = offset;
}

// ---- zebSliderRuler -------------------------------------------------------------------

bool zebSliderRuler::ShouldHandleEvent(zebEvent& event) {
    if (!slider_ || !slider_->IsEnabled()) return false;
    zebSliderThumb* thumb = slider_->GetThumb();
    // A press on the thumb is turned down here so that the thumb can take it.
    if (thumb && thumb->OnMe(event)) return false;
    return zebView::ShouldHandleEvent(event);
}

void zebSliderRuler::HandleLeftMouseDown(zebEvent& event) {
    zebSliderThumb* thumb = slider_ ? slider_->GetThumb() : nullptr;
    if (!thumb) return;
    // The thumb's far edge goes under the pointer, and the drag begins.
    const bool across = slider_->IsHorizontal();
    const int along = across ? event.x - thumb->GetWidth() : event.y - thumb->GetHeight();
    slider_->SetThumbCoordinate(slider_->ClampToRange(along));
    // The grab is measured from where the thumb really ended up. With a thumb 10 wide, a lower
    // limit of 100 and a press at 105, the wanted 95 is clamped to 100 and the grab is 5, so the
    // drag goes on smoothly.
    thumb->SetGrab((across ? event.x : event.y) - slider_->ThumbCoordinate());
    zebEvent press = event;
    press.type = kEventMouseDown;
    press.modifiers = kModLeftButton;
    thumb->HandledMouseDown(press);  // the left-held flag: moves drag it, the release goes to it
    zebWatch alive(Lifetime());
    slider_->SetValueFromThumbPosition();
    if (!alive.Alive()) return;
    if (plane_) plane_->SliderMoved(slider_->GetID());
}
