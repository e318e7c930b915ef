// Menus of a room: who is asked first, the filled menus, disabled items and
// the standard commands.

#include <gtest/gtest.h>

#include <cstring>

#include "engine/controls/zebMenu.h"
#include "engine/core/zebPlane.h"
#include "shell/Player.h"
#include "engine/text/zebText.h"
#include "shell/dialogs/AboutDialog.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

}  // namespace

TEST(RoomMenus, AGameClaimingAnItemWinsInEveryRoom) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    PlaceholderGame* duel = h.Shell().Game(kDuelGame);
    // The claimed list must end with a kEnd entry. The duel game is not being played in either
    // room below, so its claim has to count from outside its own table.
    duel->claimedItems = {{100062, "SID_TESTPRODUCT_DUEL", -1, 0}, {zebMenuItemInfo::kEnd, nullptr, -1, 0}};
    for (int roomNumber : {kLobby, static_cast<int>(kPartyGame)}) {
        h.EnterRoom(roomNumber);
        // Both logs are emptied after entering the room, so they hold only what the one command
        // below adds.
        duel->handled.clear();
        h.Shell().productHandled.clear();
        EXPECT_EQ(h.CurrentRoom()->HandleMenuCommand(100062, 100056), 1);
        EXPECT_EQ(duel->handled, std::vector<int>{100062}) << roomNumber;
        // A claimed command stops at the game: the product shell is not asked, and the room does
        // not open its About dialog.
        EXPECT_TRUE(h.Shell().productHandled.empty());
        EXPECT_EQ(h.CurrentRoom()->GetAboutDialog(), nullptr);
        zebMenuItemInfo info{};
        ASSERT_TRUE(h.CurrentRoom()->GetMenuItemInfo(100062, &info));
        EXPECT_STREQ(info.text, "SID_TESTPRODUCT_DUEL");
    }
    // Unclaimed: the product shell is asked, then the room's own table.
    duel->claimedItems.clear();
    EXPECT_EQ(h.CurrentRoom()->HandleMenuCommand(100062, 100056), 1);
    // The product shell logs the command and the room still opens About, so being asked does not
    // by itself end the search.
    EXPECT_EQ(h.Shell().productHandled, std::vector<int>{100062});
    EXPECT_NE(h.CurrentRoom()->GetAboutDialog(), nullptr);
    zebMenuItemInfo info{};
    ASSERT_TRUE(h.CurrentRoom()->GetMenuItemInfo(100062, &info));
    EXPECT_STREQ(info.text, "SID_SHELL_MENU_PRODUCTABOUT");
    // The games' go-to items come last.
    ASSERT_TRUE(h.CurrentRoom()->GetMenuItemInfo(200001, &info));
    EXPECT_STREQ(info.text, "SID_TESTPRODUCT_PARTY");
    // A number that no table knows is reported as false.
    EXPECT_FALSE(h.CurrentRoom()->GetMenuItemInfo(123, &info));
}

TEST(RoomMenus, TheBarsAndTheirMenus) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    Room* lobby = h.CurrentRoom();
    zebMenuButtonInfo* bar = nullptr;
    int x = -1, y = -1;
    ASSERT_TRUE(lobby->GetBasicMenu(&x, &y, &bar));
    // A menu ID of -1 ends the bar. The lobby has three menus before it, and a game room has four.
    EXPECT_EQ(bar[0].menuID, 100000);
    EXPECT_EQ(bar[1].menuID, 100034);
    EXPECT_EQ(bar[2].menuID, 100056);
    EXPECT_EQ(bar[3].menuID, -1);
    EXPECT_EQ(bar[0].width, kit::kMenuBarButtonWidths[0]);
    h.EnterRoom(kPartyGame);
    ASSERT_TRUE(h.CurrentRoom()->GetBasicMenu(&x, &y, &bar));
    EXPECT_EQ(bar[0].menuID, 100001);
    EXPECT_EQ(bar[3].menuID, 100055);
    EXPECT_EQ(h.CurrentRoom()->GetNumMenuBarButtons(), 4);

    zebMenuInfo menu{};
    ASSERT_TRUE(h.CurrentRoom()->GetMenuInfo(100001, &menu));
    const int fileItems[] = {100009, 100007, 100008, -2, 100004, -2, 100002, -1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(menu.itemIDs[i], fileItems[i]) << i;
    // The unused tail is filled with -1 as well, so no stale item can follow the end of the list.
    EXPECT_EQ(menu.itemIDs[99], -1);
    // The go-to menu lists every game.
    zebMenu* goTo = h.CurrentRoom()->ShowMenu(100031, 0, 28, kMenuBelowPoint, nullptr, kMenuStyleBar);
    ASSERT_NE(goTo, nullptr);
    // The three games come on top of two entries of the menu's own.
    EXPECT_EQ(goTo->GetNumItemsInMenu(), 2 + 3);
    // No tutorial in this room: the help menu leaves it out.
    zebMenu* help = h.CurrentRoom()->ShowMenu(100055, 0, 28, kMenuBelowPoint, nullptr, kMenuStyleBar);
    ASSERT_NE(help, nullptr);
    // The entry is missing from the menu altogether and not just disabled, while its neighbour
    // 100058 is still there.
    EXPECT_EQ(help->GetMenuItem(100059), nullptr);
    EXPECT_NE(help->GetMenuItem(100058), nullptr);
}

