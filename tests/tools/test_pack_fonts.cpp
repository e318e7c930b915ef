// The engine's own font code reads the pack's fonts: each kind loads as
// itself (no fall-back) with the metrics the pack's data gives.

#include <gtest/gtest.h>

#include "engine/text/zebFont.h"
#include "mkresources/kit/Kit.h"
#include "platform/base/ByteReader.h"
#include "tools/pack_support.h"

using namespace pack;

// The expected sizes come from the cels of the font's own sprite, so redrawn art needs no new
// numbers here.
TEST(PackFonts, SpriteFontsLoadWithTheirCelWidths) {
    PackResources resources;
    for (int font : {31, 69, 66, 72, 73, 74, 75, 23, 152}) {
        SCOPED_TRACE("font " + std::to_string(font));
        zebFont f;
        f.SetFont(font, -1, defaultFTColor);
        ASSERT_EQ(f.GetKind(), kFontSprite);
        EXPECT_EQ(f.GetFontNumber(), font);
        const std::vector<Cel> cels = DecodeSprite(resources.Load(kResTEX, kit::kSpriteFontBase + font));
        ASSERT_EQ(cels.size(), static_cast<size_t>(kit::kSpriteFontCels));
        // Cels start at the space, character 32, so 'A' (65) is cel 33. The font adds its own
        // extra width and height to the cel's, so the expected values must add them too.
        EXPECT_EQ(f.GetWidthOfChar('A', -1), cels['A' - 32].width + f.GetWidthAdd());
        EXPECT_EQ(f.GetHeightOfChar('A'), cels['A' - 32].height + f.GetHeightAdd());
    }
}

TEST(PackFonts, ResourceFontsLoadTheirGlyphTables) {
    PackResources resources;
    for (int font : kit::kResourceFonts) {
        SCOPED_TRACE("FONT " + std::to_string(font));
        zebFont f;
        f.SetFont(font, -1, defaultFTColor);
        ASSERT_EQ(f.GetKind(), kFontResource);
        EXPECT_EQ(f.GetFontNumber(), font);  // not the fall-back
        const std::vector<unsigned char> record = resources.Load(kResFONT, font);
        ByteReader r(record.data(), record.size(), ByteOrder::Little);
        // The reads must follow the record's order: the line height lies at byte 8, and 8-byte
        // glyph entries indexed from character 0 begin at byte 12. 'W' is 87, so its entry starts
        // at 12 + 8 * 87 = 708.
        r.Skip(8);
        EXPECT_EQ(f.GetLineHeight(), r.U16());
        r.Skip(2 + 8 * 'W');
        const int top = r.U16(), left = r.U16(), bottom = r.U16(), right = r.U16();
        // The rectangle's edges are inclusive: left 2 and right 9 make 8 columns, hence the + 1.
        EXPECT_EQ(f.GetWidthOfChar('W', -1), right - left + 1);
        EXPECT_EQ(f.GetHeightOfChar('W'), bottom - top + 1);
        ASSERT_NE(f.GetSprite(), nullptr);
    }
}

TEST(PackFonts, TrueTypeFontsRasteriseFromThePack) {
    PackResources resources;
    for (int font : {79, 80, 81, 90, 92}) {
        SCOPED_TRACE("font " + std::to_string(font));
        zebFont f;
        f.SetFont(font, -1, defaultFTColor);
        ASSERT_EQ(f.GetKind(), kFontTrueType);  // a missing face would fall back to font 31
        ASSERT_NE(f.GetSprite(), nullptr);
        // There is no glyph table to compare with, so loose lower bounds only show that real
        // glyphs were made.
        EXPECT_GT(f.GetWidthOfChar('M', -1), 4);
        EXPECT_GT(f.GetLineHeight(), 8);
    }
}
