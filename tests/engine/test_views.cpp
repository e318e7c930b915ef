/*
 * Puts sprites made in memory on the main plane as views, props and actors, then checks their
 * rectangles, cel and loop limits, hit testing, callbacks and drawing. The Add calls on the plane
 * give a view that is ready to use. A view built by hand needs SetView and SetPlane before Init,
 * and its limits apply only from then on. RunTicks moves the cyclers, motions and scripts and
 * redraws, after which pixels can be read from the frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/zebCycle.h"
#include "engine/core/zebMotion.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"
#include "engine_support.h"
#include "platform/pixels/FrameBuffer.h"

namespace {

constexpr RGBA kRed{255, 0, 0, 255};
constexpr RGBA kBlue{0, 0, 255, 255};

class ViewTest : public ::testing::Test {
protected:
    // Entering a room comes first because the tests put their views on its main plane.
    void SetUp() override { engine.EnterRoom(); }

    // A loop of `cels` 10 x 10 cels, then a loop of two.
    void AddCels(int number, int cels) {
        std::vector<TestImage> first;
        // The red value equals the cel's index, which makes the cels of the first loop
        // distinguishable up to 256 of them.
        for (int i = 0; i < cels; ++i) first.push_back(SolidImage(10, 10, RGBA{static_cast<uint8_t>(i), 0, 0, 255}));
        AddTestSprite(number, {first, {SolidImage(10, 10, kBlue), SolidImage(10, 10, kBlue)}});
    }

    EngineHarness engine;
};

class CelCounter : public zebProp {
public:
    void CelChanged() override { ++changes; }
    int changes = 0;
};

// The count belongs to the test, so it must stay alive for as long as ticks can reach the script.
class CountingScript : public zebScript {
public:
    explicit CountingScript(int* count) : count_(count) {}
    void HandleStateChange() override { ++*count_; }

private:
    int* count_;
};

}  // namespace

TEST_F(ViewTest, TheRectangleIsTheAnchorPlusTheCelOffsetScaledByTheMagnification) {
    AddTestSprite(100, {{SolidImage(30, 40, kRed, -10, -20)}});
    zebView* view = engine.MainPlane()->AddView(nullptr, 1, 100, 100, 50, 5, 0, 255, false);
    // Left is 100 - 10 and top is 50 - 20. The cel's 30 x 40 pixels then give 120 and 70.
    EXPECT_EQ(view->GetRect(), (sRECT{90, 30, 120, 70}));
    EXPECT_EQ(view->GetX(), 100);

    // Empties the queue so that the first entry below comes from the magnification alone.
    engine.Window()->UnPaintAll();
    view->SetMagnification(2);
    EXPECT_EQ(view->GetX(), 100);
    // The offset doubles: 100 - 20 = 80 and 50 - 40 = 10.
    EXPECT_EQ(view->GetRect(), (sRECT{80, 10, 110, 50}));  // stored size stays 30 x 40
    ASSERT_GE(engine.Window()->UpdateListSize(), 1);
    // 60 x 80 pixels at the old corner is (90, 30, 150, 110) and at the new corner (80, 10, 140,
    // 90). Their union is the rectangle expected here.
    sRECT marked = engine.Window()->UpdateListRect(0);
    // The area before the move (scaled) and the 60 x 80 area after it, merged.
    EXPECT_EQ(marked, (sRECT{80, 10, 150, 110}));
}

TEST_F(ViewTest, CelsAndLoopsAreClampedOnceTheSpriteIsLoaded) {
    AddCels(101, 5);
    // Never added to the plane's list by an Add call, so the test deletes it itself.
    auto* view = new zebView;
    view->SetView(101);
    view->SetCel(7);
    EXPECT_EQ(view->GetCel(), 7);  // only recorded before Init
    view->SetPlane(engine.MainPlane());
    view->Init();
    EXPECT_EQ(view->GetCel(), 4);
    EXPECT_EQ(view->LastCel(), 4);
    view->SetCel(-3);
    EXPECT_EQ(view->GetCel(), 0);
    view->SetCel(4);
    // Cel 4 does not exist in the second loop, so it drops to that loop's last cel, 1.
    view->SetLoop(1);  // two cels: the cel follows
    EXPECT_EQ(view->GetCel(), 1);
    EXPECT_EQ(view->LastCel(), 1);
    delete view;

    auto* early = new zebView;
    early->SetLoop(3);  // chosen before Init: clamped when the sprite loads
    early->SetView(101);
    early->SetPlane(engine.MainPlane());
    early->Init();
    EXPECT_EQ(early->GetLoop(), 1);
    EXPECT_EQ(early->LastCel(), 1);
    delete early;
}

TEST_F(ViewTest, ClickSolidOnlyTestsThePixelAgainstTheLimit) {
    TestImage image = SolidImage(10, 10, kRed);
    // Row 5, column 5 of a 10-wide image, one step below full opacity.
    image.pixels[5 * 10 + 5].alpha = 254;
    AddTestSprite(102, {{image}});
    zebView* view = engine.MainPlane()->AddView(nullptr, 1, 102, 0, 0, 1, 0, 255, true);
    EXPECT_TRUE(view->OnMeXY(4, 4));
    EXPECT_FALSE(view->OnMeXY(5, 5));
    // Alpha 254 fails the limit of 255 given to AddView but passes 200.
    view->SetClickOnAlphaLimit(200);
    EXPECT_TRUE(view->OnMeXY(5, 5));
    // Hiding refuses even a pixel that was solid enough before.
    view->Hide();
    EXPECT_FALSE(view->OnMeXY(4, 4));
}

TEST_F(ViewTest, CelChangedFollowsTheAskedCelNotTheClampedOne) {
    AddCels(103, 3);
    auto* prop = new CelCounter;
    engine.MainPlane()->AddViewAsProp(prop, 1, 103, 0, 0, 1, nullptr, nullptr, 2, 255, false);
    // Drops any notification made while the prop was being added.
    prop->changes = 0;
    prop->SetCel(2);
    EXPECT_EQ(prop->changes, 0);
    prop->SetCel(1);
    EXPECT_EQ(prop->changes, 1);
    prop->SetCel(2);
    prop->SetCel(9);  // clamped back to 2, still a change of the asked cel
    EXPECT_EQ(prop->GetCel(), 2);
    // The asked cels run 2, 2, 1, 2, 9, which is three changes. Comparing clamped cels would count
    // only two, since 9 becomes 2.
    EXPECT_EQ(prop->changes, 3);
}

TEST_F(ViewTest, ASuspendedActorRunsNothing) {
    AddCels(104, 3);
    int cues = 0;
    auto* script = new CountingScript(&cues);
    zebActor* actor = engine.MainPlane()->AddViewAsActor(nullptr, 1, 104, 0, 0, 1, new zebCycleForward, script,
                                                          new zebMotionTo(nullptr, 300, 0, false), 0, 255, false);
    actor->cycleSpeed = 1;
    actor->moveSpeed = 1;
    // Suspended before the first tick, so neither cycler, motion nor script has run yet.
    actor->Suspend(true);
    engine.RunTicks(5);
    EXPECT_EQ(cues, 0);
    EXPECT_EQ(actor->GetCel(), 0);
    EXPECT_EQ(actor->GetX(), 0);
    actor->Suspend(false);
    engine.RunTicks(2);
    // The script's first state change is held back during the suspension, not lost, and arrives
    // once although two ticks pass.
    EXPECT_EQ(cues, 1);
    EXPECT_NE(actor->GetCel(), 0);
    EXPECT_GT(actor->GetX(), 0);
}

TEST_F(ViewTest, OpaqueRectanglesOfAFullyOpaqueCel) {
    AddTestSprite(105, {{SolidImage(40, 30, kRed)}});
    zebView* view = engine.MainPlane()->AddView(nullptr, 1, 105, 0, 0, 1, 0, 255, false);
    // The two methods differ even on a solid cel: this one ends at column 39, the other at the
    // full 40.
    EXPECT_EQ(view->GetRectNoAlpha(), (sRECT{0, 0, 39, 30}));
    EXPECT_EQ(view->GetMaximalOpaqueRect(), (sRECT{0, 0, 40, 30}));
}

TEST_F(ViewTest, OpaqueRectanglesOfAPanelWithAShadow) {
    // 40 x 30: opaque 30 x 20 panel at (0, 0), a translucent shadow right and below.
    TestImage image = SolidImage(40, 30, RGBA{0, 0, 0, 0});
    // The shadow begins at (4, 4), so the strips right of the panel above row 4 and below it left
    // of column 4 stay fully transparent.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            if (x < 30 && y < 20)
                image.pixels[y * 40 + x] = kRed;
            else if (x >= 4 && y >= 4)
                image.pixels[y * 40 + x] = RGBA{0, 0, 0, 100};
        }
    AddTestSprite(106, {{image}});
    zebView* view = engine.MainPlane()->AddView(nullptr, 1, 106, 0, 0, 1, 0, 255, false);
    EXPECT_EQ(view->GetMaximalOpaqueRect(), (sRECT{0, 0, 30, 20}));
    // Walked in from the edges as for a rounded panel: the top row is the
    // first opaque between its inset corners (y = 10), the bottom search
    // narrows its span once the counter reaches it, the columns follow.
    EXPECT_EQ(view->GetRectNoAlpha(), (sRECT{11, 10, 29, 20}));
}

TEST_F(ViewTest, AMissingSpriteGivesAnEmptyViewThatDrawsNothing) {
    // No sprite has this number, yet AddView still returns a view that can be queried.
    zebView* view = engine.MainPlane()->AddView(nullptr, 1, 999999, 20, 20, 1, 0, 255, false);
    EXPECT_EQ(view->GetWidth(), 0);
    EXPECT_EQ(view->GetHeight(), 0);
    EXPECT_EQ(view->GetRectNoAlpha(), sRECT{});
}

TEST_F(ViewTest, AViewDrawsItsCelWithItsAlpha) {
    AddTestSprite(107, {{SolidImage(10, 10, kRed)}});
    engine.MainPlane()->SetBackgroundColor(0, 0, 0);
    zebView* view = engine.MainPlane()->AddView(nullptr, 1, 107, 20, 20, 1, 0, 255, false);
    engine.RunTicks(1);
    EXPECT_EQ(PixelAt(engine.Frame(), 20, 20), (Pixel{255, 0, 0}));
    EXPECT_EQ(PixelAt(engine.Frame(), 29, 29), (Pixel{255, 0, 0}));
    // Right and bottom edges are exclusive: 20 + 10 = 30 is the first background pixel.
    EXPECT_EQ(PixelAt(engine.Frame(), 30, 30), (Pixel{0, 0, 0}));
    view->SetAlpha(128);
    engine.RunTicks(1);
    Pixel half = PixelAt(engine.Frame(), 25, 25);
    // Half of 255 over black is about 128. The wide range leaves the blend's rounding open.
    EXPECT_GT(half.r, 100);
    EXPECT_LT(half.r, 160);
    view->Hide();
    engine.RunTicks(1);
    EXPECT_EQ(PixelAt(engine.Frame(), 25, 25), (Pixel{0, 0, 0}));
}
