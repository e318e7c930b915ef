#pragma once
// Pieces the casino's small dialogs build alike: the etched rule under a
// heading and a push button labelled in the dialogs' fonts.

#include "engine/controls/zebButton.h"
#include "engine/core/zebPlane.h"

// A shaded line `width` wide at (x, y) and a white one a row below it,
// `lightShift` pixels further right.
inline void AddEtchedRule(zebPlane& plane, int width, int x, int y, int lightShift, int shadeId = -1,
                          int lightId = -1) {
    plane.AddRect(nullptr, shadeId, width, 1, x, y, 1, RGB{120, 124, 161}, RGB{120, 124, 161});
    plane.AddRect(nullptr, lightId, width, 1, x + lightShift, y + 1, 1, RGB{255, 255, 255}, RGB{255, 255, 255});
}

// A button whose label is set in the normal, pressed and disabled dialog
// fonts; `highlightedFont` -1 keeps the label unchanged under the pointer.
inline zebButton* AddDialogButton(zebPlane& plane, int id, int view, int x, int y, const char* label, char hotkey,
                                  int highlightedFont = -1) {
    return plane.AddButton(nullptr, id, view, x, y, 1, label, 72, 75, 74, highlightedFont, hotkey);
}
