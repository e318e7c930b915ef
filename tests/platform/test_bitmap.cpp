/*
 * Exercises the four-byte-per-pixel surface and the RLE8 decoder on tiny images whose bytes can be
 * worked out by hand. The Bitmap tests write pixels through PixelAt, run one operation, then read
 * single pixels back to see which source pixel landed where and what stayed untouched. The decoder
 * test hands VBitmapCopyRLEPixels raw byte streams, whole, cut short and too long, and looks at
 * the output buffer or the returned flag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/FrameBuffer.h"

TEST(Bitmap, EmptyWhenEitherSideIsZero) {
    // Only the width is zero here, yet the height is expected to read 0 too: one zero side empties
    // the whole bitmap.
    Bitmap b(0, 5);
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 0);
    EXPECT_EQ(b.GetWidthInBytes(), 0);
    EXPECT_EQ(b.GetBytesPerPixel(), 0);
    EXPECT_EQ(b.GetPixels(), nullptr);
    FrameBuffer fb(4, 4, 4, true);
    b.CopyPixels(&fb, {0, 0, 4, 4}, {0, 0, 4, 4});  // nothing to copy, no crash

    Bitmap c(3, 2);
    // 3 pixels * 4 bytes = 12 bytes in a row.
    EXPECT_EQ(c.GetWidthInBytes(), 12);
    EXPECT_EQ(c.GetBytesPerPixel(), 4);
    EXPECT_EQ(c.GetX(), 0);
    EXPECT_EQ(c.GetY(), 0);
}

TEST(Bitmap, CopyPixelsIsClippedToBothSurfaces) {
    Bitmap b(4, 4);
    // Red holds x and green holds y, so a copied pixel tells which source position it came from.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) *b.PixelAt(x, y) = TEX_PIXEL{255, uint8_t(x), uint8_t(y), 9};
    FrameBuffer fb(5, 5, 4, true);
    // The destination starts at (3, -1), so source row 0 falls above the buffer and only columns 3
    // and 4 fit its width of 5. Destination (3, 0) therefore shows source (0, 1), and (4, 2) shows
    // source (1, 3).
    b.CopyPixels(&fb, {3, -1, 7, 3}, {0, 0, 4, 4});
    EXPECT_EQ(*fb.PixelAt(3, 0), (TEX_PIXEL{255, 0, 1, 9}));
    EXPECT_EQ(*fb.PixelAt(4, 2), (TEX_PIXEL{255, 1, 3, 9}));
    EXPECT_EQ(*fb.PixelAt(2, 0), TEX_PIXEL{});
    // The destination's bottom edge, 3, is exclusive, so row 3 stays blank.
    EXPECT_EQ(*fb.PixelAt(3, 3), TEX_PIXEL{});
}

TEST(Bitmap, ResizeEraseAndPointReads) {
    Bitmap b(2, 2);
    *b.PixelAt(0, 0) = TEX_PIXEL{1, 1, 1, 1};
    *b.PixelAt(1, 0) = TEX_PIXEL{2, 2, 2, 2};
    *b.PixelAt(0, 1) = TEX_PIXEL{3, 3, 3, 3};
    *b.PixelAt(1, 1) = TEX_PIXEL{4, 4, 4, 4};
    // Here x counts bytes: row 0 is 1 1 1 1 2 2 2 2, so byte 4 belongs to the second pixel and
    // byte 8 is past the end.
    EXPECT_EQ(b.ColorOfPoint(4, 0), 2);  // an 8-bit reading of the bytes
    EXPECT_EQ(b.ColorOfPoint(8, 0), 0);  // outside the row
    // Resizing picks whole source pixels without blending: column x reads x * 2 / 4 and row y
    // reads y * 2 / 3, so row 2 reads source row 1.
    b.Resize(4, 3);
    ASSERT_EQ(b.Width(), 4);
    EXPECT_EQ(*b.PixelAt(1, 0), (TEX_PIXEL{1, 1, 1, 1}));
    EXPECT_EQ(*b.PixelAt(2, 0), (TEX_PIXEL{2, 2, 2, 2}));
    EXPECT_EQ(*b.PixelAt(3, 1), (TEX_PIXEL{2, 2, 2, 2}));  // source row 1 * 2 / 3 = 0
    EXPECT_EQ(*b.PixelAt(0, 2), (TEX_PIXEL{3, 3, 3, 3}));
    // Clipped to the 4 x 3 bitmap this leaves columns 0 and 1 of row 2. RGBA lists alpha last
    // while TEX_PIXEL lists it first, hence 10 in front below.
    b.Erase({-5, 2, 2, 9}, RGBA{7, 8, 9, 10});
    EXPECT_EQ(*b.PixelAt(1, 2), (TEX_PIXEL{10, 7, 8, 9}));
    EXPECT_EQ(*b.PixelAt(2, 2), (TEX_PIXEL{4, 4, 4, 4}));
}

TEST(Bitmap, RLE8DecodingStaysInBounds) {
    // 2 x 5, end of line, absolute 3 bytes (padded), end of picture.
    const std::vector<uint8_t> data = {2, 5, 0, 0, 0, 3, 7, 8, 9, 0, 0, 1};
    // The 0xAA filler marks the bytes the decoder must leave alone.
    std::vector<uint8_t> out(4 * 2, 0xAA);
    EXPECT_TRUE(VBitmapCopyRLEPixels(out.data(), 4, 2, data.data(), data.size()));
    // The run gives 5 5, end of line moves to the second row, and the three literal bytes land
    // there; the pad byte after 9 is skipped, not written.
    EXPECT_EQ(out, (std::vector<uint8_t>{5, 5, 0xAA, 0xAA, 7, 8, 9, 0xAA}));

    const std::vector<uint8_t> wide = {200, 1, 0, 1};  // longer than a row: cut at the edge
    std::vector<uint8_t> small(4, 0);
    EXPECT_TRUE(VBitmapCopyRLEPixels(small.data(), 2, 2, wide.data(), wide.size()));
    // Each shorter prefix, from the empty one up, is decoded without looking at the result: the
    // point is that no cut makes the decoder read or write out of bounds.
    for (size_t cut = 0; cut < data.size(); ++cut) {
        std::vector<uint8_t> part(data.begin(), data.begin() + cut);
        VBitmapCopyRLEPixels(out.data(), 4, 2, part.data(), part.size());
    }
    // Nine literal bytes are announced but two follow, which is reported as a failure, unlike the
    // overlong run above.
    const std::vector<uint8_t> shortAbsolute = {0, 9, 1, 2};
    EXPECT_FALSE(VBitmapCopyRLEPixels(out.data(), 4, 2, shortAbsolute.data(), shortAbsolute.size()));
}
