// Edit boxes: typing within the length and width limits, the editing keys,
// focus and caret, enabling, and the frame or outline.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/zebEditBox.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine_support.h"
#include "test_text_support.h"

namespace {

constexpr int kEditFont = 5;
constexpr int kBox = 5;

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddTestResourceFont(kEditFont);
        room = engine.EnterRoom();
        ASSERT_NE(room, nullptr);
        plane = new ReportingPlane;
        plane->Show();
    }
    void TearDown() override { delete plane; }

    zebEditBox* Add(int id = kBox, int y = 100, int maxLength = 10, int frameView = 0) {
        return plane->AddEditBox(nullptr, id, frameView, 100, y, "", kEditFont, 120, 14, 0, 0, 10, maxLength, 17);
    }
    // A key press straight to the plane; true when something claimed it.
    bool Press(int code, int modifiers = 0) {
        zebEvent event;
        event.type = kEventKeyPress;
        event.keyCode = static_cast<int8_t>(code);
        event.modifiers = modifiers;
        event.plane = plane;
        plane->HandleEvent(event);
        return event.IsClaimed();
    }
    void Type(const std::string& text) {
        for (char c : text) engine.Key(c);
    }
    int Reports(const std::string& what) {
        int n = 0;
        for (const std::string& r : plane->reports) n += r == what;
        return n;
    }

    EngineHarness engine;
    TestRoom* room = nullptr;
    ReportingPlane* plane = nullptr;
};

}  // namespace

TEST_F(EditBoxTest, TypingStopsAtTheMaximumLengthAndEveryChangeIsReported) {
    zebEditBox* box = Add();
    EXPECT_EQ(plane->GetEditFocus(), box);  // shown and enabled
    plane->reports.clear();
    Type("abcdefghij");
    EXPECT_STREQ(box->GetText(), "abcdefghij");
    EXPECT_EQ(Reports("edit 5"), 10);
    EXPECT_TRUE(Press('k'));  // refused, still claimed
    EXPECT_STREQ(plane->GetEditText(kBox), "abcdefghij");
    EXPECT_EQ(Reports("edit 5"), 10);
    EXPECT_EQ(box->GetCaretIndex(), 10);
}

TEST_F(EditBoxTest, LengthCeilingsAndAMissingMaximum) {
    zebEditBox* box = Add();
    box->SetMaxLength(3000);
    EXPECT_EQ(box->GetMaxLength(), 2048);
    plane->SetEditText(kBox, std::string(2046, 'x').c_str());
    box->SetCaretIndex(2046);
    Type("yz");
    EXPECT_EQ(std::string(box->GetText()).size(), 2047u);
    box->SetMaxLength(0);
    box->SetText("");
    size_t before = engine.debugLog.size();
    EXPECT_TRUE(Press('a'));
    EXPECT_STREQ(box->GetText(), "");
    ASSERT_GT(engine.debugLog.size(), before);
    EXPECT_NE(engine.debugLog.back().find("m_iMaxLength > 0"), std::string::npos);
}

TEST_F(EditBoxTest, TheWidthLimitRefusesACharacterThatWouldNotFit) {
    zebEditBox* box = Add();
    Type("ab");
    const int width = box->CalculateFlatWidth() + box->GetWidthOfChar('c', -1);
    box->SetMaxTextWidth(width - 1);
    Type("c");
    EXPECT_STREQ(box->GetText(), "ab");
    box->SetMaxTextWidth(width);
    Type("c");
    EXPECT_STREQ(box->GetText(), "abc");
}

TEST_F(EditBoxTest, EditingKeysMoveTheCaretAndDelete) {
    zebEditBox* box = Add();
    Type("abcd");
    plane->reports.clear();
    // Through the engine's entry point: left arrow twice, then backspace.
    ZEBHandleSpecialKey(engine.app.mainWindow, 28, false, false);
    ZEBHandleSpecialKey(engine.app.mainWindow, 28, false, false);
    EXPECT_EQ(box->GetCaretIndex(), 2);
    ZEBHandleSpecialKey(engine.app.mainWindow, 8, false, false);  // backspace comes with Control and is still taken
    EXPECT_STREQ(box->GetText(), "acd");
    EXPECT_EQ(box->GetCaretIndex(), 1);
    ZEBHandleSpecialKey(engine.app.mainWindow, 127, false, false);  // forward delete
    EXPECT_STREQ(box->GetText(), "ad");
    EXPECT_EQ(box->GetCaretIndex(), 1);
    EXPECT_EQ(Reports("edit 5"), 2);

    // At the edges they change nothing, report nothing, and are claimed.
    EXPECT_TRUE(Press(kKeyHome));
    EXPECT_EQ(box->GetCaretIndex(), 0);
    EXPECT_TRUE(Press(kKeyBackspace, kModControl));
    EXPECT_TRUE(Press(kKeyEnd));
    EXPECT_EQ(box->GetCaretIndex(), 2);
    EXPECT_TRUE(Press(kKeyForwardDelete));
    EXPECT_STREQ(box->GetText(), "ad");
    EXPECT_EQ(Reports("edit 5"), 2);
    EXPECT_TRUE(Press(kKeyUp));
    EXPECT_EQ(box->editUpFlag, 1);

    // Return, Escape and the paging keys go on to others.
    for (int code : {kKeyReturn, kKeyEscape, kKeyPageUp, kKeyPageDown}) EXPECT_FALSE(Press(code)) << code;
    // Other Control keys are refused.
    EXPECT_FALSE(Press(kKeyForwardDelete, kModControl));
    EXPECT_FALSE(Press('x', kModControl));
}

