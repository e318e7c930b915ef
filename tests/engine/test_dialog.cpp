#include <gtest/gtest.h>

#include <vector>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebDialog.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"
#include "engine_support.h"
#include "test_text_support.h"

namespace {

constexpr int kDialogView = 400;
constexpr int kDialogButtonView = 401;

// A dialog that keeps the clicks of its controls.
class RecordingDialog : public zebDialogBox {
public:
    using zebDialogBox::zebDialogBox;
    void DoClick(int id) override { clicks.push_back(id); }
    std::vector<int> clicks;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddTestSpriteFont(kDefaultFont);
        // A 400 x 300 body with an 8-pixel half-transparent shadow right and below.
        TestImage picture{408, 308, 0, 0, std::vector<RGBA>(408 * 308, RGBA{0, 0, 0, 0})};
        for (int y = 0; y < 308; ++y)
            for (int x = 0; x < 408; ++x) {
                RGBA& p = picture.pixels[static_cast<size_t>(y) * 408 + x];
                if (x < 400 && y < 300)
                    p = RGBA{180, 170, 150, 255};
                else if (x >= 8 && y >= 8)
                    p = RGBA{0, 0, 0, 128};
            }
        AddTestSprite(kDialogView, {{picture}});
        std::vector<TestImage> cels(4, SolidImage(40, 20, RGBA{20, 90, 20, 255}));
        AddTestSprite(kDialogButtonView, {cels});
        room = engine.EnterRoom();
    }

    EngineHarness engine;
    TestRoom* room = nullptr;
};

}  // namespace

TEST_F(DialogTest, ADialogIsCentredOnItsBodyWithoutTheShadow) {
    auto* dialog = new RecordingDialog(true, nullptr);
    EXPECT_EQ(dialog->GetParent(), engine.MainPlane());
    EXPECT_EQ(dialog->GetWidth(), 640);
    EXPECT_EQ(dialog->GetHeight(), 480);
    dialog->SetBackgroundView(kDialogView, 0);
    EXPECT_EQ(dialog->GetWidth(), 408);
    dialog->Center(0, 0);
    EXPECT_EQ(dialog->GetX(), 120);
    EXPECT_EQ(dialog->GetY(), 90);
    dialog->Center(-5, 7);
    EXPECT_EQ(dialog->GetX(), 115);
    EXPECT_EQ(dialog->GetY(), 97);
}

TEST_F(DialogTest, TheTitleLineSpansTheDialogOnceItIsCentred) {
    auto* dialog = new RecordingDialog(true, nullptr);
    dialog->SetSize(400, 300);  // no picture: the whole plane is the body
    dialog->SetTitleText("Options", kDefaultFont, 10, 4);
    zebText* title = dialog->GetTitleText();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetPlane(), dialog);
    EXPECT_EQ(title->GetWidth(), 380);
    EXPECT_EQ(title->GetHeight(), 20);
    EXPECT_EQ(title->GetX(), 17);
    EXPECT_EQ(title->GetY(), 7);
    EXPECT_EQ(title->GetJust(), 17);
    EXPECT_EQ(title->GetPri(), 3);
    EXPECT_TRUE(title->IsVisible());
    dialog->Center(0, 0);
    EXPECT_EQ(dialog->GetX(), 120);
    EXPECT_EQ(dialog->GetY(), 90);
    EXPECT_EQ(title->GetWidth(), 400);
    dialog->SetTitleText("Other", kDefaultFont, 0, 0);
    EXPECT_EQ(dialog->GetTitleText(), title);  // the same text, set up again
    EXPECT_STREQ(title->GetText(), "Other");
}

