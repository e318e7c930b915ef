/*
 * Draws texts in resource, sprite and TrueType fonts on the main plane and compares parts of the
 * frame with golden images. The fixture enters a room and paints the plane in one known colour; a
 * test then registers its font, adds its texts and lets ExpectGolden run the tick that draws them.
 * Font sharing and the missing font are checked on the sprite pointer and the pixels instead.
 */
#include <gtest/gtest.h>

#include "engine/core/zebPlane.h"
#include "engine/text/zebText.h"
#include "engine_support.h"
#include "platform/pixels/FrameBuffer.h"
#include "test_text_support.h"

namespace {

// Differs from the inks of the test fonts and from the box colours set below, so stray pixels show
// up.
constexpr RGB kTextBackground{30, 60, 40};

class TextRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.EnterRoom();
        engine.MainPlane()->SetBackgroundColor(kTextBackground.red, kTextBackground.green, kTextBackground.blue);
        engine.MainPlane()->MarkAsUpdated();
        engine.RunTicks(1);
    }

    // Takes position before size, while AddText wants size before position.
    zebText* Add(const char* words, int font, int x, int y, int width, int height, int just) {
        return engine.MainPlane()->AddText(nullptr, -1, words, font, width, height, x, y, 10, just, -1);
    }

    // The tick has to come first: a text added just before is not in the frame until a pass has
    // drawn it.
    void ExpectGolden(const sRECT& area, const char* name) {
        engine.RunTicks(1);
        const std::string problem = CompareWithGolden(engine.Frame(), area, name);
        EXPECT_TRUE(problem.empty()) << problem;
    }

    EngineHarness engine;
};

}  // namespace

TEST_F(TextRenderTest, AResourceFontDrawsGlyphsFromItsSheet) {
    AddTestResourceFont(5, 1, 12);
    Add("Hello, World!\nAy \xA9 \xD2quoted\xD3", 5, 10, 10, 200, 30, 5);
    Add("right", 5, 10, 45, 200, 14, 2);
    zebText* boxed = Add("centred on grey", 5, 10, 62, 200, 16, 16 | 32);
    boxed->SetBackgroundColor(90, 90, 90);
    ExpectGolden(sRECT{0, 0, 220, 90}, "text_resource_font");
}

TEST_F(TextRenderTest, ASpriteFontDrawsOneCelPerCharacter) {
    AddTestSpriteFont(28);  // width and height add 1, spacing 1
    Add("Sprite fonts wrap at spaces", 28, 10, 10, 120, 60, 5);
    Add("\xE9t\xE9 \x90", 28, 10, 70, 120, 16, 2);  // accented letters; 144 is the space
    ExpectGolden(sRECT{0, 0, 140, 90}, "text_sprite_font");
}

TEST_F(TextRenderTest, ATrueTypeFontDrawsDejaVuSans) {
    ASSERT_TRUE(AddTrueTypeFonts()) << "DejaVu Sans (fonts-dejavu-core) is not installed";
    Add("Place your bets", 81, 10, 10, 220, 24, 5);                          // 17 pt red
    // The literal is split after \x93 because the "c" of "cards" is a hex digit and would be read
    // as part of the escape.
    Add("Deal \x93" "cards\x94 \x97 $1,000", 92, 10, 36, 220, 16, 5);          // 10 pt, Windows-1252 quotes
    Add("Centred line one\nand line two", 90, 10, 56, 220, 44, 16 | 32);  // 14 pt
    ExpectGolden(sRECT{0, 0, 240, 104}, "text_truetype_font");

    // A second text in the same font, size and colour comes from the cache
    // and draws the same pixels.
    zebText* first = Add("Again", 81, 260, 10, 100, 24, 5);
    zebText* second = Add("Again", 81, 260, 40, 100, 24, 5);
    engine.RunTicks(1);
    EXPECT_EQ(first->GetFont().GetSprite(), second->GetFont().GetSprite());
    // The boxes share x and lie 30 pixels apart, so the same offsets in both must give equal
    // pixels.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(PixelAt(engine.Frame(), 260 + x, 10 + y), PixelAt(engine.Frame(), 260 + x, 40 + y)) << x << "," << y;
}

TEST_F(TextRenderTest, ATextWithoutAFontDrawsOnlyItsBackground) {
    zebText* text = Add("nothing", 12, 10, 10, 50, 20, 5);  // no "FONT" 12, no "FONT" 2
    text->SetBackgroundColor(200, 0, 0);
    EXPECT_EQ(text->GetFontKind(), kFontNone);
    engine.RunTicks(1);
    EXPECT_EQ(CountPixelsNot(engine.Frame(), sRECT{10, 10, 60, 30}, RGB{200, 0, 0}), 0);
    // Looks at the 40 columns right of the box, where red would mean that the background was
    // painted too wide.
    EXPECT_EQ(CountPixelsNot(engine.Frame(), sRECT{60, 10, 100, 30}, kTextBackground), 0);
}
