/*
 * Shared drawing helpers and lookups for the multi-hand machine's pictures. The two lookups turn a
 * cel number into a colour or a hand name, and an unlisted number gets a fallback instead of
 * failing. GlassPanel fills the glass, lays a sheen over it and finishes with ChromeRim, which can
 * also be used alone. TextRight measures with TextWidth and hands over to TextLeft, so both share
 * one shadow.
 */
#include "mkresources/videomachines/VPMultiArtParts.h"

#include <cmath>

#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/TextRaster.h"

namespace vpmart {

// Only the listed even numbers have a colour of their own; 0, odd numbers and anything above 26
// fall through to the grey-blue default.
Colour FrameColour(int frameCel) {
    switch (frameCel) {
        case 2: return {70, 150, 255};    // jacks or better
        case 4: return {40, 214, 230};    // two pair, wild royal
        case 6: return {60, 220, 110};    // three of a kind
        case 8: return {170, 236, 60};    // straight
        case 10: return {255, 226, 60};   // flush
        case 12: return {255, 160, 40};   // full house
        case 14: return {255, 90, 60};    // four of a kind
        case 16: return {240, 70, 200};   // straight flush
        case 18: return {170, 90, 255};   // five of a kind
        case 20: return {255, 110, 170};  // wild royal flush
        case 22: return {255, 60, 130};   // straight flush, four deuces
        case 24: return {255, 214, 90};   // royal flush
        case 26: return {255, 250, 210};  // five wild cards
        default: return {120, 130, 160};
    }
}

const char* LabelName(int labelCel) {
    static const char* const kNames[14] = {
        "FIVE WILD CARDS", "NATURAL ROYAL",  "FOUR DEUCES", "WILD ROYAL",      "FIVE OF A KIND",
        "STRAIGHT FLUSH",  "FOUR OF A KIND", "FULL HOUSE",  "FLUSH",           "STRAIGHT",
        "THREE OF A KIND", "ROYAL FLUSH",    "TWO PAIR",    "JACKS OR BETTER",
    };
    // A cel outside 0 to 13 gives an empty string, not a null pointer, so the result can go
    // straight into a std::string.
    return labelCel >= 0 && labelCel < 14 ? kNames[labelCel] : "";
}

void ChromeRim(Canvas& c, double x, double y, double w, double h, double radius, double width) {
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {kChromeLight, kChromeDark, kChromeLight.Lighter(-0.1), kChromeDark});
    c.Stroke(width);
}

void GlassPanel(Canvas& c, double x, double y, double w, double h, double radius) {
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {kGlassTop, kGlassBottom});
    c.Fill();
    // A sheen across the top of the glass.
    c.RoundedRect(x + 3, y + 2, w - 6, std::min(h * 0.3, 18.0), radius);
    // The sheen is 30% of the height but at most 18, a limit reached at a height of 60; the
    // gradient repeats the same sum so that it fades out exactly at the sheen's lower edge.
    c.SetVerticalGradient(y, y + std::min(h * 0.3, 18.0), {Colour{255, 255, 255, 34}, Colour{255, 255, 255, 0}});
    c.Fill();
    // The rim goes on last so that it covers the edges of both fills.
    ChromeRim(c, x, y, w, h, radius, 2.0);
}

double TextWidth(FontFace& face, const std::string& text) {
    return RenderLine(face, lobbypaint::Wide(text)).width;
}

void TextLeft(Canvas& c, FontFace& face, const std::string& text, double x, double y, const Colour& ink) {
    lobbypaint::TextAt(c, face, text, x, y, ink, Colour{0, 0, 0, 150});
}

void TextRight(Canvas& c, FontFace& face, const std::string& text, double right, double y, const Colour& ink) {
    // A text 40 wide with its right edge at 200 starts at 160.
    TextLeft(c, face, text, right - TextWidth(face, text), y, ink);
}

}  // namespace vpmart
