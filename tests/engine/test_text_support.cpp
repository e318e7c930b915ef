/*
 * Builds artificial fonts, registers them with the default resource manager, and measures or
 * compares pixels of the drawn frame. Glyph widths and shapes follow small formulas on the glyph
 * index, so tests can work out expected widths with the same functions that built the pictures. A
 * resource font is one sheet plus a binary table of boxes into it, while a sprite font has one
 * image per cel. The frame helpers treat the right and bottom edges of an area as exclusive.
 */
#include "test_text_support.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/text/zebFontTable.h"
#include "engine_support.h"
#include "platform/base/ByteWriter.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/resources/Resource.h"
#include "platform/resources/ResourceManager.h"
#include "platform/pixels/Tga.h"
#include "support/golden_file.h"
#include "support/golden_switch.h"

namespace {

constexpr RGBA kSheetInk{230, 120, 40, 255};
constexpr RGBA kSpriteInk{200, 220, 90, 255};
constexpr RGBA kClear{0, 0, 0, 0};

void AddData(ResourceType type, int number, const std::vector<uint8_t>& bytes) {
    ResourceManager* manager = DefaultResourceManager();
    manager->AddResource(new Resource(type, number, bytes.data(), static_cast<int>(bytes.size()), manager));
}

// A glyph picture: a frame with a bar at a height that depends on the glyph.
bool GlyphInk(int g, int x, int y, int w, int h) {
    // The remainder keeps the bar off the top and bottom edges of the frame. With h = 10 it falls
    // on rows 2 to 8: glyph 9 gives 9 % 7 = 2, so row 4.
    return x == 0 || y == 0 || x == w - 1 || y == h - 1 || y == 2 + (g % (h - 3));
}

}  // namespace

// Gives 3 to 6 pixels, which leaves at least two clear columns in a sheet cell 8 wide.
int TestResourceGlyphWidth(int g) { return 3 + g % 4; }

// Writes six 16-bit header words, then four per entry, so 137 entries make 12 + 137 * 8 = 1108
// bytes. The count goes into the header unchecked against the entries that follow, so a test can
// make the two disagree. Negative values are stored as their low 16 bits.
std::vector<uint8_t> FontBytes(int sheet, int widthAdd, int heightAdd, int spacing, int lineHeight, int count,
                               int entries) {
    ByteWriter out(ByteOrder::Little);
    out.U16(static_cast<uint16_t>(sheet));
    out.U16(static_cast<uint16_t>(widthAdd));
    out.U16(static_cast<uint16_t>(heightAdd));
    out.U16(static_cast<uint16_t>(spacing));
    out.U16(static_cast<uint16_t>(lineHeight));
    out.U16(static_cast<uint16_t>(count));
    for (int g = 0; g < entries; ++g) {
        // Sixteen glyphs share a sheet row. Glyph 35 is in row 2, column 3, so its box starts at
        // top 22, left 24.
        const int top = (g / 16) * kTestSheetRow;
        const int left = (g % 16) * kTestSheetCell;
        out.U16(static_cast<uint16_t>(top));
        out.U16(static_cast<uint16_t>(left));
        // Bottom and right are inclusive: top + 9 covers ten rows, and glyph 35, 6 pixels wide,
        // ends at column 29.
        out.U16(static_cast<uint16_t>(top + 9));
        out.U16(static_cast<uint16_t>(left + TestResourceGlyphWidth(g) - 1));
    }
    return out.Take();
}

void AddFontData(int number, const std::vector<uint8_t>& bytes) { AddData(kResFONT, number, bytes); }

void AddTestResourceFont(int number, int letterSpacing, int lineHeight, int widthAdd) {
    {
        const int width = 16 * kTestSheetCell;
        const int height = 16 * kTestSheetRow;
        TestImage sheet{width, height, 0, 0, std::vector<RGBA>(static_cast<size_t>(width) * height, kClear)};
        for (int g = 0; g < kTestFontGlyphs; ++g) {
            const int top = (g / 16) * kTestSheetRow;
            const int left = (g % 16) * kTestSheetCell;
            const int w = TestResourceGlyphWidth(g);
            // Ten of the eleven rows of a cell are painted, which leaves a clear row between
            // glyphs above one another. This must agree with the top + 9 written by FontBytes.
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < w; ++x)
                    if (GlyphInk(g, x, y, w, 10)) sheet.pixels[static_cast<size_t>(top + y) * width + left + x] = kSheetInk;
        }
        AddTestSprite(kTestSheet, {{sheet}});  // a second copy is never looked at
    }
    AddFontData(number, FontBytes(kTestSheet, widthAdd, 0, letterSpacing, lineHeight, kTestFontGlyphs,
                                  kTestFontGlyphs));
}

