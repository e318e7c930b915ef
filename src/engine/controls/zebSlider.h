#pragma once
// A slider picks a whole number between a minimum and a maximum by where
// its thumb sits along a ruler, across or down. It tells its plane
// SliderMoved(id) while the user moves the thumb and SliderChanged(id)
// whenever the value changes.

#include <cstdint>

#include "engine/controls/zebPlaneControlsPart.h"
#include "engine/core/zebView.h"

class zebSlider;

// The draggable thumb; it never leaves the slider's pixel range.
class zebSliderThumb : public zebProp {
public:
    explicit zebSliderThumb(zebSlider* slider) : slider_(slider) {}

    bool ShouldHandleEvent(zebEvent& event) override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    void HandleMouseMove(zebEvent& event) override;
    // Clamped to the slider's pixel range along its axis.
    void Posn(int x, int y) override;

    // Moves the thumb so that `grab` (a point along the axis) stays under
    // the pointer; used by drags and by presses on the ruler.
    void SetGrab(int offset);

private:
    zebSlider* slider_;
};

// The track; a press on it (off the thumb) jumps the thumb there and starts
// a drag.
class zebSliderRuler : public zebView {
public:
    explicit zebSliderRuler(zebSlider* slider) : slider_(slider) {}

    bool ShouldHandleEvent(zebEvent& event) override;
    void HandleLeftMouseDown(zebEvent& event) override;

private:
    zebSlider* slider_;
};

class zebSlider : public zebFeature {
public:
    zebSlider();
    ~zebSlider() override;

    // Moves the ruler, the thumb and the thumb's pixel range together.
    void Posn(int x, int y) override;
    void SetPri(int priority) override;
    void Hide() override;
    void Show() override;
    bool OnMeXY(int x, int y) override;
    virtual void Enable() { enabled_ = 1; }
    virtual void Disable() { enabled_ = 0; }
    // Called after every change of the value (for subclasses).
    virtual void ValueChanged() {}

    void ParamInit(int rulerView, int x, int y, int priority, int thumbView, int thumbCross, int thumbMin,
                   int thumbMax, int orientation, int minValue, int maxValue, int id);
    // Clamps to [minimum, maximum] and reports SliderChanged; the same value
    // only moves the thumb (when asked) and reports nothing.
    void SetCurValue(int value, bool moveThumb);
    int GetCurValue() const { return current_; }
    int GetMinValue() const { return minimum_; }
    int GetMaxValue() const { return maximum_; }
    void SetThumbPositionFromValue();
    void SetValueFromThumbPosition();
    int GetCurPixelOffset();
    void SetCurPixelOffset(int offset, bool updateValue);
    bool IsEnabled() const { return enabled_ != 0; }
    bool IsHorizontal() const { return orientation_ == 1; }
    void SetLabels(int a, int b, int c, int d);

    // Pixel limits of the thumb along the axis (plane coordinates).
    int GetLowerLimit() const { return IsHorizontal() ? hRange_[0] : vRange_[0]; }
    int GetUpperLimit() const { return IsHorizontal() ? hRange_[1] : vRange_[1]; }
    int ClampToRange(int coordinate) const;
    zebSliderThumb* GetThumb() const { return thumb_.Get(); }
    zebSliderRuler* GetRuler() const { return ruler_.Get(); }
    // The thumb's coordinate along the axis.
    int ThumbCoordinate();
    void SetThumbCoordinate(int coordinate);

private:
    zebOwnedPart<zebSliderThumb> thumb_;
    zebOwnedPart<zebSliderRuler> ruler_;
    int32_t minimum_ = -1;
    int32_t maximum_ = -1;
    int32_t current_ = -1;
    int32_t hRange_[2] = {0, 0};
    int32_t vRange_[2] = {0, 0};
    int32_t enabled_ = 1;
    int32_t labels_[4] = {-1, -1, -1, -1};
    int32_t orientation_ = 1;
};
