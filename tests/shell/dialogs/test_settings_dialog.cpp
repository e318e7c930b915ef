// The settings dialog over the tests' tables: who sits where on the players
// tab, when OK restarts the game, what Cancel keeps, paging of an 8-seat
// table, a one-seat game, and the working copies of the seats.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebRect.h"
#include "engine/text/zebStrings.h"
#include "engine/core/zebEvent.h"
#include "shell/Player.h"
#include "shell/figures/Character.h"
#include "shell/figures/CharacterPart.h"
#include "shell/login/LoginDialog.h"
#include "shell/settings/SettingsDialog.h"
#include "shell/shell_harness.h"

using namespace testproduct;

namespace {

// Reads the file as raw bytes, without line-end conversion, so that two results can be compared
// exactly. A file that cannot be opened gives an empty string and no error.
std::string SettingsFileBytes(const char* file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The party table (2 to 8 seats) with the host and the three computer
// characters the shell seats.
PlaceholderTableRoom* EnterSettingsPartyTable(ShellHarness& h) {
    // The cast gives null if the current room is not a PlaceholderTableRoom, so a test can check
    // the result before using it.
    h.EnterRoom(kPartyGame);
    return dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom());
}

// A control that was never created counts as not shown, just like a hidden one; a caller that has
// to tell the two apart checks the pointer itself.
bool SettingsControlShown(zebFeature* f) { return f && !f->IsHidden(); }

}  // namespace

// Both menu commands lead to the one global dialog: 100037 opens it on the players tab, and
// 100038, sent while it is open, switches the tab of the same object instead of making a second
// dialog.
TEST(SettingsDialogOpen, MenuItemsOpenOneDialogOnTheirTab) {
    ShellHarness h({kSkipIntro});
    PlaceholderTableRoom* table = EnterSettingsPartyTable(h);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(h.Shell().NumPlayersInGame(), 4);
    table->HandleMenuCommand(100037, 0);
    ASSERT_NE(settingsDialog, nullptr);
    SettingsDialog* first = settingsDialog;
    EXPECT_TRUE(first->GetPlayersTab()->IsSelected());
    EXPECT_EQ(h.Shell().GetModalPlane(), first);
    table->HandleMenuCommand(100038, 0);
    EXPECT_EQ(settingsDialog, first);
    EXPECT_TRUE(first->GetSettingsTab()->IsSelected());
    EXPECT_FALSE(first->GetPlayersTab()->IsSelected());
    // The players' page went away with its tab, the game's page came.
    EXPECT_TRUE(first->GetDropListButton(SettingsDialog::kSeatControl + 1)->IsHidden());
    EXPECT_FALSE(first->GetCheckBox(GetButtonID(2, -1))->IsHidden());
    // A room that turns the players tab off gets the game's tab instead.
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kCancelButton));
    h.RunTicks(1);
    EXPECT_EQ(settingsDialog, nullptr);
}

