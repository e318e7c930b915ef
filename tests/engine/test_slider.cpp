// Sliders (value and thumb mapping, dragging, the ruler) and spin boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/zebPlane.h"
#include "engine/controls/zebSlider.h"
#include "engine_support.h"

namespace {

constexpr int kRuler = 820;
constexpr int kSliderThumb = 821;
constexpr int kSliderId = 7;

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddTestSprite(kRuler, {{SolidImage(120, 10, RGBA{90, 90, 90, 255})}});
        AddTestSprite(kSliderThumb, {{SolidImage(10, 16, RGBA{200, 200, 0, 255})}});
        room = engine.EnterRoom();
        ASSERT_NE(room, nullptr);
        plane = new ReportingPlane;
        plane->Show();
    }
    void TearDown() override { delete plane; }

    // A horizontal slider at (100, 200) whose track runs from 100 to 199.
    zebSlider* Add(int minValue = 0, int maxValue = 10, int thumbMin = 0, int thumbMax = 99) {
        return plane->AddSlider(nullptr, kSliderId, kRuler, 100, 200, 10, kSliderThumb, -3, thumbMin, thumbMax, 1, minValue,
                                maxValue);
    }
    int Thumb(zebSlider* s) { return s->GetThumb()->GetX(); }
    int Count(const std::string& what) {
        int n = 0;
        for (const std::string& r : plane->reports) n += r == what;
        return n;
    }

    EngineHarness engine;
    TestRoom* room = nullptr;
    ReportingPlane* plane = nullptr;
};

}  // namespace

TEST_F(SliderTest, ValueAndThumbOverOneHundredPixelsForZeroToTen) {
    zebSlider* s = Add();
    EXPECT_EQ(s->GetCurValue(), -1);  // until the owner sets one
    EXPECT_EQ(s->GetThumb()->GetY(), 197);
    EXPECT_EQ(s->GetThumb()->GetPri(), 11);
    struct {
        int value, x;
    } toThumb[] = {{0, 100}, {1, 110}, {5, 150}, {9, 190}, {10, 199}};
    for (auto c : toThumb) {
        s->SetCurValue(c.value, true);
        EXPECT_EQ(Thumb(s), c.x) << c.value;
    }
    struct {
        int x, value;
    } toValue[] = {{100, 0}, {108, 0}, {109, 1}, {150, 5}, {198, 9}, {199, 10}};
    for (auto c : toValue) {
        s->SetCurPixelOffset(c.x - 100, true);
        EXPECT_EQ(s->GetCurValue(), c.value) << c.x;
    }
}

TEST_F(SliderTest, AWideValueRangeLosesItsLowValuesToDragging) {
    zebSlider* s = Add(0, 255);
    s->SetCurPixelOffset(0, true);
    EXPECT_EQ(s->GetCurValue(), 2);
    s->SetCurPixelOffset(99, true);
    EXPECT_EQ(s->GetCurValue(), 255);
    s->SetCurValue(1, true);  // still reachable by value
    EXPECT_EQ(s->GetCurValue(), 1);
    EXPECT_EQ(Thumb(s), 100);
}

TEST_F(SliderTest, ValuesAreClampedAndReportedEvenWhenTheValueWasThereAlready) {
    zebSlider* s = Add();
    s->SetCurValue(0, true);
    plane->reports.clear();
    s->SetCurValue(-5, true);
    EXPECT_EQ(s->GetCurValue(), 0);
    EXPECT_EQ(Thumb(s), 100);
    EXPECT_EQ(plane->reports, (std::vector<std::string>{"changed 7"}));
    s->SetCurValue(0, true);  // the same value: only the thumb
    EXPECT_EQ(plane->reports.size(), 1u);
    s->SetCurValue(99, false);
    EXPECT_EQ(s->GetCurValue(), 10);
    EXPECT_EQ(Thumb(s), 100);  // not moved
}

