// The framed help area of the shell's dialogs.

#include <gtest/gtest.h>

#include "engine/core/zebPlane.h"
#include "engine/text/zebText.h"
#include "shell/dialogs/HelpGroupBox.h"
#include "shell/shell_harness.h"

TEST(HelpGroupBox, FrameAndTextFollowTheirParameters) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n"});
    zebPlane* plane = h.Shell().GetMainPlane();
    auto* box = new HelpGroupBox;
    // The box is placed on the plane first and then given its full parameters, including the text
    // area's offset of 10 and 10 and its size of 227 by 71.
    plane->AddGroupBox(box, 5, "Help", 72, 243, 83, 9, 284, 1, RGB{120, 124, 161}, RGB{255, 255, 255}, false);
    box->ParamInit(9, 284, 1, 243, 83, 120, 124, 161, 255, 255, 255, "Help", 72, 10, 10, 227, 71, 35, false, -1);
    zebText* text = box->GetHelpText();
    EXPECT_EQ(box->GetX(), 9);
    EXPECT_EQ(box->GetY(), 284);
    EXPECT_EQ(box->GetWidth(), 243);
    EXPECT_EQ(box->GetHeight(), 83);
    // The text's place is the box's plus the offset: 9 + 10 = 19 across and 284 + 10 = 294 down.
    EXPECT_EQ(text->GetX(), 19);
    EXPECT_EQ(text->GetY(), 294);
    EXPECT_EQ(text->GetWidth(), 227);
    EXPECT_EQ(text->GetHeight(), 71);
    // The text lies one priority above the box's 1.
    EXPECT_EQ(text->GetPri(), 2);
    EXPECT_STREQ(text->GetText() ? text->GetText() : "", "");
    // Hiding the box hides its text, even one shown on its own.
    text->SetText("Shown while the pointer rests on OK.");
    text->Show();
    box->Hide();
    EXPECT_TRUE(text->IsHidden());
    box->Show();
    // Showing the box brings its text back as well, without a separate Show on the text.
    EXPECT_FALSE(text->IsHidden());
}
