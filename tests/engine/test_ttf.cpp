/*
 * Loads TrueType fonts through zebFont and zebText and checks the glyph sprites they end up with:
 * size, colour, spacing, ink, kerning and caching. A sprite is kept in the default resource
 * manager under a key made from font number, point size and colour, so two texts that resolve to
 * the same key share one sprite. The tests on the fixture need an installed font. The two plain
 * tests build their own harness and register only a sprite font, which lets them reach the
 * fallback to the default font. The harness's debug log serves as evidence of which path a load
 * took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/text/zebFont.h"
#include "engine/text/zebText.h"
#include "engine_support.h"
#include "platform/resources/ResourceManager.h"
#include "platform/pixels/Sprite.h"
#include "test_text_support.h"

namespace {

// The harness is a member, so it already exists when SetUp registers the fonts. The fatal
// assertion there keeps the test body from running without them.
class TrueTypeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AddTrueTypeFonts()) << "DejaVu Sans (fonts-dejavu-core) is not installed"; }

    // Counts matching lines, not matches: a line that holds the text twice counts once.
    int LogCount(const std::string& part) const {
        return static_cast<int>(std::count_if(engine.debugLog.begin(), engine.debugLog.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    // Whether any pixel of a cel has some alpha.
    static bool HasInk(const TSprite* sprite, int cel) {
        // Width and height are asked for each cel, because glyph cells differ in width. A cel with
        // no pixels counts as having no ink.
        for (int y = 0; y < sprite->GetHeight(0, cel); ++y)
            for (int x = 0; x < sprite->GetWidth(0, cel); ++x) {
                RGBA colour;
                unsigned char op = 0;
                sprite->GetPixel(0, cel, x, y, colour, op);
                if (colour.alpha != 0) return true;
            }
        return false;
    }

    EngineHarness engine;
};

}  // namespace

TEST_F(TrueTypeTest, AFontWithoutInfoIsElevenPointAntialiasedInTheDefaultColour) {
    zebFont font;
    ASSERT_TRUE(font.SetFont(80, -1, defaultFTColor));
    EXPECT_EQ(font.GetKind(), kFontTrueType);
    EXPECT_EQ(font.GetPointSize(), 11);
    EXPECT_EQ(font.GetColour(), defaultFTColor);
    EXPECT_EQ(font.GetFTFontInfo(), (FTFontInfo{-1, 11, defaultFTColor, 1, 0}));
    const TSprite* sprite = font.GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetType(), kResFNTS);
    // The key holds the resolved size 11, not the -1 that was passed to SetFont.
    EXPECT_EQ(sprite->GetNumber(), FontSpriteCacheKey(80, 11, defaultFTColor));
    // The character code is used directly as the cel number, hence 256 cels in loop 0.
    ASSERT_EQ(sprite->GetNumCels(0), 256);
    // Every cel is one line of glyph cells: the line height is one more.
    EXPECT_EQ(font.GetLineHeight(), sprite->GetHeight(0, 'A') + 1);
    EXPECT_GT(font.GetLineHeight(), 11);
    EXPECT_TRUE(HasInk(sprite, 'W'));
    EXPECT_FALSE(HasInk(sprite, ' '));
    // Passing -1 as the second character means there is no neighbour to pair with.
    EXPECT_GT(font.GetWidthOfChar('W', -1), font.GetWidthOfChar('i', -1));
}

TEST_F(TrueTypeTest, InfoRowsGiveSizeColourAndTheRowsLetterSpacing) {
    zebFont font;
    font.SetFont(84, -1, defaultFTColor);
    EXPECT_EQ(font.GetPointSize(), 19);
    EXPECT_EQ(font.GetColour(), (RGB{255, 242, 0}));
    EXPECT_EQ(font.GetLetterSpacing(), 2);
    EXPECT_EQ(font.GetWidthAdd(), 4);  // the info id, added to every width
    EXPECT_EQ(font.GetWidthOfChar('A', -1), font.GetSprite()->GetWidth(0, 'A') + 4);
    // An explicit size and colour win over the info's.
    zebFont sized;
    sized.SetFont(84, 12, RGB{10, 20, 30});
    EXPECT_EQ(sized.GetPointSize(), 12);
    EXPECT_EQ(sized.GetColour(), (RGB{10, 20, 30}));
    EXPECT_LT(sized.GetLineHeight(), font.GetLineHeight());
}

TEST_F(TrueTypeTest, ASecondTextInTheSameFontSizeAndColourIsServedFromTheGlyphCache) {
    zebText first;
    first.SetFont(81, -1, defaultFTColor);
    const int built = LogCount(".FNTS failed to load");
    EXPECT_EQ(built, 1);  // the cache was asked once, then the sprite was made
    // Counted after the first build, so the second text must add no resource at all.
    const int resources = DefaultResourceManager()->GetNumResources();

    zebText second;
    second.SetFont(81, -1, defaultFTColor);
    // The pointers are compared: an equal copy of the sprite would not do.
    EXPECT_EQ(second.GetFont().GetSprite(), first.GetFont().GetSprite());
    EXPECT_EQ(second.GetLineHeight(), first.GetLineHeight());
    EXPECT_EQ(LogCount(".FNTS failed to load"), built);
    EXPECT_EQ(DefaultResourceManager()->GetNumResources(), resources);

    // Colours that differ only in the low two bits share the first sprite and colour.
    zebText near;
    // Without its low two bits 254 equals 255, and 2 and 3 both become 0, so this request meets
    // the sprite built for 255, 0, 0.
    near.SetFont(81, -1, RGB{254, 2, 3});
    EXPECT_EQ(near.GetFont().GetSprite(), first.GetFont().GetSprite());
    EXPECT_EQ(near.GetFont().GetColour(), (RGB{255, 0, 0}));
    zebText other;
    other.SetFont(81, -1, RGB{0, 0, 255});
    EXPECT_NE(other.GetFont().GetSprite(), first.GetFont().GetSprite());

    // The sprite outlives its texts in the cache.
    const TSprite* sprite = first.GetFont().GetSprite();
    {
        zebText* gone = new zebText;
        gone->SetFont(81, -1, defaultFTColor);
        delete gone;
    }
    EXPECT_GE(DefaultResourceManager()->GetReferenceCount(sprite), 1);
}

TEST_F(TrueTypeTest, TheSameTrueTypeFontReloadsOnlyWhenSizeOrColourDiffer) {
    zebFont font;
    ASSERT_TRUE(font.SetFont(90, -1, defaultFTColor));
    EXPECT_EQ(font.GetPointSize(), 14);
    const TSprite* sprite = font.GetSprite();
    // Size 14 and this colour are what the first call resolved to, so nothing differs and SetFont
    // answers false.
    EXPECT_FALSE(font.SetFont(90, 14, RGB{82, 227, 255}));
    // -1 differs from the stored size: it loads again and finds the cache.
    EXPECT_TRUE(font.SetFont(90, -1, defaultFTColor));
    EXPECT_EQ(font.GetSprite(), sprite);
    // Size 20 gives another key, so this load cannot end at the first sprite.
    EXPECT_TRUE(font.SetFont(90, 20, RGB{82, 227, 255}));
    EXPECT_NE(font.GetSprite(), sprite);
}

TEST(TrueTypeDamaged, BytesThatAreNoFontFallBackToFontThirtyOne) {
    EngineHarness engine;
    AddTestSpriteFont(kDefaultFont);
    // The bytes are registered as the data of font 92, so the lookup succeeds and the failure
    // comes later, when a face is made from them.
    AddTrueTypeData(2100092, std::vector<uint8_t>(64, 0x5A));
    zebFont garbage;
    garbage.SetFont(92, -1, defaultFTColor);
    EXPECT_EQ(garbage.GetKind(), kFontSprite);
    EXPECT_EQ(garbage.GetFontNumber(), kDefaultFont);
    EXPECT_EQ(garbage.GetLineHeight(), 14);
    // This assertion text tells the case apart from a missing resource, which also ends at the
    // default font.
    EXPECT_TRUE(std::any_of(engine.debugLog.begin(), engine.debugLog.end(),
                            [](const std::string& line) { return line.find("Assert: m_hFTFace") != std::string::npos; }));
}

// Stays off the fixture, whose SetUp would register the TrueType fonts. Nothing is registered for
// 95, so the load fails before there are bytes to read.
TEST(TrueTypeMissing, AMissingTrueTypeResourceEndsAsFontThirtyOne) {
    EngineHarness engine;
    AddTestSpriteFont(kDefaultFont);
    zebText text;
    text.SetFont(95, -1, defaultFTColor);
    EXPECT_EQ(text.GetFontNumber(), kDefaultFont);
    EXPECT_EQ(text.GetFontKind(), kFontSprite);
    EXPECT_EQ(text.GetLineHeight(), 14);
    EXPECT_TRUE(std::any_of(engine.debugLog.begin(), engine.debugLog.end(), [](const std::string& line) {
        return line.find("Assert: m_poFTFontResource && m_poFTFontResource->GetData()") != std::string::npos;
    }));
}

TEST_F(TrueTypeTest, SizesFromSixtyFourOnAreCutSoTheyCannotShareASmallSizesSprite) {
    zebFont small;
    small.SetFont(80, 6, defaultFTColor);
    zebFont huge;
    huge.SetFont(80, 70, defaultFTColor);  // 70 & 63 would be 6
    // Exactly one line: size 6 passes the check and only 70 trips it.
    EXPECT_EQ(LogCount("Assert: m_rFTFontInfo.iPointSize < 64"), 1);
    EXPECT_EQ(huge.GetPointSize(), 63);
    EXPECT_NE(huge.GetSprite(), small.GetSprite());
    // 63 points against 6 is about ten times the height, so a factor of three leaves ample room
    // for rounding.
    EXPECT_GT(huge.GetLineHeight(), 3 * small.GetLineHeight());
}

TEST_F(TrueTypeTest, GlyphPixelsStayInsideTheirCells) {
    // The acute accent at 17 points starts three columns in, in a cell of
    // bitmap width + 2: its last column is cut, never carried into the
    // start of the next row.
    zebFont font;
    font.SetFont(81, -1, defaultFTColor);
    const TSprite* sprite = font.GetSprite();
    ASSERT_NE(sprite, nullptr);
    // Without this check a blank glyph would pass the loop below.
    ASSERT_TRUE(HasInk(sprite, 180));
    for (int y = 0; y < sprite->GetHeight(0, 180); ++y)
        for (int x = 0; x < 3; ++x) {
            RGBA colour;
            unsigned char op = 0;
            sprite->GetPixel(0, 180, x, y, colour, op);
            EXPECT_EQ(colour.alpha, 0) << x << ", " << y;
        }
}

TEST_F(TrueTypeTest, CodesTheFontHasNoGlyphForAreBlank) {
    zebFont font;
    font.SetFont(80, -1, defaultFTColor);
    // 0x81 has no character assigned in Windows-1252, and the others are control codes.
    for (int code : {0, int('\n'), int('\r'), 27, 0x81})
        EXPECT_FALSE(HasInk(font.GetSprite(), code)) << code;
    EXPECT_TRUE(HasInk(font.GetSprite(), 0x93));  // a curly quote, through the Windows-1252 table
}

TEST_F(TrueTypeTest, PairKerningMovesTheWidthWhenSwitchedOn) {
    zebFont font;
    // At 40 points the kerning is whole pixels: -192 / 64 = -3.
    font.SetFont(80, 40, defaultFTColor);
    const int plain = font.GetWidthOfChar('A', 'V');
    EXPECT_EQ(plain, font.GetWidthOfChar('A', -1));  // the fonts the system loads never kern
    font.SetKerning(true);
    EXPECT_EQ(font.GetPairKerning('A', 'V'), -3);  // -192 in 26.6 units
    // Without a following character there is no pair, so the switch changes nothing.
    EXPECT_EQ(font.GetWidthOfChar('A', -1), plain);
    // With kerning on, the left offset of the second glyph is added along with the pair's -3.
    EXPECT_EQ(font.GetWidthOfChar('A', 'V'), plain + font.GetPairKerning('A', 'V') + font.GetLeftOffset('V'));
}
