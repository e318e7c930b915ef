/*
 * Keeps a page button's label in a fixed box measured from the button's picture, placing it again
 * after each change of text.
 */
#include "shell/facemaker/FaceMakerPageButton.h"

#include "engine/text/zebText.h"

void FaceMakerDialogPageRadioButton::AddText(const char* text, int normalFont, int pressedFont, int disabledFont,
                                             int highlightedFont, int, int) {
    // The caller's offsets are dropped, because PositionText alone decides where the label goes.
    zebButton::AddText(text, normalFont, pressedFont, disabledFont, highlightedFont, 0, 0);
    SetTextJust(48);
    PositionText();
}

void FaceMakerDialogPageRadioButton::SetText(const char* text) {
    zebButton::SetText(text);
    PositionText();
}

void FaceMakerDialogPageRadioButton::PositionText() {
    zebText* label = Label();
    if (!label) return;
    label->SetWidth(kLabelWidth);
    label->SetHeight(kLabelHeight);
    label->Posn(GetX() + kLabelX + GetBitmapX(), GetY() + kLabelY + GetBitmapY());
}
