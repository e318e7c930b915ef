// The backgrounds and cards dialogs over the tests' tables: the sorted
// lists, the previews, the random background stored as -1 and drawn anew
// on every request, Apply and the room's hooks, and a room that imposes
// its own card back.

#include <gtest/gtest.h>

#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebListBox.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/Player.h"
#include "shell/settings/BackgroundsDialog.h"
#include "shell/settings/CardsDialog.h"
#include "shell/shell_harness.h"

using namespace testproduct;

namespace {

constexpr const char* kLooksHostFile = "user0.log";

// A missing file reads as an empty string, so a test can compare contents without checking for the
// file first.
std::string LooksFileBytes(const std::string& name) { return TestFileExists(name) ? ReadTestFile(name) : ""; }

// Reads four bytes with the highest first: 00 23 18 7A gives 0x0023187A, which is 2300026. The
// cast to uint8_t comes before widening because a signed char of 0xFF would otherwise spread ones
// over the higher bytes. The caller must make sure that at + 3 lies inside the string.
uint32_t LooksU32At(const std::string& bytes, size_t at) {
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

class AppearanceDialogsTest : public ::testing::Test {
protected:
    // The host's choices are set and saved before the room is entered, so each test starts from
    // background 2300004, back 3150650 and a settings file on disk. EXPECT is used because
    // ASSERT's return does not compile in a constructor.
    AppearanceDialogsTest() : h({kSkipIntro}) {
        Player* host = h.Shell().GetHost();
        host->GetCommonSettings().backgroundViewNumber = 2300004;
        host->GetCommonSettings().cardBackViewNumber = 3150650;
        EXPECT_TRUE(host->SetFileName(kLooksHostFile));
        EXPECT_TRUE(host->SaveSettingsToFile());
        h.EnterRoom(kPartyGame);
    }
    // Closes whatever a test left open, including after a failed ASSERT. This body runs before h
    // is destroyed, so the room that deletes the dialogs still exists.
    ~AppearanceDialogsTest() override {
        if (backgroundsDialog) h.CurrentRoom()->DeleteBackgroundsDialog();
        if (cardsDialog) h.CurrentRoom()->DeleteCardsDialog();
    }
    PlaceholderTableRoom* Table() { return static_cast<PlaceholderTableRoom*>(h.CurrentRoom()); }
    GameSettings& Host() { return h.Shell().GetHost()->GetCommonSettings(); }
    // What the table displays now, which can differ from the host's stored choice: after entering,
    // the table has its own placeholder background while the host's setting is 2300004.
    int RoomBackground() { return h.CurrentRoom()->GetBackgroundView(); }

    ShellHarness h;
};

}  // namespace

TEST_F(AppearanceDialogsTest, TheTablesMenuOffersBothDialogs) {
    // The first dialog is not closed before the second command, so both are open together at the
    // end of the loop and the fixture's destructor removes them.
    for (int item : {100042, 100043}) {
        EXPECT_TRUE(h.CurrentRoom()->IsMenuItemEnabled(item, true)) << item;
        EXPECT_EQ(h.CurrentRoom()->HandleMenuCommand(item, Room::kGameOptionsMenu), 1) << item;
    }
    EXPECT_NE(backgroundsDialog, nullptr);
    EXPECT_NE(cardsDialog, nullptr);
    zebMenuInfo options{};
    ASSERT_TRUE(h.CurrentRoom()->GetMenuInfo(Room::kGameOptionsMenu, &options));
    // Takes in all kMaxItems slots, used or not; options starts zeroed, so unfilled slots add no
    // stray item IDs.
    std::set<int> items(options.itemIDs, options.itemIDs + zebMenuInfo::kMaxItems);
    EXPECT_TRUE(items.count(100042) && items.count(100043) && items.count(100036));
}

TEST_F(AppearanceDialogsTest, BackgroundsAreSortedWithRandomLastAndPreviewed) {
    h.CurrentRoom()->ShowBackgroundsDialog();
    BackgroundsDialog* d = backgroundsDialog;
    ASSERT_NE(d, nullptr);
    zebListBox* list = d->GetListBox(BackgroundsDialog::kList);
    ASSERT_EQ(list->GetNumItems(), 28);
    // Compares neighbouring rows without regard to case and stops at row 26. Row 27 is the random
    // entry, which stands last whatever its name, so it is outside the sorted order.
    for (int i = 1; i < 27; ++i)
        EXPECT_LE(strcasecmp(list->GetTextForItem(i - 1), list->GetTextForItem(i)), 0) << i;
    EXPECT_STREQ(list->GetTextForItem(27), GSS("SID_SHELL_RANDOM"));
    // The host's background is selected and previewed.
    EXPECT_EQ(d->GetSelectionBackgroundViewNumber(), 2300004);
    EXPECT_EQ(d->GetView(BackgroundsDialog::kPreview)->GetView(), 2300504);
    EXPECT_STREQ(d->GetTextItem(BackgroundsDialog::kNameText)->GetText(), GSS("SID_SHELL_BACKGROUNDNAME_GREENFELT"));
    // Selecting a row is enough to change the preview and the name; neither OK nor Apply is
    // needed.
    list->SelectItem(27, true);
    EXPECT_EQ(d->GetView(BackgroundsDialog::kPreview)->GetView(), BackgroundsDialog::kRandomPreview);
    EXPECT_STREQ(d->GetTextItem(BackgroundsDialog::kNameText)->GetText(), GSS("SID_SHELL_RANDOM"));
}

TEST_F(AppearanceDialogsTest, OkWithoutAChangeSavesButLeavesTheTable) {
    EXPECT_EQ(RoomBackground(), kit::kPlaceholderTables[kPartyGame]);
    // The constructor has already written this file, so it is removed to make its return proof
    // that OK saved. The table keeps its placeholder background although the host's 2300004
    // differs from it, because the selection was not changed.
    std::remove(kLooksHostFile);
    h.CurrentRoom()->ShowBackgroundsDialog();
    ASSERT_TRUE(h.ClickModalControl(BackgroundsDialog::kOK));
    EXPECT_EQ(backgroundsDialog, nullptr);
    EXPECT_TRUE(TestFileExists(kLooksHostFile));
    EXPECT_EQ(RoomBackground(), kit::kPlaceholderTables[kPartyGame]);
}

TEST_F(AppearanceDialogsTest, TheRandomRowStoresMinusOneAndEachRequestDrawsAnew) {
    h.CurrentRoom()->ShowBackgroundsDialog();
    zebListBox* list = backgroundsDialog->GetListBox(BackgroundsDialog::kList);
    list->SelectItem(27, true);
    ASSERT_TRUE(h.ClickModalControl(BackgroundsDialog::kOK));
    EXPECT_EQ(Host().backgroundViewNumber, -1);
    // The background is stored at byte 2436 of the settings file, and -1 reads back there as four
    // bytes of FF.
    EXPECT_EQ(LooksU32At(LooksFileBytes(kLooksHostFile), 2436), 0xFFFFFFFFu);
    // The table changed to some catalogue background.
    EXPECT_GE(RoomBackground(), 2300000);
    EXPECT_LE(RoomBackground(), 2300026);
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        const int view = h.Shell().GetSelectedBackgroundViewNumber();
        EXPECT_GE(view, 2300000);
        EXPECT_LE(view, 2300026);
        drawn.insert(view);
    }
    // With 27 possible views, 40 separate draws should give well over five different ones; a view
    // drawn once and remembered would give just one.
    EXPECT_GT(drawn.size(), 5u);
}

