/*
 * Turns a FreeType face into a sprite with one cel per character code. BuildFontSprite loads every
 * code twice: the first pass finds the common height and the left offsets, the second draws each
 * glyph on the shared baseline and adds it as a frame. The finished sprite goes to the resource
 * manager with its measurements attached, and ReadFontSpriteUserData gets them back from a cached
 * sprite without rasterising again. Both passes work through the face's single glyph slot, which
 * each load overwrites, so a glyph must be measured or copied before the next is loaded.
 */
#include "engine/text/zebTTF.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/resources/ResourceManager.h"
#include "platform/pixels/TexBuilder.h"

namespace {

// What one glyph occupies in its cell.
struct GlyphPlacement {
    // A negative bearing goes to left and a positive one to column, so at least one of the two is
    // zero and the bitmap never starts before the cell.
    int left = 0;     // min(bitmap left, 0): the glyph's left offset
    int column = 0;   // max(bitmap left, 0): where the bitmap starts in the cell
    int width = 0;    // bitmap width
    int cellWidth = 0;
};

// On success the rendered bitmap and its metrics are in face->glyph. On failure the slot must not
// be used, which is why both passes test the result.
bool LoadGlyph(FT_Face face, unsigned char code, bool antialias) {
    FT_Int32 flags = FT_LOAD_RENDER;
    if (!antialias) flags |= FT_LOAD_MONOCHROME;
    return FT_Load_Char(face, ConvertAnsiToUnicode(code), flags) == 0;
}

GlyphPlacement Place(FT_GlyphSlot slot) {
    GlyphPlacement p;
    p.left = std::min(slot->bitmap_left, 0);
    p.column = std::max(slot->bitmap_left, 0);
    p.width = static_cast<int>(slot->bitmap.width);
    // The cell holds the bitmap or the advance, whichever reaches further. With bearing -2, width
    // 10 and advance 9 that is max(12, 11) = 12.
    p.cellWidth = std::max(p.width - p.left + p.column, RoundF26Dot6(slot->advance.x) - p.left);
    // Caps the blank space after a narrow glyph: bearing 1, width 4 and advance 8 give 8, cut to 4
    // + 2 = 6. An empty bitmap such as a space is exempt, since its advance is all the width it
    // has.
    if (p.width != 0) p.cellWidth = std::min(p.cellWidth, p.width - p.left + 2);
    return p;
}

// Coverage of bitmap pixel (x, y), 0 to 255.
int Coverage(const FT_Bitmap& bitmap, const uint8_t* row, int x) {
    switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            // One bit per pixel, the leftmost in the highest bit: x = 10 tests 0x20 in byte 1.
            return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        case FT_PIXEL_MODE_GRAY: {
            // Scales other grey depths to 255: with 17 greys, value 8 becomes 8 * 255 / 16 = 127.
            const int levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
            return levels == 255 ? row[x] : row[x] * 255 / levels;
        }
        default:
            return 0;
    }
}

// The row at `y` from the top, whichever way the bitmap flows.
const uint8_t* BitmapRow(const FT_Bitmap& bitmap, int y) {
    const int pitch = bitmap.pitch;
    if (pitch >= 0) return bitmap.buffer + static_cast<ptrdiff_t>(y) * pitch;
    // With a negative pitch the bottom row comes first in memory: for 3 rows and pitch -4, row 0
    // starts at byte 8.
    return bitmap.buffer + static_cast<ptrdiff_t>(static_cast<int>(bitmap.rows) - 1 - y) * -pitch;
}

// The TEX builder reads a row of alternating near-white and near-black
// pixels as a frame separator; a glyph row in a white-ish colour could form
// one, so such a row gets its first pixel's red lowered out of the pattern.
void KeepOutOfSeparatorPattern(RGBA* row, int width) {
    for (int x = 0; x < width; ++x) {
        const RGBA& p = row[x];
        const bool light = p.red > 229 && p.green > 229 && p.blue > 229;
        const bool dark = p.red < 26 && p.green < 26 && p.blue < 26;
        // The first pixel that breaks the alternation clears the whole row, which is then left
        // unchanged. A row that passes gets red 229, just outside the "> 229" test for light.
        if (x % 2 == 0 ? !light : !dark) return;
    }
    row[0].red = 229;
}

}  // namespace