TEST_F(EditBoxTest, SettingTheSameTextReportsAgainAndTrimmingReportsNothing) {
    zebEditBox* box = Add();
    plane->SetEditText(kBox, "same");
    plane->SetEditText(kBox, "same");
    EXPECT_EQ(Reports("edit 5"), 3);  // set-up included
    box->SetText("  a   b  ");
    box->SetCaretIndex(5);
    plane->reports.clear();
    box->TrimWhiteSpace();
    EXPECT_STREQ(box->GetText(), "a b");
    EXPECT_EQ(box->GetCaretIndex(), 0);
    EXPECT_TRUE(plane->reports.empty());
    EXPECT_EQ(plane->GetEditText(99), nullptr);
}

TEST_F(EditBoxTest, ClicksMoveTheCaretButNotTheFocus) {
    zebEditBox* first = Add(1, 100);
    zebEditBox* second = Add(2, 150);
    EXPECT_EQ(plane->GetEditFocus(), second);  // the last one shown
    first->SetText("abcdef");
    first->SetCaretIndex(6);
    engine.Click(101, 105);
    EXPECT_EQ(first->GetCaretIndex(), 0);
    EXPECT_EQ(plane->GetEditFocus(), second);
    first->SetCaretIndex(6);
    engine.RunTicks(30);
    engine.Press(101, 105, 1);  // a right click moves it as well
    engine.Release(101, 105, 1);
    EXPECT_EQ(first->GetCaretIndex(), 0);
    first->Show();
    EXPECT_EQ(plane->GetEditFocus(), first);
    // Typed characters go to the first shown, enabled box in priority order.
    second->SetPri(50);
    Type("z");
    EXPECT_STREQ(second->GetText(), "z");
}

TEST_F(EditBoxTest, ADisabledBoxIgnoresInputAndGivesUpTheFocus) {
    zebEditBox* first = Add(1, 100);
    zebEditBox* second = Add(2, 150);
    ASSERT_EQ(plane->GetEditFocus(), second);
    EXPECT_TRUE(second->IsCaretShown());
    EXPECT_NE(second->GetCaretProp()->GetScript(), nullptr);
    first->Disable();
    EXPECT_EQ(plane->GetEditFocus(), nullptr);  // even though the other box held it
    EXPECT_FALSE(first->IsCaretShown());
    first->SetText("abc");
    first->SetCaretIndex(3);
    engine.Click(101, 105);
    EXPECT_EQ(first->GetCaretIndex(), 3);
    second->Disable();
    EXPECT_FALSE(Press('q'));
    EXPECT_STREQ(first->GetText(), "abc");
    EXPECT_EQ(second->GetCaretProp()->GetScript(), nullptr);
    first->Enable();
    EXPECT_EQ(plane->GetEditFocus(), first);
    EXPECT_TRUE(Press('q'));
    EXPECT_STREQ(first->GetText(), "abcq");  // the click on the disabled box left the caret
}

TEST_F(EditBoxTest, WithoutAFrameViewABlackOutlineSurroundsTheText) {
    zebEditBox* box = Add();
    zebRect* outline = box->GetOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(box->GetFrameView(), nullptr);
    EXPECT_EQ(outline->GetRect(), (sRECT{95, 97, 95 + 130, 97 + 20}));
    RGB colour;
    EXPECT_TRUE(outline->GetOutlineColor(&colour));
    EXPECT_EQ(colour, (RGB{0, 0, 0}));
    EXPECT_FALSE(outline->IsFilled());
    box->Hide();
    EXPECT_TRUE(outline->IsHidden());
    EXPECT_EQ(plane->GetEditFocus(), nullptr);
    box->Show();
    box->DeleteFrame();
    EXPECT_EQ(box->GetOutline(), nullptr);
    box->Posn(300, 300);  // only the text moves
    EXPECT_EQ(box->GetX(), 300);
}

TEST_F(EditBoxTest, AFrameViewReplacesTheOutline) {
    AddTestSprite(810, {{SolidImage(140, 24, RGBA{10, 20, 30, 255})}});
    zebEditBox* box = plane->AddEditBox(nullptr, 3, 810, 50, 60, "hi", kEditFont, 120, 14, 6, 4, 10, 10, 17);
    ASSERT_NE(box->GetFrameView(), nullptr);
    EXPECT_EQ(box->GetOutline(), nullptr);
    EXPECT_EQ(box->GetFrameView()->GetX(), 50);
    EXPECT_EQ(box->GetFrameView()->GetPri(), 10);
    EXPECT_EQ(box->GetX(), 56);
    EXPECT_EQ(box->GetY(), 64);
    EXPECT_EQ(box->GetPri(), 11);
    EXPECT_EQ(plane->GetEditBox(3), box);
}
