#pragma once
// Glyphs from the DejaVu files through FreeType: grey coverage bitmaps at a
// pixel size with light hinting, for the sprite fonts, the resource-font
// sheets and the words baked into menu-bar buttons.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <vector>

// One grey glyph: coverage rows of `width` bytes, placed `left` pixels right
// of the pen and `top` pixels above the baseline.
struct GlyphBitmap {
    int advance = 0;  // whole pixels
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    // Reads the whole file (kept: it is also written as a "TTF " resource).
    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::vector<uint8_t>& FileBytes() const { return bytes_; }
    const std::string& Path() const { return path_; }

    void SetPixelSize(int pixels);
    int PixelSize() const { return pixels_; }
    // Height of a capital H above the baseline, and the depth of the
    // descender below it, at the current size.
    int CapHeight();
    int DescenderDepth();
    bool HasGlyph(uint32_t codepoint) const;
    GlyphBitmap Render(uint32_t codepoint);
    // Pair kerning in whole pixels.
    int Kerning(uint32_t left, uint32_t right) const;

private:
    std::string path_;
    std::vector<uint8_t> bytes_;
    FT_Face face_ = nullptr;
    int pixels_ = 0;
};

// A line of text as one coverage mask; `baseline` is the row of the
// baseline inside it. Characters are Unicode code points.
struct TextMask {
    int width = 0;
    int height = 0;
    int baseline = 0;
    std::vector<uint8_t> coverage;
};
TextMask RenderLine(FontFace& face, const std::u32string& text);

// The library's one FreeType instance (made on first use).
FT_Library FreeTypeLibrary();
void ReleaseFreeType();
