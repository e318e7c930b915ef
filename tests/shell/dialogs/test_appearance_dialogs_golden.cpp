// The pictures of the environment and backgrounds dialogs over the tests'
// party table.

#include <gtest/gtest.h>

#include <string>

#include "engine/controls/zebListBox.h"
#include "engine/text/zebStrings.h"
#include "shell/Player.h"
#include "shell/settings/BackgroundsDialog.h"
#include "shell/settings/EnvironmentDialog.h"
#include "shell/shell_harness.h"
#include "support/golden_image.h"

using namespace testproduct;

namespace {

std::string AppearanceGoldenPath(const char* name) { return std::string(CASINO_SHELL_GOLDEN_DIR) + "/" + name; }

}  // namespace

// The host's speed, attitude and song are fixed before the dialog is shown, so the picture does
// not depend on default settings.
TEST(AppearanceGolden, TheEnvironmentDialogAtATable) {
    ShellHarness h({kSkipIntro});
    GameSettings& host = h.Shell().GetHost()->GetCommonSettings();
    host.speed = 3;
    host.attitude = 6;
    host.backgroundMusicWavNumber = kStormSong;
    h.EnterRoom(kPartyGame);
    h.CurrentRoom()->ShowEnvironmentDialog();
    ASSERT_NE(environmentDialog, nullptr);
    // The frame is read only after two ticks, which give the new dialog time to be drawn into it.
    h.RunTicks(2);
    // The comparison returns an empty string on a match, so a failure prints what it returned
    // instead.
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), AppearanceGoldenPath("environment_dialog.tga")), "");
    h.CurrentRoom()->DeleteEnvironmentDialog();
}

// The host's background, 2300020, is set before the dialog opens because the dialog takes its
// initial selection and preview from that setting.
TEST(AppearanceGolden, TheBackgroundsDialogAtATable) {
    ShellHarness h({kSkipIntro});
    h.Shell().GetHost()->GetCommonSettings().backgroundViewNumber = 2300020;
    h.EnterRoom(kPartyGame);
    h.CurrentRoom()->ShowBackgroundsDialog();
    ASSERT_NE(backgroundsDialog, nullptr);
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), AppearanceGoldenPath("backgrounds_dialog.tga")), "");
    h.CurrentRoom()->DeleteBackgroundsDialog();
}