TEST(RoomMenus, ItemsWithoutTheirDialogsAndSettingsAreDisabled) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.EnterRoom(kPartyGame);
    auto* table = dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom());
    for (int item : {100005, 100007, 100008})
        EXPECT_FALSE(table->IsMenuItemEnabled(item, true)) << item;
    // Signing in, the settings, environment, backgrounds, cards, statistics,
    // getting started, legend and the wizard have their dialogs.
    for (int item : {100006, 100075, 100037, 100038, 100036, 100042, 100043, 100004, 100058, 100060, 100061})
        EXPECT_TRUE(table->IsMenuItemEnabled(item, true)) << item;
    EXPECT_TRUE(table->IsMenuItemEnabled(100002, true));
    EXPECT_TRUE(table->IsMenuItemEnabled(100062, true));
    // The same item was enabled one line above, so the second argument alone can turn it off.
    EXPECT_FALSE(table->IsMenuItemEnabled(100062, false));
    // Item 100038 was enabled in the loop above. Only this flag changes in between, and the answer
    // follows it without entering the room again.
    table->noSettings = true;
    EXPECT_FALSE(table->IsMenuItemEnabled(100038, true));
}

TEST(RoomMenus, NewGameAsksOnlyWhenTheGameCannotRestartFreely) {
    // Before a game the restart goes ahead without a question. During one the shell asks, unless
    // the table brings its own restart message. The last column is the argument the table's
    // new-game call must receive: false in the two rows where the table has its own message, and
    // true in the others.
    struct Case {
        bool preGame;
        bool ownMessage;
        bool asked;
        bool newGameArgument;
    } cases[] = {
        {true, false, false, true}, {true, true, false, false}, {false, true, false, false}, {false, false, true, true}};
    for (const Case& c : cases) {
        ShellHarness h({kSkipIntro});
        SeatHuman(h, 0, "Ann");
        h.EnterRoom(kSoloGame);
        auto* table = dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom());
        table->preGame = c.preGame;
        table->ownRestartMessage = c.ownMessage;
        // The answer is queued before the command because the box runs inside it. In rows without
        // a box it is left over, and the new harness of the next row keeps it from answering
        // there.
        h.AnswerWithKey('y');
        table->HandleMenuCommand(100009, 100001);
        EXPECT_EQ(h.Boxes().size(), c.asked ? 1u : 0u);
        ASSERT_EQ(table->newGames.size(), 1u);
        EXPECT_EQ(table->newGames[0], c.newGameArgument);
        if (c.asked) {
            EXPECT_EQ(h.Boxes()[0].caption, "Game in Progress");
            // No keeps the game going.
            h.AnswerWithKey('n');
            table->HandleMenuCommand(100009, 100001);
            // The count stays at the one game started by the earlier yes.
            EXPECT_EQ(table->newGames.size(), 1u);
        }
    }
}

TEST(RoomMenus, MainScreenFromAGameUnderWayAsksFirst) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.EnterRoom(kPartyGame);
    // Puts the table in the middle of a game, which is what makes the command ask.
    dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom())->preGame = false;
    h.AnswerWithButton(1);  // No
    h.CurrentRoom()->HandleMenuCommand(100033, 100031);
    // After a No no next room is set, which reads as -1.
    EXPECT_EQ(h.Shell().GetNextRoom(), -1);
    h.AnswerWithButton(0);  // Yes
    h.CurrentRoom()->HandleMenuCommand(100033, 100031);
    // Yes only requests the lobby as the next room; no tick has run that would carry out the
    // change.
    EXPECT_EQ(h.Shell().GetNextRoom(), kLobby);
    ASSERT_EQ(h.Boxes().size(), 2u);
    // The boxes are kept in the order they appeared: button 1 gave 7 for No, then button 0 gave 6
    // for Yes.
    EXPECT_EQ(h.Boxes()[0].result, 7);
    EXPECT_EQ(h.Boxes()[1].result, 6);
}

TEST(RoomMenus, TheAboutDialogIsMadeOnceAndAnyClickClosesIt) {
    ShellHarness h({kSkipIntro});
    Room* lobby = h.CurrentRoom();
    lobby->HandleMenuCommand(100062, 100056);
    AboutDialog* about = lobby->GetAboutDialog();
    ASSERT_NE(about, nullptr);
    // The command repeated while the dialog is open must find the existing one, so the pointer and
    // the modal plane stay the same.
    lobby->HandleMenuCommand(100062, 100056);
    EXPECT_EQ(lobby->GetAboutDialog(), about);
    EXPECT_EQ(h.Shell().GetModalPlane(), about);
    ASSERT_NE(about->GetTextItem(1), nullptr);
    EXPECT_STREQ(about->GetTextItem(1)->GetText(), "Version 1.0");
    EXPECT_STREQ(about->GetTextItem(0)->GetText(), "About Test Casino Deluxe");
    ASSERT_TRUE(h.ClickModalControl(0));
    // The room lets go of the dialog as part of the click, while the shell's modal plane is looked
    // at only after a further tick.
    EXPECT_EQ(lobby->GetAboutDialog(), nullptr);
    h.RunTicks(1);
    EXPECT_EQ(h.Shell().GetModalPlane(), nullptr);
}