// What OK does depends on whether play has begun, whether the number of players changed and
// whether the room needs a restart. A changed count restarts the game, with a question first if
// play has begun. Changed stakes bring up the question in both phases. With neither change, the
// settings are applied and the game goes on.
TEST(SettingsDialogOk, ARestartFollowsTheGamePhase) {
    struct Case {
        const char* what;
        bool preGame;
        bool clearASeat;    // changes the player count
        bool changeStakes;  // the room then needs a restart
        char answer;        // 0: no question expected
        // True if OK took effect and closed the dialog. The answer 'n' leaves the dialog open and
        // the shell's seats as they were.
        bool applied;
        // True if the room was told to start a new game, which it records as one entry in
        // newGames.
        bool restarted;
    } cases[] = {
        {"pre-game, count changed", true, true, false, 0, true, true},
        {"pre-game, same count, no restart needed", true, false, false, 0, true, false},
        {"pre-game, same count, stakes changed, yes", true, false, true, 'y', true, true},
        {"in play, count changed, no", false, true, false, 'n', false, false},
        {"in play, count changed, yes", false, true, false, 'y', true, true},
        {"in play, same count", false, false, false, 0, true, false},
        {"in play, same count, stakes changed, no", false, false, true, 'n', false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own harness, so the boxes, seats and new games of one case cannot
        // carry over into the next.
        ShellHarness h({kSkipIntro});
        PlaceholderTableRoom* table = EnterSettingsPartyTable(h);
        table->preGame = c.preGame;
        table->ShowSettingsDialog(4);
        SettingsDialog* d = settingsDialog;
        ASSERT_NE(d, nullptr);
        if (c.clearASeat) { ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kClearButton + 3)); }
        if (c.changeStakes) d->SelectSettingButtonByIndex(3, 4);
        // The answer has to be arranged before the click on OK: the question comes up and is
        // answered within that click, and the checks after it see the finished result.
        if (c.answer) h.AnswerWithKey(c.answer);
        ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kOkButton));
        ASSERT_EQ(h.Boxes().size(), c.answer ? 1u : 0u);
        if (c.answer) { EXPECT_EQ(h.Boxes()[0].text, GSS("SID_SHELL_CHANGESWILLRESTART")); }
        EXPECT_EQ(settingsDialog == nullptr, c.applied);
        // Clear works on the dialog's copies, so the shell counts 4 - 1 = 3 players just when OK
        // was applied; after 'n' it still counts 4.
        EXPECT_EQ(h.Shell().NumPlayersInGame(), c.clearASeat && c.applied ? 3 : 4);
        EXPECT_EQ(table->newGames, c.restarted ? std::vector<bool>{true} : std::vector<bool>{});
        // An applied OK also makes the current count the host's preferred number for this game,
        // even where the count did not change.
        if (c.applied) { EXPECT_EQ(h.Shell().GetHost()->GetPreferredNumPlayers(kPartyGame), h.Shell().NumPlayersInGame()); }
        h.RunTicks(1);
    }
}

TEST(SettingsDialogCancel, AnAddedHumanKeepsTheRewrittenFileButNotTheSeat) {
    ShellHarness h({kSkipIntro});
    StoreShadowProfile("user1.log", "Bob", 1);
    PlaceholderTableRoom* table = EnterSettingsPartyTable(h);
    // Kept so that the check after Cancel can tell the same character from another one; the player
    // type alone would not show a swap.
    const CIDEnum seated = h.Shell().GetPlayer(3)->GetAIID();
    table->ShowSettingsDialog(4);
    SettingsDialog* d = settingsDialog;
    // The seat's drop list offers a real person; the sign-in dialog seats Bob.
    d->DoClick(SettingsDialog::kSeatControl + 3);
    d->HandleMenuItemSelection(SettingsDialog::kAddHumanItem, SettingsDialog::kSeatControl + 3);
    // The table records the request for a sign-in instead of showing the dialog. The next call,
    // qualified with Room::, skips the table's override and opens the real one.
    ASSERT_EQ(table->loginRequests, std::vector<int>{-1});
    table->Room::ShowLoginDialog(false, false, -1, -1, false);
    ASSERT_NE(loginDialog, nullptr);
    ASSERT_NE(loginDialog->GetListBoxItem("Bob"), nullptr);
    // The host is on the tab, so the list leaves the host out.
    EXPECT_EQ(loginDialog->GetListBoxItem("Host"), nullptr);
    // No name is picked from the list first; OK signs in Bob as the list stands.
    loginDialog->DoOkay();
    h.RunTicks(1);
    ASSERT_NE(settingsDialog, nullptr);
    EXPECT_TRUE(d->GetSeatCopy(3)->IsHuman());
    EXPECT_STREQ(d->GetSeatCopy(3)->GetName(), "Bob");
    EXPECT_EQ(d->GetCurrentSeat(), -1);
    // Until OK, the dialog's copies and the shell's seats differ: Bob is signed in on the tab but
    // not in the game.
    EXPECT_TRUE(d->IsHumanSignedIn("Bob"));
    EXPECT_FALSE(h.Shell().IsHumanSignedIn("Bob"));
    // The kind of player decides which controls a seat has: a human gets a Face button and no
    // favourite box, since favourites are computer characters.
    EXPECT_NE(d->GetButton(SettingsDialog::kFaceButton + 3), nullptr);
    EXPECT_EQ(d->GetCheckBox(SettingsDialog::kPreferredBox + 3), nullptr);
    // Taken after the sign-in, which has already written the profile. Cancel must leave these
    // bytes alone, and the check that they are not empty keeps two failed reads from passing as
    // equal.
    const std::string rewritten = SettingsFileBytes("user1.log");
    EXPECT_FALSE(rewritten.empty());

    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kCancelButton));
    h.RunTicks(1);
    EXPECT_EQ(settingsDialog, nullptr);
    EXPECT_EQ(h.Shell().GetPlayer(3)->GetCommonSettings().type, PLAYER_AI);
    EXPECT_EQ(h.Shell().GetPlayer(3)->GetAIID(), seated);
    EXPECT_EQ(SettingsFileBytes("user1.log"), rewritten);
    EXPECT_TRUE(table->newGames.empty());
}

