/*
 * Exercises drawing, clipping, scaling and copying on FrameBuffer. Most tests draw into a fresh
 * buffer, where alpha is 0 everywhere, and list the pixels whose alpha has changed, which works
 * because copy mode writes the colour's alpha too. Others fill the buffer with pixels that encode
 * their own position and read them back from a Bitmap. The clipped line test has no fixed answer
 * and compares a small buffer with a larger one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/FrameBuffer.h"

namespace {

constexpr RGBA kRed{255, 0, 0, 255};

// Every pixel of the buffer, row by row.
std::vector<TEX_PIXEL> Snapshot(const FrameBuffer& fb) {
    std::vector<TEX_PIXEL> out;
    for (int y = 0; y < fb.GetHeight(); ++y)
        for (int x = 0; x < fb.GetWidth(); ++x) out.push_back(*fb.PixelAt(x, y));
    return out;
}

// Lists the pixels with a nonzero alpha, by rows from the top and then from left to right, so
// expected lists must use that order. Modes that keep the destination's alpha leave no trace here.
std::vector<sPOINT> Painted(const FrameBuffer& fb) {
    std::vector<sPOINT> out;
    for (int y = 0; y < fb.GetHeight(); ++y)
        for (int x = 0; x < fb.GetWidth(); ++x)
            if (fb.PixelAt(x, y)->alpha != 0) out.push_back({x, y});
    return out;
}

}  // namespace

TEST(FrameBuffer, LayoutTopDownAndBottomUp) {
    // 3 pixels of 1 byte are padded to a stride of 4; 5 pixels of 4 bytes make 20 and need no
    // padding.
    EXPECT_EQ(FrameBuffer(3, 2, 1, true).GetStride(), 4);
    EXPECT_EQ(FrameBuffer(5, 2, 4, true).GetStride(), 20);

    FrameBuffer up(5, 3, 4, false);
    // A negative stride lets the same row arithmetic walk a bottom-up buffer: adding it moves one
    // row down the picture but back in memory.
    EXPECT_EQ(up.GetStride(), -20);
    EXPECT_EQ(up.GetRow(1), up.GetRow(0) - 20);
    EXPECT_EQ(up.GetRow(2), up.GetRow(0) - 40);  // row 2 is the first in memory

    FrameBuffer fb(4, 4, 4, true);
    for (const TEX_PIXEL& p : Snapshot(fb)) EXPECT_EQ(p, TEX_PIXEL{});  // black, alpha 0
}

TEST(FrameBuffer, PixelModes) {
    FrameBuffer fb(4, 4, 4, true);
    *fb.PixelAt(1, 1) = TEX_PIXEL{9, 200, 100, 50};
    const auto before = Snapshot(fb);
    fb.DrawPixel(-1, 0, kRed, kModeCopy);
    fb.DrawPixel(4, 0, kRed, kModeCopy);
    fb.DrawPixel(0, 4, kRed, kModeCopy);
    // Alpha 0 must leave the pixel exactly as it was.
    fb.DrawPixel(1, 1, RGBA{0, 0, 0, 0}, kModeAlpha);
    // 8 is not a mode the buffer draws, so the call does nothing.
    fb.DrawPixel(1, 1, kRed, 8);
    EXPECT_EQ(Snapshot(fb), before);

    // At strength 128 red goes from 200 to 150 and green from 100 to 151, as the shift rounds down
    // on a negative difference.
    fb.DrawPixel(1, 1, RGBA{100, 201, 50, 128}, kModeAlpha);
    EXPECT_EQ(*fb.PixelAt(1, 1), (TEX_PIXEL{9, 150, 151, 50}));  // alpha byte kept

    fb.DrawPixel(2, 2, RGBA{1, 2, 3, 40}, kModeCopy);
    EXPECT_EQ(*fb.PixelAt(2, 2), (TEX_PIXEL{40, 1, 2, 3}));  // copy takes the alpha too

    *fb.PixelAt(3, 3) = TEX_PIXEL{7, 100, 255, 255};
    fb.DrawPixel(3, 3, RGBA{200, 0, 255, 255}, kModeAdd);
    EXPECT_EQ(*fb.PixelAt(3, 3), (TEX_PIXEL{7, 255, 255, 255}));
    // Works on the result of the add above: 255 * 255 >> 8 = 254, 255 * 128 >> 8 = 127, and blue
    // times 0 is 0.
    fb.DrawPixel(3, 3, RGBA{255, 128, 0, 255}, kModeMultiply);
    EXPECT_EQ(*fb.PixelAt(3, 3), (TEX_PIXEL{7, 254, 127, 0}));
}

TEST(FrameBuffer, HorizontalAndVerticalSpansClampTheirEnds) {
    FrameBuffer fb(10, 6, 4, true);
    // Both ends are clamped separately, so a span lying wholly to the left still paints one pixel
    // at the edge. Rows get no such treatment: a row outside draws nothing.
    fb.DrawHLine(-10, -5, 2, kRed, kModeCopy);
    EXPECT_EQ(Painted(fb), (std::vector<sPOINT>{{0, 2}}));

    FrameBuffer g(10, 6, 4, true);
    // Ends given in reverse are swapped, and both are included: columns 2 to 5.
    g.DrawHLine(5, 2, 1, kRed, kModeCopy);
    EXPECT_EQ(Painted(g), (std::vector<sPOINT>{{2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    g.DrawHLine(0, 9, 6, kRed, kModeCopy);  // row outside: nothing
    g.DrawHLine(0, 9, -1, kRed, kModeCopy);
    EXPECT_EQ(Painted(g).size(), 4u);

    FrameBuffer v(4, 5, 4, true);
    // The ends are swapped and 20 is clamped to the last row, 4, leaving rows 3 and 4.
    v.DrawVLine(1, 20, 3, kRed, kModeCopy);
    EXPECT_EQ(Painted(v), (std::vector<sPOINT>{{1, 3}, {1, 4}}));
    v.DrawVLine(4, 0, 4, kRed, kModeCopy);
    EXPECT_EQ(Painted(v).size(), 2u);

    FrameBuffer r(6, 6, 4, true);
    // Both corners belong to the rectangle, so columns 4 and 5 and rows 1 and 2 make four pixels.
    r.DrawClosedRect(4, 1, 5, 2, kRed, kModeCopy);
    EXPECT_EQ(Painted(r), (std::vector<sPOINT>{{4, 1}, {5, 1}, {4, 2}, {5, 2}}));
    r.DrawClosedRect(0, 5, 5, 4, kRed, kModeCopy);  // y1 > y2: nothing
    EXPECT_EQ(Painted(r).size(), 4u);
}

TEST(FrameBuffer, SlopedLineWalks) {
    FrameBuffer fb(8, 8, 4, true);
    fb.DrawLine(0, 0, 3, 3, kRed, kModeCopy);
    EXPECT_EQ(Painted(fb), (std::vector<sPOINT>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));

    FrameBuffer g(8, 8, 4, true);
    // The longer axis sets the number of pixels: columns 0 to 4 give five, while y rises by one
    // somewhere along the way.
    g.DrawLine(0, 0, 4, 1, kRed, kModeCopy);
    auto px = Painted(g);
    ASSERT_EQ(px.size(), 5u);  // one pixel per column
    EXPECT_EQ(px.front(), (sPOINT{0, 0}));
    EXPECT_EQ(px.back(), (sPOINT{4, 1}));

    FrameBuffer h(8, 8, 4, true);
    h.DrawLine(5, 7, 3, 0, kRed, kModeCopy);  // y-major, upward and leftward
    px = Painted(h);
    ASSERT_EQ(px.size(), 8u);  // one pixel per row
    // Painted lists rows from the top, so with one pixel per row the entry at index y must lie in
    // row y.
    for (int y = 0; y < 8; ++y) EXPECT_EQ(px[y].y, y);
    EXPECT_EQ(px.front(), (sPOINT{3, 0}));
    EXPECT_EQ(px.back(), (sPOINT{5, 7}));

    FrameBuffer p(4, 4, 4, true);
    // Equal end points still paint their one pixel.
    p.DrawLine(2, 2, 2, 2, kRed, kModeCopy);
    EXPECT_EQ(Painted(p), (std::vector<sPOINT>{{2, 2}}));
    p.DrawLine(0, 0, 3, 1, kRed, 8);
    EXPECT_EQ(Painted(p).size(), 1u);
}

// Clipping must not bend a line: the visible pixels have to be the ones the unclipped walk would
// hit, not those of a new line drawn between the clipped ends.
TEST(FrameBuffer, SlopedLinesAreClippedToTheWalkInsideTheBuffer) {
    struct Line {
        int x1, y1, x2, y2;
    };
    const Line lines[] = {
        {-50, -20, 60, 30}, {60, 30, -50, -20}, {-3, 15, 12, -40}, {5, -100, 7, 100},
        {-100, 5, 100, 6}, {3, 3, 40, 9},    {-7, -7, 2, 2},     {20, 20, 30, 35},
    };
    // The same line drawn shifted into a buffer big enough to hold it whole.
    const int offset = 110;
    for (const Line& l : lines) {
        FrameBuffer small(10, 10, 4, true);
        small.DrawLine(l.x1, l.y1, l.x2, l.y2, kRed, kModeCopy);
        FrameBuffer big(240, 240, 4, true);
        big.DrawLine(l.x1 + offset, l.y1 + offset, l.x2 + offset, l.y2 + offset, kRed, kModeCopy);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(*small.PixelAt(x, y), *big.PixelAt(x + offset, y + offset))
                    << "line " << l.x1 << "," << l.y1 << " -> " << l.x2 << "," << l.y2 << " at " << x << "," << y;
    }
}

TEST(FrameBuffer, ExtremeLinesStayInsideAndReturnQuickly) {
    FrameBuffer fb(16, 16, 4, true);
    // The ends are 4294967295 columns apart, which overflows a 32-bit int and would take billions
    // of steps if walked from the start.
    fb.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX - 1, kRed, kModeCopy);
    fb.DrawLine(INT_MAX, INT_MIN, INT_MIN, INT_MAX, kRed, kModeAlpha);
    fb.DrawLine(INT_MIN, 3, INT_MAX, 4, kRed, kModeAdd);
    fb.DrawLine(-100, 500, 100, 501, kRed, kModeCopy);  // never inside
    // Alpha and add modes keep the destination's alpha of 0, so what counts here comes from the
    // copied diagonal at the top.
    EXPECT_GT(Painted(fb).size(), 0u);
}

TEST(FrameBuffer, ZeroAlphaKeepsColours) {
    FrameBuffer fb(4, 4, 4, true);
    fb.DrawClosedRect(0, 0, 3, 3, RGBA{10, 20, 30, 255}, kModeCopy);
    // Unlike DrawClosedRect, the right and bottom edges are exclusive: this covers row 1 alone,
    // from column 1 to the buffer's edge.
    fb.ZeroAlphaValues({1, 1, 9, 2});  // clipped at the right
    EXPECT_EQ(*fb.PixelAt(1, 1), (TEX_PIXEL{0, 10, 20, 30}));
    EXPECT_EQ(*fb.PixelAt(3, 1), (TEX_PIXEL{0, 10, 20, 30}));
    EXPECT_EQ(*fb.PixelAt(0, 1), (TEX_PIXEL{255, 10, 20, 30}));
    EXPECT_EQ(*fb.PixelAt(1, 2), (TEX_PIXEL{255, 10, 20, 30}));
}

TEST(FrameBuffer, SnapshotScalingFillsTheTopLeftCorner) {
    FrameBuffer fb(640, 480, 4, true);
    // Red and green hold the low and high byte of x, as x goes beyond 255, and blue holds the low
    // byte of y.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            *fb.PixelAt(x, y) = TEX_PIXEL{255, static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(y)};
    Bitmap snap(640, 480);
    // The factors shrink 640 x 480 to 213 x 160, and the rest of the snapshot stays blank. The
    // last destination pixel must show the last source pixel, so the ends are matched exactly.
    fb.CopyPixelsWithScaling(&snap, 213.0 / 640, 160.0 / 480);
    EXPECT_EQ(*snap.PixelAt(0, 0), *fb.PixelAt(0, 0));
    EXPECT_EQ(*snap.PixelAt(212, 159), *fb.PixelAt(639, 479));
    EXPECT_EQ(*snap.PixelAt(213, 0), TEX_PIXEL{});
    EXPECT_EQ(*snap.PixelAt(0, 160), TEX_PIXEL{});
    // Columns are taken in order, about three source pixels apart.
    int previous = -1;
    for (int x = 0; x < 213; ++x) {
        const TEX_PIXEL& p = *snap.PixelAt(x, 80);
        // Puts the source column together again from its two bytes.
        int column = p.red | p.green << 8;
        EXPECT_GT(column, previous);
        // 640 / 213 is about 3, so a step above 4 would mean that columns were skipped unevenly.
        EXPECT_LE(column - previous, 4);
        previous = column;
    }

    // An identity stretch is a copy; a one-pixel destination takes the first source pixel.
    FrameBuffer small(3, 2, 4, true);
    *small.PixelAt(2, 1) = TEX_PIXEL{1, 2, 3, 4};
    Bitmap same(3, 2);
    // The source corners come first, then the destination corners, both inclusive: 0 to 2 and 0 to
    // 1 cover all of the 3 x 2 buffer.
    small.RectStretch(&same, 0, 0, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(*same.PixelAt(2, 1), (TEX_PIXEL{1, 2, 3, 4}));
    Bitmap one(1, 1);
    *small.PixelAt(0, 0) = TEX_PIXEL{5, 6, 7, 8};
    small.RectStretch(&one, 0, 0, 2, 1, 0, 0, 0, 0);
    EXPECT_EQ(*one.PixelAt(0, 0), (TEX_PIXEL{5, 6, 7, 8}));
    // Corners outside either surface are refused.
    Bitmap tiny(2, 2);
    small.RectStretch(&tiny, 0, 0, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(*tiny.PixelAt(1, 1), TEX_PIXEL{});
}

TEST(FrameBuffer, RGBABufferCopyNeedsARectangleInside) {
    FrameBuffer fb(4, 3, 4, true);
    *fb.PixelAt(2, 1) = TEX_PIXEL{1, 2, 3, 4};
    // Room for a 2 x 2 rectangle, since its right and bottom edges are exclusive.
    std::vector<uint8_t> out(2 * 2 * 4, 0xEE);
    EXPECT_TRUE(fb.CopyRectToRGBABuffer({1, 1, 3, 3}, out.data()));
    // Pixel (2, 1) is the second of the first copied row, so its bytes sit at 4 to 7.
    EXPECT_EQ(out[4], 1);  // (2,1): alpha first in memory
    EXPECT_EQ(out[7], 4);
    // The right edge 5 lies beyond the width of 4. This copy refuses such a rectangle instead of
    // clipping it.
    EXPECT_FALSE(fb.CopyRectToRGBABuffer({3, 1, 5, 3}, out.data()));
}
