// The bare scroll box: a horizontal box over items a subclass counts, its
// parts' placing, priorities and moving, and a box without a frame picture.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/zebPlane.h"
#include "engine/controls/zebScrollBox.h"
#include "engine_support.h"

namespace {

constexpr int kScrollArrow = 850;
constexpr int kScrollThumb = 851;
constexpr int kScrollFrame = 852;

// Twelve items in three columns; remembers what it was asked to show.
class ColumnBox : public zebScrollBox {
public:
    int GetNumItems() override { return items; }
    int GetMaxVisibleItems() override { return 3; }
    void DisplayItem(int index, int column) override { shown[static_cast<size_t>(column)] = index; }
    void HideItem(int column) override { shown[static_cast<size_t>(column)] = -1; }
    int items = 12;
    std::vector<int> shown = std::vector<int>(3, -2);
};

class ScrollBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<TestImage> arrow;
        for (int i = 0; i < 4; ++i) arrow.push_back(SolidImage(10, 10, RGBA{static_cast<uint8_t>(60 * i), 0, 0, 255}));
        AddTestSprite(kScrollArrow, {arrow});
        AddTestSprite(kScrollThumb, {{SolidImage(9, 10, RGBA{0, 200, 0, 255})}});
        AddTestSprite(kScrollFrame, {{SolidImage(200, 30, RGBA{0, 0, 90, 255})}});
        engine.EnterRoom();
        engine.shell->SetDoubleClickOn(false);
        plane = new ReportingPlane;
        plane->Show();
    }
    void TearDown() override { delete plane; }

    // Across from x 100: back arrow at 100, thumb from 110 to 200 (range
    // 90), forward arrow at 210.
    ColumnBox* Add(int frameView) {
        auto* box = new ColumnBox;
        plane->AddScrollBox(box, 4, frameView, 100, 50, 20, 1, kScrollArrow, 110, 0, kScrollArrow, 0, 0, kScrollThumb, 0, 10, 100, 10, 0,
                            100, 10);
        return box;
    }

    EngineHarness engine;
    ReportingPlane* plane = nullptr;
};

}  // namespace

TEST_F(ScrollBoxTest, AHorizontalBoxMovesItsThumbAlongX) {
    ColumnBox* box = Add(kScrollFrame);
    EXPECT_EQ(box->shown, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(box->GetThumb()->GetX(), 110);
    EXPECT_EQ(box->GetThumb()->GetY(), 50);
    box->DoScroll(0, 3);
    EXPECT_EQ(box->GetThumb()->GetX(), 140);  // 110 + 3 x 90 / 9
    EXPECT_EQ(box->shown, (std::vector<int>{3, 4, 5}));
    engine.Click(195, 52);  // in the trough after the thumb: two columns on
    EXPECT_EQ(box->GetFirstVisibleItem(), 5);
    engine.Click(214, 52);  // forward arrow
    EXPECT_EQ(box->GetFirstVisibleItem(), 6);
    engine.Click(104, 52);  // back arrow
    EXPECT_EQ(box->GetFirstVisibleItem(), 5);
    box->items = 4;  // fewer: the last column empties
    box->DoScroll(0, 9);
    EXPECT_EQ(box->GetFirstVisibleItem(), 1);
    EXPECT_EQ(box->shown, (std::vector<int>{1, 2, 3}));
}

TEST_F(ScrollBoxTest, PartsTakeStepsOfPriorityAndMoveTogether) {
    ColumnBox* box = Add(kScrollFrame);
    EXPECT_EQ(box->GetFrame()->GetPri(), 20);
    EXPECT_EQ(box->GetPageRect()->GetPri(), 21);
    EXPECT_EQ(box->GetForwardButton()->GetPri(), 22);
    EXPECT_EQ(box->GetThumb()->GetPri(), 23);
    box->SetPri(40);
    EXPECT_EQ(box->GetThumb()->GetPri(), 43);
    box->DoScroll(0, 3);
    box->Posn(150, 80);
    EXPECT_EQ(box->GetX(), 150);
    EXPECT_EQ(box->GetPageRect()->GetX(), 160);
    EXPECT_EQ(box->GetForwardButton()->GetX(), 260);
    EXPECT_EQ(box->GetThumb()->GetX(), 190);
    EXPECT_EQ(box->GetThumb()->GetMin(), 160);  // the range moved too
    box->DoScroll(1, 3);
    EXPECT_EQ(box->GetThumb()->GetX(), 160);
    EXPECT_EQ(plane->GetScrollBox(4), box);
}

TEST_F(ScrollBoxTest, WithoutAFramePictureTheFrameDrawsNothingButMarksThePlace) {
    ColumnBox* box = Add(0);
    EXPECT_EQ(box->GetFrame()->GetSprite(), nullptr);  // shown with the box, it still draws nothing
    EXPECT_EQ(box->GetX(), 100);
    EXPECT_EQ(box->GetY(), 50);
    box->Hide();
    EXPECT_TRUE(box->GetThumb()->IsHidden());
    box->Show();
    EXPECT_TRUE(box->GetThumb()->IsNotHidden());
    box->Disable();
    EXPECT_TRUE(box->GetThumb()->IsHidden());
    engine.Click(214, 52);
    EXPECT_EQ(box->GetFirstVisibleItem(), 0);
}
