/*
 * Builds the constant font table from lists of numbers that share the same metrics, and holds the
 * lookups that go with it. A TrueType row carries a settings id for GetFTFontInfo in place of a
 * width add. GlyphIndexOf turns a character byte into a glyph index whose meaning depends on the
 * font kind, while ConvertAnsiToUnicode serves the rasteriser. Nothing here changes after
 * start-up, so the functions depend on their arguments alone.
 */
#include "engine/text/zebFontTable.h"

#include <array>

#include "platform/base/DebugLog.h"

namespace {

// A sprite font's resource number is this base plus the font number: font 31 is resource 2100031.
constexpr int32_t kSpriteFontBase = 2100000;

constexpr void SpriteRows(std::array<FontRow, kNumFonts>& t, std::initializer_list<int> numbers, int16_t widthAdd,
                          int16_t heightAdd, int16_t spacing, int16_t lineHeight) {
    for (int n : numbers) t[n] = FontRow{kSpriteFontBase + n, widthAdd, heightAdd, spacing, lineHeight};
}

// Numbers that no list mentions keep resource 0, the mark of a font without a row.
constexpr std::array<FontRow, kNumFonts> MakeFontTable() {
    std::array<FontRow, kNumFonts> t{};
    SpriteRows(t, {23, 25, 70, 71, 106}, 0, 0, -3, 17);
    SpriteRows(t, {24}, 0, 0, -4, 17);
    SpriteRows(t, {26, 27, 103}, 0, 0, 1, 12);
    SpriteRows(t, {28, 29, 35, 65}, 1, 1, 1, 14);
    SpriteRows(t, {31, 66, 69, 76}, 0, 0, 0, 14);
    SpriteRows(t, {47, 67, 68}, 1, 1, 0, 14);
    SpriteRows(t, {72, 73, 74}, 0, 0, 0, 20);
    SpriteRows(t, {75}, 0, 0, 0, 23);
    SpriteRows(t, {77}, 0, 0, 0, 12);
    SpriteRows(t, {78}, 0, 0, -1, 12);
    SpriteRows(t, {138, 139}, 0, 0, -3, 15);
    SpriteRows(t, {140, 141, 142, 143, 144}, 0, 0, 0, 15);
    SpriteRows(t, {145}, 0, 0, -1, 19);
    SpriteRows(t, {146}, 0, 0, -3, 19);
    SpriteRows(t, {147, 150}, 0, 0, -2, 21);
    SpriteRows(t, {148}, 0, 0, -4, 21);
    SpriteRows(t, {149, 151, 154}, 0, 0, 0, 26);
    SpriteRows(t, {152, 153, 155}, 0, 0, 0, 32);
    // The reel slots' meter digits and their jackpot scroller.
    SpriteRows(t, {46}, 0, 0, 0, 18);
    SpriteRows(t, {53}, 0, 0, 1, 30);

    // TrueType rows 79 to 99.
    for (int n = 79; n <= 99; ++n) {
        int32_t resource = 2100080;
        if (n >= 81 && n <= 89) resource = 2100081;
        if (n == 90 || n == 91) resource = 2100090;
        if (n >= 92 && n <= 97) resource = 2100092;
        // The settings id by font number: 79 gives 10, 81 to 89 give 1 to 9, and 90 to 99 give the
        // number itself.
        int16_t info = static_cast<int16_t>(n == 79 ? 10 : n == 80 ? 0 : n <= 89 ? n - 80 : n);
        int16_t spacing = (n >= 84 && n <= 86) ? 2 : 0;
        t[n] = FontRow{resource, info, 0, spacing, -1};
    }
    return t;
}

// The ten byte values of a resource font that have glyphs above 127.
constexpr unsigned char kResourceFontChars[10] = {142, 161, 165, 168, 169, 170, 210, 211, 212, 213};

constexpr uint16_t kAnsi128To159[32] = {
    0xFFFE, 0xFFFE, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFE, 0xFFFE, 0xFFFE, 0xFFFE, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFE, 0xFFFE, 0x0178,
};

}  // namespace

const std::array<FontRow, kNumFonts> fonts = MakeFontTable();

const FTFontInfo arFreeTypeInfo[kNumFreeTypeInfo] = {
    {10, 11, {191, 253, 91}, 1, 1}, {1, 17, {255, 0, 0}, 1, 1},    {2, 17, {0, 174, 239}, 1, 1},
    {3, 17, {237, 184, 58}, 1, 1},  {4, 19, {255, 242, 0}, 1, 1},  {5, 19, {227, 0, 0}, 1, 1},
    {6, 19, {32, 0, 64}, 1, 1},     {7, 17, {255, 242, 0}, 1, 1},  {8, 17, {255, 255, 255}, 1, 1},
    {9, 10, {0, 0, 0}, 1, 1},       {90, 14, {82, 227, 255}, 1, 1}, {91, 12, {0, 255, 0}, 1, 1},
    {92, 10, {16, 32, 64}, 1, 1},   {93, 10, {116, 132, 164}, 1, 1}, {94, 10, {133, 96, 168}, 1, 1},
    {95, 10, {45, 45, 70}, 1, 1},   {96, 10, {242, 101, 34}, 1, 1}, {97, 10, {0, 113, 53}, 1, 1},
    {98, 12, {0, 0, 0}, 1, 1},      {99, 11, {91, 31, 6}, 1, 1},    {-1, 0, {0, 0, 0}, 0, 0},
};

const FTFontInfo& GetFTFontInfo(int id) {
    for (const FTFontInfo& info : arFreeTypeInfo) {
        // The search ends at the terminating row, so asking for id -1 also ends in the assertion.
        if (info.iFTInfoID == -1) break;
        if (info.iFTInfoID == id) return info;
    }
    OSAssertNamed("false");
    return arFreeTypeInfo[kNumFreeTypeInfo - 1];
}

int32_t FontSpriteCacheKey(int font, int pointSize, RGB colour) {
    // Layout from the top: font in bits 24 to 31, size in 18 to 23, then six bits each of red,
    // green and blue. Font 81 at size 17 in (255, 0, 0) gives 0x5147F000. Only the low six bits of
    // the size count, and a font number above 127 makes the key negative.
    const uint32_t key = (static_cast<uint32_t>(font) << 24) | ((static_cast<uint32_t>(pointSize) & 63u) << 18) |
                         ((colour.red & 0xFCu) << 10) | ((colour.green & 0xFCu) << 4) | (colour.blue >> 2);
    return static_cast<int32_t>(key);
}

int GlyphIndexOf(int kind, unsigned char c) {
    if (kind == kFontNone) return 0;
    if (c < 128) return c;
    switch (kind) {
        case kFontSprite:
            // Sprite fonts have no glyphs for 128 to 160, so 161 follows directly on 127 as index
            // 128, which SpriteFontCel turns into cel 96. Index 0 ends up in cel 0, the same cel
            // as the space.
            return c <= 160 ? 0 : c - 33;
        case kFontTrueType:
            return c;
        case kFontResource:
            // The position in the list decides the index: byte 142 becomes 127, 161 becomes 128
            // and 213 becomes 136. Reordering the list would therefore show the wrong glyphs.
            for (int p = 0; p < 10; ++p)
                if (kResourceFontChars[p] == c) return 127 + p;
            return 0;
        default:
            return 0;
    }
}

uint32_t ConvertAnsiToUnicode(unsigned char c) {
    // Byte 145 reads entry 17, 0x2018. When the face has no glyph for 0xFFFE, BuildFontSprite
    // leaves that code's cel blank.
    if (c >= 128 && c <= 159) return kAnsi128To159[c - 128];
    return c;
}
