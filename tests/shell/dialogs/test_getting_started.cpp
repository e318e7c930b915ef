// The getting-started dialog (its check box is stored for one game only and
// honoured on the game's next entry) and the legend dialog's pages.

#include <gtest/gtest.h>

#include <vector>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "shell/Player.h"
#include "shell/dialogs/GettingStartedDialog.h"
#include "shell/dialogs/LegendDialog.h"
#include "shell/settings/SettingsDialog.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

// A signed-in host with a player file, at the party table.
void EnterWithSavedHost(ShellHarness& h, int game) {
    Player* host = h.Shell().GetHost();
    // The player file has to be in place before the room is entered, since the tests later read
    // the flags back from it. A failed assertion returns from this helper before the room change,
    // and the calling test goes on.
    ASSERT_TRUE(host->SetFileName("user0.log"));
    ASSERT_TRUE(host->SaveSettingsToFile());
    h.EnterRoom(game);
}

// The host's file as saved: the show-every-time flag of a game.
bool SavedHostWantsGettingStarted(int game) {
    // Loads the file into a fresh Player, so the answer comes from the disk and not from the host
    // the shell holds in memory. The check is an EXPECT because a function that returns a value
    // cannot use the fatal form.
    Player p;
    EXPECT_TRUE(p.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
    return p.WantsToShowGSEveryTime(game);
}

}  // namespace

TEST(GettingStartedTest, TheCheckBoxIsStoredForThisGameOnlyAndHonouredNextTime) {
    // Both ways of closing must store the check box. Each round builds a new shell and saves the
    // host again, so the flag cleared in the first round does not carry over into the second.
    for (int closer : {0, 1}) {  // Play, then Leave
        SCOPED_TRACE(closer);
        ShellHarness h({kSkipIntro});
        EnterWithSavedHost(h, kPartyGame);
        Room* table = h.CurrentRoom();
        // The first argument asks for the dialog whatever the flag says; with false the host's
        // flag decides. The second marks the start of a game, where the dialog also offers Leave.
        ASSERT_TRUE(table->ShowGettingStartedDialog(false, true));
        ASSERT_NE(gettingStartedDialog, nullptr);
        zebCheckBox* always = gettingStartedDialog->GetCheckBox(GettingStartedDialog::kAlwaysCheckBox);
        ASSERT_NE(always, nullptr);
        EXPECT_TRUE(always->IsSelected());
        // Changes only the control. The flag reaches the player file when the dialog is closed by
        // its button.
        always->Unselect();
        ASSERT_TRUE(h.ClickModalControl(closer));
        h.RunTicks(1);
        EXPECT_EQ(gettingStartedDialog, nullptr);
        EXPECT_FALSE(SavedHostWantsGettingStarted(kPartyGame));
        // The other two games keep their flags, which shows that the setting is held per game.
        EXPECT_TRUE(SavedHostWantsGettingStarted(kSoloGame));
        EXPECT_TRUE(SavedHostWantsGettingStarted(kDuelGame));
        // Leave takes the player back to the lobby, so the table has to be entered again before
        // the next check. Play stays at the table and starts the game exactly once.
        if (closer == 1) {
            EXPECT_EQ(h.Shell().GetCurrentRoomNum(), kLobby);
            h.EnterRoom(kPartyGame);
        } else {
            EXPECT_EQ(static_cast<PlaceholderTableRoom*>(table)->gameStartsAfterGettingStarted, 1);
        }
        // Next time in this game nothing opens; asked for, it still does.
        EXPECT_FALSE(h.CurrentRoom()->ShowGettingStartedDialog(false, true));
        EXPECT_EQ(gettingStartedDialog, nullptr);
        EXPECT_TRUE(h.CurrentRoom()->ShowGettingStartedDialog(true, false));
        ASSERT_NE(gettingStartedDialog, nullptr);
        // A dialog opened on request shows the stored choice, so the box comes up cleared.
        EXPECT_FALSE(gettingStartedDialog->GetCheckBox(GettingStartedDialog::kAlwaysCheckBox)->IsSelected());
        h.CurrentRoom()->DeleteGettingStartedDialog();
        h.RunTicks(1);
        // Another game still greets.
        h.EnterRoom(kSoloGame);
        // The flag was cleared for the party game alone, so the solo game opens its dialog without
        // being asked.
        EXPECT_TRUE(h.CurrentRoom()->ShowGettingStartedDialog(false, true));
    }
}