TEST_F(DialogTest, DoubleLinesAreTwoOnePixelRectsInTheOutlineColours) {
    auto* dialog = new RecordingDialog(false, nullptr);
    dialog->AddHorizontalDoubleLine(10, 50, 100);
    dialog->AddVerticalDoubleLine(10, 50, 100);
    ASSERT_EQ(dialog->rects.Size(), 4);
    int r = 0, g = 0, b = 0;
    engine.shell->GetRGBGroupBoxOutline1(&r, &g, &b);
    const RGB first{uint8_t(r), uint8_t(g), uint8_t(b)};
    engine.shell->GetRGBGroupBoxOutline2(&r, &g, &b);
    const RGB second{uint8_t(r), uint8_t(g), uint8_t(b)};
    struct Expected {
        sRECT area;
        RGB colour;
    } expected[] = {{{10, 50, 110, 51}, first},
                    {{11, 51, 111, 52}, second},
                    {{10, 50, 11, 150}, first},
                    {{11, 50, 12, 150}, second}};
    for (int i = 0; i < 4; ++i) {
        auto* rect = static_cast<zebRect*>(dialog->rects.At(i));
        EXPECT_EQ(rect->GetRect(), expected[i].area) << i;
        RGB outline, inner;
        ASSERT_TRUE(rect->GetOutlineColor(&outline));
        EXPECT_EQ(outline, expected[i].colour);
        EXPECT_FALSE(rect->GetInnerColor(&inner));
        EXPECT_EQ(rect->GetPri(), 1);
        EXPECT_EQ(rect->GetID(), -1);
    }
}

TEST_F(DialogTest, AModalDialogTakesTheInputBeforeThePlanesBeneath) {
    zebButton* beneath = engine.MainPlane()->AddButton(nullptr, 1, kDialogButtonView, 10, 10, 5, "", -1, -1, -1, -1, 'b');
    auto* dialog = new RecordingDialog(true, nullptr);
    dialog->SetBackgroundView(kDialogView, 0);
    dialog->Center(0, 0);
    zebButton* inside = dialog->AddButton(nullptr, 2, kDialogButtonView, 20, 20, 5, "", -1, -1, -1, -1, 'i');
    dialog->Show();
    EXPECT_EQ(engine.shell->GetModalPlane(), dialog);

    engine.Click(15, 15);  // on the button beneath, outside the dialog
    engine.RunTicks(60);
    engine.Key('b');
    EXPECT_TRUE(room->clicks.empty());
    EXPECT_EQ(beneath->GetState(), zebButton::kNormal);

    engine.Click(120 + 25, 90 + 25);
    engine.RunTicks(60);
    engine.Key('i');
    EXPECT_EQ(dialog->clicks, (std::vector<int>{2, 2}));
    (void)inside;

    dialog->Hide();
    EXPECT_EQ(engine.shell->GetModalPlane(), nullptr);
    engine.Key('b');
    EXPECT_EQ(room->clicks, (std::vector<int>{1}));
}

TEST_F(DialogTest, ACapturingDialogClaimsWhatReachesIt) {
    engine.MainPlane()->AddButton(nullptr, 1, kDialogButtonView, 10, 10, 5, "", -1, -1, -1, -1, 'b');
    auto* dialog = new RecordingDialog(false, nullptr);
    dialog->SetBackgroundView(kDialogView, 0);
    dialog->Center(0, 0);
    dialog->Show();
    // Keys go to every shown plane, the dialog first: unclaimed, the hotkey
    // beneath still works.
    engine.Key('b');
    EXPECT_EQ(room->clicks, (std::vector<int>{1}));
    dialog->SetCaptureAllEvents(true);
    engine.Key('b');
    EXPECT_EQ(room->clicks, (std::vector<int>{1}));
    zebEvent down;
    down.type = kEventMouseDown;
    down.modifiers = kModLeftButton;
    down.x = 300;
    down.y = 250;
    down.plane = dialog;
    dialog->HandleEvent(down);
    EXPECT_TRUE(down.IsClaimed());
}

TEST_F(DialogTest, ADialogDrawsItsTitleAndLines) {
    engine.MainPlane()->SetBackgroundColor(30, 60, 40);
    auto* dialog = new RecordingDialog(true, nullptr);
    dialog->SetBackgroundView(kDialogView, 0);
    dialog->Center(0, 0);
    dialog->SetTitleText("Dialog title", kDefaultFont, 0, 0);
    dialog->AddHorizontalDoubleLine(10, 40, 380);
    dialog->AddVerticalDoubleLine(200, 50, 200);
    dialog->Show();
    engine.MainPlane()->MarkAsUpdated();
    engine.RunTicks(1);
    const std::string problem = CompareWithGolden(engine.Frame(), sRECT{110, 80, 530, 400}, "text_dialog");
    EXPECT_TRUE(problem.empty()) << problem;
}
