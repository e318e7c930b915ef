// Pictures of the statistics, getting-started, legend and setup-wizard
// dialogs and of the sync viewer, over the tests' tables.

#include <gtest/gtest.h>

#include <string>

#include "shell/Player.h"
#include "shell/dialogs/GettingStartedDialog.h"
#include "shell/dialogs/LegendDialog.h"
#include "shell/settings/SetupWizardDialog.h"
#include "shell/dialogs/StatisticsDialog.h"
#include "shell/shell_harness.h"
#include "support/golden_image.h"

namespace {

using namespace testproduct;

// The folder of the reference pictures is a macro that must be a string literal supplied by the
// build.
std::string HelpGoldenPath(const char* name) { return std::string(CASINO_SHELL_GOLDEN_DIR) + "/" + name; }

// Ann hosts with a player file and a few games behind her; Bob has one too.
void SeatHelpGoldenHost(ShellHarness& h) {
    Player* host = h.Shell().GetHost();
    host->Init(0, PLAYER_HUMAN_SHADOW);
    host->SetName("Ann");
    // Points at the host's own bytes for the party game, so the two writes below change the host
    // in place. They come before the save and therefore reach the file too.
    char* party = host->GetGameSpecificSettings(kPartyGame);
    party[11] = 42;
    party[15] = 17;
    ASSERT_TRUE(host->SetFileName("user0.log"));
    ASSERT_TRUE(host->SaveSettingsToFile());
    // Bob is only a local object; what remains of him after this function is his player file.
    Player bob;
    bob.Init(0, PLAYER_HUMAN_SHADOW);
    bob.SetName("Bob");
    ASSERT_TRUE(bob.SetFileName("user1.log"));
    ASSERT_TRUE(bob.SaveSettingsToFile());
}

}  // namespace

TEST(HelpDialogsGolden, StatisticsOverThePartyTable) {
    ShellHarness h({kSkipIntro});
    SeatHelpGoldenHost(h);
    h.EnterRoom(kPartyGame);
    h.CurrentRoom()->ShowStatsDialog();
    h.RunTicks(2);
    // The comparison answers with an empty string when the frame matches. Otherwise the returned
    // text appears in the failure message.
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), HelpGoldenPath("statistics.tga")), "");
}

TEST(HelpDialogsGolden, GettingStartedWithThePartyTablesTips) {
    ShellHarness h({kSkipIntro});
    SeatHelpGoldenHost(h);
    h.EnterRoom(kPartyGame);
    // Opens the dialog as the start of a game does, so the picture includes the Leave button and
    // depends on the host's flag being set.
    ASSERT_TRUE(h.CurrentRoom()->ShowGettingStartedDialog(false, true));
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), HelpGoldenPath("getting_started.tga")), "");
}

TEST(HelpDialogsGolden, TheLegendsSecondPage) {
    ShellHarness h({kSkipIntro});
    SeatHelpGoldenHost(h);
    h.EnterRoom(kPartyGame);
    h.CurrentRoom()->ShowLegendDialog();
    ASSERT_NE(epoLegendDialog, nullptr);
    // One step from the opening page leads to the second one, and the ticks that follow let the
    // frame catch up before it is compared.
    epoLegendDialog->DoClick(LegendDialog::kNextButton);
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), HelpGoldenPath("legend.tga")), "");
}

TEST(HelpDialogsGolden, TheWizardsSecondPageOverTheSoloTable) {
    ShellHarness h({kSkipIntro});
    SeatHelpGoldenHost(h);
    h.EnterRoom(kSoloGame);
    // The global pointer is checked before the click because Next is pressed through it.
    h.CurrentRoom()->ShowSetupWizardDialog(nullptr);
    ASSERT_NE(setupWizardDialog, nullptr);
    setupWizardDialog->DoClick(SetupWizardDialog::kNextButton);
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), HelpGoldenPath("setup_wizard.tga")), "");
}

TEST(HelpDialogsGolden, TheSyncViewer) {
    ShellHarness h({kSkipIntro});
    // The viewer is a room of its own and not a dialog, so it is entered by number and needs no
    // seated host.
    h.EnterRoom(Shell::kSyncViewerRoom);
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), HelpGoldenPath("sync_viewer.tga")), "");
}
