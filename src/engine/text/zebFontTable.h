#pragma once
// The engine's font numbers and what stands behind each: a row of `fonts`
// names a sprite font ("TEX " resource, one cel per character) or a
// TrueType font ("TTF " resource, with a row of `arFreeTypeInfo` for its
// size and colour); a number without a row is a "FONT" resource of the
// same number. Also the mapping of a character byte to its glyph.

#include <array>
#include <cstdint>

#include "platform/base/Geometry.h"
#include "platform/resources/ResourceType.h"

inline constexpr ResourceType kResFONT = MakeResourceType('F', 'O', 'N', 'T');
inline constexpr ResourceType kResTTF = MakeResourceType('T', 'T', 'F', ' ');
inline constexpr ResourceType kResFNTS = MakeResourceType('F', 'N', 'T', 'S');

enum zebFontKind : int32_t {
    kFontNone = 0,
    kFontResource = 1,
    kFontSprite = 2,
    kFontTrueType = 3,
};

// One row of `fonts`. In TrueType rows widthAdd holds the FTFontInfo id and
// lineHeight is -1.
struct FontRow {
    int32_t resource = 0;  // 0: no row
    int16_t widthAdd = 0;
    int16_t heightAdd = 0;
    int16_t letterSpacing = 0;
    int16_t lineHeight = 0;
};

inline constexpr int kNumFonts = 171;
inline constexpr int kDefaultFont = 31;         // a sprite font every text starts with
inline constexpr int kFallbackFontResource = 2;  // the "FONT" tried when one is missing
extern const std::array<FontRow, kNumFonts> fonts;

// TrueType settings: size in points, colour, 256-level grey (else one-bit)
// glyphs, pair kerning.
struct FTFontInfo {
    int32_t iFTInfoID = -1;
    int32_t iPointSize = 0;
    RGB colour;
    int32_t antialias = 0;
    int32_t kerning = 0;
    bool operator==(const FTFontInfo&) const = default;
};

inline constexpr int kNumFreeTypeInfo = 21;  // 20 rows and the terminating one (id -1)
extern const FTFontInfo arFreeTypeInfo[kNumFreeTypeInfo];

// A colour argument equal to this means "no colour given".
inline constexpr RGB defaultFTColor{1, 1, 1};

// The row with that id; with none, an assertion and the terminating row.
const FTFontInfo& GetFTFontInfo(int id);

// Key of a generated TrueType glyph sprite in the resource cache: colours
// agreeing in the upper six bits of each component share one entry.
int32_t FontSpriteCacheKey(int font, int pointSize, RGB colour);

// The glyph index of a character byte for a font kind.
int GlyphIndexOf(int kind, unsigned char c);
// The cel of a sprite font that holds a glyph index.
inline int SpriteFontCel(int glyphIndex) { return glyphIndex - 32 > 0 ? glyphIndex - 32 : 0; }

// The Unicode character FreeType is asked for when drawing code c of a
// TrueType font: codes 128 to 159 through the Windows-1252 table (0xFFFE for
// the codes it leaves out), every other code as it is.
uint32_t ConvertAnsiToUnicode(unsigned char c);