TEST_F(SliderTest, DraggingReportsEveryMoveButOnlyChangesOfValue) {
    zebSlider* s = Add();
    s->SetCurValue(0, true);
    plane->reports.clear();
    engine.Press(104, 205);  // on the thumb (100..110)
    engine.Move(105, 205);   // thumb to 101: still 0
    engine.Move(114, 205);   // 110: 1
    engine.Move(400, 205);   // clamped at 199: 10
    engine.Release(400, 205);
    EXPECT_EQ(Thumb(s), 199);
    EXPECT_EQ(s->GetCurValue(), 10);
    EXPECT_EQ(Count("moved 7"), 3);
    EXPECT_EQ(Count("changed 7"), 2);
    engine.Move(300, 300);  // released: no more dragging
    EXPECT_EQ(Thumb(s), 199);
}

TEST_F(SliderTest, APressOnTheRulerJumpsTheThumbAndStartsADrag) {
    zebSlider* s = Add();
    s->SetCurValue(10, true);
    plane->reports.clear();
    engine.Press(103, 205);  // near the lower end: the thumb stops at the limit
    EXPECT_EQ(Thumb(s), 100);
    EXPECT_EQ(s->GetCurValue(), 0);
    EXPECT_EQ(plane->reports, (std::vector<std::string>{"changed 7", "moved 7"}));
    engine.Move(153, 205);  // the grab offset is kept: thumb at 150
    EXPECT_EQ(Thumb(s), 150);
    EXPECT_EQ(s->GetCurValue(), 5);
    engine.Release(153, 205);
    EXPECT_FALSE(s->GetThumb()->IsMouseButtonDown());
    engine.RunTicks(30);
    engine.Press(180, 205);  // far edge under the pointer
    EXPECT_EQ(Thumb(s), 170);
    engine.Release(180, 205);
}

TEST_F(SliderTest, ADisabledSliderTakesNoInput) {
    zebSlider* s = Add();
    s->SetCurValue(5, true);
    s->Disable();
    engine.Press(180, 205);
    engine.Move(190, 205);
    engine.Release(190, 205);
    EXPECT_EQ(s->GetCurValue(), 5);
    EXPECT_EQ(Thumb(s), 150);
}

TEST_F(SliderTest, AnEmptyValueRangeRestsAtTheMinimum) {
    zebSlider* s = Add(4, 4);
    s->SetCurValue(4, true);
    EXPECT_EQ(Thumb(s), 100);
    s->SetCurPixelOffset(60, true);
    EXPECT_EQ(s->GetCurValue(), 4);
    engine.Press(150, 205);
    engine.Move(170, 205);
    engine.Release(170, 205);
    EXPECT_EQ(s->GetCurValue(), 4);
}

TEST_F(SliderTest, ATrackOfNoPixelsKeepsTheValueWithAnAssertion) {
    zebSlider* s = Add(0, 10, 10, 8);
    s->SetCurValue(3, false);
    size_t before = engine.debugLog.size();
    s->SetValueFromThumbPosition();
    EXPECT_EQ(s->GetCurValue(), 3);
    ASSERT_GT(engine.debugLog.size(), before);
    EXPECT_NE(engine.debugLog.back().find("Assert: false"), std::string::npos);
}

TEST_F(SliderTest, MovingTheSliderCarriesTheTrackAlong) {
    zebSlider* s = Add();
    s->SetCurValue(5, true);
    s->Posn(200, 300);
    EXPECT_EQ(s->GetRuler()->GetX(), 200);
    EXPECT_EQ(Thumb(s), 250);
    EXPECT_EQ(s->GetThumb()->GetY(), 297);
    EXPECT_EQ(s->GetLowerLimit(), 200);
    s->SetCurValue(10, true);
    EXPECT_EQ(Thumb(s), 299);
    EXPECT_EQ(plane->GetSlider(kSliderId), s);
}
