#pragma once
// A number in a text with an increment and a decrement button that step it
// by a fixed amount between a minimum and a maximum, without wrapping. Each
// new number is reported to the plane as SpinBoxNumberChanged(id).

#include <cstdint>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebPlaneControlsPart.h"
#include "engine/text/zebText.h"

class zebSpinBox;

class zebSpinBoxButton : public zebButton {
public:
    enum Direction { kIncrement = 0, kDecrement = 1 };

    zebSpinBoxButton(zebSpinBox* box, int direction) : direction_(direction), box_(box) {}
    ~zebSpinBoxButton() override { box_ = nullptr; }

    // Steps the box; the press is not reported to the plane.
    void DoClick() override;

private:
    int32_t direction_;
    zebSpinBox* box_;
};

class zebSpinBox : public zebFeature {
public:
    zebSpinBox();
    ~zebSpinBox() override;

    void SetPri(int priority) override;
    void Hide() override;
    void Show() override;
    bool OnMeXY(int x, int y) override;
    // One step down (kDecrement) or up (anything else); a step that would
    // pass a limit is refused whole.
    virtual void Spin(int direction);

    void ParamInit(int frameView, int x, int y, int priority, int decrementView, int decrementX, int decrementY,
                   int incrementView, int incrementX, int incrementY, const char* text, int normalFont,
                   int disabledFont, int textWidth, int textHeight, int textX, int textY, int first, int maximum,
                   int step, int justification, int id);
    // Taken as it is (no clamping); the buttons follow the limits.
    void SetCurNum(int number);
    int GetCurNum() const { return current_; }
    void SetMin(int minimum) { minimum_ = minimum; }
    void SetMinMax(int minimum, int maximum);
    int GetMin() const { return minimum_; }
    int GetMax() const { return maximum_; }
    void Enable();
    void Disable();

    zebSpinBoxButton* GetIncrementButton() const { return increment_.Get(); }
    zebSpinBoxButton* GetDecrementButton() const { return decrement_.Get(); }
    zebText* GetNumberText() const { return text_.Get(); }
    zebProp* GetFrame() const { return frame_.Get(); }

private:
    zebOwnedPart<zebProp> frame_;
    zebOwnedPart<zebSpinBoxButton> increment_;
    zebOwnedPart<zebSpinBoxButton> decrement_;
    zebOwnedPart<zebText> text_;
    int32_t current_ = 0;
    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
    int32_t step_ = 1;
    int32_t normalFont_ = 0;
    int32_t disabledFont_ = 0;
};
