/*
 * Checks that a print plane draws into a window and white canvas of its own size, and that ticking
 * the engine leaves the sampled screen pixel as it was.
 */
#include <gtest/gtest.h>

#include "engine/controls/zebPrintPlane.h"
#include "engine_support.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/app/VWindow.h"

TEST(PrintPlaneTest, DrawsIntoItsOwnCanvasNotTheScreen) {
    EngineHarness engine;
    ASSERT_NE(engine.EnterRoom(), nullptr);
    engine.RunTicks(2);
    FrameBuffer* screen = engine.Frame();
    // Copied by value, because a pointer would follow later changes to the frame.
    TEX_PIXEL before = *screen->PixelAt(10, 10);

    zebPrintPlane* page = new zebPrintPlane(100, 50);
    ASSERT_NE(page->GetWindow(), nullptr);
    EXPECT_NE(page->GetWindow(), engine.MainPlane()->GetWindow());
    EXPECT_TRUE(page->UsesBackgroundColor());
    engine.RunTicks(2);

    FrameBuffer* canvas = page->GetWindow()->GetFrameBuffer();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetWidth(), 100);
    EXPECT_EQ(canvas->GetHeight(), 50);
    // Samples the corners, edges and middle, up to the last row and column.
    for (int y : {0, 25, 49})
        for (int x : {0, 50, 99}) {
            const TEX_PIXEL p = *canvas->PixelAt(x, y);
            EXPECT_EQ(p.red, 255);
            EXPECT_EQ(p.green, 255);
            EXPECT_EQ(p.blue, 255);
        }
    EXPECT_EQ(*screen->PixelAt(10, 10), before);  // the screen is untouched
    EXPECT_NE(engine.app.mainWindow, page->GetWindow());
}
