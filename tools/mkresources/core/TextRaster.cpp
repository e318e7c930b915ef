/*
 * Turns characters into grey coverage masks with FreeType. A FontFace loads a font file and needs
 * SetPixelSize before it can measure or draw. Render copies one glyph out of FreeType, and
 * RenderLine uses it with Kerning to place a run of glyphs and merge them into one mask. All faces
 * share the library instance held in gLibrary, so they must be destroyed before ReleaseFreeType.
 */
#include "mkresources/core/TextRaster.h"



#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

FT_Library gLibrary = nullptr;

// FreeType counts in 64ths of a pixel; adding half a pixel first rounds to the nearest: 95 gives
// 1, 96 gives 2.
int RoundPixels(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

}  // namespace

FT_Library FreeTypeLibrary() {
    if (!gLibrary && FT_Init_FreeType(&gLibrary) != 0) throw std::runtime_error("FreeType did not start");
    return gLibrary;
}

void ReleaseFreeType() {
    if (gLibrary) FT_Done_FreeType(gLibrary);
    gLibrary = nullptr;
}

FontFace::FontFace(const std::string& path) : path_(path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw std::runtime_error("cannot open font " + path);
    unsigned char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes_.insert(bytes_.end(), buffer, buffer + n);
    std::fclose(f);
    // FreeType reads from this memory without copying it, so bytes_ must stay unchanged for as
    // long as the face lives.
    if (FT_New_Memory_Face(FreeTypeLibrary(), bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face_) != 0)
        throw std::runtime_error("FreeType cannot read " + path);
}

FontFace::~FontFace() {
    if (face_) FT_Done_Face(face_);
}

void FontFace::SetPixelSize(int pixels) {
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels)) != 0)
        throw std::runtime_error("FreeType refuses the size for " + path_);
    pixels_ = pixels;
}

int FontFace::CapHeight() { return Render('H').top; }

// Takes the deepest of the letters with tails; 9 rows with a top of 6 reach 3 pixels below the
// baseline.
int FontFace::DescenderDepth() {
    int depth = 0;
    for (char32_t c : std::u32string(U"gjpqy")) {
        GlyphBitmap g = Render(c);
        depth = std::max(depth, g.rows - g.top);
    }
    return depth;
}

// Index 0 is the font's missing-glyph shape, which Render would draw without an error.
bool FontFace::HasGlyph(uint32_t codepoint) const { return FT_Get_Char_Index(face_, codepoint) != 0; }

GlyphBitmap FontFace::Render(uint32_t codepoint) {
    GlyphBitmap g;
    if (FT_Load_Char(face_, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        throw std::runtime_error("FreeType cannot draw a character of " + path_);
    // The slot is overwritten by the next load, so everything is copied out. Rows are read by
    // pitch, which can be wider than the glyph.
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.rows > 0)
        throw std::runtime_error("FreeType gave a glyph that is not grey in " + path_);
    g.advance = RoundPixels(slot->advance.x);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.coverage.resize(static_cast<size_t>(g.width) * g.rows);
    for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.width; ++x)
            g.coverage[static_cast<size_t>(y) * g.width + x] = bm.buffer[y * bm.pitch + x];
    return g;
}

int FontFace::Kerning(uint32_t left, uint32_t right) const {
    if (!FT_HAS_KERNING(face_)) return 0;
    FT_Vector k{};
    // k starts at zero, so a failed lookup means no kerning.
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_DEFAULT, &k);
    return RoundPixels(k.x);
}

TextMask RenderLine(FontFace& face, const std::u32string& text) {
    struct Placed {
        GlyphBitmap glyph;
        int x;
    };
    std::vector<Placed> placed;
    int pen = 0, minX = 0, maxX = 0, top = 0, bottom = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0) pen += face.Kerning(text[i - 1], text[i]);
        GlyphBitmap g = face.Render(text[i]);
        minX = std::min(minX, pen + g.left);
        // Counting the advance as well as the ink keeps the width of trailing spaces.
        maxX = std::max(maxX, std::max(pen + g.advance, pen + g.left + g.width));
        top = std::max(top, g.top);
        bottom = std::max(bottom, g.rows - g.top);
        const int advance = g.advance;
        placed.push_back({std::move(g), pen});
        pen += advance;
    }
    TextMask m;
    m.width = maxX - minX;
    m.height = top + bottom;
    m.baseline = top;
    m.coverage.assign(static_cast<size_t>(m.width) * m.height, 0);
    for (const Placed& p : placed)
        for (int y = 0; y < p.glyph.rows; ++y)
            for (int x = 0; x < p.glyph.width; ++x) {
                // Subtracting minX keeps columns from going negative: a first glyph with left -1
                // makes minX -1 and starts at column 0.
                const int mx = p.x + p.glyph.left + x - minX;
                const int my = top - p.glyph.top + y;
                uint8_t& d = m.coverage[static_cast<size_t>(my) * m.width + mx];
                // Where glyphs overlap the stronger coverage wins, so a sum can't overflow the
                // byte.
                d = std::max(d, p.glyph.coverage[static_cast<size_t>(y) * p.glyph.width + x]);
            }
    return m;
}
