/*
 * Checks how a font number becomes something that can be measured. The first tests read the font
 * table and its helper functions directly, with no engine: resource rows, TrueType settings, cache
 * keys and the way from character to glyph to sprite cel. The later ones load fonts through
 * zebFont on top of a running engine, using small made-up resources, and check widths, heights and
 * the fallbacks for missing, damaged or out-of-range fonts. Asserts do not stop the program here;
 * they are found as text in the debug log.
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

class FontTest : public ::testing::Test {
protected:
    // Searches for a part of a line, so a test need not know what else an assert message contains.
    bool Logged(const std::string& part) const {
        return std::any_of(engine.debugLog.begin(), engine.debugLog.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    EngineHarness engine;
};

}  // namespace

TEST(FontTable, RowsNameTheirResourceSpacingAndKind) {
    EXPECT_EQ(fonts[31].resource, 2100031);
    EXPECT_EQ(fonts[31].lineHeight, 14);
    EXPECT_EQ(fonts[24].letterSpacing, -4);
    EXPECT_EQ(fonts[28].widthAdd, 1);
    EXPECT_EQ(fonts[28].heightAdd, 1);
    EXPECT_EQ(fonts[155].lineHeight, 32);
    // Numbers without a font keep a row whose resource is 0.
    for (int n : {0, 2, 22, 30, 32, 100, 104, 137, 156, 170}) EXPECT_EQ(fonts[n].resource, 0) << n;

    // In TrueType rows widthAdd does not widen a glyph but carries the number listed here as info,
    // and lineHeight is -1 because the row itself sets no height.
    struct TrueTypeRow {
        int font, resource, info, spacing;
    };
    for (TrueTypeRow row : {TrueTypeRow{79, 2100080, 10, 0}, {80, 2100080, 0, 0}, {81, 2100081, 1, 0},
                            {84, 2100081, 4, 2}, {86, 2100081, 6, 2}, {89, 2100081, 9, 0}, {90, 2100090, 90, 0},
                            {91, 2100090, 91, 0}, {92, 2100092, 92, 0}, {97, 2100092, 97, 0},
                            {98, 2100080, 98, 0}, {99, 2100080, 99, 0}}) {
        SCOPED_TRACE(row.font);
        EXPECT_EQ(fonts[row.font].resource, row.resource);
        EXPECT_EQ(fonts[row.font].widthAdd, row.info);
        EXPECT_EQ(fonts[row.font].letterSpacing, row.spacing);
        EXPECT_EQ(fonts[row.font].lineHeight, -1);
    }
}

TEST(FontTable, FreeTypeInfoByIdWithTheTerminatingRowForAnUnknownId) {
    const FTFontInfo& red = GetFTFontInfo(5);
    EXPECT_EQ(red, (FTFontInfo{5, 19, {227, 0, 0}, 1, 1}));
    EXPECT_EQ(GetFTFontInfo(99).colour, (RGB{91, 31, 6}));
    std::vector<std::string> log;
    SetDebugStringSink([&](const char* line) { log.push_back(line); });
    // An unknown id still gives a valid reference, to the closing row with id -1, and leaves one
    // assert in the log.
    const FTFontInfo& none = GetFTFontInfo(42);
    // The sink writes to a local vector, so it has to be removed before the test ends.
    SetDebugStringSink(nullptr);
    EXPECT_EQ(none, (FTFontInfo{-1, 0, {0, 0, 0}, 0, 0}));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Assert: false"), std::string::npos);
}

// The key packs font, size and colour into one int: the font from bit 24, the size from bit 18,
// then six bits each for red, green and blue. The two lowest bits of a colour are lost, so 82
// counts as 80, 227 as 224, and 255 in blue becomes 255 / 4 = 63.
TEST(FontTable, CacheKeysKeepSixBitsOfEachColourComponent) {
    EXPECT_EQ(FontSpriteCacheKey(81, 17, RGB{255, 0, 0}), (81 << 24) | (17 << 18) | (0xFC << 10));
    EXPECT_EQ(FontSpriteCacheKey(90, 14, RGB{82, 227, 255}), (90 << 24) | (14 << 18) | (80 << 10) | (224 << 4) | 63);
    // 16 and 19 share their upper six bits and so share a cached sprite; 20 in the next check is
    // the first red value past them.
    EXPECT_EQ(FontSpriteCacheKey(80, 11, RGB{16, 32, 64}), FontSpriteCacheKey(80, 11, RGB{19, 35, 67}));
    EXPECT_NE(FontSpriteCacheKey(80, 11, RGB{16, 32, 64}), FontSpriteCacheKey(80, 11, RGB{20, 32, 64}));
}

// Sprite fonts have no glyphs for 128 to 160 and close the gap by taking 33 off the codes above:
// 161 gives 128 and 255 gives 222. TrueType fonts use the code itself, and resource fonts place a
// few special characters from 127 on. What a font cannot show becomes glyph 0.
TEST(FontTable, GlyphIndexOfACharacterByFontKind) {
    struct Case {
        int kind;
        unsigned char c;
        int index;
    };
    for (Case k : {Case{kFontSprite, 'A', 'A'}, {kFontSprite, 128, 0}, {kFontSprite, 160, 0}, {kFontSprite, 161, 128},
                   {kFontSprite, 255, 222}, {kFontTrueType, 200, 200}, {kFontTrueType, 'x', 'x'},
                   {kFontResource, 'x', 'x'}, {kFontResource, 142, 127}, {kFontResource, 169, 131},
                   {kFontResource, 213, 136}, {kFontResource, 200, 0}, {kFontNone, 'x', 0}}) {
        EXPECT_EQ(GlyphIndexOf(k.kind, k.c), k.index) << k.kind << " " << int(k.c);
    }
    EXPECT_EQ(SpriteFontCel(GlyphIndexOf(kFontSprite, ' ')), 0);
    EXPECT_EQ(SpriteFontCel(GlyphIndexOf(kFontSprite, 150)), 0);  // 128 to 160 draw as the space
    // Cels start at the space, so 32 comes off the glyph index: 161 - 33 - 32 = 96.
    EXPECT_EQ(SpriteFontCel(GlyphIndexOf(kFontSprite, 161)), 96);
    EXPECT_EQ(SpriteFontCel(GlyphIndexOf(kFontSprite, 255)), 190);
    // Codes from 0x80 to 0x9F need a table, as 0x93 is the curly quote U+201C. From 0xA0 on the
    // code and the Unicode value agree.
    EXPECT_EQ(ConvertAnsiToUnicode(0x93), 0x201Cu);
    EXPECT_EQ(ConvertAnsiToUnicode(0x80), 0xFFFEu);
    EXPECT_EQ(ConvertAnsiToUnicode(0x9F), 0x0178u);
    EXPECT_EQ(ConvertAnsiToUnicode(0xE9), 0xE9u);
}

TEST_F(FontTest, ResourceFontsTakeTheirSpacingAndGlyphBoxesFromTheFontResource) {
    AddTestResourceFont(7, -2, 13, 1);
    zebFont font;
    ASSERT_TRUE(font.SetFont(7, -1, defaultFTColor));
    EXPECT_EQ(font.GetKind(), kFontResource);
    EXPECT_EQ(font.GetFontNumber(), 7);
    EXPECT_EQ(font.GetLetterSpacing(), -2);
    EXPECT_EQ(font.GetLineHeight(), 13);
    ASSERT_NE(font.GetSprite(), nullptr);
    EXPECT_EQ(font.GetSprite()->GetNumber(), kTestSheet);
    // The added 1 is the font's width addition. The letter spacing of -2 is kept apart and is not
    // part of a character's width.
    EXPECT_EQ(font.GetWidthOfChar('A', -1), TestResourceGlyphWidth('A') + 1);
    EXPECT_EQ(font.GetHeightOfChar('A'), 10);
    // 169 is the tenth-but-four special character: glyph 131.
    EXPECT_EQ(font.GetWidthOfChar(169, -1), TestResourceGlyphWidth(131) + 1);
    EXPECT_EQ(font.GetWidthOfChar(200, -1), TestResourceGlyphWidth(0) + 1);
    // The same number again changes nothing, whatever the size or colour.
    EXPECT_FALSE(font.SetFont(7, 30, RGB{9, 9, 9}));
}

// Font 12 has no resource in this test. The font then reports number 2, not the number asked for.
TEST_F(FontTest, AMissingFontResourceFallsBackToFontTwo) {
    AddTestResourceFont(2, 0, 11);
    zebFont font;
    font.SetFont(12, -1, defaultFTColor);
    EXPECT_EQ(font.GetKind(), kFontResource);
    EXPECT_EQ(font.GetFontNumber(), 2);
    EXPECT_EQ(font.GetLineHeight(), 11);
}

TEST_F(FontTest, WithoutFontTwoEitherTheTextHasNoFont) {
    zebFont none;
    none.SetFont(12, -1, defaultFTColor);
    EXPECT_EQ(none.GetKind(), kFontNone);
    EXPECT_EQ(none.GetLineHeight(), 0);
    EXPECT_FALSE(none.HasGlyphTable());
    EXPECT_EQ(none.GetWidthOfChar('A', -1), 0);
    // There is a sprite even without a font, so a caller that draws need not test for null.
    ASSERT_NE(none.GetSprite(), nullptr);  // "TEX " 0: drawn as background only
    EXPECT_EQ(none.GetSprite()->GetNumber(), 0);
}

TEST_F(FontTest, FontResourcesWithTooManyOrTooFewGlyphEntriesAreCut) {
    AddTestResourceFont(2, 0, 11);
    AddFontData(13, FontBytes(kTestSheet, 0, 0, 0, 12, 300, 300));  // more than the table holds
    AddFontData(14, FontBytes(kTestSheet, 0, 0, 0, 12, 200, 20));   // more than the data holds
    AddFontData(15, std::vector<uint8_t>{1, 2, 3});                  // no whole header
    zebFont big;
    big.SetFont(13, -1, defaultFTColor);
    EXPECT_EQ(big.GetKind(), kFontResource);
    EXPECT_EQ(big.GetFontNumber(), 13);
    EXPECT_TRUE(Logged("Assert: count <= kMaxFontGlyphs"));
    // Cutting the list keeps the entries that fit: 213 maps to glyph 136 and is still measured
    // properly.
    EXPECT_EQ(big.GetWidthOfChar(213, -1), TestResourceGlyphWidth(136));

    zebFont short_;
    short_.SetFont(14, -1, defaultFTColor);
    EXPECT_EQ(short_.GetFontNumber(), 14);
    EXPECT_TRUE(Logged("Assert: count <= fits"));
    // The data holds 20 entries, 0 to 19, so this is the last one left; 'A' is 65 and lies beyond
    // them.
    EXPECT_EQ(short_.GetWidthOfChar(19, -1), TestResourceGlyphWidth(19));
    EXPECT_EQ(short_.GetWidthOfChar('A', -1), 1);  // no entry: an empty box

    zebFont broken;
    broken.SetFont(15, -1, defaultFTColor);
    EXPECT_EQ(broken.GetFontNumber(), 2);  // as if it were missing
    EXPECT_EQ(broken.GetLineHeight(), 11);
}

TEST_F(FontTest, FontNumbersOutsideTheTableUseTheDefaultFont) {
    AddTestSpriteFont(kDefaultFont);
    for (int n : {171, 500, -5}) {
        // Cleared for each number, so an assert left by the one before cannot satisfy the check.
        engine.debugLog.clear();
        zebFont font;
        EXPECT_TRUE(font.SetFont(n, -1, defaultFTColor));
        EXPECT_EQ(font.GetFontNumber(), kDefaultFont) << n;
        EXPECT_EQ(font.GetKind(), kFontSprite);
        EXPECT_TRUE(Logged("Assert: font >= 0 && font < kNumFonts")) << n;
    }
    zebFont font;
    // Unlike other negative numbers, -1 means no font: nothing is loaded and the default font is
    // not used.
    EXPECT_FALSE(font.SetFont(-1, -1, defaultFTColor));
    EXPECT_EQ(font.GetKind(), kFontNone);
}

TEST_F(FontTest, SpriteFontsMeasureTheirCelsAndIgnoreAReloadOfTheSameNumber) {
    AddTestSpriteFont(28);  // width and height add 1, spacing 1
    zebFont font;
    ASSERT_TRUE(font.SetFont(28, -1, defaultFTColor));
    EXPECT_EQ(font.GetKind(), kFontSprite);
    EXPECT_EQ(font.GetLineHeight(), 14);
    const int celA = 'A' - 32;
    EXPECT_EQ(font.GetWidthOfChar('A', 'B'), TestSpriteCelWidth(celA) + 1);
    EXPECT_EQ(font.GetHeightOfChar('A'), kTestSpriteCelHeight + 1);
    EXPECT_EQ(font.GetWidthOfChar(140, -1), TestSpriteCelWidth(0) + 1);  // drawn as the space
    // 65 is the 33 closed up above code 160 plus the 32 codes before the space.
    EXPECT_EQ(font.GetWidthOfChar(233, -1), TestSpriteCelWidth(233 - 65) + 1);
    EXPECT_EQ(font.GetGlyphCel('|'), 92);
    // Only the number is compared, so a new size or colour does not count as a change for a sprite
    // font.
    EXPECT_FALSE(font.SetFont(28, 20, RGB{200, 0, 0}));
}
