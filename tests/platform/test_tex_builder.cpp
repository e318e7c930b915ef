/*
 * Checks the builder that turns RGBA images into run-length sprite data, mostly by a round trip.
 * Images go in as cels or as queued frames, Build writes the result and indexes it again with the
 * reader, and Extract turns a cel back into RGBA for comparison. Palette modes store indexes, so
 * the palette has to be settled before a cel is added; frames get theirs when they are compressed.
 * AddCel may rewrite the alpha of the image it is given, so tests that compare afterwards pass it
 * a copy.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/base/OSRandom.h"
#include "platform/pixels/Tex.h"
#include "platform/pixels/TexBuilder.h"
#include "support/log_capture.h"

namespace {

// Colour is zero as well as alpha, because extraction writes clear pixels as all zeros and the
// comparisons cover all four channels.
constexpr RGBA kClear{0, 0, 0, 0};

// Keeps the bytes together with the loops that point into them. Moving it is fine, as the vector's
// storage moves along, but the loops of a copy would still point into the first object's data.
struct Indexed {
    std::vector<uint8_t> data;
    std::vector<LOOP> loops;
    std::vector<TEX_PIXEL> colours;
};

// Uses EXPECT because ASSERT needs a function returning void. A failure is therefore recorded and
// the caller carries on.
Indexed Build(const TEX& tex) {
    Indexed out;
    out.data = tex.Write();
    EXPECT_EQ(out.data.size(), tex.GetSize());
    const uint8_t* palette = nullptr;
    EXPECT_TRUE(TextureUnFlatten(out.data.data(), out.data.size(), &out.loops, &palette));
    out.colours.resize(256);
    // palette stays null if indexing failed. The table already has its 256 entries by then, so
    // lookups remain in range.
    if (palette)
        for (int i = 0; i < 256; ++i)
            out.colours[i] = RGBtoTEX_PIXEL(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
    return out;
}

// The cel's pixels with their colours and alpha.
std::vector<RGBA> Extract(const Indexed& t, int loop, int cel) {
    const CEL& c = t.loops[loop].cels[cel];
    // Rows are laid end to end without padding, so the result compares directly with a source
    // image of the same width.
    std::vector<RGBA> out(size_t(c.width) * c.height);
    for (int y = 0; y < c.height; ++y)
        TextureExtractRowWithAlpha(out.data() + size_t(y) * c.width, c.rows[y], c.width, t.colours.data());
    return out;
}

// Takes the width from the number of pixel bytes, which holds only for palette modes with one byte
// per pixel. Direct colour uses four and calls TextureCompressRow itself.
std::vector<uint8_t> Encode(std::vector<uint8_t> pixels, std::vector<uint8_t> alphas, int mode) {
    return TextureCompressRow(pixels.data(), static_cast<int>(pixels.size()), alphas.data(), mode);
}

}  // namespace

TEST(TexBuilder, NewBuilderWritesHeaderAndOneEmptyLoop) {
    TEX tex;
    // 8 bytes of tag, 768 of palette, 2 for the loop count and 2 for the empty loop's cel count.
    EXPECT_EQ(tex.GetSize(), 780u);
    Indexed t = Build(tex);
    ASSERT_EQ(t.loops.size(), 1u);
    EXPECT_EQ(t.loops[0].celCount, 0);
    EXPECT_EQ(std::string(t.data.begin(), t.data.begin() + 8), "tex 1001");
    // Generic palette: 8 levels of red and green, 4 of blue.
    EXPECT_EQ(tex.ColourCount(), 256);
    // The index is red * 32 + green * 4 + blue, and levels are scaled to 255 rounding down: green
    // 3 * 255 / 7 = 109, blue 2 * 255 / 3 = 170.
    EXPECT_EQ(tex.Palette()[7 * 32 + 3 * 4 + 2], (RGB{255, 109, 170}));
    EXPECT_EQ(tex.Palette()[1 * 32 + 6 * 4 + 1], (RGB{36, 218, 85}));
}

TEST(TexBuilder, RowEncodingChoosesRunKinds) {
    EXPECT_EQ(Encode(std::vector<uint8_t>(12, 5), std::vector<uint8_t>(12, 255), 4),
              (std::vector<uint8_t>{8, 12, 0, 5}));
    std::vector<uint8_t> nine = {2, 9, 0};
    nine.insert(nine.end(), 9, 5);
    // Nine equal pixels stay literal, one short of the ten that make a solid run.
    EXPECT_EQ(Encode(std::vector<uint8_t>(9, 5), std::vector<uint8_t>(9, 255), 4), nine);
    // Alpha picks the run: 0 is clear and stores nothing, 128 stores index and alpha, 255 stores
    // the index alone.
    EXPECT_EQ(Encode({0, 0, 7, 3}, {0, 0, 128, 255}, 4),
              (std::vector<uint8_t>{1, 2, 0, 4, 1, 0, 7, 128, 2, 1, 0, 3}));
    // A literal stops where a solid run of ten starts.
    std::vector<uint8_t> pixels = {1, 2};
    pixels.insert(pixels.end(), 10, 4);
    EXPECT_EQ(Encode(pixels, std::vector<uint8_t>(12, 255), 4),
              (std::vector<uint8_t>{2, 2, 0, 1, 2, 8, 10, 0, 4}));
    // Blend modes: opaque pixels as the mode's op, whatever repeats.
    const std::vector<uint8_t> blended = Encode(std::vector<uint8_t>(11, 5), std::vector<uint8_t>(11, 255), 16);
    EXPECT_EQ(std::vector<uint8_t>(blended.begin(), blended.begin() + 3), (std::vector<uint8_t>{16, 11, 0}));
    EXPECT_EQ(blended.size(), 3u + 11u);
    // Direct colour: red, green, blue per pixel.
    const std::vector<uint8_t> direct = {1, 2, 3, 255, 4, 5, 6, 100};
    // Input has four bytes per pixel, but the alpha is also passed as its own array. The opaque
    // pixel takes three data bytes, the other a fourth for its alpha.
    EXPECT_EQ(TextureCompressRow(direct.data(), 2, std::vector<uint8_t>{255, 100}.data(), 128),
              (std::vector<uint8_t>{130, 1, 0, 1, 2, 3, 132, 1, 0, 4, 5, 6, 100}));
}

TEST(TexBuilder, FigureTrimFindsTransparentMargins) {
    std::vector<RGBA> image(100, kClear);
    image[4 * 10 + 3].alpha = 255;
    int left, top, right, bottom;
    TEX::FigureTrim(image.data(), 10, 10, left, top, right, bottom);
    // The results are margin widths, not coordinates. With the pixel at (3, 4), 6 columns lie to
    // its right and 5 rows below, so 10 - 3 - 6 = 1 column is left.
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 6);
    EXPECT_EQ(top, 4);
    EXPECT_EQ(bottom, 5);
    image[43].alpha = 0;
    TEX::FigureTrim(image.data(), 10, 10, left, top, right, bottom);
    // For an empty image each margin is the full 10. Width minus both margins would be -10, so a
    // caller has to handle this case before computing a size.
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 10);
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, 10);
}

TEST(TexBuilder, CompressFramesUsesExactColoursInOrderOfFirstAppearance) {
    std::vector<RGBA> image = {{9, 9, 9, 255}, {1, 2, 3, 255}, {9, 9, 9, 255}, kClear, {200, 0, 0, 255}, {1, 2, 3, 255}};
    TEX tex;
    tex.AddFrame(image.data(), 3, 2, 4, false, false);
    tex.CompressFrames(4, 0);
    // The clear pixel takes no palette entry, so four kinds of pixel give three colours.
    EXPECT_EQ(tex.ColourCount(), 3);
    EXPECT_EQ(tex.Palette()[0], (RGB{9, 9, 9}));
    EXPECT_EQ(tex.Palette()[1], (RGB{1, 2, 3}));
    EXPECT_EQ(tex.Palette()[2], (RGB{200, 0, 0}));
    Indexed t = Build(tex);
    ASSERT_EQ(t.loops[0].celCount, 1);
    EXPECT_EQ(Extract(t, 0, 0), image);
}

TEST(TexBuilder, FramesSplitAtMarkerRowsAndKeepTheirOffsets) {
    // The marker alternates 240 and 10, not pure white and black, so its detection has to allow
    // some tolerance.
    const RGBA w{240, 240, 240, 255}, k{10, 10, 10, 255}, c{50, 60, 70, 255};
    // Frame one: a pixel at (0, 1); marker; frame two: a pixel at (2, 0).
    std::vector<RGBA> image = {kClear, kClear, kClear, kClear, c,      kClear, kClear, kClear,
                               w,      k,      w,      k,      kClear, kClear, c,      kClear};
    TEX tex;
    tex.AddFrame(image.data(), 4, 4, 4, false, false);
    // AddFrame only queues the pieces; cels appear once CompressFrames runs.
    EXPECT_EQ(tex.PendingFrames(), 2u);
    tex.CompressFrames(4, 0);
    const auto& cels = tex.Loops()[0].cels;
    ASSERT_EQ(cels.size(), 2u);
    EXPECT_EQ((std::vector<int>{cels[0].width, cels[0].height, cels[0].x, cels[0].y}), (std::vector<int>{1, 1, 0, 1}));
    // Offsets count from the top of the piece, not of the image: image row 3 is the first row
    // behind the marker, hence y = 0.
    EXPECT_EQ((std::vector<int>{cels[1].width, cels[1].height, cels[1].x, cels[1].y}), (std::vector<int>{1, 1, 2, 0}));
    EXPECT_EQ(tex.PendingFrames(), 0u);
}

TEST(TexBuilder, AlphaPreparationByMode) {
    // Mode 4: no alpha anywhere but colours present: the image is opaque.
    std::vector<RGBA> plain = {{10, 0, 0, 0}, {0, 0, 0, 0}};
    TEX a;
    a.AddCel(plain.data(), 2, 1, 4, false);
    EXPECT_EQ(plain[0].alpha, 255);
    // The black pixel becomes opaque too, since the decision is made for the image as a whole.
    EXPECT_EQ(plain[1].alpha, 255);

    struct Case {
        int mode;
        RGBA key;
    };
    // Each mode has a key colour that becomes clear, whatever alpha it came with; mode 15's key
    // arrives with 7. Other pixels are raised to 255, as the second one is from 3.
    for (const Case& c : {Case{16, {0, 0, 0, 255}}, Case{32, {255, 255, 255, 255}}, Case{14, {128, 128, 128, 255}},
                          Case{15, {0, 0, 0, 7}}, Case{64, {0, 0, 0, 255}}}) {
        std::vector<RGBA> image = {c.key, {20, 30, 40, 3}};
        TEX tex;
        tex.AddCel(image.data(), 2, 1, c.mode, false);
        EXPECT_EQ(image[0].alpha, 0) << c.mode;
        EXPECT_EQ(image[1].alpha, 255) << c.mode;
        Indexed t = Build(tex);
        unsigned char index, alpha, op;
        TextureGetPixel(0, 0, t.loops, 0, 0, index, alpha, op);
        EXPECT_EQ(op, 1) << c.mode;
        TextureGetPixel(0, 0, t.loops, 1, 0, index, alpha, op);
        // Opaque pixels in these modes are stored under the mode's own number as op.
        EXPECT_EQ(op, c.mode);
    }
}

TEST(TexBuilder, MarkerRowSplitsACelImage) {
    std::vector<RGBA> image(4 * 21, RGBA{30, 40, 50, 255});
    // Row 10 of 21 is the marker, leaving 10 rows on each side.
    for (int x = 0; x < 4; ++x) image[10 * 4 + x] = x % 2 ? RGBA{0, 0, 0, 255} : RGBA{255, 255, 255, 255};
    TEX tex;
    EXPECT_TRUE(tex.AddCel(image.data(), 4, 21, 4, false));
    const auto& cels = tex.Loops()[0].cels;
    ASSERT_EQ(cels.size(), 2u);
    EXPECT_EQ(cels[0].height, 10);
    EXPECT_EQ(cels[1].height, 10);

    // A last cel shorter than the rest is cut at the image's bottom.
    TEX cut;
    cut.AddCel(image.data(), 4, 17, 4, false);
    ASSERT_EQ(cut.Loops()[0].cels.size(), 2u);
    // Of 17 rows, the marker is row 10 and rows 11 to 16 remain, which makes 6.
    EXPECT_EQ(cut.Loops()[0].cels[1].height, 6);
}

TEST(TexBuilder, TrimmedCelAndOffsets) {
    std::vector<RGBA> image(5 * 4, kClear);
    image[2 * 5 + 3] = RGBA{1, 2, 3, 255};
    TEX tex;
    tex.AddCel(image.data(), 5, 4, 4, true);
    std::vector<RGBA> empty(9, kClear);
    tex.AddCel(empty.data(), 3, 3, 4, true);
    const auto& cels = tex.Loops()[0].cels;
    ASSERT_EQ(cels.size(), 2u);
    // Trimming keeps the single pixel and records its place (3, 2) as the offset.
    EXPECT_EQ((std::vector<int>{cels[0].width, cels[0].height, cels[0].x, cels[0].y}), (std::vector<int>{1, 1, 3, 2}));
    // A fully clear image still yields a cel, with no size and no rows, so later cels keep their
    // numbers.
    EXPECT_EQ((std::vector<int>{cels[1].width, cels[1].height, (int)cels[1].rows.size()}), (std::vector<int>{0, 0, 0}));
    // Offsets are stored in 16 bits. 70000 is limited to 32767 instead of wrapping, while -5 fits
    // as it is.
    tex.SetLastCelOffsets(-5, 70000);
    EXPECT_EQ(cels[1].x, -5);
    EXPECT_EQ(cels[1].y, 32767);
    tex.AddLoop();
    // New cels go to the latest loop. Without trimming, the clear margins stay and the width is
    // still 5.
    tex.AddCel(image.data(), 5, 4, 4, false);
    Indexed t = Build(tex);
    ASSERT_EQ(t.loops.size(), 2u);
    EXPECT_EQ(t.loops[0].cels[1].x, -5);
    EXPECT_EQ(t.loops[1].cels[0].width, 5);
}

TEST(TexBuilder, ImagesOfAtMost256ColoursRoundTripExactly) {
    OSRandom rng(99);
    // 256 fills the palette completely and 255 is one short of that.
    for (int colours : {1, 17, 255, 256}) {
        std::vector<RGBA> table;
        std::set<uint32_t> seen;
        while (static_cast<int>(table.size()) < colours) {
            RGBA c{uint8_t(rng.GetRandom(256u)), uint8_t(rng.GetRandom(256u)), uint8_t(rng.GetRandom(256u)), 255};
            // The three channels are packed into one key so that repeated colours are dropped and
            // the table holds exactly the wanted number.
            if (seen.insert(c.red << 16 | c.green << 8 | c.blue).second) table.push_back(c);
        }
        const int w = 37, h = 23;
        std::vector<RGBA> image(w * h);
        for (size_t i = 0; i < image.size(); ++i) {
            // The first pixels go through the table in order, so that colours are not left out by
            // chance; the 851 pixels are more than enough for 256.
            image[i] = table[i < table.size() ? i : rng.GetRandom(unsigned(colours))];
            const unsigned roll = rng.GetRandom(10u);
            if (roll == 0) image[i] = kClear;
            if (roll == 1) image[i].alpha = uint8_t(1 + rng.GetRandom(254u));
        }
        TEX tex;
        tex.AddPaletteImage(image.data(), w, h);
        // Must come before AddCel, which stores indexes into this palette.
        tex.SetPaletteFromStored();
        std::vector<RGBA> copy = image;
        ASSERT_TRUE(tex.AddCel(copy.data(), w, h, 4, false));
        Indexed t = Build(tex);
        EXPECT_EQ(Extract(t, 0, 0), image) << colours << " colours";

        // Drawn over an opaque canvas, opaque pixels come out exactly.
        FrameBuffer fb(w, h, 4, true);
        const CEL& cel = t.loops[0].cels[0];
        for (int y = 0; y < h; ++y)
            TextureRenderRow(fb.GetRow(y), cel.rows[y], 0, w, t.colours.data(), 255, 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const RGBA& p = image[y * w + x];
                // Pixels with partial alpha are left out, because blending rounds them and they
                // have no exact expected value.
                if (p.alpha == 255) {
                    ASSERT_EQ(*fb.PixelAt(x, y), RGBAtoTEX_PIXEL(p));
                }
                // Clear runs write nothing, so the canvas keeps its starting value.
                if (p.alpha == 0) {
                    ASSERT_EQ(*fb.PixelAt(x, y), TEX_PIXEL{});
                }
            }
    }
}

TEST(TexBuilder, ManyColoursAreMedianCutAndDithered) {
    const int w = 64, h = 64;
    std::vector<RGBA> image(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image[y * w + x] = RGBA{uint8_t(x * 4), uint8_t(y * 4), uint8_t((x + y) * 2), 255};
    TEX tex;
    tex.AddPaletteImage(image.data(), w, h);
    tex.SetPaletteFromStored();
    // x * 4 and y * 4 differ for each position, so there are 4096 colours to fit into 256 entries.
    EXPECT_EQ(tex.ColourCount(), 256);
    std::vector<RGBA> copy = image;
    ASSERT_TRUE(tex.AddCel(copy.data(), w, h, 4, false));
    Indexed t = Build(tex);
    std::vector<RGBA> out = Extract(t, 0, 0);
    // Close on average, though not exact.
    long error = 0;
    int exact = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        error += std::abs(out[i].red - image[i].red) + std::abs(out[i].green - image[i].green) +
                 std::abs(out[i].blue - image[i].blue);
        exact += out[i] == image[i];
    }
    // The error sums three channels, so the limit of 30 per pixel is about 10 per channel.
    EXPECT_LT(error / long(out.size()), 30);
    // A loose bound: all pixels differ, so at most 256 of them can match a palette entry exactly.
    EXPECT_LT(exact, w * h);
}

TEST(TexBuilder, DirectColourCelsKeepEveryColour) {
    std::vector<RGBA> image = {{1, 2, 3, 255}, {4, 5, 6, 128}, kClear};
    for (int i = 0; i < 12; ++i) image.push_back({7, 8, 9, 255});
    TEX tex;
    std::vector<RGBA> copy = image;
    // No palette step is needed, as mode 128 stores the colours themselves.
    tex.AddCel(copy.data(), 15, 1, 128, false);
    Indexed t = Build(tex);
    EXPECT_EQ(Extract(t, 0, 0), image);
    unsigned char index, alpha, op;
    TextureGetPixel(0, 0, t.loops, 14, 0, index, alpha, op);
    // Twelve equal pixels reach the length for a solid run, so the last one belongs to op 136.
    EXPECT_EQ(op, 136);
}

TEST(TexBuilder, WideImagesAreSizedPerRowOrRefused) {
    LogCapture log;
    // A noisy row of 5,000 pixels encodes beyond 4,096 bytes and still fits.
    OSRandom rng(5);
    const int wide = 5000;
    std::vector<RGBA> row(wide);
    // Two reds and two alphas at random keep the runs short, so the row hardly shrinks.
    for (auto& p : row) p = RGBA{uint8_t(rng.GetRandom(2u) * 200), 0, 0, uint8_t(rng.GetRandom(2u) ? 255 : 77)};
    TEX tex;
    tex.AddPaletteImage(row.data(), wide, 1);
    tex.SetPaletteFromStored();
    std::vector<RGBA> copy = row;
    EXPECT_TRUE(tex.AddCel(copy.data(), wide, 1, 4, false));
    Indexed t = Build(tex);
    EXPECT_EQ(Extract(t, 0, 0), row);

    // Past 16-bit sizes: an empty cel in its place.
    std::vector<RGBA> tooWide(40000, RGBA{1, 1, 1, 255});
    EXPECT_FALSE(tex.AddCel(tooWide.data(), 40000, 1, 4, false));
    // A row whose runs exceed a 16-bit byte count.
    std::vector<RGBA> alternating(30000);
    for (size_t i = 0; i < alternating.size(); ++i) alternating[i] = i % 2 ? RGBA{1, 2, 3, 255} : kClear;
    // The width fits, but 15000 clear runs of 3 bytes and 15000 literal runs of 4 take 105000
    // bytes, more than the 65535 a row's count can hold.
    EXPECT_FALSE(tex.AddCel(alternating.data(), 30000, 1, 4, false));
    const auto& cels = tex.Loops()[0].cels;
    // Refused images still take a slot, so the cels after them keep the numbers a caller expects.
    ASSERT_EQ(cels.size(), 3u);
    EXPECT_EQ(cels[1].width, 0);
    EXPECT_EQ(cels[2].width, 0);
    EXPECT_GE(log.lines.size(), 2u);
    Build(tex);  // still sound data
}
