/*
 * Repaints chosen rectangles of the window and checks which planes render, in what order and with
 * which clip. The fixture puts a logging feature on each plane its helpers watch, and Repaint
 * sends a rectangle straight to ZEBHandleOffscreenUpdate, so the log holds one entry per render.
 * Clips are logged in the coordinates of the plane that renders, while repaint rectangles and
 * pixel checks use window coordinates. Pixels are checked as well where the log alone could not
 * show the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebRedraw.h"
#include "engine_support.h"
#include "platform/pixels/FrameBuffer.h"

namespace {

// A feature covering its whole plane that logs each render with its clip.
class RenderLog : public zebFeature {
public:
    RenderLog(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void Render(sRECT& clip) override {
        log_->push_back(name_ + " " + std::to_string(clip.left) + "," + std::to_string(clip.top) + "," +
                        std::to_string(clip.right) + "," + std::to_string(clip.bottom));
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

class RedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The room must be entered before anything else here, since the main plane is used
        // straight after it. The closing tick lets the first painting happen before a test starts.
        engine.EnterRoom();
        engine.MainPlane()->SetBackgroundColor(0, 0, 0);
        Watch(engine.MainPlane(), "main");
        engine.RunTicks(1);
    }

    void Watch(zebPlane* plane, const std::string& name) {
        auto* f = new RenderLog(name, &log);
        f->SetPlane(plane);
        f->ParamInit(0, 0, 1, -1);
        // The size is read once, so the plane must have its final size before it is watched; a
        // later change of background does not resize the feature.
        f->SetSize(plane->GetWidth(), plane->GetHeight());
        f->Show();
    }
    // A dialog with an opaque colour over its whole area.
    zebPlane* Dialog(const std::string& name, int x, int y, int w, int h) {
        auto* plane = new zebPlane(false, engine.MainPlane(), w, h);
        plane->SetBackgroundColor(90, 90, 90);
        plane->Posn(x, y);
        plane->Show();
        Watch(plane, name);
        return plane;
    }
    // A dialog whose picture is entirely translucent: it is never opaque.
    zebPlane* Glass(const std::string& name, int view, int x, int y, int w, int h) {
        // The picture is as large as the plane, so no part of it is left uncovered. Alpha 64 of
        // 255 lets about three quarters of what lies below show through.
        AddTestSprite(view, {{SolidImage(w, h, RGBA{255, 255, 255, 64})}});
        auto* plane = new zebPlane(false, engine.MainPlane(), w, h);
        plane->SetBackgroundView(view, 0);
        plane->Posn(x, y);
        plane->Show();
        Watch(plane, name);
        return plane;
    }
    void Repaint(sRECT r) {
        // Renders from set-up and earlier ticks are dropped, so the log describes this one update.
        log.clear();
        ZEBHandleOffscreenUpdate(engine.Window(), r);
    }

    EngineHarness engine;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(RedrawTest, AnOpaqueDialogHidesWhatIsBelowIt) {
    Dialog("dialog", 100, 100, 200, 100);
    Repaint({120, 120, 140, 140});
    // The clip is the window rectangle less the dialog's origin: 120 - 100 = 20 and 140 - 100 =
    // 40. A missing "main" entry is the real check.
    EXPECT_EQ(log, (std::vector<std::string>{"dialog 20,20,40,40"}));
    EXPECT_EQ(PixelAt(engine.Frame(), 130, 130), (Pixel{90, 90, 90}));
}

TEST_F(RedrawTest, ARectangleAcrossTheEdgePaintsBelowFirst) {
    Dialog("dialog", 100, 100, 200, 100);
    Repaint({90, 120, 110, 130});
    // The part outside goes to the main plane (which paints only that part),
    // then the dialog paints the whole rectangle in its own coordinates.
    EXPECT_EQ(log, (std::vector<std::string>{"main 90,120,100,130", "dialog -10,20,10,30"}));
}

TEST_F(RedrawTest, HiddenPlanesAreSkipped) {
    zebPlane* dialog = Dialog("dialog", 100, 100, 200, 100);
    dialog->Hide();
    Repaint({120, 120, 140, 140});
    EXPECT_EQ(log, (std::vector<std::string>{"main 120,120,140,140"}));
}

TEST_F(RedrawTest, ATranslucentPlaneIsPaintedOverThePlaneThatTakesTheRectangle) {
    Dialog("lower", 100, 100, 200, 100);
    Glass("upper", 700, 150, 150, 100, 100);
    Repaint({160, 160, 170, 170});
    // The same rectangle gives 160 - 100 = 60 in the lower plane and 160 - 150 = 10 in the upper
    // one. The order matters, because blending needs the lower pixels in place first.
    EXPECT_EQ(log, (std::vector<std::string>{"lower 60,60,70,70", "upper 10,10,20,20"}));
    // The translucent white over the lower grey.
    Pixel p = PixelAt(engine.Frame(), 165, 165);
    // Blending gives roughly 90 + (255 - 90) x 64 / 255, about 131. The loose bounds leave the
    // rounding of the blend open.
    EXPECT_GT(p.r, 90);
    EXPECT_LT(p.r, 255);
}

TEST_F(RedrawTest, NothingIsPaintedWhereNoPlaneIsOpaque) {
    AddTestSprite(701, {{SolidImage(100, 100, RGBA{10, 10, 10, 255})}});
    engine.MainPlane()->SetBackgroundView(701, 0);  // turns the colour off; the main plane is 100 x 100
    // A marker pixel outside the main plane's 100 x 100 area; any painting there, even a plain
    // fill, would overwrite it.
    engine.Frame()->DrawPixel(305, 305, RGBA{1, 2, 3, 255}, kModeCopy);
    Repaint({300, 300, 310, 310});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(PixelAt(engine.Frame(), 305, 305), (Pixel{1, 2, 3}));
}

TEST_F(RedrawTest, APlaneThatIsOpaqueNowhereLetsThePlanesBelowPaint) {
    auto* bare = new zebPlane(false, engine.MainPlane(), 50, 50);
    bare->Posn(10, 10);
    bare->SetBackgroundColor(5, 5, 5);
    bare->UnsetBackgroundColor();  // no picture: opaque nowhere
    bare->Show();
    Watch(bare, "bare");
    // Cleared so that the final check covers messages from this repaint alone: being opaque
    // nowhere must not raise the complaint about a missing background.
    engine.debugLog.clear();
    Repaint({20, 20, 30, 30});
    EXPECT_EQ(log, (std::vector<std::string>{"main 20,20,30,30", "bare 10,10,20,20"}));
    EXPECT_TRUE(engine.debugLog.empty());
}

TEST_F(RedrawTest, ThePlaneWithNeitherPictureNorColourPaintsBlack) {
    AddTestSprite(702, {{SolidImage(50, 50, RGBA{200, 0, 0, 255})}});
    auto* plane = new zebPlane(false, engine.MainPlane(), 50, 50);
    plane->SetBackgroundView(702, 0);
    plane->Posn(300, 300);
    plane->Show();
    plane->SetBackgroundView(0, 0);  // the picture goes, its opaque rectangle stays
    engine.debugLog.clear();
    Repaint({310, 310, 320, 320});
    // The second, identical repaint shows that the assertion is reported once and not at every
    // paint.
    Repaint({310, 310, 320, 320});
    int asserts = 0;
    for (const std::string& line : engine.debugLog)
        if (line.find("m_poBackground || useBackgroundColor") != std::string::npos) ++asserts;
    EXPECT_EQ(asserts, 1);
    EXPECT_EQ(PixelAt(engine.Frame(), 315, 315), (Pixel{0, 0, 0}));
}

TEST_F(RedrawTest, ADialogShadowPastTheWindowEdgeStaysInsideTheFrameBuffer) {
    TestImage image = SolidImage(100, 100, RGBA{0, 0, 0, 80});
    // The opaque part covers 90 x 90 pixels, which leaves a translucent strip 10 pixels wide along
    // the right and bottom as the shadow.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x) image.pixels[y * 100 + x] = RGBA{0, 0, 200, 255};
    AddTestSprite(703, {{image}});
    auto* dialog = new zebPlane(false, engine.MainPlane(), 100, 100);
    dialog->SetBackgroundView(703, 0);
    dialog->Posn(580, 420);  // 40 pixels past the right and bottom edges
    dialog->Show();
    engine.RunTicks(1);  // AddressSanitizer checks the writes
    // The frame's last pixel is 639 - 580 = 59 across and 479 - 420 = 59 down in the dialog,
    // inside the opaque part. The shadow begins at 670, 510, wholly outside the frame. The next
    // check looks one pixel before the dialog's corner, where the main plane still shows.
    EXPECT_EQ(PixelAt(engine.Frame(), 639, 479), (Pixel{0, 0, 200}));
    EXPECT_EQ(PixelAt(engine.Frame(), 579, 419), (Pixel{0, 0, 0}));
}
