/*
 * Checks the reduction of true-colour pixels to a palette of up to 256 entries. The MedianCut
 * tests fill a colour histogram by hand and check how boxes shrink, which axis is chosen and which
 * palette comes out. The Dither tests cover error limiting, error spreading and the lookup cache,
 * which uses the same number of cells as the histogram. The last test covers exact matching
 * without dithering.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/pixels/Palette.h"
#include "support/log_capture.h"

namespace {

// make_unique sets the cells to zero, so a test fills in just the colours it needs.
std::unique_ptr<uint32_t[]> EmptyHistogram() { return std::make_unique<uint32_t[]>(kHistogramCells); }

// c0 and c1 have 64 levels and c2 has 32, so the last cell is 63 * 2048 + 63 * 32 + 31 = 131071.
uint32_t& Cell(uint32_t* h, int c0, int c1, int c2) { return h[c0 * 2048 + c1 * 32 + c2]; }

}  // namespace

TEST(MedianCut, SingleCellGivesOneEntry) {
    auto h = EmptyHistogram();
    Cell(h.get(), 10, 20, 5) = 7;
    RGB palette[256];
    // Known values in the array reveal a write beyond the one entry that is returned. The centre
    // comes from 10 * 4 + 2 = 42, 20 * 4 + 2 = 82 and 5 * 8 + 4 = 44.
    for (auto& c : palette) c = RGB{1, 2, 3};
    EXPECT_EQ(select_colors_rgb(palette, h.get()), 1);
    EXPECT_EQ(palette[0], (RGB{42, 82, 44}));  // the cell's centre
    for (int i = 1; i < 256; ++i) ASSERT_EQ(palette[i], (RGB{1, 2, 3}));
}

TEST(MedianCut, BoxShrinksToItsCounts) {
    auto h = EmptyHistogram();
    Cell(h.get(), 10, 3, 4) = 1;
    Cell(h.get(), 20, 3, 9) = 2;
    Cell(h.get(), 15, 40, 4) = 1;
    box b{0, 63, 0, 63, 0, 31, 0, 0};
    update_box_rgb(h.get(), &b);
    EXPECT_EQ(b.c0min, 10);
    EXPECT_EQ(b.c0max, 20);
    EXPECT_EQ(b.c1min, 3);
    EXPECT_EQ(b.c1max, 40);
    EXPECT_EQ(b.c2min, 4);
    EXPECT_EQ(b.c2max, 9);
    // Counts occupied cells, 3, and not the pixels in them, which add up to 4. The volume below is
    // the sum of the squared weighted sides 1200, 8732 and 440.
    EXPECT_EQ(b.colorcount, 3);
    EXPECT_EQ(b.volume, (10 * 120) * (10 * 120) + (37 * 236) * (37 * 236) + (5 * 88) * (5 * 88));
}

TEST(MedianCut, AxisChoice) {
    EXPECT_EQ(MedianCutAxis(box{0, 10, 0, 5, 0, 14, 0, 0}), 2);  // 1200, 1180, 1232
    EXPECT_EQ(MedianCutAxis(box{0, 10, 0, 5, 0, 13, 0, 0}), 0);  // 1200, 1180, 1144
    EXPECT_EQ(MedianCutAxis(box{0, 59, 0, 30, 0, 0, 0, 0}), 1);  // 7080 each: green wins the tie
    EXPECT_EQ(MedianCutAxis(box{0, 0, 0, 0, 0, 0, 0, 0}), 1);
}

TEST(MedianCut, FillsAll256EntriesFromManyColours) {
    auto h = EmptyHistogram();
    // Fills 22 * 13 * 8 = 2288 cells, far more than 256, so the splitting does not run out of
    // boxes to divide.
    for (int c0 = 0; c0 < 64; c0 += 3)
        for (int c1 = 0; c1 < 64; c1 += 5)
            for (int c2 = 0; c2 < 32; c2 += 4) Cell(h.get(), c0, c1, c2) = 1 + c0;
    RGB palette[256] = {};
    EXPECT_EQ(select_colors_rgb(palette, h.get()), 256);
    int distinct = 0;
    for (int i = 0; i < 256; ++i) {
        bool seen = false;
        for (int j = 0; j < i && !seen; ++j) seen = palette[j] == palette[i];
        distinct += !seen;
    }
    EXPECT_GT(distinct, 250);
}

TEST(Dither, ErrorLimitAndSpread) {
    // Errors up to 16 pass unchanged, those up to 48 grow at half the rate, and larger ones stay
    // at 32: 20 gives 16 + 4 / 2 = 18. Negative errors mirror this.
    EXPECT_EQ(DitherErrorLimit(5), 5);
    EXPECT_EQ(DitherErrorLimit(16), 16);
    EXPECT_EQ(DitherErrorLimit(17), 16);
    EXPECT_EQ(DitherErrorLimit(18), 17);
    EXPECT_EQ(DitherErrorLimit(20), 18);
    EXPECT_EQ(DitherErrorLimit(47), 31);
    EXPECT_EQ(DitherErrorLimit(48), 32);
    EXPECT_EQ(DitherErrorLimit(100), 32);
    EXPECT_EQ(DitherErrorLimit(-20), -18);
    EXPECT_EQ(DitherErrorLimit(-255), -32);

    auto spread = [](int e) {
        DitherSpread s = SpreadDitherError(e);
        return std::vector<int>{s.ahead, s.behindBelow, s.below, s.aheadBelow};
    };
    EXPECT_EQ(spread(16), (std::vector<int>{7, 3, 5, 1}));
    // The shares are 7, 3 and 5 sixteenths rounded towards zero, and the last takes the remainder
    // so that nothing is lost: 3 gives 21 / 16 = 1, 0, 0 and then 3 - 1 = 2.
    EXPECT_EQ(spread(3), (std::vector<int>{1, 0, 0, 2}));
    EXPECT_EQ(spread(-16), (std::vector<int>{-7, -3, -5, -1}));
    EXPECT_EQ(spread(-3), (std::vector<int>{-1, 0, 0, -2}));
}

TEST(Dither, TransparentPixelsPassTheirErrorOn) {
    const RGB palette[2] = {{0, 0, 0}, {200, 200, 200}};
    std::vector<uint32_t> cache(kHistogramCells, 0);
    const RGBA pixels[2] = {{100, 100, 100, 0}, {100, 100, 100, 255}};
    uint8_t indices[2], alphas[2];
    ConvertToPaletteWithDither(palette, 2, cache.data(), pixels, indices, alphas, 2, 1);
    // A transparent pixel is written as index 0 whichever colour it matched, yet its error still
    // moves on.
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(alphas[0], 0);
    // The first pixel went to grey 200 (error -100, limited to -32 ahead),
    // which pushes the second down to black.
    EXPECT_EQ(indices[1], 0);
    EXPECT_EQ(alphas[1], 255);

    // Without the first pixel the second is nearer to the grey.
    std::vector<uint32_t> fresh(kHistogramCells, 0);
    ConvertToPaletteWithDither(palette, 2, fresh.data(), pixels + 1, indices, alphas, 1, 1);
    EXPECT_EQ(indices[0], 1);
}

TEST(Dither, OddRowsRunRightToLeftAndTheCacheFills) {
    // Mid grey between black and white: the dither alternates.
    const RGB palette[2] = {{0, 0, 0}, {255, 255, 255}};
    std::vector<uint32_t> cache(kHistogramCells, 0);
    std::vector<RGBA> pixels(8 * 2, RGBA{128, 128, 128, 255});
    std::vector<uint8_t> indices(16), alphas(16);
    ConvertToPaletteWithDither(palette, 2, cache.data(), pixels.data(), indices.data(), alphas.data(), 8, 2);
    int white = 0;
    for (uint8_t i : indices) white += i;
    EXPECT_GE(white, 6);
    EXPECT_LE(white, 10);
    // The first pixel carries no error yet, so its own cell holds its index. Cells store the index
    // plus one, which leaves zero to mean not filled; this is why a cache must start zeroed.
    EXPECT_EQ(cache[HistogramCell(128, 128, 128)], uint32_t(indices[0]) + 1);
    int filled = 0;
    for (uint32_t v : cache) filled += v != 0;
    EXPECT_EQ(filled % 256, 0);  // whole blocks only
}

TEST(ExactPalette, MissingColourTakesThePreviousIndexAndLogs) {
    const RGB palette[3] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    // The second colour is not in the palette and repeats index 2. The third is missing too but
    // fully transparent, so it gets index 0 and no log line. Partial alpha is copied and the
    // colour still looked up.
    const RGBA pixels[4] = {{3, 3, 3, 255}, {9, 9, 9, 255}, {0, 0, 0, 0}, {2, 2, 2, 128}};
    uint8_t indices[4], alphas[4];
    LogCapture log;
    ConvertToExactPalette(palette, 3, pixels, indices, alphas, 4, 1);
    EXPECT_EQ(indices[0], 2);
    EXPECT_EQ(indices[1], 2);
    EXPECT_EQ(indices[2], 0);
    EXPECT_EQ(alphas[2], 0);
    EXPECT_EQ(indices[3], 1);
    EXPECT_EQ(alphas[3], 128);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("false"), std::string::npos);
}