TEST(SettingsDialogPages, AnEightSeatTableShowsFourSeatsAPage) {
    ShellHarness h({kSkipIntro});
    EnterSettingsPartyTable(h);
    h.CurrentRoom()->ShowSettingsDialog(4);
    SettingsDialog* d = settingsDialog;
    ASSERT_EQ(d->GetNumSeats(), 8);
    zebButton* first = d->GetButton(SettingsDialog::kFirstPageButton);
    zebButton* second = d->GetButton(SettingsDialog::kSecondPageButton);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(SettingsControlShown(first) && SettingsControlShown(second));
    // Page 0 holds seats 0 to 3 and page 1 seats 4 to 7. The button that leads to the page on show
    // is disabled, so the two buttons swap their state when the page is turned.
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_TRUE(second->IsEnabled());
    // The page buttons stand in the help line's corner, previous on the
    // left; its words start after them.
    EXPECT_LT(first->GetX() + first->GetWidth(), second->GetX() + 1);
    for (zebButton* b : {first, second}) EXPECT_GE(d->GetHelpLine()->GetX(), b->GetX() + b->GetWidth());
    for (int seat = 0; seat < 8; ++seat)
        EXPECT_EQ(SettingsControlShown(d->GetDropListButton(SettingsDialog::kSeatControl + seat)), seat < 4) << seat;
    EXPECT_NE(d->GetSeatCopy(1)->GetCharacter(), nullptr);

    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kSecondPageButton));
    EXPECT_EQ(d->GetPage(), 1);
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_FALSE(second->IsEnabled());
    // Seats 0 to 3 still have their players while page 1 shows, but no figure and no Bio button:
    // those exist for the page on show, whereas the player in the copy stays.
    for (int seat = 0; seat < 8; ++seat) {
        EXPECT_EQ(SettingsControlShown(d->GetDropListButton(SettingsDialog::kSeatControl + seat)), seat >= 4) << seat;
        EXPECT_EQ(d->GetSeatCopy(seat)->GetCharacter(), nullptr) << seat;  // seats 4 to 7 are empty
        EXPECT_EQ(d->GetButton(SettingsDialog::kBioButton + seat), nullptr) << seat;
    }
    // Seats 4 to 7 offer "Add".
    EXPECT_STREQ(d->GetDropListButton(SettingsDialog::kSeatControl + 5)->GetText(), GSS("SID_SHELL_ADD"));

    // Three players: no paging, back on the first page.
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kFirstPageButton));
    // Clearing seat 3 leaves three players, who fit on one page. The page buttons are hidden and
    // not deleted, so the pointers fetched at the start can still be used here.
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kClearButton + 3));
    EXPECT_EQ(d->GetNumPlayersOnTab(), 3);
    EXPECT_TRUE(first->IsHidden());
    EXPECT_TRUE(second->IsHidden());
    EXPECT_EQ(d->GetPage(), 0);
}

