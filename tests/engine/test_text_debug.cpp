/*
 * Switches both debug texts on through an ini file, provides the two fonts they draw with, enters
 * a room and then checks text, font number, size and position. A last tick renders the boxes so
 * that their pixels can be checked too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/zebPlane.h"
#include "engine/core/zebRoom.h"
#include "engine/text/zebText.h"
#include "engine_support.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/base/IniFile.h"
#include "support/temp_dir.h"
#include "test_text_support.h"

// The rooms' debug texts: the frame rate in "FONT" 4 at the top left, the
// build stamp in sprite font 27 at the top right, both on light grey.
TEST(DebugTexts, TheFrameRateAndBuildStampAreDrawnSizedToTheirTexts) {
    TempDir dir;
    WriteTestFile("Casino.ini", "[Settings]\nShowFrameRate=1\nShowBuildVersion=1\n");
    EngineHarness engine([&](EngineTestApplication& app) { app.iniFile = new IniFile("Casino.ini", "Settings"); });
    AddTestResourceFont(4, 0, 12);
    AddTestSpriteFont(27);
    engine.EnterRoom();
    ASSERT_NE(frameRate, nullptr);
    ASSERT_NE(buildVersion, nullptr);

    EXPECT_EQ(std::string(buildVersion->GetText()).rfind("Built: ", 0), 0u);
    EXPECT_EQ(buildVersion->GetFontNumber(), 27);
    EXPECT_EQ(buildVersion->GetWidth(), buildVersion->CalculateNeccessaryWidth() + 8);
    EXPECT_EQ(buildVersion->GetHeight(), 12);  // one line of font 27
    // The box ends at x = 640, so its left edge depends on the width of the stamp.
    EXPECT_EQ(buildVersion->GetX(), 640 - buildVersion->GetWidth());
    EXPECT_EQ(buildVersion->GetY(), 0);
    EXPECT_EQ(buildVersion->GetBackgroundColor(), (RGB{192, 192, 192}));

    // At 60 ticks a second, 61 ticks take the run just past its first full second.
    engine.RunTicks(61);
    EXPECT_EQ(frameRate->GetFontNumber(), 4);
    // Position 2 means that two characters stand before the words, as with a two-digit rate.
    EXPECT_EQ(std::string(frameRate->GetText()).find(" doits.   OD"), 2u);
    EXPECT_EQ(frameRate->GetWidth(), frameRate->CalculateFlatWidth() + 8);
    EXPECT_EQ(frameRate->GetHeight(), 12 + 2);
    // On black, a box whose grey was not painted would have its whole area counted as differing,
    // which the less-than check below rejects.
    engine.MainPlane()->SetBackgroundColor(0, 0, 0);
    engine.MainPlane()->MarkAsUpdated();
    engine.RunTicks(1);
    // Glyphs in both boxes, on their grey.
    const sRECT rate = frameRate->GetRect();
    const sRECT stamp = buildVersion->GetRect();
    EXPECT_GT(CountPixelsNot(engine.Frame(), rate, RGB{192, 192, 192}), 0);
    EXPECT_LT(CountPixelsNot(engine.Frame(), rate, RGB{192, 192, 192}), rate.Width() * rate.Height());
    EXPECT_GT(CountPixelsNot(engine.Frame(), stamp, RGB{192, 192, 192}), 0);
    EXPECT_EQ(PixelAt(engine.Frame(), stamp.right - 1, stamp.top), (Pixel{192, 192, 192}));
}
