/*
 * Exercises a titled group box on a running engine: two frames, offset by one pixel, give the
 * engraved look, and a text piece sits in a gap in the top edge. The fixture paints the plane in a
 * known colour; the tests then add boxes through Add and inspect either the parts directly or,
 * once a tick has painted them, single pixels through At. The last test compares a whole region
 * with a stored picture instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/controls/zebGroupBox.h"
#include "engine/core/zebPlane.h"
#include "engine/text/zebText.h"
#include "engine_support.h"
#include "platform/pixels/FrameBuffer.h"
#include "test_text_support.h"

namespace {

constexpr RGB kGroupBackground{30, 60, 40};
constexpr RGB kOne{250, 250, 250};
constexpr RGB kTwo{100, 100, 100};

class GroupBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddTestSpriteFont(kDefaultFont);
        engine.EnterRoom();
        engine.MainPlane()->SetBackgroundColor(kGroupBackground.red, kGroupBackground.green, kGroupBackground.blue);
        engine.MainPlane()->MarkAsUpdated();
        // This tick paints the new background, so later pixel checks start from a known picture.
        engine.RunTicks(1);
    }

    zebGroupBox* Add(const char* title, int width = 200, int height = 100, int x = 50, int y = 50) {
        return engine.MainPlane()->AddGroupBox(nullptr, 9, title, kDefaultFont, width, height, x, y, 20, kOne, kTwo,
                                               true);
    }
    RGB At(int x, int y) {
        // Reads what the last tick painted, so run a tick after a change before looking. Alpha is
        // dropped to let the result compare with the RGB constants.
        TEX_PIXEL p = *engine.Frame()->PixelAt(x, y);
        return RGB{p.red, p.green, p.blue};
    }

    EngineHarness engine;
};

}  // namespace

TEST_F(GroupBoxTest, TheFramesAndTitleAreBuiltAroundTheBox) {
    zebGroupBox* box = Add("Bets");
    EXPECT_EQ(engine.MainPlane()->GetGroupBox(9), box);
    EXPECT_EQ(box->GetRect(), (sRECT{50, 50, 250, 150}));
    // Right and bottom are exclusive. Both frames measure 199 x 99, one pixel less than the box
    // each way, and the second is shifted by one pixel so that together they fill the 200 x 100
    // box.
    EXPECT_EQ(box->GetFrame1()->GetRect(), (sRECT{50, 50, 249, 149}));
    EXPECT_EQ(box->GetFrame2()->GetRect(), (sRECT{51, 51, 250, 150}));
    // From the priority 20 passed by Add, the second frame keeps 20, the first gets 21 and the
    // title 22.
    EXPECT_EQ(box->GetFrame1()->GetPri(), 21);
    EXPECT_EQ(box->GetFrame2()->GetPri(), 20);
    zebText* title = box->GetTitleText();
    EXPECT_EQ(title->GetPri(), 22);
    EXPECT_EQ(title->GetX(), 60);
    EXPECT_EQ(title->GetHeight(), 14 + 1);
    // The title straddles the top edge: its height of 15 halves to 7 in integer division, so it
    // starts at y 44 for a box at y 50.
    EXPECT_EQ(title->GetY(), 51 - 15 / 2);
    EXPECT_EQ(title->GetJust(), 36);
    EXPECT_EQ(title->GetBackgroundColor(), DEFAULT_GREY);
    RGB colour;
    EXPECT_TRUE(box->GetFrame2()->GetInnerColor(&colour));
    EXPECT_EQ(colour, DEFAULT_GREY);
    EXPECT_FALSE(box->GetFrame1()->GetInnerColor(&colour));
    EXPECT_TRUE(box->GetFrame1()->GetOutlineColor(&colour));
    EXPECT_EQ(colour, kOne);

    // Moving or resizing rebuilds the parts.
    box->Posn(100, 200);
    EXPECT_EQ(box->GetFrame2()->GetRect(), (sRECT{101, 201, 300, 300}));
    EXPECT_EQ(title->GetX(), 110);
    box->SetSize(120, 60);
    EXPECT_EQ(box->GetFrame1()->GetRect(), (sRECT{100, 200, 219, 259}));
    box->Hide();
    EXPECT_TRUE(box->GetFrame1()->IsHidden() && box->GetFrame2()->IsHidden() && title->IsHidden());
    box->Show();
    EXPECT_TRUE(box->GetFrame1()->IsVisible() && box->GetFrame2()->IsVisible() && title->IsVisible());
}

TEST_F(GroupBoxTest, TheTitleBoxIsItsFlatWidthPlusEightAtMostTheBoxWidthLessFifteen) {
    // 'b' is 4 pixels wide in the test font.
    zebGroupBox* box = Add(std::string(25, 'b').c_str());
    EXPECT_EQ(box->GetTitleText()->GetWidth(), 108);
    box->SetText(std::string(45, 'b').c_str());  // 180 wide
    // 180 + 8 would be 188, so the limit of 200 - 15 = 185 takes over; 176 + 8 = 184 stays just
    // under it.
    EXPECT_EQ(box->GetTitleText()->GetWidth(), 185);
    box->SetText(std::string(44, 'b').c_str());  // 176 wide: still fits
    EXPECT_EQ(box->GetTitleText()->GetWidth(), 184);
}

TEST_F(GroupBoxTest, WithoutATitleTheTopEdgeIsUnbroken) {
    zebGroupBox* box = Add(nullptr);
    EXPECT_TRUE(box->GetTitleText()->IsHidden());
    engine.RunTicks(1);
    // The first frame covers x 50 to 248 and the second 51 to 249, hence the different bounds. Row
    // 149 belongs to the second frame alone, as the first ends at row 148.
    for (int x = 50; x < 249; ++x) ASSERT_EQ(At(x, 50), kOne) << x;
    for (int x = 51; x < 250; ++x) ASSERT_EQ(At(x, 149), kTwo) << x;
    EXPECT_EQ(At(100, 100), DEFAULT_GREY);

    // With a title the edge leaves a gap for it, two pixels clear each side.
    zebGroupBox* titled = Add("Chips", 200, 100, 300, 300);
    engine.RunTicks(1);
    zebText* title = titled->GetTitleText();
    // The title starts 10 pixels into the box, at x 310, so the edge is still drawn at 307 and
    // gone from 308.
    EXPECT_EQ(At(title->GetX() - 3, 300), kOne);
    EXPECT_NE(At(title->GetX() - 2, 300), kOne);
    EXPECT_NE(At(title->GetX() + title->GetWidth() + 1, 301), kTwo);
    EXPECT_EQ(At(title->GetX() + title->GetWidth() + 2, 300), kOne);

    // Taking the title away leaves nothing of it on the edge.
    titled->SetText(nullptr);
    EXPECT_EQ(titled->GetText(), nullptr);
    engine.RunTicks(1);
    for (int x = 300; x < 499; ++x) ASSERT_EQ(At(x, 300), kOne) << x;
}

TEST_F(GroupBoxTest, InnerColourAndFillMode) {
    zebGroupBox* box = Add("Fill");
    box->SetInnerColor(10, 20, 30);
    RGB colour;
    EXPECT_TRUE(box->GetFrame2()->GetInnerColor(&colour));
    EXPECT_EQ(colour, (RGB{10, 20, 30}));
    EXPECT_EQ(box->GetTitleText()->GetBackgroundColor(), (RGB{10, 20, 30}));
    auto* plain = engine.MainPlane()->AddGroupBox(nullptr, 10, "Plain", kDefaultFont, 100, 60, 300, 50, 20, kOne, kTwo,
                                                  false);
    // A box added with false as its last argument keeps a hollow second frame, even after
    // SetInnerColor.
    EXPECT_FALSE(plain->GetFrame2()->GetInnerColor(&colour));
    plain->SetInnerColor(10, 20, 30);
    EXPECT_FALSE(plain->GetFrame2()->GetInnerColor(&colour));
    plain->SetTextPri(50);
    EXPECT_EQ(plain->GetTitleText()->GetPri(), 50);
}

TEST_F(GroupBoxTest, AGroupBoxDrawsAnEngravedFrameWithItsTitle) {
    Add("Side bets", 220, 90, 20, 20);
    engine.MainPlane()->AddGroupBox(nullptr, 11, nullptr, kDefaultFont, 100, 40, 20, 130, 20, kOne, kTwo, false);
    engine.RunTicks(1);
    // The region takes in both boxes, including the title that rises above the first one's top
    // edge at y 20.
    const std::string problem = CompareWithGolden(engine.Frame(), sRECT{10, 5, 250, 180}, "text_group_box");
    EXPECT_TRUE(problem.empty()) << problem;
}