TEST(SettingsDialogPages, ClearButtonsFollowTheMinimumAndNeverTheHost) {
    ShellHarness h({kSkipIntro});
    EnterSettingsPartyTable(h);
    h.CurrentRoom()->ShowSettingsDialog(4);
    SettingsDialog* d = settingsDialog;
    // Seat 0 is the host's and has no Clear button, at four players as well as at the minimum of
    // two.
    EXPECT_EQ(d->GetButton(SettingsDialog::kClearButton), nullptr);
    for (int seat = 1; seat < 4; ++seat) EXPECT_NE(d->GetButton(SettingsDialog::kClearButton + seat), nullptr);
    // Clearing compresses the seats; at the minimum of two, no Clear is left.
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kClearButton + 1));
    // The same ID works twice because the seats behind move up. With characters A, B and C in
    // seats 1 to 3, the first click leaves B and C in seats 1 and 2, and the second leaves C in
    // seat 1.
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kClearButton + 1));
    EXPECT_EQ(d->GetNumPlayersOnTab(), 2);
    EXPECT_EQ(d->GetSeatCopy(1)->GetCommonSettings().type, PLAYER_AI);
    for (int seat = 0; seat < 8; ++seat) EXPECT_EQ(d->GetButton(SettingsDialog::kClearButton + seat), nullptr);
    // The host's own seat control stays off.
    EXPECT_FALSE(d->GetDropListButton(SettingsDialog::kSeatControl)->IsEnabled());
}

// With a single seat there is nobody to add, clear or page to, so the tab has no page buttons, no
// horizontal divider and no second seat list. The host keeps the Face button, and OK asks nothing.
TEST(SettingsDialogPages, AOneSeatGame) {
    ShellHarness h({kSkipIntro});
    h.EnterRoom(kSoloGame);
    h.CurrentRoom()->ShowSettingsDialog(4);
    SettingsDialog* d = settingsDialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetNumSeats(), 1);
    EXPECT_EQ(d->GetButton(SettingsDialog::kFirstPageButton), nullptr);
    EXPECT_EQ(d->GetButton(SettingsDialog::kSecondPageButton), nullptr);
    // Only the vertical divider: two rects of 1 x 305.
    int horizontal = 0, vertical = 0;
    // The dividers are told by size: a width of 500 would be a horizontal one, a height of 305 is
    // a vertical one. A text can also pass the cast to zebRect, so the second cast leaves texts
    // out of the count.
    for (int i = 0; i < d->GetPlayersTab()->GetPageSize(); ++i)
        if (auto* r = dynamic_cast<zebRect*>(d->GetPlayersTab()->GetPageFeature(i)); r && !dynamic_cast<zebText*>(r)) {
            if (r->GetWidth() == 500) ++horizontal;
            if (r->GetHeight() == 305) ++vertical;
        }
    EXPECT_EQ(horizontal, 0);
    EXPECT_EQ(vertical, 2);
    zebDropListButton* host = d->GetDropListButton(SettingsDialog::kSeatControl);
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->IsEnabled());
    EXPECT_EQ(d->GetDropListButton(SettingsDialog::kSeatControl + 1), nullptr);
    EXPECT_NE(d->GetButton(SettingsDialog::kFaceButton), nullptr);
    EXPECT_EQ(d->GetButton(SettingsDialog::kClearButton), nullptr);
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kOkButton));
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_EQ(h.Shell().NumPlayersInGame(), 1);
}

