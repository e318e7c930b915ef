#pragma once
// "FONT" resources: a header naming the "TEX " sheet of the glyphs and the
// font's spacing, then the inclusive rectangle of every glyph in cel 0 of
// that sheet. Little-endian 16-bit fields: sheet, width add, height add,
// letter spacing, line height, glyph count N, then N entries {top, left,
// bottom, right}.

#include <cstddef>
#include <cstdint>

inline constexpr int kMaxFontGlyphs = 256;
inline constexpr size_t kFontHeaderSize = 12;
inline constexpr size_t kFontGlyphEntrySize = 8;

struct GlyphBox {
    uint16_t top = 0;
    uint16_t left = 0;
    uint16_t bottom = 0;
    uint16_t right = 0;
};

struct FontResourceHeader {
    uint16_t sheet = 0;
    int16_t widthAdd = 0;
    int16_t heightAdd = 0;
    int16_t letterSpacing = 0;
    int16_t lineHeight = 0;
    int32_t glyphCount = 0;  // entries actually read
};

// Reads the header and up to 256 glyph entries into `glyphs` (entries not
// read are left as they are). A count larger than the table or than the
// data holds is cut to what fits, after an assertion. False (header zeroed)
// when the data is too short for the header.
bool ParseFontResource(const uint8_t* data, size_t size, FontResourceHeader* header,
                       GlyphBox (&glyphs)[kMaxFontGlyphs]);
