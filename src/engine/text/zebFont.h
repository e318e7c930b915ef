#pragma once
// The font state of a text: which font a font number stands for, its
// spacing, its glyph metrics and the sprite its glyphs are drawn from. A
// resource font takes its glyph rectangles from a "FONT" resource and its
// pixels from that font's sheet; a sprite font is a "TEX " sprite with one
// cel per character; a TrueType font is rasterised with FreeType into a
// shared glyph sprite (see zebTTF.h). Each text keeps its own FreeType
// library and face.

#include <cstdint>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/text/zebFontResource.h"
#include "engine/text/zebFontTable.h"
#include "engine/text/zebTTF.h"

class Resource;
class TSprite;

class zebFont {
public:
    zebFont() = default;
    ~zebFont();
    zebFont(const zebFont&) = delete;
    zebFont& operator=(const zebFont&) = delete;

    // Loads a font; true when the font state was replaced, false when the
    // request leaves it as it is (font -1, or the font already loaded).
    // A font that cannot be had falls back: TrueType to font 31, a missing
    // "FONT" to "FONT" 2, then to no font; a number outside the table to
    // font 31.
    bool SetFont(int font, int pointSize, RGB colour);

    int GetFontNumber() const { return number_; }
    int GetKind() const { return kind_; }
    int GetResource() const { return resource_; }
    int GetWidthAdd() const { return widthAdd_; }
    int GetHeightAdd() const { return heightAdd_; }
    int GetLetterSpacing() const { return letterSpacing_; }
    int GetLineHeight() const { return lineHeight_; }
    void SetLineHeight(int height) { lineHeight_ = static_cast<int16_t>(height); }
    int GetPointSize() const { return pointSize_; }
    RGB GetColour() const { return colour_; }
    const FTFontInfo& GetFTFontInfo() const { return m_rFTFontInfo; }
    bool IsKerning() const { return kind_ == kFontTrueType && m_rFTFontInfo.kerning != 0; }
    // Pair kerning is never switched on by the fonts the system loads.
    void SetKerning(bool on) { m_rFTFontInfo.kerning = on; }
    TSprite* GetSprite() const { return sprite_; }
    bool HasGlyphTable() const { return glyphs_ != nullptr; }

    int GetCharIdx(unsigned char c) const { return GlyphIndexOf(kind_, c); }
    // Glyph width plus the width add; for a kerned TrueType font also the
    // kerning of the pair with `next` (0 to 255) and next's left offset.
    int GetWidthOfChar(unsigned char c, int next) const;
    int GetHeightOfChar(unsigned char c) const;
    // The resource font's rectangle of a glyph index (zero when none).
    GlyphBox GetGlyph(int index) const;
    int GetLeftOffset(unsigned char c) const { return kind_ == kFontTrueType ? leftOffsets_[c] : 0; }
    int GetPairKerning(unsigned char c, int next) const;
    // The cel of the glyph sprite that holds character c.
    int GetGlyphCel(unsigned char c) const;

private:
    void Release();
    bool LoadTrueType(const FontRow& row, int font, int pointSize, RGB colour);
    void LoadResourceFont(int font);
    // Holds a resource of the default manager as the glyph sprite.
    void HoldSprite(Resource* resource);

    int32_t number_ = -1;
    int32_t kind_ = kFontNone;
    int32_t resource_ = 0;
    int16_t widthAdd_ = 0;
    int16_t heightAdd_ = 0;
    int16_t letterSpacing_ = 0;
    int16_t lineHeight_ = 0;
    std::unique_ptr<GlyphBox[]> glyphs_;  // resource fonts: kMaxFontGlyphs entries
    Resource* held_ = nullptr;            // the glyph sprite's resource
    TSprite* sprite_ = nullptr;
    int32_t pointSize_ = -1;
    RGB colour_ = defaultFTColor;

    FT_Library m_hFTLibrary = nullptr;
    Resource* m_poFTFontResource = nullptr;
    FT_Face m_hFTFace = nullptr;
    FTFontInfo m_rFTFontInfo;
    int8_t leftOffsets_[kFontSpriteCels] = {};
};