// The dialog fills a seat's copy from the profile file if that loads, and from the seat's own
// player if it does not. The two sources are made to differ, so a value in the copy tells which
// one was used.
TEST(SettingsDialogCopies, ASeatWhoseFileNoLongerLoadsKeepsItsBlocks) {
    ShellHarness h({kSkipIntro});
    StoreShadowProfile("user2.log", "Cleo", 3);
    PlaceholderTableRoom* table = EnterSettingsPartyTable(h);
    Player* seat2 = h.Shell().GetPlayer(2);
    // Cleo is put into the shell's seat 2 directly, without the settings dialog: the old figure is
    // deleted, the seat emptied, then the profile loaded and the seat number set.
    seat2->DeleteCharacter();
    seat2->Init(2, PLAYER_EMPTY);
    ASSERT_TRUE(seat2->LoadSettingsFromFile("user2.log"));
    seat2->SetSeat(2);
    char* options = seat2->GetGameSpecificSettings(kPartyGame);
    ASSERT_NE(options, nullptr);
    options[1] = 2;  // the dealing pace, in memory only
    options[3] = 4;
    // A file that loads: the copy is what the file holds.
    table->ShowSettingsDialog(4);
    // The file has 0 here while the seat in memory has 2, so 0 shows that the copy was read from
    // the file.
    EXPECT_EQ(settingsDialog->GetSeatCopy(2)->GetGameSpecificSettings(kPartyGame)[1], 0);
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kCancelButton));
    h.RunTicks(1);

    // A file gone bad: the copy takes the seat's own blocks instead.
    std::ofstream("user2.log", std::ios::binary | std::ios::trunc) << "xx";
    // The pointer to the block is fetched again after the first dialog has closed. Index 3 is not
    // set a second time: the 4 expected in the copy below is the one from the start, which Cancel
    // has left in place.
    options = seat2->GetGameSpecificSettings(kPartyGame);
    options[1] = 2;
    table->ShowSettingsDialog(4);
    SettingsDialog* d = settingsDialog;
    Player* copy = d->GetSeatCopy(2);
    EXPECT_STREQ(copy->GetName(), "Cleo");
    EXPECT_EQ(copy->GetGameSpecificSettings(kPartyGame)[1], 2);
    EXPECT_EQ(copy->GetGameSpecificSettings(kPartyGame)[3], 4);
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kOkButton));
    h.RunTicks(1);
    // OK wrote the copy back to the file and into the seat, blocks and all.
    EXPECT_STREQ(h.Shell().GetPlayer(2)->GetName(), "Cleo");
    EXPECT_EQ(h.Shell().GetPlayer(2)->GetGameSpecificSettings(kPartyGame)[1], 2);
    Player reread;
    // A new Player is used, so the 4 has to come from the file. OK has replaced the two bytes
    // written above with a profile that loads again.
    ASSERT_TRUE(reread.LoadSettingsFromFile("user2.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_EQ(reread.GetGameSpecificSettings(kPartyGame)[3], 4);
}

TEST(SettingsDialogCharacters, OneInstanceOfACharacterAndFavourites) {
    ShellHarness h({kSkipIntro});
    Player* host = h.Shell().GetHost();
    // The host needs a profile file, because OK has to store the favourite there and the last
    // checks read it back.
    ASSERT_TRUE(host->SetFileName("user0.log"));
    ASSERT_TRUE(host->SaveSettingsToFile());
    EnterSettingsPartyTable(h);
    h.CurrentRoom()->ShowSettingsDialog(4);
    SettingsDialog* d = settingsDialog;
    const CIDEnum atOne = d->GetSeatCopy(1)->GetAIID();
    const CIDEnum atTwo = d->GetSeatCopy(2)->GetAIID();
    // The same character again for seat 1: nothing happens, no message.
    d->DoClick(SettingsDialog::kSeatControl + 1);
    // A character is named in the menu by an item ID converted from its character ID. The second
    // argument is the ID of the seat's list and tells which seat is meant.
    d->HandleMenuItemSelection(h.Shell().ConvertCIDToAIMenuItem(atOne), SettingsDialog::kSeatControl + 1);
    EXPECT_TRUE(h.Boxes().empty());
    // Seat 2's character for seat 1: the shell allows one of each.
    h.AnswerWithKey('\r');
    d->HandleMenuItemSelection(h.Shell().ConvertCIDToAIMenuItem(atTwo), SettingsDialog::kSeatControl + 1);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_SHELL_ALREADYINGAME_TITLE"));
    // A refused choice leaves seat 1 with its old character once the message box has been
    // answered.
    EXPECT_EQ(d->GetSeatCopy(1)->GetAIID(), atOne);
    // An empty seat takes a character that is not at the table.
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kClearButton + 3));
    // Read from the shell, where seat 3 keeps its character until OK; in the dialog the seat has
    // just been cleared.
    const CIDEnum freed = h.Shell().GetPlayer(3)->GetAIID();
    d->DoClick(SettingsDialog::kSeatControl + 3);
    d->HandleMenuItemSelection(h.Shell().ConvertCIDToAIMenuItem(freed), SettingsDialog::kSeatControl + 3);
    EXPECT_EQ(d->GetSeatCopy(3)->GetAIID(), freed);
    // An occupied seat's list reads "Replace" and an empty one's "Add", so the text confirms that
    // the seat was filled again.
    EXPECT_STREQ(d->GetDropListButton(SettingsDialog::kSeatControl + 3)->GetText(), GSS("SID_SHELL_REPLACE"));

    // The favourite mark lives in the host's copy until OK.
    zebCheckBox* favourite = d->GetCheckBox(SettingsDialog::kPreferredBox + 2);
    ASSERT_NE(favourite, nullptr);
    EXPECT_FALSE(favourite->IsSelected());
    h.Click(d->GetX() + favourite->GetX() + 8, d->GetY() + favourite->GetY() + 8);
    EXPECT_TRUE(favourite->IsSelected());
    // The box stands at seat 2, but the mark is kept with the host, whose copy is seat 0. The
    // shell's host has no mark yet; OK carries it over and also writes it to the host's file.
    EXPECT_TRUE(d->GetSeatCopy(0)->IsFavoriteAI(atTwo));
    EXPECT_FALSE(h.Shell().GetHost()->IsFavoriteAI(atTwo));
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kOkButton));
    EXPECT_TRUE(h.Shell().GetHost()->IsFavoriteAI(atTwo));
    Player reread;
    ASSERT_TRUE(reread.LoadSettingsFromFile("user0.log", PlayerLoadMode::InMemoryOnly));
    EXPECT_TRUE(reread.IsFavoriteAI(atTwo));
}

