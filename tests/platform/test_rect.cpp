/*
 * Pins down the edge rules of the rectangle helpers and the channel order of the pixel
 * conversions. Rectangles are left, top, right, bottom, with the right and bottom edges outside
 * the area. The cases centre on touching, empty, inverted and negative rectangles, where a small
 * change in a comparison or rounding shows first.
 */
#include <gtest/gtest.h>

#include "platform/base/Geometry.h"

TEST(Rect, IntersectFailsOnTouchingEdgesButLineIntersectKeepsThem) {
    sRECT a{0, 0, 10, 10}, b{10, 0, 20, 10};
    // Filled with junk so that the checks prove a failed call clears the output.
    sRECT out{1, 2, 3, 4};
    EXPECT_EQ(sIntersectRect(&out, &a, &b), 0);
    EXPECT_EQ(out, (sRECT{0, 0, 0, 0}));
    EXPECT_EQ(sIntersectLine(&out, &a, &b), 1);
    // The shared edge comes back as a rectangle of zero width, which the line version counts as a
    // hit. A gap, as between 10 and 12 below, still fails.
    EXPECT_EQ(out, (sRECT{10, 0, 10, 10}));

    sRECT c{12, 0, 20, 10};
    out = sRECT{1, 2, 3, 4};
    EXPECT_EQ(sIntersectLine(&out, &a, &c), 0);
    EXPECT_EQ(out, sRECT{});

    // The output may alias an operand.
    sRECT d{5, 5, 15, 15};
    // The result must not be written before both inputs have been read, since output and first
    // operand are the same object here.
    EXPECT_EQ(sIntersectRect(&d, &d, &a), 1);
    EXPECT_EQ(d, (sRECT{5, 5, 10, 10}));
}

TEST(Rect, UnionIgnoresEmptyOperands) {
    sRECT empty{3, 3, 3, 9}, r{5, 5, 6, 6}, out;
    sUnionRect(&out, &empty, &r);
    EXPECT_EQ(out, r);
    sUnionRect(&out, &r, &empty);
    EXPECT_EQ(out, r);
    // Inverted edges count as empty too. With both operands empty, the result is the second one.
    sRECT otherEmpty{7, 7, 1, 1};
    sUnionRect(&out, &empty, &otherEmpty);
    EXPECT_EQ(out, otherEmpty);  // copied unchanged even though empty
    sRECT far{20, -4, 30, 2};
    sUnionRect(&out, &r, &far);
    EXPECT_EQ(out, (sRECT{5, -4, 30, 6}));
}

// The bands come as top, left, right, bottom. Top and bottom take the full width, while the sides
// cover only the rows between them. The array needs room for four, and bands without area are left
// out.
TEST(Rect, RemoveGivesBandsInOrder) {
    sRECT pieces[4];
    ASSERT_EQ(sRemoveRect({0, 0, 10, 10}, {3, 3, 6, 6}, pieces), 4);
    EXPECT_EQ(pieces[0], (sRECT{0, 0, 10, 3}));
    EXPECT_EQ(pieces[1], (sRECT{0, 3, 3, 6}));
    EXPECT_EQ(pieces[2], (sRECT{6, 3, 10, 6}));
    EXPECT_EQ(pieces[3], (sRECT{0, 6, 10, 10}));

    // b overlapping the right and bottom: the left band spans to a's bottom.
    ASSERT_EQ(sRemoveRect({0, 0, 10, 10}, {5, 5, 20, 20}, pieces), 2);
    EXPECT_EQ(pieces[0], (sRECT{0, 0, 10, 5}));
    EXPECT_EQ(pieces[1], (sRECT{0, 5, 5, 10}));

    EXPECT_EQ(sRemoveRect({0, 0, 10, 10}, {0, 0, 10, 10}, pieces), 0);   // covered
    // Zero comes back both for a covered and for a disjoint rectangle, so the count alone does not
    // tell a caller which it was.
    EXPECT_EQ(sRemoveRect({0, 0, 10, 10}, {20, 20, 30, 30}, pieces), 0);  // disjoint
}

