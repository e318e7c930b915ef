/*
 * Pins down the integer arithmetic of the per-pixel blend functions, which change a destination
 * pixel in place from a source pixel and a strength of 0 to 255. A table of grey pixels checks one
 * channel value at a time with the result worked out beforehand, a mixed pixel shows that channels
 * do not spill into each other, and a sweep compares the overlay mode with its formula over a wide
 * range of inputs.
 */
#include <gtest/gtest.h>

#include "platform/pixels/Blend.h"

namespace {
// One value in all three colours lets a single expected number cover red, green and blue. The
// default alpha of 77 is a marker that shows whether a blend wrote to the destination's alpha.
TEX_PIXEL Grey(int v, int alpha = 77) {
    return TEX_PIXEL{static_cast<uint8_t>(alpha), static_cast<uint8_t>(v), static_cast<uint8_t>(v), static_cast<uint8_t>(v)};
}
using BlendFn = void (*)(TEX_PIXEL&, TEX_PIXEL, int);
}  // namespace

TEST(Blend, ArithmeticPerMode) {
    // One row runs fn on destination grey d with source grey s at strength a.
    struct Case {
        const char* name;
        BlendFn fn;
        int d, s, a, expected;
    };
    // The shift by 8 divides by 256 and rounds down, so results can be off by one from exact
    // maths. Alpha blending 100 towards 201 at 128 gives 100 - (-101 * 128 >> 8) = 100 + 51 = 151.
    // For adding, 255 means full strength: 10 + 20 = 30, where 20 * 255 >> 8 would add just 19.
    const Case cases[] = {
        {"alpha 128 down", AlphaBlend, 200, 100, 128, 150},
        {"alpha 128 up (floor shift)", AlphaBlend, 100, 201, 128, 151},
        {"alpha 255 is the formula", AlphaBlend, 255, 0, 255, 1},
        {"alpha 0", AlphaBlend, 90, 10, 0, 90},
        {"add clamps", AdobeAdd, 100, 200, 255, 255},
        {"add full", AdobeAdd, 10, 20, 255, 30},
        {"add partial", AdobeAdd, 10, 200, 128, 110},
        {"multiply full white", AdobeMultiply, 255, 255, 255, 254},
        {"multiply full", AdobeMultiply, 200, 128, 255, 100},
        {"multiply partial", AdobeMultiply, 200, 0, 128, 100},  // 200 * (255 - 127) >> 8
        {"screen full", AdobeScreen, 100, 200, 255, 221},        // 100 + (200 * 155 >> 8)
        {"screen partial", AdobeScreen, 100, 200, 128, 160},     // 100 + ((100 * 155) >> 8)
        {"overlay dark", AdobeOverlay, 100, 255, 255, 199},      // 100 + (127 * 100 >> 7)
        {"overlay light", AdobeOverlay, 200, 0, 255, 145},       // 200 + (-128 * 55 >> 7)
        {"overlay dark to black", AdobeOverlay, 128, 0, 255, 0},
        {"overlay partial", AdobeOverlay, 100, 0, 128, 50},  // 100 + (-128 * 50 >> 7)
        {"multiply-then-add", OverlayBlend, 100, 200, 255, 178},  // t = 78, 100 + 78
    };
    for (const Case& c : cases) {
        TEX_PIXEL d = Grey(c.d);
        // The source alpha is 255, not 77, so copying it across would fail the last check.
        c.fn(d, Grey(c.s, 255), c.a);
        EXPECT_EQ(d.red, c.expected) << c.name;
        EXPECT_EQ(d.green, c.expected) << c.name;
        EXPECT_EQ(d.blue, c.expected) << c.name;
        EXPECT_EQ(d.alpha, 77) << c.name << ": destination alpha must stay";
    }
}

TEST(Blend, ChannelsAreIndependent) {
    TEX_PIXEL d{10, 0, 128, 255};
    AdobeAdd(d, TEX_PIXEL{0, 10, 200, 1}, 255);
    // Red is 0 + 10, while green (128 + 200) and blue (255 + 1) stop at 255 instead of wrapping.
    // Alpha keeps its 10.
    EXPECT_EQ(d, (TEX_PIXEL{10, 10, 255, 255}));
}

TEST(Blend, OverlayNeverLeavesByteRange) {
    for (int d = 0; d < 256; ++d)
        for (int s = 0; s < 256; s += 5)
            for (int a : {1, 100, 254, 255}) {
                // m is the smaller distance to the end of the range, give or take one at 128, and
                // it limits the change. For d = 200 and s = 255 it is 55, and 200 + (127 * 55 >>
                // 7) = 254.
                int m = d <= 128 ? d : 255 - d;
                int full = a == 255 ? d + (((s - 128) * m) >> 7) : d + (((s - 128) * ((m * a) >> 8)) >> 7);
                // The formula's own range is checked first, so a failure here points at the
                // arithmetic and one further down at AdobeOverlay.
                ASSERT_GE(full, 0);
                ASSERT_LE(full, 255);
                TEX_PIXEL p = Grey(d);
                AdobeOverlay(p, Grey(s), a);
                ASSERT_EQ(p.red, full);
            }
}