TEST(SettingsDialogOpen, FiguresOpenNoSeatMenuWhileTheDialogIsOpen) {
    ShellHarness h({kSkipIntro});
    PlaceholderTableRoom* table = EnterSettingsPartyTable(h);
    Character* seated = h.Shell().GetPlayer(1)->GetCharacter();
    ASSERT_NE(seated, nullptr);
    zebEvent ev;
    ev.type = kEventMouseUp;
    ev.x = seated->GetBody()->GetX() + seated->GetBody()->GetWidth() / 2;
    ev.y = seated->GetBody()->GetY() + seated->GetBody()->GetHeight() / 2;
    // Makes sure that the point really is on the figure. Without this, the zeros below could come
    // from a miss and would say nothing about the open dialog.
    ASSERT_TRUE(seated->OnMe(ev));
    table->ShowSettingsDialog(4);
    EXPECT_EQ(table->HandleMouseUpOnCharacter(ev, seated), 0);
    // Nor does a figure of the dialog's own copies.
    Character* copy = settingsDialog->GetSeatCopy(1)->GetCharacter();
    // The copy's figure is an object of its own, apart from the seated one, so the room has to
    // turn it down as well.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(table->HandleMouseUpOnCharacter(ev, copy), 0);
    EXPECT_FALSE(table->IsPlayerPopupOpen());
    ASSERT_TRUE(h.ClickModalControl(SettingsDialog::kCancelButton));
    h.RunTicks(1);
    // The same event on the same figure is accepted again once the dialog has closed, which shows
    // that the open dialog was the reason for the zeros.
    EXPECT_NE(table->HandleMouseUpOnCharacter(ev, seated), 0);
}
