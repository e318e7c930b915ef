// The setup wizard: Back and Next over the tests' product's four pages, and
// Done saving every page's control whatever page it is pressed on.

#include <gtest/gtest.h>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/core/zebView.h"
#include "shell/Player.h"
#include "shell/rooms/Room.h"
#include "shell/settings/SetupWizardDialog.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

// Opens the wizard over a host with known settings. The values are mixed on and off, so a test
// that flips every switch sees changes in both directions. They are set before the dialog opens,
// so that its check boxes start from them.
struct WizardRun {
    explicit WizardRun(ShellHarness& h, int music = 0) : harness(h) {
        Player* host = h.Shell().GetHost();
        GameSettings& s = host->GetCommonSettings();
        s.backgroundMusic = music;
        s.speech = 1;
        s.animations = 1;
        s.soundEffects = 0;
        // Names the file that Done writes and that the tests read back. The checks here are
        // EXPECTs because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(host->SetFileName("user0.log"));
        h.CurrentRoom()->ShowSetupWizardDialog(nullptr);
        EXPECT_NE(setupWizardDialog, nullptr);
    }
    bool Enabled(int id) { return setupWizardDialog->GetButton(id)->IsEnabled(); }
    // Only the page's own picture and switch show.
    int ShownPage() {
        // Returns the one visible page, or -1 if none shows. Along the way it checks that each
        // page's picture and check box are hidden or shown together and that no second page is
        // visible.
        int shown = -1;
        for (int p = 0; p < 4; ++p) {
            const bool view = !setupWizardDialog->GetView(p)->IsHidden();
            const bool box = !setupWizardDialog->GetCheckBox(SetupWizardDialog::kFirstPageControl + p)->IsHidden();
            EXPECT_EQ(view, box) << p;
            if (view) {
                EXPECT_EQ(shown, -1) << "two pages show";
                shown = p;
            }
        }
        return shown;
    }
    ShellHarness& harness;
};

}  // namespace

TEST(SetupWizardTest, NextAndBackEnableOverFourPages) {
    ShellHarness h({kSkipIntro});
    WizardRun w(h);
    EXPECT_EQ(w.ShownPage(), 0);
    EXPECT_FALSE(w.Enabled(SetupWizardDialog::kBackButton));
    EXPECT_TRUE(w.Enabled(SetupWizardDialog::kNextButton));
    // Each click moves one page on. Back works from page 1, and Next goes dead on page 3, the
    // last.
    for (int page = 1; page <= 3; ++page) {
        ASSERT_TRUE(h.ClickModalControl(SetupWizardDialog::kNextButton));
        EXPECT_EQ(setupWizardDialog->GetPage(), page);
        EXPECT_EQ(w.ShownPage(), page);
        EXPECT_TRUE(w.Enabled(SetupWizardDialog::kBackButton));
        EXPECT_EQ(w.Enabled(SetupWizardDialog::kNextButton), page < 3);
    }
    // One step back from the last page must bring Next to life again, and two more reach page 0,
    // where Back is disabled.
    ASSERT_TRUE(h.ClickModalControl(SetupWizardDialog::kBackButton));
    EXPECT_EQ(w.ShownPage(), 2);
    EXPECT_TRUE(w.Enabled(SetupWizardDialog::kNextButton));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(h.ClickModalControl(SetupWizardDialog::kBackButton));
    EXPECT_EQ(w.ShownPage(), 0);
    EXPECT_FALSE(w.Enabled(SetupWizardDialog::kBackButton));
    ASSERT_TRUE(h.ClickModalControl(SetupWizardDialog::kNextButton));
    EXPECT_TRUE(w.Enabled(SetupWizardDialog::kBackButton));
}

TEST(SetupWizardTest, DoneOnAnyPageSavesEveryPage) {
    // Each round builds its own harness, because Done closes the dialog and changes the saved
    // profile.
    for (int donePage = 0; donePage < 4; ++donePage) {
        SCOPED_TRACE(donePage);
        ShellHarness h({kSkipIntro});
        h.Shell().songs = {kit::kMedleySongs[0]};
        WizardRun w(h);
        // Every switch flips, each on its own page.
        for (int p = 0; p < 4; ++p) {
            zebCheckBox* box = setupWizardDialog->GetCheckBox(SetupWizardDialog::kFirstPageControl + p);
            // On round p page p is showing, so each switch is flipped on its own page. Next is
            // clicked only three times, which leaves the wizard on page 3.
            box->IsSelected() ? box->Unselect() : box->Select();
            if (p < 3) setupWizardDialog->DoClick(SetupWizardDialog::kNextButton);
        }
        // Walks back to the page under test: for donePage 1 that is two clicks, from 3 to 1. The
        // flips made on the pages left behind must survive this.
        for (int p = 3; p > donePage; --p) setupWizardDialog->DoClick(SetupWizardDialog::kBackButton);
        ASSERT_TRUE(h.ClickModalControl(SetupWizardDialog::kDoneButton));
        h.RunTicks(1);
        EXPECT_EQ(setupWizardDialog, nullptr);
        // A second Player reads the file, so the checks see what was written and not the host's
        // values in memory. Each expected value is the reverse of the one WizardRun set.
        Player saved;
        ASSERT_TRUE(saved.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
        const GameSettings& s = saved.GetCommonSettings();
        EXPECT_EQ(s.backgroundMusic, 1);
        EXPECT_EQ(s.speech, 0);
        EXPECT_EQ(s.animations, 0);
        EXPECT_EQ(s.soundEffects, 1);
    }
}

TEST(SetupWizardTest, MusicSwitchedOffStopsTheSongsUnlessTheSignInIsOpen) {
    for (bool signInOpen : {false, true}) {
        SCOPED_TRACE(signInOpen);
        ShellHarness h({kSkipIntro});
        h.Shell().songs = {kit::kMedleySongs[0]};
        // The qualified name calls Room's own ShowLoginDialog, even if the current room's class
        // overrides it.
        if (signInOpen) h.CurrentRoom()->Room::ShowLoginDialog(false, true, -1, -1, false);
        // Music starts on here, so unselecting its box is a real change.
        WizardRun w(h, 1);
        setupWizardDialog->GetCheckBox(SetupWizardDialog::kFirstPageControl + 1)->Unselect();  // music
        // The count is taken just before Done, so songs ended earlier do not matter. Only the run
        // without the sign-in dialog may add one.
        const int ended = h.Shell().songsEnded;
        setupWizardDialog->DoClick(SetupWizardDialog::kDoneButton);
        EXPECT_EQ(h.Shell().songsEnded, ended + (signInOpen ? 0 : 1));
        EXPECT_EQ(h.Shell().GetHost()->GetCommonSettings().backgroundMusic, 0);
    }
}

TEST(SetupWizardTest, AProductWithoutPagesIgnoresTheCommand) {
    ShellHarness h({kSkipIntro});
    // With no pages the menu command must leave the dialog pointer null.
    h.Shell().wizardPages = 0;
    h.CurrentRoom()->HandleMenuCommand(100061, 100056);
    EXPECT_EQ(setupWizardDialog, nullptr);
}
