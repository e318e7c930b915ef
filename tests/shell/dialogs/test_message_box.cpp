// The message box: buttons by flags, their keys, clicks, and the ways a box
// ends unanswered.

#include <gtest/gtest.h>

#include <string>

#include "engine/controls/zebButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebPlane.h"
#include "engine/text/zebText.h"
#include "shell/rooms/MessageBox.h"
#include "shell/shell_harness.h"

namespace {

struct Answer {
    bool key;
    int value;  // a key, or a button
};

}  // namespace

TEST(MessageBox, FlagsKeysAndButtons) {
    struct Case {
        int flags;
        std::vector<Answer> answers;
        int result;
    } cases[] = {
        {4, {{true, 27}}, 7},         // Escape is No in a Yes/No box
        {4, {{true, 13}}, 6},         // Enter is Yes
        {4, {{true, 'y'}}, 6},
        {4, {{true, 'n'}}, 7},
        {4, {{false, 1}}, 7},
        // With No the default, Enter and Escape answer No; Yes takes its letter or a click.
        {0x104, {{true, 13}}, 7},
        {0x104, {{true, 27}}, 7},
        {0x104, {{true, 'y'}}, 6},
        {0x104, {{false, 0}}, 6},
        {0x104, {{true, 'n'}}, 7},
        {12, {{true, 'n'}}, 7},       // bit 8 wins: Yes/No/Cancel
        {12, {{false, 2}}, 2},
        {8, {{true, 13}}, 6},
        {1, {{true, 13}}, 1},
        {1, {{true, 27}}, 2},
        {0, {{true, ' '}}, 1},
        {0, {{true, 27}, {true, 13}}, 1},  // Escape does nothing in an OK box
        {0, {{false, 1}, {false, 0}}, 1},  // an OK box has no second button
    };
    for (const Case& c : cases) {
        ShellHarness h({kSkipIntro});
        for (const Answer& a : c.answers) {
            if (a.key)
                h.AnswerWithKey(static_cast<char>(a.value));
            else
                h.AnswerWithButton(a.value);
        }
        EXPECT_EQ(ZEBMessageBox("Two lines\nof question", "Caption", c.flags), c.result) << c.flags;
        ASSERT_EQ(h.Boxes().size(), 1u);
        EXPECT_TRUE(h.Boxes()[0].answered) << c.flags;
        EXPECT_EQ(h.Boxes()[0].text, "Two lines\nof question");
        EXPECT_EQ(h.Shell().GetModalPlane(), nullptr);
    }
}

TEST(MessageBox, LayoutFollowsTheFlags) {
    ShellHarness h({kSkipIntro});
    struct Case {
        unsigned flags;
        int buttons;
        const char* labels[3];
    } cases[] = {
        {0, 1, {"OK", "", ""}}, {1, 2, {"OK", "Cancel", ""}}, {4, 2, {"Yes", "No", ""}}, {8, 3, {"Yes", "No", "Cancel"}}};
    for (const Case& c : cases) {
        ShellMessageBox box(true, nullptr);
        bool checked = false;
        SetMessageBoxStep([&] {
            int shown = 0;
            for (int id = 0; id < 3; ++id) {
                zebButton* b = box.GetButton(id);
                if (!b || b->IsHidden()) continue;
                ++shown;
                EXPECT_STREQ(b->GetText(), c.labels[id]) << c.flags << " " << id;
                // Every button stands on one line 13 pixels above the bottom.
                EXPECT_EQ(b->GetY(), box.GetButton(0)->GetY());
            }
            EXPECT_EQ(shown, c.buttons) << c.flags;
            checked = true;
            return false;
        });
        char text[] = "Question?";
        box.Show("Caption", text, c.flags, -1);
        EXPECT_TRUE(checked);
        EXPECT_EQ(box.result, ShellMessageBox::DismissResult(c.flags));
    }
    SetMessageBoxStep(nullptr);
}

