#pragma once
// A page-number button of the face maker: its number sits centred in the
// box from (3, 2) to (23, 14) of the button's picture.

#include "engine/controls/zebRadioButton.h"

class FaceMakerDialogPageRadioButton : public zebRadioButton {
public:
    static constexpr int kLabelX = 3;
    static constexpr int kLabelY = 2;
    static constexpr int kLabelWidth = 21;
    static constexpr int kLabelHeight = 13;

    void AddText(const char* text, int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                 int xOffset, int yOffset) override;
    void SetText(const char* text) override;
    void PositionText() override;
};