int RoundF26Dot6(long value) {
    // Negative values are rounded as positives because division truncates towards zero: 96 gives
    // 2, -96 gives -2 and 95 gives 1.
    return static_cast<int>(value >= 0 ? (value + 32) / 64 : -((-value + 32) / 64));
}

FontSprite* BuildFontSprite(FT_Face face, int32_t key, const FTFontInfo& info, ResourceManager* manager,
                            int8_t (&leftOffsets)[kFontSpriteCels], int16_t* lineHeight) {
    // Codes that fail to load are skipped below and keep offset 0.
    std::memset(leftOffsets, 0, sizeof leftOffsets);
    const bool antialias = info.antialias != 0;

    // Measuring pass: the tallest ascent, the deepest descent, the widest cell.
    int top = 0;
    int below = 0;
    int widest = 0;
    for (int code = 0; code < kFontSpriteCels; ++code) {
        if (!LoadGlyph(face, static_cast<unsigned char>(code), antialias)) continue;
        FT_GlyphSlot slot = face->glyph;
        top = std::max(top, slot->bitmap_top);
        // Counts the rows under the baseline row: a glyph 12 high with its top at 9 reaches 12 - 9
        // - 1 = 2 below.
        below = std::max(below, RoundF26Dot6(slot->metrics.height) - slot->bitmap_top - 1);
        GlyphPlacement p = Place(slot);
        // Offsets are zero or negative, and the limit of -128 keeps them within int8_t.
        leftOffsets[code] = static_cast<int8_t>(std::max(p.left, -128));
        widest = std::max(widest, p.cellWidth);
    }
    // The tallest and the deepest glyph may be different ones: top 11 and below 2 give 14 rows.
    // Both start at 0, so the height is at least 1 even if no glyph loads. The line height adds
    // one more row.
    const int height = below + top + 1;
    if (height == 0) OSAssertNamed("iHeight");
    *lineHeight = static_cast<int16_t>(height + 1);
    widest = std::max(widest, 1);

    // Drawing pass: one frame per code, every bitmap pixel clipped to its cell.
    std::vector<RGBA> buffer(static_cast<size_t>(widest) * height);
    TEX tex;
    // Every code adds a frame, even one that fails to load. Skipping one would shift all later
    // cels away from their character codes and fail the cel count check below.
    for (int code = 0; code < kFontSpriteCels; ++code) {
        std::fill(buffer.begin(), buffer.end(), RGBA{});
        const bool loaded = LoadGlyph(face, static_cast<unsigned char>(code), antialias);
        FT_GlyphSlot slot = face->glyph;
        GlyphPlacement p = loaded ? Place(slot) : GlyphPlacement{};
        int cellWidth = p.cellWidth;
        if (cellWidth < 1) {
            OSAssertNamed("iWidth > 0");
            cellWidth = 1;
        }
        // A code the font has no glyph for stays blank: its missing-glyph box
        // would show wherever a newline is drawn.
        const bool present = FT_Get_Char_Index(face, ConvertAnsiToUnicode(static_cast<unsigned char>(code))) != 0;
        if (loaded && present) {
            const FT_Bitmap& bitmap = slot->bitmap;
            if (slot->bitmap_top > top) OSAssertNamed("m_hFTFace->glyph->bitmap_top <= iHeightAboveBase");
            const int rows = static_cast<int>(bitmap.rows);
            for (int y = 0; y < rows; ++y) {
                // Lines up the baselines: with top 11, a glyph whose bitmap_top is 9 starts in row
                // 2.
                const int cellY = top - slot->bitmap_top + y;
                if (cellY < 0 || cellY >= height) continue;
                const uint8_t* source = BitmapRow(bitmap, y);
                // Rows are packed at this glyph's own cell width, not at the widest, because
                // AddFrame is given that width. The buffer is only sized for the widest cell.
                RGBA* out = buffer.data() + static_cast<size_t>(cellY) * cellWidth;
                for (int x = 0; x < p.width && p.column + x < cellWidth; ++x) {
                    const int coverage = Coverage(bitmap, source, x);
                    if (coverage == 0) continue;
                    // The colour is the same for every drawn pixel; coverage goes into alpha,
                    // which gives the smooth edges.
                    out[p.column + x] =
                        RGBA{info.colour.red, info.colour.green, info.colour.blue, static_cast<uint8_t>(coverage)};
                }
            }
        }
        for (int y = 0; y < height; ++y)
            KeepOutOfSeparatorPattern(buffer.data() + static_cast<size_t>(y) * cellWidth, cellWidth);
        tex.AddFrame(buffer.data(), cellWidth, height, kOpPaletteAlpha, false, true);
    }
    tex.CompressFrames(kOpPaletteAlpha, 1);

    std::vector<uint8_t> data(tex.GetSize());
    const size_t written = tex.Write(data.data());
    auto* sprite = new FontSprite(kResFNTS, key, data.data(), static_cast<int>(written), manager);
    // Checked before the manager is given the sprite, so a rejected one can simply be deleted. The
    // left offsets and line height have been filled in by then, even though null is returned.
    if (sprite->GetNumLoops() < 1 || sprite->GetNumCels(0) != kFontSpriteCels) {
        DebugString("Glyph sprite %d.FNTS came out with %d cels; not used\n", key,
                    sprite->GetNumLoops() ? sprite->GetNumCels(0) : 0);
        delete sprite;
        return nullptr;
    }
    manager->AddResource(sprite);
    FTFontInfo stored = info;
    // ReadFontSpriteUserData refuses a sprite that lacks any of these three blocks, and copies
    // them back with the same sizes.
    sprite->AddUserData(kFontSpriteLeftOffsets, leftOffsets, true, kFontSpriteCels, true, true);
    sprite->AddUserData(kFontSpriteLineHeight, lineHeight, true, sizeof(int16_t), true, true);
    sprite->AddUserData(kFontSpriteInfo, &stored, true, sizeof stored, true, true);
    return sprite;
}

