// A first run from an empty user folder, room by room: the intro without a
// splash leaves at once, the main screen opens the sign-in over an empty
// list with the new-player dialog on top, whose Quit asks first; a typed
// name and OK open the setup wizard for the new profile, Escape closes it
// keeping its choices, and OK seats the host; the next run preselects that
// profile.

#include <gtest/gtest.h>

#include <string>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebEditBox.h"
#include "engine/text/zebStrings.h"
#include "platform/app/Application.h"
#include "shell/Player.h"
#include "shell/facemaker/FacePictureScroll.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/LoginProfiles.h"
#include "shell/screens/MainScreenRoom.h"
#include "shell/login/NewPlayerDialog.h"
#include "shell/settings/SetupWizardDialog.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

// What one run leaves in the user folder for the next.
struct FirstRunFiles {
    std::string ini;
    std::string profile;
};

// A first run's harness (nobody seated), started by the test.
HarnessOptions FirstRunFromTheIntro(const std::string& ini) {
    HarnessOptions options;
    options.ini = ini;
    options.start = false;
    options.signedIn = false;
    return options;
}

// A start on the tests' product without a splash picture, so the intro
// leaves on its first pass.
void StartWithoutSplash(ShellHarness& h) {
    h.Shell().firstSplash = 0;
    h.Start();
    h.RunTicks(1);
}

FirstRunFiles PlayTheFirstRun() {
    FirstRunFiles left;
    ShellHarness h(FirstRunFromTheIntro(""));
    EXPECT_FALSE(TestFileExists("user0.log"));
    StartWithoutSplash(h);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom);
    auto* lobby = dynamic_cast<LobbyRoom*>(h.CurrentRoom());
    if (!lobby) {
        ADD_FAILURE() << "the main screen did not follow the intro";
        return left;
    }
    // The room asked for the host's sign-in by itself.
    EXPECT_EQ(lobby->loginRequests, std::vector<int>{-1});
    if (!loginDialog || !loginDialog->GetNewPlayerDialog()) {
        ADD_FAILURE() << "no sign-in with the new-player dialog";
        return left;
    }
    EXPECT_EQ(loginDialog->NumUsersListed(), 0);
    EXPECT_TRUE(loginDialog->IsPremadeShown());
    EXPECT_EQ(loginDialog->GetPictureList()->GetSelectedItem(), 0);  // shadow figure 0
    NewPlayerDialog* newPlayer = loginDialog->GetNewPlayerDialog();
    EXPECT_EQ(h.Shell().GetModalPlane(), newPlayer);
    EXPECT_STREQ(newPlayer->GetButton(1)->GetText(), GSS("SID_GENERIC_QUIT"));

    // Quit asks; No keeps both dialogs.
    h.AnswerWithKey('n');
    EXPECT_TRUE(h.ClickModalControl(1));
    EXPECT_EQ(h.Boxes().size(), 1u);
    if (!h.Boxes().empty()) {
        EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_SHELL_QUITTING"));
    }
    h.RunTicks(1);
    EXPECT_FALSE(h.Shell().IsQuitting());
    if (!loginDialog || loginDialog->GetNewPlayerDialog() != newPlayer) {
        ADD_FAILURE() << "declining the quit closed the dialogs";
        return left;
    }

    // The name typed as keys into the field, then OK on each dialog.
    for (char c : std::string("Lucky 7")) h.Key(c);
    EXPECT_STREQ(newPlayer->GetEditText(NewPlayerDialog::kNameField), "Lucky 7");
    EXPECT_TRUE(h.ClickModalControl(0));
    EXPECT_EQ(loginDialog->GetNewPlayerDialog(), nullptr);
    EXPECT_EQ(loginDialog->NumUsersListed(), 1);

    // The new profile, already saved, is walked through the setup wizard at
    // once; Escape closes it as Done does, keeping what was chosen.
    if (!setupWizardDialog || h.Shell().GetModalPlane() != setupWizardDialog) {
        ADD_FAILURE() << "the new profile opened no setup wizard";
        return left;
    }
    EXPECT_TRUE(TestFileExists("user0.log"));
    Player* edited = setupWizardDialog->GetPlayer();
    if (!edited) {
        ADD_FAILURE() << "the wizard edits nobody";
        return left;
    }
    EXPECT_NE(edited, h.Shell().GetHost());
    EXPECT_STREQ(edited->GetName(), "Lucky 7");
    const int speech = edited->GetCommonSettings().speech;
    if (zebCheckBox* speechBox = setupWizardDialog->GetCheckBox(SetupWizardDialog::kFirstPageControl))
        speechBox->IsSelected() ? speechBox->Unselect() : speechBox->Select();
    else
        ADD_FAILURE() << "the wizard's first page has no speech box";
    h.Key(27);
    h.RunTicks(1);
    EXPECT_EQ(setupWizardDialog, nullptr);
    EXPECT_EQ(h.Shell().GetModalPlane(), loginDialog);
    Player saved;
    EXPECT_TRUE(saved.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_EQ(saved.GetCommonSettings().speech, speech ? 0 : 1);

    EXPECT_TRUE(h.ClickModalControl(0));
    h.RunTicks(1);
    EXPECT_EQ(loginDialog, nullptr);
    EXPECT_EQ(h.Shell().GetModalPlane(), nullptr);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom);
    EXPECT_FALSE(h.Shell().IsQuitting());
    EXPECT_FALSE(h.Shell().NoHumanSignedIn());
    Player* host = h.Shell().GetHost();
    EXPECT_STREQ(host->GetName(), "Lucky 7");
    EXPECT_STREQ(host->GetFileName(), "user0.log");
    EXPECT_EQ(host->GetCommonSettings().type, PLAYER_HUMAN_SHADOW);
    EXPECT_EQ(host->GetCommonSettings().shadow, 0);
    EXPECT_EQ(host->GetCommonSettings().speech, speech ? 0 : 1);
    EXPECT_EQ(ReadLastLogin(pApp->iniFile), "Lucky 7");
    // Only the unanswered quit question was shown.
    EXPECT_EQ(h.Boxes().size(), 1u);

    left.ini = ReadTestFile("Casino.ini");
    left.profile = ReadTestFile("user0.log");
    return left;
}

}  // namespace

