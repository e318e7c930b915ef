/*
 * Checks the reader, row renderers, pixel queries and tools for sprite data stored as run-length
 * rows. The format tests lay out bytes with MakeTex and index them with TextureUnFlatten, while
 * the renderer tests pass bare row bytes straight to a drawing function. Indexed rows point into
 * the byte buffer itself, so that buffer has to outlive the loops. A run is an op byte, a 16-bit
 * count with the low byte first, and the op's data. The blend tables are shared between tests, so
 * the tests that inspect them reset them first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"
#include "platform/pixels/Tex.h"
#include "platform/test_tex_util.h"
#include "support/temp_dir.h"
#include "support/log_capture.h"

namespace {

// Four different values in the order alpha, red, green, blue, so a swapped or wrongly written
// channel shows up.
const TEX_PIXEL kBackground{200, 10, 20, 30};

// A strip of destination pixels on the background, with guard pixels behind.
struct Strip {
    std::vector<TEX_PIXEL> pixels;
    explicit Strip(size_t n) : pixels(n, kBackground) {}
    // The renderers take their destination as raw bytes. The pointer holds only while pixels is
    // not resized.
    uint8_t* dst() { return reinterpret_cast<uint8_t*>(pixels.data()); }
};

// The numbers expected below depend on the entries' pattern of red i, green 255 - i, blue 7 * i:
// index 3 is (3, 252, 21) and index 8 is (8, 247, 56).
const std::vector<TEX_PIXEL> colours = TestColours();

// Drops the palette pointer for tests that need only the loops. On success the loops point into
// data, so the caller must keep that vector alive while using them.
bool Index(const std::vector<uint8_t>& data, std::vector<LOOP>* loops) {
    const uint8_t* palette;
    return TextureUnFlatten(data.data(), data.size(), loops, &palette);
}

}  // namespace

TEST(TexFormat, HandBuiltSpriteOfTwoPixelsDrawsItsTwoColours) {
    const std::vector<uint8_t> data = MakeTex({{HandCel{2, 1, 0, 0, {{2, 2, 0, 5, 6}}}}});
    // 8 bytes of tag, 768 of palette, 2 for the loop count, 2 for the cel count, 12 of cel header,
    // 2 for the row's byte count and 5 of run data make 799.
    ASSERT_EQ(data.size(), 799u);
    std::vector<LOOP> loops;
    const uint8_t* palette = nullptr;
    ASSERT_TRUE(TextureUnFlatten(data.data(), data.size(), &loops, &palette));
    ASSERT_EQ(loops.size(), 1u);
    ASSERT_EQ(loops[0].celCount, 1);
    const CEL& cel = loops[0].cels[0];
    EXPECT_EQ(cel.width, 2);
    EXPECT_EQ(cel.height, 1);
    // The palette is not copied out: the pointer leads into the input, right behind the 8-byte
    // tag.
    EXPECT_EQ(palette, data.data() + 8);
    EXPECT_EQ(cel.rows[0], data.data() + 794);  // behind the row's byte count

    Strip s(3);
    TextureRenderRow(s.dst(), cel.rows[0], 0, 2, colours.data(), 255, 1);
    EXPECT_EQ(s.pixels[0], RGBtoTEX_PIXEL(TestPaletteColour(5)));
    EXPECT_EQ(s.pixels[1], RGBtoTEX_PIXEL(TestPaletteColour(6)));
    EXPECT_EQ(s.pixels[2], kBackground);
}

TEST(TexRender, SkipAndCount) {
    const std::vector<uint8_t> literal = {2, 3, 0, 5, 6, 7};
    Strip a(3);
    // Skip moves the source, not the destination: index 5 is passed over, and 6 and 7 land on the
    // first two pixels.
    TextureRenderRow(a.dst(), literal.data(), 1, 2, colours.data(), 255, 1);
    EXPECT_EQ(a.pixels[0], colours[6]);
    EXPECT_EQ(a.pixels[1], colours[7]);
    EXPECT_EQ(a.pixels[2], kBackground);

    const std::vector<uint8_t> clearThenSolid = {1, 4, 0, 8, 4, 0, 9};
    Strip b(4);
    // The row is four clear pixels, then four of colour 9. Skip 2 leaves two clear ones, so a
    // count of 3 reaches one pixel into the solid run.
    TextureRenderRow(b.dst(), clearThenSolid.data(), 2, 3, colours.data(), 255, 1);
    EXPECT_EQ(b.pixels[0], kBackground);
    EXPECT_EQ(b.pixels[1], kBackground);
    EXPECT_EQ(b.pixels[2], colours[9]);
    EXPECT_EQ(b.pixels[3], kBackground);

    // Skip equal to the first run's length passes over the whole run.
    Strip c(3);
    TextureRenderRow(c.dst(), clearThenSolid.data(), 4, 2, colours.data(), 255, 1);
    EXPECT_EQ(c.pixels[0], colours[9]);
    EXPECT_EQ(c.pixels[1], colours[9]);
    EXPECT_EQ(c.pixels[2], kBackground);

    // A first run of length 0 ends the row for every renderer.
    const std::vector<uint8_t> ended = {2, 0, 0, 8, 4, 0, 9};
    // If the empty run were merely passed over, the solid run of four behind it would paint the
    // strip at one of these skips.
    for (int skip : {0, 1, 3}) {
        Strip d(4);
        TextureRenderRow(d.dst(), ended.data(), skip, 4, colours.data(), 255, 1);
        TextureRenderRowWithAlpha(d.dst(), ended.data(), skip, 4, colours.data(), 100, 2);
        for (const TEX_PIXEL& p : d.pixels) EXPECT_EQ(p, kBackground);
    }
}

TEST(TexRender, PlainRendererOps) {
    // op 4 with alphas 0 and 255, op 130, op 132 at alpha 128, op 136 twice.
    const std::vector<uint8_t> row = {4,   2, 0, 1, 0,  1, 255, 130, 1, 0,   50, 60, 70,
                                      132, 1, 0, 0, 0, 0, 128, 136, 2, 0, 9, 8,   7};
    Strip s(7);
    // A white destination makes the rounding visible: blue 255 over source 7 gives 255 - ((255 *
    // 248) >> 8) = 8. The odd alpha of 3 has to survive, since blending leaves the destination's
    // alpha alone.
    s.pixels[1] = TEX_PIXEL{3, 255, 255, 255};
    TextureRenderRow(s.dst(), row.data(), 0, 6, colours.data(), 255, 1);
    EXPECT_EQ(s.pixels[0], kBackground);  // alpha 0 leaves it alone
    // Alpha 255 is the formula, not a copy: 255 over source 1 gives 2.
    EXPECT_EQ(s.pixels[1], (TEX_PIXEL{3, 2, uint8_t(255 - ((255 * 1) >> 8)), uint8_t(255 - ((255 * (255 - 7)) >> 8))}));
    // Direct colour without alpha is a plain store, so the destination's alpha becomes 255 instead
    // of staying 200.
    EXPECT_EQ(s.pixels[2], (TEX_PIXEL{255, 50, 60, 70}));
    // Black at alpha 128 roughly halves each channel: 10 - (1280 >> 8) = 5, then 10 and 15. Alpha
    // stays 200.
    EXPECT_EQ(s.pixels[3], (TEX_PIXEL{200, 10 - ((128 * 10) >> 8), 20 - ((128 * 20) >> 8), 30 - ((128 * 30) >> 8)}));
    // Op 136 carries one colour for the whole run, so its three data bytes fill both pixels.
    EXPECT_EQ(s.pixels[4], (TEX_PIXEL{255, 9, 8, 7}));
    EXPECT_EQ(s.pixels[5], (TEX_PIXEL{255, 9, 8, 7}));
    EXPECT_EQ(s.pixels[6], kBackground);

    // Blend runs use the renderer's alpha argument.
    const std::vector<uint8_t> add = {16, 1, 0, 3};
    Strip t(1);
    TextureRenderRow(t.dst(), add.data(), 0, 1, colours.data(), 255, 1);
    EXPECT_EQ(t.pixels[0], (TEX_PIXEL{200, 13, 255, 51}));  // 10+3, 20+252 clamped, 30+21
}

TEST(TexRender, AlphaRendererScalesAndMagnifies) {
    // The tables outlive a single test, so start from a known state before reading the current one
    // below.
    ResetAlphaTablesForTests();
    const std::vector<uint8_t> literal = {2, 3, 0, 5, 6, 7};
    Strip s(8);
    // Magnification 2 writes each source pixel twice, so three source pixels fill six and leave
    // two as guards.
    TextureRenderRowWithAlpha(s.dst(), literal.data(), 0, 3, colours.data(), 255, 2);
    for (int i = 0; i < 6; ++i) {
        const RGB c = TestPaletteColour(5 + i / 2);
        // Sprite alpha 255 still goes through the blend: at most one step off a copy.
        EXPECT_EQ(s.pixels[i].red, uint8_t(10 - ((255 * (10 - c.red)) >> 8))) << i;
        // For index 5 the red comes out as 10 - ((255 * 5) >> 8) = 6, one off the true 5. Alpha is
        // not blended at all.
        EXPECT_EQ(s.pixels[i].alpha, kBackground.alpha);
    }
    EXPECT_EQ(s.pixels[6], kBackground);

    // Per-pixel alpha 255 at sprite alpha 128 goes through the table: 128.
    const std::vector<uint8_t> alphaRun = {4, 1, 0, 0, 255};
    Strip t(1);
    t.pixels[0] = TEX_PIXEL{1, 200, 200, 200};
    TextureRenderRowWithAlpha(t.dst(), alphaRun.data(), 0, 1, colours.data(), 128, 1);
    EXPECT_EQ(GetAlphaTableState().tables[GetAlphaTableState().current][255], 128);
    // The table turns 255 into 255 * 128 / 255 = 128, so red 200 over source 0 becomes 200 -
    // (25600 >> 8) = 100.
    EXPECT_EQ(t.pixels[0].red, 200 - ((128 * (200 - 0)) >> 8));
}

TEST(TexRender, ColouredAlphaMarksBlendedRuns) {
    const std::vector<uint8_t> row = {16, 1, 0, 3, 2, 1, 0, 4};
    Strip s(2);
    // A zeroed destination lets the marker come out with its own values and shows that alpha stays
    // 0.
    s.pixels[0] = TEX_PIXEL{0, 0, 0, 0};
    TextureRenderRowWithColoredAlpha(s.dst(), row.data(), 0, 2, colours.data(), 255, 1);
    EXPECT_EQ(s.pixels[0], (TEX_PIXEL{0, 247, 66, 40}));  // add marker, not palette colour 3
    // Only the add run is recoloured. Index 4 goes through the usual blend: 10 - ((255 * 6) >> 8)
    // = 5.
    EXPECT_EQ(s.pixels[1].red, uint8_t(10 - ((255 * (10 - 4)) >> 8)));  // literal keeps its colour
}

TEST(TexRender, UnknownOpEndsTheRow) {
    // Op 3 is not in the table: nothing after it is read as runs.
    const std::vector<uint8_t> row = {2, 1, 0, 5, 3, 2, 0, 2, 1, 0, 9};
    // Were op 3 taken as a run of two pixels without data, the literal behind it would put colour
    // 9 on the strip.
    Strip s(4);
    TextureRenderRow(s.dst(), row.data(), 0, 4, colours.data(), 255, 1);
    EXPECT_EQ(s.pixels[0], colours[5]);
    EXPECT_EQ(s.pixels[1], kBackground);
    EXPECT_EQ(s.pixels[2], kBackground);
}

TEST(TexRender, AlphaTablesKeepTheTwoLatest) {
    ResetAlphaTablesForTests();
    // A reference to the live state, so each check below sees the effect of the latest
    // SetupAlphaArray call.
    const AlphaTableState& st = GetAlphaTableState();
    SetupAlphaArray(100);
    EXPECT_EQ(st.current, 0);
    EXPECT_EQ(st.alphaOf[0], 100);
    SetupAlphaArray(200);
    EXPECT_EQ(st.current, 1);
    EXPECT_EQ(st.alphaOf[1], 200);
    // Alpha 100 is still in slot 0, so only current moves. lastFilled stays at 1, and that decides
    // which slot the next new alpha takes.
    SetupAlphaArray(100);
    EXPECT_EQ(st.current, 0);
    EXPECT_EQ(st.lastFilled, 1);  // reused, not rebuilt
    // A new alpha goes to the slot that was not filled last. That is slot 0, although 100 was the
    // value used most recently: replacement follows the order of filling, not of use.
    SetupAlphaArray(50);
    EXPECT_EQ(st.current, 0);
    EXPECT_EQ(st.alphaOf[0], 50);
    EXPECT_EQ(st.alphaOf[1], 200);
    EXPECT_EQ(st.tables[0][255], 50);
    // Entry i is i * alpha / 255 in whole numbers: 5000 / 255 gives 19 here, and 25600 / 255 gives
    // 100 on the next line.
    EXPECT_EQ(st.tables[0][100], 100 * 50 / 255);
    EXPECT_EQ(st.tables[1][128], 128 * 200 / 255);
}

TEST(TexQuery, PixelOpsAndOpacity) {
    const std::vector<uint8_t> data = MakeTex({{HandCel{6, 1, 0, 0, {{1, 1, 0, 2, 1, 0, 7, 4, 1, 0, 8, 90, 8, 1, 0, 4, 130, 2, 0, 1, 2, 3, 4, 5, 6}}}}});
    std::vector<LOOP> loops;
    ASSERT_TRUE(Index(data, &loops));
    struct Case {
        int x;
        unsigned char op, index, alpha;
    };
    // One pixel each of clear, literal, index with alpha and solid, then two of direct colour.
    // Positions outside the cel answer like a clear pixel: op 1, index 0, alpha 0.
    const Case cases[] = {{0, 1, 0, 0}, {1, 2, 7, 0}, {2, 4, 8, 90}, {3, 8, 4, 0}, {4, 130, 0, 0}, {5, 130, 0, 0},
                          {6, 1, 0, 0},  // x = width
                          {-1, 1, 0, 0}};
    for (const Case& c : cases) {
        // Starting at 99 proves that all three outputs are written, even for a position outside
        // the cel.
        unsigned char index = 99, alpha = 99, op = 99;
        TextureGetPixel(0, 0, loops, c.x, 0, index, alpha, op);
        EXPECT_EQ(op, c.op) << c.x;
        EXPECT_EQ(index, c.index) << c.x;
        EXPECT_EQ(alpha, c.alpha) << c.x;
    }
    unsigned char index, alpha, op;
    TextureGetPixel(1, 0, loops, 0, 0, index, alpha, op);  // no such loop
    EXPECT_EQ(op, 1);
    TextureGetPixel(0, 0, loops, 0, 1, index, alpha, op);  // y = height
    EXPECT_EQ(op, 1);

    EXPECT_FALSE(TextureIsPointOpaque(0, 0, loops, 0, 0, 1));
    // Literal and solid pixels count as fully opaque and pass at any threshold. A pixel with its
    // own alpha passes when that alpha reaches the threshold: 90 passes at 90 and fails at 91.
    EXPECT_TRUE(TextureIsPointOpaque(0, 0, loops, 1, 0, 255));
    EXPECT_TRUE(TextureIsPointOpaque(0, 0, loops, 2, 0, 90));
    EXPECT_FALSE(TextureIsPointOpaque(0, 0, loops, 2, 0, 91));
    EXPECT_TRUE(TextureIsPointOpaque(0, 0, loops, 3, 0, 0));
    EXPECT_FALSE(TextureIsPointOpaque(0, 0, loops, 4, 0, 0));  // direct colour never counts

    std::vector<RGBA> out(6);
    TextureExtractRowWithAlpha(out.data(), loops[0].cels[0].rows[0], 6, colours.data());
    // Clear pixels are written as zeros. Palette pixels keep their run's alpha, and direct colour
    // without alpha gets 255.
    EXPECT_EQ(out[0], RGBA{});
    EXPECT_EQ(out[2], (RGBA{8, 247, 56, 90}));
    EXPECT_EQ(out[5], (RGBA{4, 5, 6, 255}));
}

TEST(TexFormat, MalformedRowsAreRefusedWithOneLine) {
    struct Case {
        const char* name;
        HandCel cel;
    };
    // Each case breaks one rule of a row. The renderers are given no row length and follow the run
    // counts, so such rows have to be refused at indexing.
    const Case cases[] = {
        {"unknown op", HandCel{2, 1, 0, 0, {{3, 2, 0, 5, 6}}}},
        {"runs wider than the cel", HandCel{2, 1, 0, 0, {{2, 3, 0, 5, 6, 7}}}},
        {"runs short of the width", HandCel{3, 1, 0, 0, {{2, 2, 0, 5, 6}}}},
        {"byte count longer than the runs", HandCel{2, 1, 0, 0, {{2, 2, 0, 5, 6, 0}}}},
        {"run data past the row", HandCel{2, 1, 0, 0, {{2, 2, 0, 5}}}},
        {"bytes behind an end run", HandCel{2, 1, 0, 0, {{2, 0, 0, 8, 2, 0, 1}}}},
        {"negative width", HandCel{-2, 1, 0, 0, {{2, 2, 0, 5, 6}}}},
    };
    for (const Case& c : cases) {
        // A new capture per case, so the count of one line belongs to that case alone.
        LogCapture log;
        std::vector<LOOP> loops;
        EXPECT_FALSE(Index(MakeTex({{c.cel}}), &loops)) << c.name;
        EXPECT_TRUE(loops.empty()) << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.name;
    }
    // A row may end early with a zero-length run, or be zero pixels wide.
    std::vector<LOOP> loops;
    // The first cel covers one of its four pixels and is accepted because an empty run closes the
    // row; without that run it would fail like the short row above. The second has two rows of no
    // bytes.
    EXPECT_TRUE(Index(MakeTex({{HandCel{4, 1, 0, 0, {{2, 1, 0, 5, 1, 0, 0}}}, HandCel{0, 2, 0, 0, {{}, {}}}}}), &loops));
    EXPECT_FALSE(Index({'t', 'e', 'x'}, &loops));
}

TEST(TexFormat, EveryTruncationIsRefused) {
    const std::vector<uint8_t> data = MakeTex({{HandCel{3, 2, 1, -1, {{2, 3, 0, 1, 2, 3}, {1, 1, 0, 8, 2, 0, 4}}}},
                                               {HandCel{1, 1, 0, 0, {{136, 1, 0, 1, 2, 3}}}, HandCel{}}});
    std::vector<LOOP> loops;
    // The complete data must pass first, or the refusals below would prove nothing. It ends in an
    // empty cel, so even a cut inside that last header has to be noticed.
    ASSERT_TRUE(Index(data, &loops));
    LogCapture quiet;
    for (size_t n = 0; n < data.size(); ++n) {
        // An exactly sized heap copy, so a read past its end is caught.
        std::unique_ptr<uint8_t[]> part(new uint8_t[n ? n : 1]);
        std::copy_n(data.begin(), n, part.get());
        const uint8_t* palette;
        EXPECT_FALSE(TextureUnFlatten(part.get(), n, &loops, &palette)) << n;
    }
}

namespace {
// Draws every row of every cel whole and in pieces, as a sprite may.
void DrawEverything(const std::vector<LOOP>& loops) {
    for (const LOOP& l : loops)
        for (const CEL& c : l.cels) {
            // Room for magnification 3, plus one pixel so that a cel of width 0 still has a
            // buffer.
            std::vector<TEX_PIXEL> dst(size_t(c.width) * 3 + 1);
            for (const uint8_t* row : c.rows) {
                TextureRenderRow(reinterpret_cast<uint8_t*>(dst.data()), row, 0, c.width, colours.data(), 255, 1);
                // Starting in the middle makes the renderer enter a run part way: width 12 gives
                // skip 6, count 6 and 18 destination pixels.
                TextureRenderRowWithAlpha(reinterpret_cast<uint8_t*>(dst.data()), row, c.width / 2,
                                          c.width - c.width / 2, colours.data(), 77, 3);
                std::vector<RGBA> out(c.width);
                TextureExtractRowWithAlpha(out.data(), row, c.width, colours.data());
            }
            unsigned char index, alpha, op;
            for (int x = 0; x < c.width; ++x)
                if (c.height > 0) TextureGetPixel(0, 0, loops, x, c.height - 1, index, alpha, op);
        }
}
}  // namespace

TEST(TexFormat, RandomBytesAndMutationsNeverReadOutside) {
    // A fixed seed, so a failing round can be repeated.
    OSRandom rng(1234);
    LogCapture quiet;
    const std::vector<uint8_t> valid =
        MakeTex({{HandCel{12, 3, 0, 0, {{2, 2, 0, 1, 2, 8, 10, 0, 7}, {4, 12, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12}, {1, 12, 0}}}}});
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes;
        if (round % 2 == 0) {
            bytes = valid;
            const int flips = 1 + rng.GetRandom(4u);
            // Changes stay behind the tag and palette. Damage there would tell nothing about the
            // loop, cel and row checks.
            for (int f = 0; f < flips; ++f)
                bytes[kTexLoopsOffset + rng.GetRandom(unsigned(bytes.size() - kTexLoopsOffset))] =
                    static_cast<uint8_t>(rng.GetRandom(256u));
        } else {
            bytes.resize(kTexHeaderSize + rng.GetRandom(200u));
            for (auto& b : bytes) b = static_cast<uint8_t>(rng.GetRandom(256u));
            std::copy_n("tex ", 4, bytes.begin());
            // At most two loops, with the high byte cleared, since a random 16-bit count would
            // nearly always ask for more loops than 200 bytes can hold.
            bytes[kTexLoopsOffset] = static_cast<uint8_t>(rng.GetRandom(3u));
            bytes[kTexLoopsOffset + 1] = 0;
        }
        std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), exact.get());
        std::vector<LOOP> loops;
        const uint8_t* palette;
        if (TextureUnFlatten(exact.get(), bytes.size(), &loops, &palette)) {
            ++accepted;
            // The exact buffer is still alive here, which matters because the loops point into it.
            DrawEverything(loops);
        }
    }
    EXPECT_GT(accepted, 0);  // some mutations keep the data sound and get drawn
}

TEST(TexTools, NearestPaletteColour) {
    RGB palette[256];
    for (auto& c : palette) c = RGB{250, 250, 250};
    palette[3] = RGB{100, 100, 100};
    palette[7] = RGB{104, 100, 100};
    palette[9] = RGB{96, 100, 100};  // ties with 7 for (100, 100, 100) + 2 red: first wins
    EXPECT_EQ(PaletteFindNearest(palette, 100, 100, 100), 3);
    EXPECT_EQ(PaletteFindNearest(palette, 102, 100, 100), 3);  // 4 vs 4 (entry 7): 3 came first
    // Squared distances are 96 * 96 + 2 * 10000 = 29216 for entry 9 and 30000 for entry 3.
    EXPECT_EQ(PaletteFindNearest(palette, 0, 0, 0), 9);        // 250 is too far; 96 is within 100
    palette[9] = RGB{250, 250, 250};
    EXPECT_EQ(PaletteFindNearest(palette, 0, 0, 0), 3);
    // The fallback is 0, which a caller cannot tell from a real match on entry 0.
    EXPECT_EQ(PaletteFindNearest(palette, 0, 0, 255), 0);  // nothing near
    // The table is built from the palette as it now stands, so this has to follow the last change
    // to it.
    InitInverseColorTable(palette);
    // With entry 9 back to filler, both 100 and 96 lead to entry 3.
    EXPECT_EQ(InverseColorLookup(100, 100, 100), PaletteFindNearest(palette, 96, 96, 96));
}

TEST(TexTools, MapTextureFlagsRewritesOneOpInPlace) {
    TempDir dir;
    const std::vector<uint8_t> a = MakeTex({{HandCel{3, 1, 0, 0, {{16, 2, 0, 1, 2, 2, 1, 0, 3}}}}});
    WriteTestFile("art_a.tex", std::string(a.begin(), a.end()));
    WriteTestFile("art_b.tex", "damaged");
    WriteTestFile("other.tex", std::string(a.begin(), a.end()));
    LogCapture log;
    EXPECT_EQ(MapTextureFlags("art_", 4, 32), 0);  // ops of different layouts are refused
    // art_b.tex matches the prefix too, but is damaged, so it is left alone and not counted.
    EXPECT_EQ(MapTextureFlags("art_", 16, 32), 1);
    const std::string changed = ReadTestFile("art_a.tex");
    std::vector<uint8_t> expected = a;
    // Behind the header come 2 bytes of cel count, 12 of cel header and 2 of row byte count, then
    // the first run's op. Ops 16 and 32 both store one index per pixel, so a single byte changes
    // and no size does.
    expected[kTexHeaderSize + 2 + 12 + 2] = 32;
    EXPECT_EQ(changed, std::string(expected.begin(), expected.end()));
    EXPECT_EQ(ReadTestFile("other.tex"), std::string(a.begin(), a.end()));
    EXPECT_EQ(ReadTestFile("art_b.tex"), "damaged");
}