bool ReadFontSpriteUserData(const Resource* resource, int8_t (&leftOffsets)[kFontSpriteCels], int16_t* lineHeight,
                            FTFontInfo* info) {
    // The cast gives null for a null resource or one of another class. All checks come before the
    // first copy, so the outputs are untouched when the result is false.
    auto* sprite = dynamic_cast<const FontSprite*>(resource);
    if (!sprite || sprite->GetNumLoops() < 1 || sprite->GetNumCels(0) != kFontSpriteCels) return false;
    const void* offsets = sprite->GetUserData(kFontSpriteLeftOffsets);
    const void* height = sprite->GetUserData(kFontSpriteLineHeight);
    const void* settings = sprite->GetUserData(kFontSpriteInfo);
    if (!offsets || !height || !settings) return false;
    std::memcpy(leftOffsets, offsets, kFontSpriteCels);
    std::memcpy(lineHeight, height, sizeof(int16_t));
    std::memcpy(static_cast<void*>(info), settings, sizeof(FTFontInfo));
    return true;
}

int FreeTypePairKerning(FT_Face face, unsigned char left, unsigned char right) {
    if (!face) return 0;
    FT_Vector delta{0, 0};
    const FT_UInt a = FT_Get_Char_Index(face, left);
    const FT_UInt b = FT_Get_Char_Index(face, right);
    // An error from FreeType counts as no kerning. The distance is in 26.6 units, so -64 moves the
    // pair one pixel closer.
    if (FT_Get_Kerning(face, a, b, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return RoundF26Dot6(delta.x);
}