// Cel 0 is 5 wide and the others 4 to 6: cels 1, 2 and 3 give 5, 6 and 4.
int TestSpriteCelWidth(int cel) { return cel == 0 ? 5 : 4 + cel % 3; }

void AddTestSpriteFont(int font) {
    std::vector<TestImage> cels;
    for (int cel = 0; cel < 191; ++cel) {
        const int w = TestSpriteCelWidth(cel);
        TestImage image{w, kTestSpriteCelHeight, 0, 0,
                        std::vector<RGBA>(static_cast<size_t>(w) * kTestSpriteCelHeight, kClear)};
        // Cel 0 stays fully clear but still has a width, so it moves the text on without leaving
        // ink.
        if (cel != 0)
            for (int y = 0; y < kTestSpriteCelHeight; ++y)
                for (int x = 0; x < w; ++x)
                    if (GlyphInk(cel, x, y, w, kTestSpriteCelHeight)) image.pixels[static_cast<size_t>(y) * w + x] = kSpriteInk;
        cels.push_back(std::move(image));
    }
    AddTestSprite(2100000 + font, {cels});
}

bool ReadDejaVuSans(std::vector<uint8_t>* bytes) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes->empty();
}

bool AddTrueTypeFonts() {
    std::vector<uint8_t> bytes;
    // Reading comes first, so a missing or empty file leaves no resource added.
    if (!ReadDejaVuSans(&bytes)) return false;
    // The same file serves the four numbers, so these fonts share their glyph shapes.
    for (int number : {2100080, 2100081, 2100090, 2100092}) AddData(kResTTF, number, bytes);
    return true;
}

void AddTrueTypeData(int number, const std::vector<uint8_t>& bytes) { AddData(kResTTF, number, bytes); }

// Copies the area row by row, then either stores it as the new golden image or compares it with
// the stored one. Alpha is set to 255 and left out of the comparison.
std::string CompareWithGolden(FrameBuffer* frame, const sRECT& area, const std::string& name) {
    std::vector<RGBA> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            TEX_PIXEL p = *frame->PixelAt(x, y);
            pixels.push_back(RGBA{p.red, p.green, p.blue, 255});
        }
    // Golden images are found beside this source file, while the picture of a mismatch goes to the
    // working folder.
    const std::filesystem::path golden =
        std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".tga");
    const std::vector<uint8_t> encoded = EncodeTGA32(pixels.data(), area.Width(), area.Height());
    auto write = [&encoded](const std::filesystem::path& path) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
        return static_cast<bool>(out);
    };
    // Returns before any comparison, so a run that regenerates says nothing about whether the
    // drawing still matches.
    if (RegenerateGoldenImages())
        return WriteGoldenPicture(golden, encoded) ? "" : "cannot write " + golden.string();
    std::vector<uint8_t> stored;
    if (!ReadGoldenPicture(golden, &stored))
        return "no golden image " + golden.string() + " (run with CASINO_REGENERATE_GOLDEN=1)";
    int width = 0, height = 0;
    std::vector<RGBA> expected;
    if (!loadImage(stored.data(), stored.size(), &width, &height, &expected, name.c_str()))
        return "unreadable golden image " + golden.string();
    // The loop below indexes both pictures with one counter, so their sizes have to agree first.
    if (width != area.Width() || height != area.Height())
        return "golden image is " + std::to_string(width) + "x" + std::to_string(height);
    int differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const RGBA& a = pixels[i];
        const RGBA& b = expected[i];
        if (a.red != b.red || a.green != b.green || a.blue != b.blue) ++differing;
    }
    if (differing == 0) return "";
    write(name + ".actual.tga");
    return std::to_string(differing) + " pixels differ from " + golden.string() + "; see " + name + ".actual.tga";
}

int CountPixelsNot(FrameBuffer* frame, const sRECT& area, RGB background) {
    int n = 0;
    // With exclusive edges, the area {10, 10, 60, 30} covers 50 * 20 = 1000 pixels.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            TEX_PIXEL p = *frame->PixelAt(x, y);
            if (!(RGB{p.red, p.green, p.blue} == background)) ++n;
        }
    return n;
}

sRECT InkBox(FrameBuffer* frame, const sRECT& area, RGB background) {
    sRECT box;
    bool any = false;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            TEX_PIXEL p = *frame->PixelAt(x, y);
            if (RGB{p.red, p.green, p.blue} == background) continue;
            if (!any) {
                // The first ink pixel seeds the box, because taking minimums from a rectangle at 0
                // would hold left and top there. A single pixel at (20, 20) gives {20, 20, 21,
                // 21}.
                box = sRECT{x, y, x + 1, y + 1};
                any = true;
            }
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
}
