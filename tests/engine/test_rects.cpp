/*
 * Checks how rectangles, lines, frames and strokes draw and which areas they ask to have
 * repainted. Drawing is tested either by calling Render with a chosen repaint rectangle on a
 * blackened frame, or by showing the feature and running a tick. Repaint requests are read from
 * the window's update list, which has to be emptied first so that only the change under test is in
 * it.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine_support.h"
#include "platform/pixels/FrameBuffer.h"

namespace {

constexpr RGB kFill{0, 200, 0};
constexpr RGB kEdge{200, 0, 0};

class RectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.EnterRoom();
        // Black is what Lit treats as unlit, so the plane's own background must not count.
        engine.MainPlane()->SetBackgroundColor(0, 0, 0);
        engine.RunTicks(1);
        // Entering the room and the first tick can leave repaint requests behind; tests start from
        // an empty list.
        engine.Window()->UnPaintAll();
    }

    zebRect* MakeRect(int x, int y, int w, int h) {
        return engine.MainPlane()->AddRect(nullptr, 1, w, h, x, y, 1, kEdge, kFill);
    }
    // Paints the frame directly and not through the plane, so what shows afterwards comes from the
    // Render call alone.
    void ClearFrame() {
        engine.Frame()->DrawClosedRect(0, 0, 639, 479, RGBA{0, 0, 0, 255}, kModeCopy);
    }
    // The pixels that are not black within a box.
    std::set<std::pair<int, int>> Lit(int w, int h) {
        // A set of points, so its size is the number of lit pixels.
        std::set<std::pair<int, int>> lit;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!(PixelAt(engine.Frame(), x, y) == Pixel{0, 0, 0})) lit.insert({x, y});
        return lit;
    }
    std::vector<sRECT> Queue() {
        std::vector<sRECT> out;
        for (int i = 0; i < engine.Window()->UpdateListSize(); ++i) out.push_back(engine.Window()->UpdateListRect(i));
        return out;
    }

    EngineHarness engine;
};

}  // namespace

TEST_F(RectTest, ColoursTurnFillAndOutlineOnAndOff) {
    zebRect* r = MakeRect(0, 0, 10, 5);
    EXPECT_TRUE(r->IsFilled());
    // Black as the inner colour means no fill. For the outline, black is a real colour, and only
    // ClearOutlineColor turns it off.
    r->SetInnerColor(0, 0, 0);
    EXPECT_FALSE(r->IsFilled());
    engine.Window()->UnPaintAll();
    r->SetInnerColor(0, 0, 0);  // unchanged: nothing at all
    EXPECT_EQ(engine.Window()->UpdateListSize(), 0);

    auto* bare = new zebRect;
    bare->SetPlane(engine.MainPlane());
    bare->ParamInit(4, 4, 50, 50, 1, 2);
    EXPECT_FALSE(bare->HasOutline());
    bare->SetOutlineColor(0, 0, 0);
    EXPECT_TRUE(bare->HasOutline());
    // Filled with nines to show that a failed query leaves the caller's colour alone.
    RGB c{9, 9, 9};
    bare->ClearOutlineColor();
    EXPECT_FALSE(bare->GetOutlineColor(&c));
    EXPECT_EQ(c, (RGB{9, 9, 9}));
    engine.Window()->UnPaintAll();
    bare->SetAlpha(10);  // hidden: stored without a repaint
    EXPECT_EQ(bare->GetAlpha(), 10);
    EXPECT_EQ(engine.Window()->UpdateListSize(), 0);
    delete bare;
}

TEST_F(RectTest, FillAndOutlineStopWhereTheRepaintRectangleCutsThem) {
    zebRect* r = MakeRect(0, 0, 10, 5);
    ClearFrame();
    // Both corners are included: 10 by 5 at (0, 0) covers x 0 to 9 and y 0 to 4.
    sRECT whole{0, 0, 9, 4};
    r->Render(whole);
    EXPECT_EQ(PixelAt(engine.Frame(), 5, 2), (Pixel{0, 200, 0}));
    for (auto [x, y] : {std::pair{0, 0}, {9, 0}, {0, 4}, {9, 4}, {5, 0}, {9, 2}})
        EXPECT_EQ(PixelAt(engine.Frame(), x, y), (Pixel{200, 0, 0})) << x << "," << y;
    EXPECT_EQ(PixelAt(engine.Frame(), 10, 2), (Pixel{0, 0, 0}));

    ClearFrame();
    // Cuts the rectangle after column 4. The outline belongs to the real edge at x 9, so column 4
    // shows the fill and not a false right side.
    sRECT left{0, 0, 4, 4};
    r->Render(left);
    EXPECT_EQ(PixelAt(engine.Frame(), 0, 2), (Pixel{200, 0, 0}));  // left side
    EXPECT_EQ(PixelAt(engine.Frame(), 3, 0), (Pixel{200, 0, 0}));  // top
    EXPECT_EQ(PixelAt(engine.Frame(), 3, 4), (Pixel{200, 0, 0}));  // bottom
    EXPECT_EQ(PixelAt(engine.Frame(), 4, 2), (Pixel{0, 200, 0}));  // no right side at the cut
    EXPECT_EQ(PixelAt(engine.Frame(), 5, 2), (Pixel{0, 0, 0}));
}

TEST_F(RectTest, DiagonalLinesReachOnePixelPastTheFill) {
    zebRect* r = MakeRect(0, 0, 10, 5);
    r->SetDiagonalLineMode(true);
    ClearFrame();
    // Larger than the rectangle, so that the end of the line at (10, 5) isn't cut off.
    sRECT all{0, 0, 20, 20};
    r->Render(all);
    std::set<std::pair<int, int>> lit = Lit(20, 20);
    EXPECT_TRUE(lit.count({0, 0}));
    EXPECT_TRUE(lit.count({10, 5}));
    // The line runs from x 0 to x 10, which makes 11 columns, one more than the fill has.
    EXPECT_EQ(lit.size(), 11u);  // x-major: one pixel per column

    r->SetDiagonalLineModeAlt(true);
    ClearFrame();
    r->Render(all);
    lit = Lit(20, 20);
    EXPECT_TRUE(lit.count({10, 0}));
    EXPECT_TRUE(lit.count({0, 5}));

    // The diagonals are drawn in the outline colour, so without one nothing appears.
    r->ClearOutlineColor();
    ClearFrame();
    r->Render(all);
    EXPECT_TRUE(Lit(20, 20).empty());
}

TEST_F(RectTest, SwitchingDiagonalModeRepaintsTheOldAndTheGrownArea) {
    zebRect* r = MakeRect(20, 20, 10, 5);
    engine.Window()->UnPaintAll();
    r->SetDiagonalLineMode(true);
    // The line reaches from (20, 20) to (30, 25). One more pixel on each side gives a single
    // request that covers the old and the new shape.
    EXPECT_EQ(Queue(), (std::vector<sRECT>{{19, 19, 31, 26}}));
}

TEST_F(RectTest, LinesEncloseTheirPointsAndRepaintTheirLastRowAndColumn) {
    zebLine* line = engine.MainPlane()->AddLine(nullptr, 1, 10, 10, 20, 10, 1, 255, 255, 255, 255, kModeAlpha);
    // The rectangle's corners are the end points themselves, so a horizontal line has equal top
    // and bottom.
    EXPECT_EQ(line->GetRect(), (sRECT{10, 10, 20, 10}));
    EXPECT_TRUE(line->IsHorizontal());
    EXPECT_FALSE(line->IsVertical());
    engine.Window()->UnPaintAll();
    line->SetColor(1, 2, 3);
    // One is added at the right and bottom so that the last column and row are repainted too.
    EXPECT_EQ(Queue(), (std::vector<sRECT>{{10, 10, 21, 11}}));
}

TEST_F(RectTest, LinesAreClippedToTheRepaintRectangle) {
    zebLine* line = engine.MainPlane()->AddLine(nullptr, 1, 0, 0, 100, 50, 1, 255, 255, 255, 255, kModeAlpha);
    sPOINT a, b;
    ASSERT_TRUE(line->GetClippedLine(sRECT{50, 0, 100, 50}, &a, &b));
    // The line falls one pixel for every two across, so it enters at x 50 with y 25.
    EXPECT_EQ(a, (sPOINT{50, 25}));
    EXPECT_EQ(b, (sPOINT{100, 50}));
    EXPECT_FALSE(line->GetClippedLine(sRECT{200, 200, 300, 300}, &a, &b));
    // Without a place for both end points the call fails, even though the line crosses this
    // rectangle.
    EXPECT_FALSE(line->GetClippedLine(sRECT{0, 0, 10, 10}, nullptr, &b));

    // A vertical line has no slope to work with: x is only tested against the sides, and y is cut
    // to the range 10 to 20.
    zebLine* vertical = engine.MainPlane()->AddLine(nullptr, 2, 30, 0, 30, 40, 1, 255, 255, 255, 255, kModeAlpha);
    EXPECT_FALSE(vertical->GetClippedLine(sRECT{40, 0, 60, 60}, &a, &b));
    ASSERT_TRUE(vertical->GetClippedLine(sRECT{0, 10, 60, 20}, &a, &b));
    EXPECT_EQ(a, (sPOINT{30, 10}));
    EXPECT_EQ(b, (sPOINT{30, 20}));

    ClearFrame();
    sRECT dirty{50, 0, 100, 50};
    line->Render(dirty);
    EXPECT_EQ(PixelAt(engine.Frame(), 100, 50), (Pixel{255, 255, 255}));
    // This point is on the line but outside the repaint rectangle, so it stays black.
    EXPECT_EQ(PixelAt(engine.Frame(), 10, 5), (Pixel{0, 0, 0}));
}

TEST_F(RectTest, AFourSidedFrameAndAStrokeDrawTheirBands) {
    auto* frame = new FourSidedRect;
    // The colours go round clockwise: top, right, bottom, left.
    frame->SetSideColors(RGB{255, 0, 0}, RGB{0, 255, 0}, RGB{0, 0, 255}, RGB{255, 255, 0});
    frame->SetPlane(engine.MainPlane());
    frame->ParamInit(100, 100, 1, -1);
    // ParamInit takes no size here, so it is set before the frame is shown. At 20 by 10 the last
    // column is 119 and the last row 109.
    frame->SetSize(20, 10);
    frame->Show();
    engine.RunTicks(1);
    EXPECT_EQ(PixelAt(engine.Frame(), 110, 100), (Pixel{255, 0, 0}));
    EXPECT_EQ(PixelAt(engine.Frame(), 119, 105), (Pixel{0, 255, 0}));
    EXPECT_EQ(PixelAt(engine.Frame(), 110, 109), (Pixel{0, 0, 255}));
    EXPECT_EQ(PixelAt(engine.Frame(), 100, 105), (Pixel{255, 255, 0}));
    // Only the sides are drawn; the middle keeps the background.
    EXPECT_EQ(PixelAt(engine.Frame(), 110, 105), (Pixel{0, 0, 0}));
    delete frame;

    // One colour for each one-pixel band of the stroke, stacked downward from its line: the first
    // lies on y 200 and the third on y 202.
    const RGBA band[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    auto* stroke = new zebStroke;
    stroke->SetPlane(engine.MainPlane());
    stroke->ParamInit(band, 3, 200, 200, 240, 200, 1, -1);
    stroke->Show();
    engine.RunTicks(1);
    EXPECT_EQ(PixelAt(engine.Frame(), 220, 200), (Pixel{255, 0, 0}));
    EXPECT_EQ(PixelAt(engine.Frame(), 220, 202), (Pixel{0, 0, 255}));
    delete stroke;
}
