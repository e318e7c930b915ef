#pragma once
// The appearance choices' art: the table backgrounds with their previews,
// and the parts of the environment and backgrounds dialogs (check box,
// slider, group title plate, name list, preview frame, the backgrounds
// dialog itself).

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Pack.h"

// The size of a background's preview in the backgrounds dialog.
inline constexpr int kTablePreviewWidth = 224;
inline constexpr int kTablePreviewHeight = 168;

// The 27 backgrounds 2300000-2300026, their previews (+500) and the random
// preview 2300598.
void AddTableBackgrounds(Pack& pack, FontLibrary& fonts);
// Check box 3200201, slider 3200211/3200212, group title plate 3200291,
// list frame 3200235, preview frame 3200244 and the backgrounds dialog
// 3200245.
void AddAppearanceDialogViews(Pack& pack, FontLibrary& fonts);

// A large gold question mark centred on (cx, cy).
void DrawBigQuestionMark(Canvas& c, FontLibrary& fonts, double cx, double cy);
