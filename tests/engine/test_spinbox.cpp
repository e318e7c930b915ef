// Spin boxes: stepping within the limits without wrapping, the buttons
// following the limits, and the report of each number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/zebPlane.h"
#include "engine/controls/zebSpinBox.h"
#include "engine_support.h"
#include "test_text_support.h"

namespace {

constexpr int kSpinFrame = 840;
constexpr int kSpinArrow = 841;
constexpr int kSpinId = 21;

class SpinBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int font : {5, 7}) AddTestResourceFont(font);
        AddTestSprite(kSpinFrame, {{SolidImage(80, 24, RGBA{30, 30, 30, 255})}});
        std::vector<TestImage> arrow;
        for (int i = 0; i < 4; ++i) arrow.push_back(SolidImage(12, 12, RGBA{static_cast<uint8_t>(60 * i), 0, 90, 255}));
        AddTestSprite(kSpinArrow, {arrow});
        room = engine.EnterRoom();
        engine.shell->SetDoubleClickOn(false);
        plane = new ReportingPlane;
        plane->Show();
    }
    void TearDown() override { delete plane; }

    // From 0 to 10 in steps of 5; decrement at (300, 200), increment at (364, 200).
    zebSpinBox* Add() {
        zebSpinBox* box = plane->AddSpinBox(nullptr, kSpinId, kSpinFrame, 300, 200, 10, kSpinArrow, 0, 0, kSpinArrow, 64, 0, "",
                                            5, 7, 40, 20, 16, 2, 0, 10, 5, 48);
        plane->reports.clear();
        return box;
    }

    EngineHarness engine;
    TestRoom* room = nullptr;
    ReportingPlane* plane = nullptr;
};

}  // namespace

TEST_F(SpinBoxTest, StepsThatWouldPassALimitAreRefusedWhole) {
    zebSpinBox* box = Add();
    box->SetCurNum(3);
    EXPECT_STREQ(box->GetNumberText()->GetText(), "3");
    engine.Click(303, 203);  // decrement: 3 - 5 is below 0
    EXPECT_EQ(box->GetCurNum(), 3);
    engine.Click(367, 203);
    EXPECT_EQ(box->GetCurNum(), 8);
    EXPECT_STREQ(box->GetNumberText()->GetText(), "8");
    engine.Click(367, 203);  // 13 is above 10
    EXPECT_EQ(box->GetCurNum(), 8);
    EXPECT_EQ(plane->reports, (std::vector<std::string>{"spin 21", "spin 21"}));
    EXPECT_TRUE(room->clicks.empty());  // the arrows do not report clicks
}

TEST_F(SpinBoxTest, TheButtonsFollowTheLimits) {
    zebSpinBox* box = Add();
    box->SetCurNum(0);
    EXPECT_FALSE(box->GetDecrementButton()->IsEnabled());
    EXPECT_TRUE(box->GetIncrementButton()->IsEnabled());
    box->SetCurNum(10);
    EXPECT_TRUE(box->GetDecrementButton()->IsEnabled());
    EXPECT_FALSE(box->GetIncrementButton()->IsEnabled());
    box->SetCurNum(10);  // the same number is reported again
    EXPECT_EQ(plane->reports.size(), 3u);
    box->Disable();
    EXPECT_FALSE(box->GetDecrementButton()->IsEnabled());
    EXPECT_EQ(box->GetNumberText()->GetFontNumber(), 7);
    box->Enable();
    EXPECT_TRUE(box->GetDecrementButton()->IsEnabled());
    EXPECT_FALSE(box->GetIncrementButton()->IsEnabled());
    EXPECT_EQ(box->GetNumberText()->GetFontNumber(), 5);
    box->SetMinMax(20, 4);
    EXPECT_EQ(box->GetMax(), 20);  // never below the minimum
    EXPECT_EQ(plane->GetSpinBox(kSpinId), box);
}