TEST(GettingStartedTest, ButtonsFollowTheRoomAndTheGame) {
    ShellHarness h({kSkipIntro});
    EnterWithSavedHost(h, kPartyGame);
    auto* table = static_cast<PlaceholderTableRoom*>(h.CurrentRoom());
    // Set before the dialog is opened, since the state of its buttons is looked at right
    // afterwards: button 4 is expected to be disabled while the Players button stays usable.
    table->noSettings = true;
    ASSERT_TRUE(table->ShowGettingStartedDialog(true, false));
    GettingStartedDialog& d = *gettingStartedDialog;
    // Outside the start of a game: Play alone, no Leave.
    EXPECT_EQ(d.GetButton(0)->GetX(), 176);
    EXPECT_EQ(d.GetButton(1), nullptr);
    EXPECT_TRUE(d.GetButton(2)->IsHidden());  // no tutorial in this product
    EXPECT_FALSE(d.GetButton(4)->IsEnabled());
    EXPECT_TRUE(d.GetButton(3)->IsEnabled());
    // The party game's tips stand one under the other.
    zebText* tips[3] = {d.GetTextItem(0), d.GetTextItem(1), d.GetTextItem(2)};
    for (zebText* tip : tips) ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tips[0]->GetY(), 63);
    for (int i = 1; i < 3; ++i) {
        zebText* previous = tips[i - 1];
        // Each tip starts a sixteenth of the previous tip's height above that tip's lower edge, in
        // whole pixels. A first tip 32 high at 63 would put the next one at 63 + 32 - 2 = 93.
        EXPECT_EQ(tips[i]->GetY(), previous->GetY() + previous->GetHeight() - previous->GetHeight() / 16);
        EXPECT_GE(previous->GetHeight(), 32) << "a tip wraps to its lines";
    }
    // The Players button hides the dialog while the settings are open;
    // closing them brings it back.
    d.DoClick(3);
    // The dialog is hidden and not deleted, so the reference d stays valid throughout. Closing the
    // settings through the room is what shows it again.
    EXPECT_TRUE(d.IsHidden());
    ASSERT_NE(settingsDialog, nullptr);
    table->DeleteSettingsDialog(1);
    EXPECT_EQ(settingsDialog, nullptr);
    EXPECT_FALSE(d.IsHidden());
}

TEST(GettingStartedTest, AStartWithoutATutorialKeepsTheDialogAndTheFlag) {
    ShellHarness h({kSkipIntro});
    EnterWithSavedHost(h, kDuelGame);
    ASSERT_TRUE(h.CurrentRoom()->ShowGettingStartedDialog(true, true));
    // Clears the box first, so that a click which stored the flag by mistake would show up in the
    // file.
    gettingStartedDialog->GetCheckBox(GettingStartedDialog::kAlwaysCheckBox)->Unselect();
    // Button 2 is the tutorial button, and this product has no tutorial. The click must neither
    // close the dialog nor save the cleared box, so the file still holds the flag as set.
    gettingStartedDialog->DoClick(2);
    EXPECT_NE(gettingStartedDialog, nullptr);
    EXPECT_TRUE(SavedHostWantsGettingStarted(kDuelGame));
}

