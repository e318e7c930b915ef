#pragma once
// The engine's fonts: the sprite fonts of the font table (one cel per
// character, drawn from DejaVu with the look each font number has in the
// kit), the resource fonts (kit::kResourceFonts) with their sheets, and the TrueType
// files themselves.

#include <cstdint>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/Pack.h"

// How the characters of one font are drawn.
struct GlyphStyle {
    const char* face;
    int pixels;            // FreeType pixel size
    Colour fill;           // at the top of the capitals
    Colour fillBottom;     // at the baseline (the same for a flat ink)
    int outline = 0;       // pixels of dark rim around each glyph
    int shadow = 0;        // offset of a drop shadow, right and down
    int shadowStrength = 150;
};

// The look of sprite font `font` (one of kit::kSpriteFonts).
GlyphStyle SpriteFontStyle(int font);

// One character cell: `width` x `height`, the glyph's pen at x = pad with
// its baseline at row `baseline`; the fill's colours run over `capHeight`
// rows above the baseline. Codepoint 0 draws an empty cell.
Image DrawGlyphCell(FontFace& face, const GlyphStyle& style, uint32_t codepoint, int width, int height,
                    int baseline, int pad, int capHeight);
// The row of the baseline that centres the capitals in a line of `height`
// while keeping descenders inside it.
int BaselineFor(FontFace& face, const GlyphStyle& style, int height);

// The 191 cels of a sprite font of that line height and letter spacing.
std::vector<Image> DrawSpriteFont(FontLibrary& fonts, const GlyphStyle& style, int lineHeight, int letterSpacing);

// A resource font: its "FONT" record and its sheet (one cel).
struct ResourceFont {
    std::vector<uint8_t> record;
    Image sheet;
};
ResourceFont DrawResourceFont(FontLibrary& fonts, int font);

// Adds every font of the kit to the pack.
void AddFonts(Pack& pack, FontLibrary& fonts);
