// The casino's credits room shows its names from the first frame: they open
// with their title already in the cover's window, and each later pass slides
// in from the window's bottom edge.

#include <gtest/gtest.h>

#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"
#include "shell/screens/CreditsRoom.h"

namespace {

// The cover's window the names show through (the pack draws it so), less
// the soft edge at its bottom where they only fade in.
constexpr int kWindowTop = 112;
constexpr int kWindowClearBottom = 430 - 34;
// The title's first rows, below the top of the names' picture.
constexpr int kTitleDepth = 60;

}  // namespace

TEST(CasinoCreditsTest, TheNamesAreInTheWindowFromTheFirstFrameAndComeBackFromItsBottom) {
    CasinoShellHarness h;
    h.EnterRoom(Shell::kCreditsRoom);
    ASSERT_NE(dynamic_cast<CreditsRoom*>(h.CurrentRoom()), nullptr);
    zebView* names = h.Shell().GetMainPlane()->GetView(CreditsRoom::kCreditsViewID);
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->IsNotHidden());
    EXPECT_GE(names->GetY(), kWindowTop);
    EXPECT_LE(names->GetY() + kTitleDepth, kWindowClearBottom);
    // A later pass starts at the window's bottom, not below the screen.
    EXPECT_LE(h.Shell().GetCreditsInitialOffsetRepeat().y, 430);
    EXPECT_GT(h.Shell().GetCreditsInitialOffsetRepeat().y, kWindowClearBottom);
}
