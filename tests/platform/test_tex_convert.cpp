/*
 * Checks the conversion of TGA images to sprite data and back, going through encoded bytes in both
 * directions. Exact round trips are tested for palette and direct colour, followed by images with
 * an empty alpha channel and by the error texts for refused input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/pixels/Tex.h"
#include "platform/pixels/TexConvert.h"
#include "platform/pixels/Tga.h"
#include "platform/test_tex_util.h"

namespace {

// Silences debug output for its scope. The destructor sets the sink to null and does not restore
// an earlier one, so it must not be nested inside another sink.
struct Quiet {
    Quiet() { SetDebugStringSink([](const char*) {}); }
    ~Quiet() { SetDebugStringSink(nullptr); }
};

std::vector<RGBA> Decode(const std::vector<uint8_t>& tga, int* w, int* h) {
    std::vector<RGBA> px;
    EXPECT_TRUE(loadImage(tga.data(), tga.size(), w, h, &px));
    return px;
}

}  // namespace

TEST(TexConvert, TgaThroughTexAndBackIsExact) {
    std::vector<RGBA> image;
    for (int i = 0; i < 12 * 7; ++i)
        image.push_back(i % 9 == 0 ? RGBA{} : RGBA{uint8_t(i * 3), uint8_t(255 - i), uint8_t(i % 5 * 40), uint8_t(i % 4 == 1 ? 90 : 255)});
    const std::vector<uint8_t> tga = EncodeTGA32(image.data(), 12, 7);
    // Both modes can be exact: 84 pixels cannot exceed the 256 palette entries, and mode 128
    // stores colours directly. Clear pixels are all zero in the source because their colour would
    // not survive.
    for (int mode : {4, 128}) {
        std::vector<uint8_t> tex, back;
        std::string error;
        ASSERT_TRUE(TgaToTex(tga.data(), tga.size(), mode, &tex, &error)) << error;
        ASSERT_TRUE(TexCelToTga(tex.data(), tex.size(), 0, 0, &back, &error)) << error;
        int w, h;
        EXPECT_EQ(Decode(back, &w, &h), image) << mode;
        EXPECT_EQ(w, 12);
        EXPECT_EQ(h, 7);
    }
}

TEST(TexConvert, ImageWithAnEmptyAlphaChannelKeepsItsColours) {
    const std::vector<RGBA> image = {{10, 20, 30, 0}, {40, 50, 60, 0}, {0, 0, 0, 0}, {10, 20, 30, 0}};
    const std::vector<uint8_t> tga = EncodeTGA32(image.data(), 2, 2);
    std::vector<uint8_t> tex, back;
    std::string error;
    ASSERT_TRUE(TgaToTex(tga.data(), tga.size(), 4, &tex, &error));
    ASSERT_TRUE(TexCelToTga(tex.data(), tex.size(), 0, 0, &back, &error));
    int w, h;
    const std::vector<RGBA> out = Decode(back, &w, &h);
    ASSERT_EQ(out.size(), 4u);
    // No pixel has any alpha but some have colour, so the whole image counts as opaque, black
    // pixel included.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(out[i], (RGBA{image[i].red, image[i].green, image[i].blue, 255})) << i;
}

TEST(TexConvert, RefusalsSayWhy) {
    Quiet quiet;
    std::vector<uint8_t> out;
    std::string error;
    const std::vector<uint8_t> junk = {1, 2, 3};
    EXPECT_FALSE(TgaToTex(junk.data(), junk.size(), 4, &out, &error));
    EXPECT_FALSE(error.empty());

    const std::vector<uint8_t> tex = MakeTex({{HandCel{2, 1, 0, 0, {{2, 2, 0, 5, 6}}}, HandCel{}}});
    error.clear();
    EXPECT_FALSE(TexCelToTga(tex.data(), tex.size(), 1, 0, &out, &error));
    EXPECT_NE(error.find("no loop 1"), std::string::npos);
    EXPECT_FALSE(TexCelToTga(tex.data(), tex.size(), 0, 1, &out, &error));
    EXPECT_NE(error.find("empty"), std::string::npos);
    // One byte short is enough for refusal, even though the cel asked for is not the one cut.
    EXPECT_FALSE(TexCelToTga(tex.data(), tex.size() - 1, 0, 0, &out, &error));
    ASSERT_TRUE(TexCelToTga(tex.data(), tex.size(), 0, 0, &out, &error));
    int w, h;
    const std::vector<RGBA> px = Decode(out, &w, &h);
    EXPECT_EQ(px[0], TEX_PIXELtoRGBA(RGBtoTEX_PIXEL(TestPaletteColour(5))));
    EXPECT_EQ(px[1], TEX_PIXELtoRGBA(RGBtoTEX_PIXEL(TestPaletteColour(6))));
}
