// The plane's factories and look-ups for the controls beyond buttons and
// group boxes: each makes the control when none is given, puts it in its
// kind list and plane, sets it up, shows it and returns it.

#include "engine/zebEditBox.h"
#include "engine/zebPlane.h"
#include "engine/zebSlider.h"

zebEditBox* zebPlane::AddEditBox(zebEditBox* box, int id, int frameView, int frameX, int frameY, const char* text,
                                 int font, int width, int height, int textX, int textY, int priority, int maxLength,
                                 int justification) {
    if (!box) box = new zebEditBox;
    AdoptFeature(box, &editBoxes);
    box->ParamInit(frameView, frameX, frameY, font, text, width, height, textX, textY, priority, justification, id);
    box->SetMaxLength(maxLength);
    box->Show();
    return box;
}

zebSlider* zebPlane::AddSlider(zebSlider* slider, int id, int rulerView, int x, int y, int priority, int thumbView,
                               int thumbCross, int thumbMin, int thumbMax, int orientation, int minValue,
                               int maxValue) {
    if (!slider) slider = new zebSlider;
    AdoptFeature(slider, &sliders);
    slider->ParamInit(rulerView, x, y, priority, thumbView, thumbCross, thumbMin, thumbMax, orientation, minValue,
                      maxValue, id);
    slider->Show();
    return slider;
}

zebEditBox* zebPlane::GetEditBox(int id) { return dynamic_cast<zebEditBox*>(GetFeature(id, &editBoxes)); }

zebSlider* zebPlane::GetSlider(int id) { return dynamic_cast<zebSlider*>(GetFeature(id, &sliders)); }

const char* zebPlane::GetEditText(int id) {
    zebEditBox* box = GetEditBox(id);
    return box ? box->GetText() : nullptr;
}

void zebPlane::SetEditText(int id, const char* text) {
    if (zebEditBox* box = GetEditBox(id)) box->SetText(text);
}
