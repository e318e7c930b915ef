// Pictures of the settings dialog and its children over the tests' tables:
// both tabs, a one-seat game, the human-settings and biography dialogs.

#include <gtest/gtest.h>

#include <string>

#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Player.h"
#include "shell/dialogs/AIBiographyDialog.h"
#include "shell/settings/HumanSettingsDialog.h"
#include "shell/settings/SettingsDialog.h"
#include "shell/shell_harness.h"
#include "support/golden_image.h"

using namespace testproduct;

namespace {

std::string SettingsGoldenPath(const char* name) { return std::string(CASINO_SHELL_GOLDEN_DIR) + "/" + name; }

// A four-seat party table (one page of seats) with Ann as the host.
void EnterGoldenSettingsTable(ShellHarness& h) {
    // The table is set up before EnterRoom, so the room opens with the counts, name and shadow
    // already in place.
    h.Shell().Game(kPartyGame)->SetCounts(PlayerCounts{4, 2, 4, 1, 4, 0, 1});
    Player* host = h.Shell().GetHost();
    host->Init(0, PLAYER_HUMAN_SHADOW);
    host->SetName("Ann");
    host->GetCommonSettings().shadow = 2;
    h.EnterRoom(kPartyGame);
    h.RunTicks(2);
}

}  // namespace

TEST(SettingsGolden, ThePlayersTab) {
    ShellHarness h({kSkipIntro});
    EnterGoldenSettingsTable(h);
    h.CurrentRoom()->HandleMenuCommand(100037, 0);
    // An ASSERT, because the lines below dereference the global pointer and must not run without a
    // dialog.
    ASSERT_NE(settingsDialog, nullptr);
    // The favourite mark on the third seat, help for the second.
    settingsDialog->GetSeatCopy(0)->SetFavoriteAI(settingsDialog->GetSeatCopy(2)->GetAIID(), true);
    // The favourite mark is written to seat 0's copy, keyed by the AI ID of seat 2. No control is
    // touched by that, so the dialog refreshes its player controls here, before the frame is
    // taken.
    settingsDialog->UpdatePlayerInfo();
    settingsDialog->GetHelpLine()->SetText(GSS("SID_SHELL_SETTINGS_ROLLOVER9"));
    h.RunTicks(2);
    // The comparison returns an empty string on a match. On a mismatch gtest prints the returned
    // text.
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), SettingsGoldenPath("settings_players.tga")), "");
}

TEST(SettingsGolden, TheGameTab) {
    ShellHarness h({kSkipIntro});
    EnterGoldenSettingsTable(h);
    h.CurrentRoom()->HandleMenuCommand(100038, 0);
    ASSERT_NE(settingsDialog, nullptr);
    // Two button choices and a check box are set first, so the picture holds both kinds of
    // control.
    settingsDialog->SelectSettingButtonByIndex(1, 1);
    settingsDialog->SelectSettingsCheckBox(2);
    settingsDialog->SelectSettingButtonByIndex(3, 2);
    if (zebText* box = settingsDialog->GetTextItem(451)) box->SetText(GSS("SID_TESTPRODUCT_HELP_PACE_STEADY"));
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), SettingsGoldenPath("settings_game.tga")), "");
}

TEST(SettingsGolden, AOneSeatGame) {
    ShellHarness h({kSkipIntro});
    Player* host = h.Shell().GetHost();
    host->SetName("Ann");
    h.EnterRoom(kSoloGame);
    // The dialog is opened directly on the room, without a menu command, and the solo game needs
    // no table set up beyond the host's name.
    h.CurrentRoom()->ShowSettingsDialog(4);
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), SettingsGoldenPath("settings_one_seat.tga")), "");
}

TEST(SettingsGolden, TheHumanSettingsDialog) {
    ShellHarness h({kSkipIntro});
    EnterGoldenSettingsTable(h);
    h.CurrentRoom()->ShowSettingsDialog(4);
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kFaceButton));
    // The click has to open a second dialog over the first, so its own global pointer is checked
    // before the picture is taken.
    ASSERT_NE(humanSettingsDialog, nullptr);
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), SettingsGoldenPath("settings_human.tga")), "");
}

TEST(SettingsGolden, TheBiographyDialog) {
    ShellHarness h({kSkipIntro});
    EnterGoldenSettingsTable(h);
    h.CurrentRoom()->ShowSettingsDialog(4);
    // The search skips seat 0 and ends at 4 if Vincent is not at the table, which the next
    // assertion catches before a button number is built from the seat. Found at seat 2, he gives
    // kBioButton + 2.
    int seat = 1;
    while (seat < 4 && settingsDialog->GetSeatCopy(seat)->GetAIID() != VINCENT) ++seat;
    ASSERT_LT(seat, 4);
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kBioButton + seat));
    ASSERT_NE(settingsDialog->GetBio(), nullptr);
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), SettingsGoldenPath("settings_biography.tga")), "");
}