// Apply saves and changes the table but leaves the dialog open, which is why list can be used
// again afterwards. Cancel drops only what was selected since then: Sky is forgotten and Zen,
// already applied, stays.
TEST_F(AppearanceDialogsTest, ApplyChangesTheTableAndCancelKeepsTheChoice) {
    h.CurrentRoom()->ShowBackgroundsDialog();
    zebListBox* list = backgroundsDialog->GetListBox(BackgroundsDialog::kList);
    // The row is found by its text because sorting by name makes a row's position unrelated to its
    // view number.
    list->SelectItem(list->GetIndexForThisText(GSS("SID_SHELL_BACKGROUNDNAME_ZEN")), true);
    ASSERT_TRUE(h.ClickModalControl(BackgroundsDialog::kApply));
    EXPECT_EQ(Host().backgroundViewNumber, 2300026);
    EXPECT_EQ(LooksU32At(LooksFileBytes(kLooksHostFile), 2436), 2300026u);
    EXPECT_EQ(RoomBackground(), 2300026);
    // Taken after Apply, so comparing the whole file later shows that Cancel wrote nothing new.
    const std::string saved = LooksFileBytes(kLooksHostFile);
    list->SelectItem(list->GetIndexForThisText(GSS("SID_SHELL_BACKGROUNDNAME_SKY")), true);
    ASSERT_TRUE(h.ClickModalControl(BackgroundsDialog::kCancel));
    EXPECT_EQ(backgroundsDialog, nullptr);
    EXPECT_EQ(LooksFileBytes(kLooksHostFile), saved);
    EXPECT_EQ(RoomBackground(), 2300026);
}

TEST_F(AppearanceDialogsTest, CardBacksAreListedWithoutARandomRow) {
    h.CurrentRoom()->ShowCardsDialog();
    CardsDialog* d = cardsDialog;
    ASSERT_NE(d, nullptr);
    zebListBox* list = d->GetListBox(CardsDialog::kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetNumItems(), 64);
    EXPECT_EQ(list->GetIndexForThisText(GSS("SID_SHELL_RANDOM")), -1);
    EXPECT_EQ(d->GetSelectedCardBackViewNumber(), 3150650);
    EXPECT_EQ(d->GetView(CardsDialog::kBackView)->GetView(), 3150650);
    list->SelectItem(list->GetIndexForThisText(GSS("SID_CARD_BIGCARDBACK_POKER_ROSE")), true);
    EXPECT_EQ(d->GetView(CardsDialog::kBackView)->GetView(), 3150768);
    // No card-front choices in this product: no group, and a front ID does nothing.
    EXPECT_EQ(d->GetRadioGroup(CardsDialog::kFrontGroup), nullptr);
    d->DoClick(3150152);
    EXPECT_EQ(d->GetView(CardsDialog::kFrontView), nullptr);
    ASSERT_TRUE(h.ClickModalControl(CardsDialog::kOK));
    EXPECT_EQ(Host().cardBackViewNumber, 3150768);
    // The card back is stored at byte 2428, eight bytes before the background.
    EXPECT_EQ(LooksU32At(LooksFileBytes(kLooksHostFile), 2428), 3150768u);
    EXPECT_EQ(Table()->cardsViewChanges, 1);
}