// What is cut from one rectangle is cut from the other without scaling: the source loses 5 on its
// left, so the destination's left goes from 20 to 25.
TEST(Rect, ClipSomeRectsMovesBothBySameAmounts) {
    sRECT src{-5, 0, 5, 10}, dst{20, 20, 30, 30};
    EXPECT_EQ(sClipSomeRects(dst, {0, 0, 640, 480}, src, {0, 0, 100, 100}), 1);
    EXPECT_EQ(src, (sRECT{0, 0, 5, 10}));
    EXPECT_EQ(dst, (sRECT{25, 20, 30, 30}));

    // Destination past the frame's bottom-right.
    src = {0, 0, 10, 10};
    dst = {635, 475, 645, 485};
    EXPECT_EQ(sClipSomeRects(dst, {0, 0, 640, 480}, src, {0, 0, 10, 10}), 1);
    EXPECT_EQ(dst, (sRECT{635, 475, 640, 480}));
    EXPECT_EQ(src, (sRECT{0, 0, 5, 5}));

    src = {0, 0, 10, 10};
    dst = {700, 0, 710, 10};
    EXPECT_EQ(sClipSomeRects(dst, {0, 0, 640, 480}, src, {0, 0, 10, 10}), 0);
    // When nothing is left, both rectangles are cleared, not just the one that missed.
    EXPECT_EQ(dst, sRECT{});
    EXPECT_EQ(src, sRECT{});
}

// The width 11 divided by 2 becomes 6, so with the corner at 5 the right edge is 11. The flag
// decides whether the corner is divided as well.
TEST(Rect, ContractRoundsSizesUp) {
    sRECT r{10, 10, 21, 20};
    sContractRect(&r, {0, 0, 100, 100}, 2, true);
    EXPECT_EQ(r, (sRECT{5, 5, 11, 10}));

    r = {10, 10, 21, 20};
    sContractRect(&r, {0, 0, 100, 100}, 1, true);
    EXPECT_EQ(r, (sRECT{10, 10, 21, 20}));

    r = {10, 10, 21, 20};
    sContractRect(&r, {0, 0, 100, 100}, 2, false);  // position kept
    EXPECT_EQ(r, (sRECT{10, 10, 16, 15}));

    r = {-3, 0, 4, 4};  // truncation toward zero
    sContractRect(&r, {0, 0, 0, 0}, 2, true);
    // The corner -3 / 2 becomes -1, and the width 7 rounds up to 4, giving a right edge of 3.
    EXPECT_EQ(r, (sRECT{-1, 0, 3, 2}));
}

// The channel values differ from each other, so a swapped pair cannot pass. RGB input gets alpha
// 255, and converting to RGB drops the alpha.
TEST(Pixel, ConversionsKeepChannelsAndMemoryOrder) {
    TEX_PIXEL p = RGBtoTEX_PIXEL(1, 2, 3);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&p);
    EXPECT_EQ(bytes[0], 255);  // alpha, red, green, blue in memory
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[2], 2);
    EXPECT_EQ(bytes[3], 3);
    EXPECT_EQ(RGBAtoTEX_PIXEL(RGBA{9, 8, 7, 6}), (TEX_PIXEL{6, 9, 8, 7}));
    EXPECT_EQ(TEX_PIXELtoRGBA(TEX_PIXEL{6, 9, 8, 7}), (RGBA{9, 8, 7, 6}));
    EXPECT_EQ(TEX_PIXELtoRGB(TEX_PIXEL{6, 9, 8, 7}), (RGB{9, 8, 7}));
    EXPECT_EQ(RGBtoTEX_PIXEL(RGB{4, 5, 6}), (TEX_PIXEL{255, 4, 5, 6}));
}
