/*
 * Checks how sprites are assembled from their own TEX data and from TGA images laid beside them,
 * and how they are drawn into a frame buffer. The loading tests write their files before asking a
 * ResourceManager for the sprite. The drawing tests mostly build a sprite straight from bytes in
 * memory and compare single frame pixels. Resource paths, sysInfo and the debug sink are shared by
 * the whole process, so the fixture sets them before each test and resets them afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/DebugLog.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/resources/ResourceManager.h"
#include "platform/pixels/Sprite.h"
#include "platform/base/SysInfo.h"
#include "platform/pixels/Tga.h"
#include "platform/test_tex_util.h"
#include "support/temp_dir.h"
#include "support/test_application.h"

namespace {

std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// A w x h TGA of one colour with a transparent top-left pixel.
std::string Image(int w, int h, RGBA colour) {
    std::vector<RGBA> px(size_t(w) * h, colour);
    // Colour checks therefore have to sample away from (0, 0); in a 2 x 1 image that leaves only
    // (1, 0).
    px[0] = RGBA{};
    return Bytes(EncodeTGA32(px.data(), w, h));
}

// kGrey goes into one image only, so finding it in a palette points to that image.
const RGBA kRed{200, 10, 10, 255}, kGreen{10, 200, 10, 255}, kBlue{10, 10, 200, 255}, kGrey{90, 90, 90, 255};

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSysInfo();
        // The paths are static, so one left by an earlier test would still be searched if it were
        // not dropped first.
        ResourceManager::DeleteDynamicResourcePaths();
        ResourceManager::AddDynamicResourcePath("res");
        RegisterSpriteResources();
        SetDebugStringSink([this](const char* t) { log += t; });
    }
    void TearDown() override {
        SetDebugStringSink(nullptr);
        ResourceManager::DeleteDynamicResourcePaths();
        InitSysInfo();
    }
    // The cast is unchecked; it relies on RegisterSpriteResources having run, so that kResTEX
    // numbers produce TSprite objects.
    TSprite* Load(int number) { return static_cast<TSprite*>(manager.LoadResource(kResTEX, number)); }
    // The sprite's own data: one loop, one 3 x 2 cel of palette entry 9.
    void WriteOwnSprite(int number) {
        WriteTestFile("res/" + std::to_string(number) + ".TEX",
                      Bytes(MakeTex({{HandCel{3, 2, 0, 0, {{8, 3, 0, 9}, {8, 3, 0, 9}}}}})));
    }
    static RGBA PixelColour(TSprite* s, int loop, int cel, int x, int y, unsigned char* op = nullptr) {
        RGBA c;
        unsigned char o;
        s->GetPixel(loop, cel, x, y, c, o);
        if (op) *op = o;
        return c;
    }
    // Counts occurrences of the text in the log, not line ends. Tests compare the result with 1,
    // so a message that is missing and one that is repeated both fail.
    int Lines(const char* text) const {
        int n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }

    // Members are destroyed in reverse order: log goes first, then the manager, and the folder
    // last. The sink writes into log, so TearDown has to detach it before a message from the
    // manager's destruction could reach a dead string.
    TempDir dir;
    TestApplication app;
    ResourceManager manager;
    std::string log;
};

}  // namespace

TEST_F(SpriteTest, ArtistImagesReplaceTheCels) {
    // The sprite's own data has one loop with one cel, so the larger counts below can come only
    // from the images.
    WriteOwnSprite(1234);
    WriteTestFile("debug/1234-l0c0.tga", Image(4, 3, kRed));
    WriteTestFile("debug/1234-l0c1.tga", Image(2, 2, kGreen));
    WriteTestFile("debug/1234-l1c0.tga", Image(5, 1, kBlue));
    WriteTestFile("debug/1234-l3c0.tga", Image(2, 1, kGrey));  // loop 2 is missing: not a cel
    TSprite* s = Load(1234);
    ASSERT_EQ(s->GetNumLoops(), 2);
    EXPECT_EQ(s->GetNumCels(0), 2);
    EXPECT_EQ(s->GetNumCels(1), 1);
    EXPECT_EQ(s->GetWidth(0, 0), 4);
    EXPECT_EQ(s->GetHeight(0, 0), 3);
    EXPECT_EQ(s->GetWidth(1, 0), 5);
    EXPECT_EQ(PixelColour(s, 0, 0, 1, 0), kRed);
    EXPECT_EQ(PixelColour(s, 0, 1, 1, 1), kGreen);
    EXPECT_EQ(PixelColour(s, 1, 0, 4, 0), kBlue);
    unsigned char op = 0;
    EXPECT_EQ(PixelColour(s, 0, 0, 0, 0, &op).alpha, 0);  // transparent corner
    EXPECT_EQ(op, 1);
    // The unused image still took part in the palette.
    bool hasGrey = false;
    // GetColor answers in the frame's pixel format, hence the conversion before comparing. The
    // position of a colour in the palette is not fixed, so all 256 entries are scanned.
    for (int i = 0; i < 256; ++i) hasGrey |= TEX_PIXELtoRGBA(s->GetColor(i)) == kGrey;
    EXPECT_TRUE(hasGrey);
}

TEST_F(SpriteTest, SingleArtistImageAndNoImages) {
    // Number 77 has no TEX file, and a name without loop and cel parts stands for loop 0, cel 0.
    WriteTestFile("debug/77.tga", Image(3, 3, kGreen));
    TSprite* s = Load(77);
    ASSERT_EQ(s->GetNumLoops(), 1);
    EXPECT_EQ(s->GetNumCels(0), 1);
    EXPECT_EQ(PixelColour(s, 0, 0, 2, 2), kGreen);

    WriteOwnSprite(78);
    TSprite* own = Load(78);
    ASSERT_EQ(own->GetNumLoops(), 1);
    // The expected colour goes to the frame's pixel format and back, so that any loss in the
    // conversion also appears on this side.
    EXPECT_EQ(PixelColour(own, 0, 0, 0, 0), TEX_PIXELtoRGBA(RGBtoTEX_PIXEL(TestPaletteColour(9))));
}

TEST_F(SpriteTest, SettingsIniGivesModesAndOffsets) {
    WriteTestFile("debug/1234-l0c0.tga", Image(2, 2, kRed));
    WriteTestFile("debug/1234-l0c1.tga", Image(2, 2, kGreen));
    // The section is the resource number and each key names its loop and cel. Cel 0 has no keys
    // here and serves as the control for the mode check.
    WriteTestFile("debug/TEX.ini", "[exists]\nexists=1\n[1234]\nl0c1-mode=16\nl0c1-x=-5\nl0c1-y=7\n");
    TSprite* s = Load(1234);
    unsigned char op = 0;
    PixelColour(s, 0, 1, 1, 1, &op);
    EXPECT_EQ(op, 16);
    EXPECT_EQ(s->GetX(0, 1), -5);
    EXPECT_EQ(s->GetY(0, 1), 7);
    PixelColour(s, 0, 0, 1, 1, &op);
    EXPECT_NE(op, 16);

    // The same ini without its "exists" key is ignored.
    WriteTestFile("debug/TEX.ini", "[exists]\n[1234]\nl0c1-mode=16\nl0c1-x=-5\n");
    // A second manager is needed because the first already holds 1234 as loaded with the earlier
    // settings.
    ResourceManager other;
    TSprite* t = static_cast<TSprite*>(other.LoadResource(kResTEX, 1234));
    PixelColour(t, 0, 1, 1, 1, &op);
    EXPECT_NE(op, 16);
    EXPECT_EQ(t->GetX(0, 1), 0);
}

TEST_F(SpriteTest, NamedResourceFindsImagesBesideItsName) {
    WriteTestFile("art/cards-l0c0.tga", Image(2, 1, kRed));
    WriteTestFile("art/cards-l0c1.tga", Image(2, 1, kBlue));
    WriteTestFile("art/cards.ini", "[exists]\nexists=1\n[0]\nl0c0-x=3\n");
    // The name is that of cel 1's image, yet the whole set sharing the stem art/cards is gathered,
    // cel 0 included. The ini is found by the same stem and uses section [0].
    TSprite* s = static_cast<TSprite*>(manager.LoadResource(kResTEX, "art/cards-l0c1.tga"));
    ASSERT_EQ(s->GetNumLoops(), 1);
    EXPECT_EQ(s->GetNumCels(0), 2);
    EXPECT_EQ(PixelColour(s, 0, 1, 1, 0), kBlue);
    EXPECT_EQ(s->GetX(0, 0), 3);
}

TEST_F(SpriteTest, DamagedArtistImagesLeaveTheSpritesOwnCels) {
    const RGBA own = TEX_PIXELtoRGBA(RGBtoTEX_PIXEL(TestPaletteColour(9)));
    std::vector<uint8_t> good = EncodeTGA32(std::vector<RGBA>(6, kRed).data(), 3, 2);
    std::vector<uint8_t> compressed = good;
    // Byte 2 of a TGA header is the image type; 10 means run-length encoded true colour.
    compressed[2] = 10;
    std::vector<uint8_t> colourMapped = good;
    colourMapped[1] = 1;  // a colour map that is not there
    // Bytes 5 and 7 give the map's length and entry size: 200 entries of 24 bits claim 600 bytes.
    colourMapped[5] = 200;
    colourMapped[7] = 24;
    // Cel 0 damaged, or cel 0 sound and cel 1 damaged.
    struct Case {
        const char* name;
        std::string cel0, cel1;
    };
    // Both cuts, at 30 and 25 bytes, fall behind the 18-byte TGA header, so the header is whole
    // and the shortage lies in what follows it.
    const Case cases[] = {
        {"compressed cel 0", Bytes(compressed), ""},
        {"cut cel 0", Bytes(good).substr(0, 30), ""},
        {"missing colour map", Bytes(colourMapped), ""},
        {"damaged cel 1", Bytes(good), Bytes(good).substr(0, 25)},
    };
    int number = 500;
    for (const Case& c : cases) {
        WriteOwnSprite(number);
        WriteTestFile("debug/" + std::to_string(number) + "-l0c0.tga", c.cel0);
        if (!c.cel1.empty()) WriteTestFile("debug/" + std::to_string(number) + "-l0c1.tga", c.cel1);
        log.clear();
        // Each case takes a new number, so neither files nor sprites from the previous case can
        // answer for it.
        TSprite* s = Load(number++);
        ASSERT_EQ(s->GetNumLoops(), 1) << c.name;
        EXPECT_EQ(s->GetNumCels(0), 1) << c.name;
        EXPECT_EQ(s->GetWidth(0, 0), 3) << c.name;
        // The red image is 3 x 2 like the sprite's own cel, so size cannot tell them apart; the
        // colour does. In the last case this also shows that a sound cel 0 is dropped when cel 1
        // is damaged.
        EXPECT_EQ(PixelColour(s, 0, 0, 0, 0), own) << c.name;
        EXPECT_EQ(Lines("keeps its own cels"), 1) << c.name << "\n" << log;
    }
}

TEST_F(SpriteTest, EveryTruncatedArtistImageIsRefusedSafely) {
    std::vector<RGBA> px(4 * 3, kBlue);
    const std::string whole = Bytes(EncodeTGA32(px.data(), 4, 3));
    for (size_t n = 0; n < whole.size(); n += 3) {
        const int number = 1000 + static_cast<int>(n);
        WriteOwnSprite(number);
        // The first length is 0, an empty file. The image is 4 wide and the own cel 3, so the
        // width alone shows which one was used.
        WriteTestFile("debug/" + std::to_string(number) + ".tga", whole.substr(0, n));
        TSprite* s = Load(number);
        ASSERT_EQ(s->GetWidth(0, 0), 3) << n;  // its own cel
    }
}

TEST_F(SpriteTest, DamagedTexDataGivesAnEmptySprite) {
    // The row carries three palette entries while the cel is two pixels wide.
    std::vector<uint8_t> bad = MakeTex({{HandCel{2, 1, 0, 0, {{2, 3, 0, 5, 6, 7}}}}});
    WriteTestFile("res/900.TEX", Bytes(bad));
    log.clear();
    TSprite* s = Load(900);
    EXPECT_EQ(s->GetNumLoops(), 0);
    EXPECT_EQ(s->GetNumCels(0), 0);
    EXPECT_EQ(s->GetWidth(0, 0), 0);
    EXPECT_EQ(Lines("refused"), 1) << log;
    FrameBuffer fb(8, 8, 4, true);
    // Drawing a sprite without loops must return quietly and leave the frame as it was.
    s->CopyPixels(0, 0, &fb, {0, 0, 2, 1}, {0, 0, 2, 1}, 255, 1, false, nullptr);
    EXPECT_EQ(*fb.PixelAt(0, 0), TEX_PIXEL{});

    WriteTestFile("res/901.TEX", "not a sprite");
    EXPECT_EQ(Load(901)->GetNumLoops(), 0);
}

TEST_F(SpriteTest, HandBuiltSpriteDrawsItsTwoColours) {
    const std::vector<uint8_t> data = MakeTex({{HandCel{2, 1, 0, 0, {{2, 2, 0, 5, 6}}}}});
    ASSERT_EQ(data.size(), 799u);
    TSprite s(kResTEX, 42, data.data(), static_cast<int>(data.size()), &manager);
    FrameBuffer fb(4, 2, 4, true);
    // Right and bottom edges are exclusive: {1, 1, 3, 2} covers x 1 and 2 in row 1, so x 3 stays
    // empty.
    s.CopyPixels(0, 0, &fb, {1, 1, 3, 2}, {0, 0, 2, 1}, 255, 1, false, nullptr);
    EXPECT_EQ(*fb.PixelAt(1, 1), RGBtoTEX_PIXEL(TestPaletteColour(5)));
    EXPECT_EQ(*fb.PixelAt(2, 1), RGBtoTEX_PIXEL(TestPaletteColour(6)));
    EXPECT_EQ(*fb.PixelAt(3, 1), TEX_PIXEL{});
    EXPECT_EQ(*fb.PixelAt(1, 0), TEX_PIXEL{});
    // This total relies on the counter starting at 0 for the test, as sysInfo is shared.
    EXPECT_EQ(sysInfo.spritePixelsDrawn, 2);
}

TEST_F(SpriteTest, CopyPixelsClipsAndMagnifies) {
    // Every row holds entries 0 to 9 in order, so a drawn colour tells which sprite column it came
    // from.
    std::vector<std::vector<uint8_t>> rows(10, std::vector<uint8_t>{2, 10, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const std::vector<uint8_t> data = MakeTex({{HandCel{10, 10, 0, 0, rows}}});
    TSprite s(kResTEX, 43, data.data(), static_cast<int>(data.size()), &manager);
    const auto colour = [](int i) { return RGBtoTEX_PIXEL(TestPaletteColour(i)); };

    // Magnification 2 at the right edge: two sprite columns, four frame
    // columns. Magnified drawing goes through the alpha renderer, which keeps
    // the frame's alpha byte.
    const auto rgb = [](const TEX_PIXEL& p) { return TEX_PIXELtoRGB(p); };
    FrameBuffer fb(640, 480, 4, true);
    s.CopyPixels(0, 0, &fb, {635, 0, 645, 10}, {0, 0, 10, 10}, 255, 2, false, nullptr);
    EXPECT_EQ(rgb(*fb.PixelAt(635, 0)), rgb(colour(0)));
    EXPECT_EQ(rgb(*fb.PixelAt(636, 19)), rgb(colour(0)));
    EXPECT_EQ(rgb(*fb.PixelAt(637, 5)), rgb(colour(1)));
    EXPECT_EQ(rgb(*fb.PixelAt(638, 0)), rgb(colour(1)));
    EXPECT_EQ(fb.PixelAt(638, 0)->alpha, 0);
    // Columns 635 to 639 give room for five frame columns; a third doubled column would need six,
    // so 639 stays untouched.
    EXPECT_EQ(*fb.PixelAt(639, 0), TEX_PIXEL{});
    // Ten sprite rows doubled fill frame rows 0 to 19.
    EXPECT_EQ(*fb.PixelAt(635, 20), TEX_PIXEL{});

    // Off the top-left at magnification 1: the visible part, shifted.
    FrameBuffer g(8, 8, 4, true);
    // Clipping three columns on the left moves the source start to column 3: frame x 0 shows entry
    // 3 and x 6 shows entry 9. The right edge 7 is exclusive.
    s.CopyPixels(0, 0, &g, {-3, -2, 7, 8}, {0, 0, 10, 10}, 255, 1, false, nullptr);
    EXPECT_EQ(*g.PixelAt(0, 0), colour(3));
    EXPECT_EQ(*g.PixelAt(6, 7), colour(9));
    EXPECT_EQ(*g.PixelAt(7, 0), TEX_PIXEL{});
}

TEST_F(SpriteTest, FailedClippingChecksDrawNothing) {
    std::vector<std::vector<uint8_t>> rows(10, std::vector<uint8_t>{8, 10, 0, 4});
    const std::vector<uint8_t> data = MakeTex({{HandCel{10, 10, 0, 0, rows}}});
    TSprite s(kResTEX, 44, data.data(), static_cast<int>(data.size()), &manager);
    FrameBuffer fb(16, 16, 4, true);
    // A source reaching past the cel at magnification 2 passes the magnified
    // clip but fails the checks.
    log.clear();
    // The source ends at column 12 but the cel is 10 wide. The whole call is dropped, including
    // column 9, which does exist.
    s.CopyPixels(0, 0, &fb, {0, 0, 3, 10}, {9, 0, 12, 10}, 255, 2, false, nullptr);
    EXPECT_EQ(Lines("sourceRect.right <= GetWidth(loop, cel)"), 1) << log;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(*fb.PixelAt(x, y), TEX_PIXEL{});
    // Unknown loops and cels draw nothing and answer 0.
    s.CopyPixels(1, 0, &fb, {0, 0, 3, 3}, {0, 0, 3, 3}, 255, 1, false, nullptr);
    s.CopyPixels(0, 5, &fb, {0, 0, 3, 3}, {0, 0, 3, 3}, 255, 1, false, nullptr);
    EXPECT_EQ(*fb.PixelAt(0, 0), TEX_PIXEL{});
    EXPECT_EQ(s.GetWidth(0, -1), 0);
    EXPECT_EQ(s.GetNumCels(3), 0);
}

TEST_F(SpriteTest, AlphaAndColouredAlphaRenderersAreChosen) {
    const std::vector<uint8_t> data = MakeTex({{HandCel{2, 1, 0, 0, {{16, 1, 0, 3, 2, 1, 0, 4}}}}});
    TSprite s(kResTEX, 45, data.data(), static_cast<int>(data.size()), &manager);
    FrameBuffer fb(2, 2, 4, true);
    s.CopyPixels(0, 0, &fb, {0, 0, 2, 1}, {0, 0, 2, 1}, 255, 1, true, nullptr);
    EXPECT_EQ(*fb.PixelAt(0, 0), (TEX_PIXEL{0, 247, 66, 40}));  // the add marker
    // This goes to row 1, because row 0 already holds the marker from the call above.
    s.CopyPixels(0, 0, &fb, {0, 1, 2, 2}, {0, 0, 2, 1}, 0, 1, false, nullptr);
    EXPECT_EQ(*fb.PixelAt(1, 1), TEX_PIXEL{});  // alpha 0 draws nothing visible
    // The global switch gives the same marker as the true argument did. TearDown runs InitSysInfo
    // again after it has been set.
    sysInfo.showColoredAlpha = 1;
    FrameBuffer g(2, 1, 4, true);
    s.CopyPixels(0, 0, &g, {0, 0, 2, 1}, {0, 0, 2, 1}, 255, 1, false, nullptr);
    EXPECT_EQ(*g.PixelAt(0, 0), (TEX_PIXEL{0, 247, 66, 40}));
}