TEST_F(AppearanceDialogsTest, ARoomThatImposesABackShowsNoBackListYetApplyTellsIt) {
    // Set before the dialog is shown, since the dialog then comes up without its list and back
    // preview.
    Table()->overrideCardBack = 3150771;
    h.CurrentRoom()->ShowCardsDialog();
    CardsDialog* d = cardsDialog;
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->RoomImposesBack());
    EXPECT_EQ(d->GetListBox(CardsDialog::kList), nullptr);
    EXPECT_EQ(d->GetView(CardsDialog::kBackView), nullptr);
    std::remove(kLooksHostFile);
    ASSERT_TRUE(h.ClickModalControl(CardsDialog::kApply));
    // Apply must not copy the room's 3150771 into the host's settings; the host keeps 3150650 for
    // other rooms. The file is still saved and the room still told once, although no back could be
    // chosen.
    EXPECT_EQ(Host().cardBackViewNumber, 3150650);
    EXPECT_TRUE(TestFileExists(kLooksHostFile));
    EXPECT_EQ(Table()->cardsViewChanges, 1);
}

TEST_F(AppearanceDialogsTest, RolloverHelpForBothDialogs) {
    h.CurrentRoom()->ShowBackgroundsDialog();
    BackgroundsDialogHelpGroupBox* help = backgroundsDialog->GetHelpBox();
    // Generic because the two dialogs have different help box types. It asks for the help key at a
    // point three pixels inside the feature's top left corner, and turns a null key into "" so
    // that a miss fails the comparison instead of crashing.
    auto at = [](auto* box, zebFeature* f) {
        zebEvent move;
        move.type = kEventMouseMove;
        move.x = f->GetX() + 3;
        move.y = f->GetY() + 3;
        const char* key = box->HelpKeyAt(move);
        return std::string(key ? key : "");
    };
    EXPECT_EQ(at(help, backgroundsDialog->GetButton(0)), "SID_SHELL_BACKGROUNDS_ROLLOVER1");
    EXPECT_EQ(at(help, backgroundsDialog->GetButton(1)), "SID_SHELL_BACKGROUNDS_ROLLOVER2");
    EXPECT_EQ(at(help, backgroundsDialog->GetButton(2)), "SID_SHELL_BACKGROUNDS_ROLLOVER3");
    EXPECT_EQ(at(help, backgroundsDialog->GetListBox(0)->GetFrame()), "SID_SHELL_BACKGROUNDS_ROLLOVER4_COLLECTION");
    zebEvent away;
    away.type = kEventMouseMove;
    away.x = 400;
    away.y = 330;
    // Filled with a marker first, so the empty text afterwards shows that moving to a spot without
    // help clears the box, not that it was empty all along.
    help->GetHelpText()->SetText("x");
    help->HandleEvent(away);
    EXPECT_STREQ(help->GetHelpText()->GetText(), "");
    // The first dialog is deleted and a tick run before the cards dialog opens, so only one of
    // them is up while its help is asked for.
    h.CurrentRoom()->DeleteBackgroundsDialog();
    h.RunTicks(1);

    h.CurrentRoom()->ShowCardsDialog();
    CardsDialogHelpGroupBox* cardsHelp = cardsDialog->GetHelpBox();
    EXPECT_EQ(at(cardsHelp, cardsDialog->GetButton(0)), "SID_SHELL_CARDBACKS_ROLLOVER1");
    EXPECT_EQ(at(cardsHelp, cardsDialog->GetListBox(0)->GetFrame()), "SID_SHELL_CARDBACKS_ROLLOVER4_COLLECTION");
}

TEST_F(AppearanceDialogsTest, AStoredViewTheCatalogueLacksIsKeptByOk) {
    // No row matches, so nothing is selected; OK must not store a view of 0.
    Host().backgroundViewNumber = 1234567;
    h.CurrentRoom()->ShowBackgroundsDialog();
    EXPECT_EQ(backgroundsDialog->GetListBox(BackgroundsDialog::kList)->GetSelectedListText(), nullptr);
    ASSERT_TRUE(h.ClickModalControl(BackgroundsDialog::kOK));
    EXPECT_EQ(Host().backgroundViewNumber, 1234567);
    EXPECT_EQ(RoomBackground(), kit::kPlaceholderTables[kPartyGame]);
}