TEST(FirstRun, FromAnEmptyFolderToTheMainScreenAndANextRunPreselectsTheProfile) {
    const FirstRunFiles left = PlayTheFirstRun();
    ASSERT_FALSE(left.profile.empty());
    ASSERT_NE(left.ini.find("LastLogin"), std::string::npos);

    ShellHarness h(FirstRunFromTheIntro(left.ini));
    WriteTestFile("user0.log", left.profile);
    WriteTestFile("user1.log", "");  // not a profile: left out of the list
    StartWithoutSplash(h);
    ASSERT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kMainScreenRoom);
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_EQ(loginDialog->GetNewPlayerDialog(), nullptr);
    ASSERT_EQ(loginDialog->NumUsersListed(), 1);
    ASSERT_NE(loginDialog->GetSelectedRow(), nullptr);
    EXPECT_EQ(loginDialog->GetSelectedRow()->row.name, "Lucky 7");
    // Cancel reads Quit while nobody is signed in.
    EXPECT_STREQ(loginDialog->GetButton(1)->GetText(), GSS("SID_GENERIC_QUIT"));
    EXPECT_TRUE(h.ClickModalControl(0));
    h.RunTicks(1);
    EXPECT_EQ(loginDialog, nullptr);
    EXPECT_STREQ(h.Shell().GetHost()->GetName(), "Lucky 7");
    EXPECT_EQ(ReadTestFile("user0.log"), left.profile);  // nothing changed: nothing written
    EXPECT_EQ(ReadTestFile("user1.log"), "");
}