// The default button wears the default look: Yes, or No when it is the default.
TEST(MessageBox, TheDefaultButtonWearsTheDefaultView) {
    ShellHarness h({kSkipIntro});
    for (unsigned flags : {4u, 0x104u}) {
        ShellMessageBox box(true, nullptr);
        SetMessageBoxStep([&] {
            const int defaultButton = flags & 0x100 ? 1 : 0;
            for (int id = 0; id < 2; ++id)
                EXPECT_EQ(box.GetButton(id)->GetView(), id == defaultButton ? ShellMessageBox::kYesNoButtonView
                                                                             : ShellMessageBox::kOtherButtonView)
                    << flags << " " << id;
            return false;
        });
        char text[] = "Delete it?";
        box.Show("Caption", text, flags, -1);
        EXPECT_EQ(box.result, 7);
    }
    SetMessageBoxStep(nullptr);
}

// A message too long for the box grows it (a taller picture of the same
// width) until it ends above the buttons; a short one keeps the first.
TEST(MessageBox, TheBoxIsTallEnoughForItsMessage) {
    ShellHarness h({kSkipIntro});
    struct Case {
        int lines;
        bool grows;
    } cases[] = {{1, false}, {4, false}, {8, true}, {14, true}};
    int firstHeight = 0;
    for (const Case& c : cases) {
        std::string message = "Line";
        for (int i = 1; i < c.lines; ++i) message += "\nLine";
        ShellMessageBox box(true, nullptr);
        SetMessageBoxStep([&] {
            const int height = box.GetHeightWithoutShadow();
            if (c.lines == 1) firstHeight = height;
            EXPECT_EQ(height > firstHeight, c.grows) << c.lines;
            EXPECT_EQ(box.GetWidthWithoutShadow(), 360) << c.lines;
            // Centred on the screen.
            EXPECT_NEAR(box.GetX() + box.GetWidthWithoutShadow() / 2, 320, 1) << c.lines;
            EXPECT_NEAR(box.GetY() + height / 2, 240, 1) << c.lines;
            zebText* text = box.GetTextItem(1);
            zebButton* ok = box.GetButton(0);
            if (!text || !ok) {
                ADD_FAILURE() << c.lines;
                return false;
            }
            const int textBottom = text->GetY() + (text->GetHeight() + text->GetMinHeight()) / 2;
            EXPECT_LT(textBottom, ok->GetY()) << c.lines;
            EXPECT_LT(ok->GetY(), height) << c.lines;
            return false;
        });
        box.Show("Caption", message.data(), 0, -1);
    }
    EXPECT_GT(firstHeight, 0);
    SetMessageBoxStep(nullptr);
}

TEST(MessageBox, ABoxNobodyAnswersEndsWithItsWayOut) {
    struct Case {
        int flags, result;
    } cases[] = {{0, 1}, {1, 2}, {4, 7}, {8, 2}, {12, 2}};
    for (const Case& c : cases) {
        ShellHarness h({kSkipIntro});
        EXPECT_EQ(ZEBMessageBox("Text", "Caption", c.flags), c.result) << c.flags;
        ASSERT_EQ(h.Boxes().size(), 1u);
        EXPECT_FALSE(h.Boxes()[0].answered);
    }
}

TEST(MessageBox, AForcedQuitEndsTheLoop) {
    ShellHarness h({kSkipIntro});
    int turns = 0;
    SetMessageBoxStep([&] {
        if (++turns == 3) ZEBQuitDemanded();
        return true;
    });
    EXPECT_EQ(ZEBMessageBox("Leave?", "Quit", 4), 7);
    EXPECT_EQ(turns, 3);
    EXPECT_TRUE(h.Shell().IsDone());
}

TEST(MessageBox, TheQuitQuestionUsesTheShellsTexts) {
    ShellHarness h({kSkipIntro});
    h.AnswerWithKey('y');
    ZEBQuitRequested();
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, "Quit");
    EXPECT_EQ(h.Boxes()[0].text, "Do you want to leave Test Casino Deluxe?");
    EXPECT_EQ(h.Shell().GetNextRoom(), zebShell::kExitRoom);
}