TEST(LegendTest, PagesStepAndTheirButtonsFollow) {
    ShellHarness h({kSkipIntro});
    h.EnterRoom(kPartyGame);
    ASSERT_TRUE(h.CurrentRoom()->ShowLegendDialog());
    ASSERT_NE(epoLegendDialog, nullptr);
    LegendDialog& d = *epoLegendDialog;
    EXPECT_EQ(d.GetPageCount(), 3);
    zebButton* previous = d.GetButton(LegendDialog::kPreviousButton);
    zebButton* next = d.GetButton(LegendDialog::kNextButton);
    zebButton* done = d.GetButton(LegendDialog::kDoneButton);
    // The dialog opens on page 0, where there is nothing to go back to.
    EXPECT_FALSE(previous->IsEnabled());
    EXPECT_TRUE(next->IsEnabled());
    // The buttons stand on the picture, inside the 480-line scene.
    EXPECT_LE(d.GetY() + done->GetY() + done->GetHeight(), d.GetY() + d.GetHeightWithoutShadow());
    EXPECT_LE(d.GetY() + d.GetHeightWithoutShadow(), 480);
    EXPECT_GT(done->GetY(), d.GetHeightWithoutShadow() / 2);

    const std::vector<int> expectedPages = {kit::kLegendPages[0], kit::kLegendPages[1], kit::kLegendPages[2]};
    // The first picture is recorded before any click; the two clicks that turn a page add the
    // other two.
    std::vector<int> shown = {d.GetView(LegendDialog::kPicture)->GetView()};
    for (int i = 0; i < 3; ++i) {
        // The click comes first in the condition, so it is also tried on the third round. Next is
        // disabled on the last page by then, and the click is allowed to fail only in that round.
        ASSERT_TRUE(h.ClickModalControl(LegendDialog::kNextButton) || i == 2);
        if (i < 2) shown.push_back(d.GetView(LegendDialog::kPicture)->GetView());
    }
    EXPECT_EQ(shown, expectedPages);
    EXPECT_EQ(d.GetCurrentPage(), 2);
    EXPECT_TRUE(previous->IsEnabled());
    EXPECT_FALSE(next->IsEnabled());
    // DoClick reaches the handler directly, although the button is disabled. The page must still
    // stop at 2, the last index of three pages.
    d.DoClick(LegendDialog::kNextButton);
    EXPECT_EQ(d.GetCurrentPage(), 2);
    d.DoClick(LegendDialog::kPreviousButton);
    EXPECT_EQ(d.GetCurrentPage(), 1);
    EXPECT_TRUE(previous->IsEnabled());
    EXPECT_TRUE(next->IsEnabled());
    // Done ends the dialog, so d and the button pointers must not be used after this click.
    ASSERT_TRUE(h.ClickModalControl(LegendDialog::kDoneButton));
    h.RunTicks(1);
    EXPECT_EQ(epoLegendDialog, nullptr);
}

TEST(LegendTest, PageCountsFromNoneToMoreThanTen) {
    // Pairs the number of pages a game lists with the number the dialog keeps: it stops at ten, so
    // eleven become ten.
    const struct {
        int pages;
        int kept;
    } cases[] = {{0, 0}, {1, 1}, {10, 10}, {11, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        ShellHarness h({kSkipIntro});
        // A reference to the game's own list, so the changes reach the dialog. They are made
        // before the room is entered.
        std::vector<int>& legend = h.Shell().Game(kSoloGame)->legend;
        legend.clear();
        // Repeats the three pictures as often as needed: eleven pages use 0, 1, 2 and so on,
        // ending with 0 and 1.
        for (int i = 0; i < c.pages; ++i) legend.push_back(kit::kLegendPages[static_cast<size_t>(i % 3)]);
        // A zero ends the list, so a legend without pages consists of the zero alone.
        legend.push_back(0);
        h.EnterRoom(kSoloGame);
        // The call reports true even for an empty legend, where no dialog is made. Callers have to
        // look at the global pointer to know whether one is open.
        EXPECT_TRUE(h.CurrentRoom()->ShowLegendDialog());
        if (c.kept == 0) {
            EXPECT_EQ(epoLegendDialog, nullptr);
            continue;
        }
        ASSERT_NE(epoLegendDialog, nullptr);
        EXPECT_EQ(epoLegendDialog->GetPageCount(), c.kept);
        const bool arrows = c.kept > 1;
        EXPECT_EQ(epoLegendDialog->GetButton(LegendDialog::kPreviousButton)->IsHidden(), !arrows);
        EXPECT_EQ(epoLegendDialog->GetButton(LegendDialog::kNextButton)->IsHidden(), !arrows);
        // Ten pages need nine steps to reach the last one, so twelve clicks also try to run past
        // it. The page must rest at the kept count minus one: 9 for ten pages and 0 for a single
        // page.
        for (int i = 0; i < 12; ++i) epoLegendDialog->DoClick(LegendDialog::kNextButton);
        EXPECT_EQ(epoLegendDialog->GetCurrentPage(), c.kept - 1);
    }
}
