#pragma once
// What the multi-hand machine's pictures share: its colours, the hand
// names of its pay tables and the glass, chrome and lettering they are
// drawn with.

#include <string>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"

namespace vpmart {

inline constexpr Colour kGlassTop{16, 22, 44};
inline constexpr Colour kGlassBottom{6, 8, 20};
inline constexpr Colour kChromeLight{236, 240, 248};
inline constexpr Colour kChromeDark{96, 104, 124};
inline constexpr Colour kLedAmber{255, 184, 40};
inline constexpr Colour kLedRed{255, 70, 50};
inline constexpr Colour kLedGreen{90, 255, 120};
inline constexpr Colour kPayInk{255, 236, 150};
// A hand's name on the pay table: pale gold, bright on the dark glass.
inline constexpr Colour kPayName{250, 228, 160};

// The colour of a result frame cel (2 to 26 by hand value; 0 no win).
Colour FrameColour(int frameCel);
// The name on label cel 0 to 13.
const char* LabelName(int labelCel);

// A glass panel with a chrome rim.
void GlassPanel(Canvas& c, double x, double y, double w, double h, double radius);
void ChromeRim(Canvas& c, double x, double y, double w, double h, double radius, double width);
// Text whose left edge (or right edge) sits at x, top at y.
void TextLeft(Canvas& c, FontFace& face, const std::string& text, double x, double y, const Colour& ink);
void TextRight(Canvas& c, FontFace& face, const std::string& text, double right, double y, const Colour& ink);
double TextWidth(FontFace& face, const std::string& text);

}  // namespace vpmart
