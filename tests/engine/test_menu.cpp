// Menus: the room's menu bar, opening, submenus after a rest of 30 ticks,
// choosing, closing by clicks elsewhere, placing at the screen's edges,
// the item view that fits, entries' decorations and editing a menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/zebMenu.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRoom.h"
#include "engine_support.h"
#include "test_text_support.h"

namespace {

constexpr int kNarrow = 900;  // 60 wide
constexpr int kMiddle = 901;  // 120 wide
constexpr int kWide = 902;    // 200 wide, with the pushed-left top cap
constexpr int kMenuArrow = 905;
constexpr int kCheck = 906;
constexpr int kBarButton = 910;
constexpr int kMenuFont = 31;

// An item view: four 16-pixel states, caps of 6, a divider of 4, and
// optionally the alternate top cap.
void AddItemView(int number, int width, bool pushedCap) {
    std::vector<TestImage> cels;
    for (int i = 0; i < 4; ++i) cels.push_back(SolidImage(width, 16, RGBA{static_cast<uint8_t>(40 + 50 * i), 60, 60, 255}));
    cels.push_back(SolidImage(width, 6, RGBA{200, 200, 0, 255}));
    cels.push_back(SolidImage(width, 6, RGBA{0, 200, 200, 255}));
    cels.push_back(SolidImage(width, 4, RGBA{90, 90, 90, 255}));
    if (pushedCap) cels.push_back(SolidImage(width, 6, RGBA{250, 100, 0, 255}));
    AddTestSprite(number, {cels});
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddTestSpriteFont(kMenuFont);
        AddItemView(kNarrow, 60, false);
        AddItemView(kMiddle, 120, false);
        AddItemView(kWide, 200, true);
        std::vector<TestImage> marks;
        for (int i = 0; i < 3; ++i) marks.push_back(SolidImage(8, 8, RGBA{static_cast<uint8_t>(80 * i), 250, 0, 255}));
        AddTestSprite(kMenuArrow, {marks});
        AddTestSprite(kCheck, {marks});
        std::vector<TestImage> bar;
        for (int i = 0; i < 4; ++i) bar.push_back(SolidImage(50, 20, RGBA{0, 0, static_cast<uint8_t>(60 * i), 255}));
        AddTestSprite(kBarButton, {bar});
        TestShell& s = *engine.shell;
        s.menuItemViews[0] = {kNarrow, kMiddle, kWide};
        s.menuItemViews[1] = {kMiddle};
        s.subMenuArrowView = kMenuArrow;
        s.checkmarkView = kCheck;
        s.SetDoubleClickOn(false);
    }

    // A bar of menus 100 and 200 at (barX, 460), 60 apart. Menu 100 holds
    // Open, Save, a divider and More (submenu 300: Red, Green); 200 holds
    // Deal and Hint.
    TestRoom* EnterWithBar(int barX = 0, int barY = 460) {
        room = engine.EnterRoom([barX, barY](TestRoom& r) {
            r.menuBar = {{100, kBarButton, 60}, {200, kBarButton, 60}};
            r.menuBarX = barX;
            r.menuBarY = barY;
            r.DescribeMenu(100, {1, 2, -2, 3});
            r.DescribeMenu(200, {21, 22});
            r.DescribeMenu(300, {31, 32});
            r.DescribeItem(1, "Open");
            r.DescribeItem(2, "Save", -1, 13);
            r.DescribeItem(-2, "");
            r.DescribeItem(3, "More", 300);
            r.DescribeItem(21, "Deal", -1, 'D');
            r.DescribeItem(22, "Hint");
            r.DescribeItem(31, "Red");
            r.DescribeItem(32, "Green");
            EXPECT_TRUE(r.CreateMenuBar());
        });
        return room;
    }
    zebMenu* Menu(int id) { return room->GetMenu(id); }

    EngineHarness engine;
    TestRoom* room = nullptr;
};

}  // namespace

TEST_F(MenuTest, TheBarIsBuiltFromTheRoomsRecords) {
    EnterWithBar();
    ASSERT_EQ(room->GetNumMenuBarButtons(), 2);
    zebMenuButton* second = room->GetMenuButton(200);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetX(), 60);
    EXPECT_EQ(second->GetY(), 460);
    EXPECT_EQ(second->GetPri(), 10002);
    EXPECT_EQ(engine.MainPlane()->GetButton(200), second);
    // The bar's menus and the submenu exist, hidden.
    ASSERT_NE(Menu(100), nullptr);
    ASSERT_NE(Menu(300), nullptr);
    EXPECT_TRUE(Menu(100)->IsHidden());
    EXPECT_EQ(Menu(100)->GetNumItemsInMenu(), 4);
    EXPECT_EQ(Menu(100)->GetStyle(), 0);
}

TEST_F(MenuTest, OpenFromTheBarRestForASubmenuAndChoose) {
    EnterWithBar();
    engine.Click(10, 465);
    zebMenu* menu = Menu(100);
    ASSERT_TRUE(room->IsMenuShown(100));
    EXPECT_EQ(engine.shell->GetModalPlane(), menu);
    // Opens upwards: its bottom at the bar button's top.
    EXPECT_EQ(menu->GetHeight(), 64);
    EXPECT_EQ(menu->GetY(), 460 - 64 - zebMenu::kOffsetY);
    EXPECT_EQ(menu->GetMenuItem(1)->GetScreenY(), 402);

    engine.Move(30, 446);  // onto More
    zebMenuItem* more = menu->GetMenuItem(3);
    EXPECT_EQ(more->GetState(), zebButton::kHighlighted);
    ASSERT_NE(more->GetScript(), nullptr);
    engine.RunTicks(30);
    EXPECT_FALSE(room->IsMenuShown(300));
    engine.RunTicks(1);
    ASSERT_TRUE(room->IsMenuShown(300));
    zebMenu* sub = Menu(300);
    EXPECT_EQ(sub->GetParentMenu(), menu);
    EXPECT_EQ(menu->GetOpenSubMenuItem(), 3);
    // At the entry's right edge (the menu is 120 wide), overlapping it by 5 pixels.
    EXPECT_EQ(sub->GetMenuItem(31)->GetScreenX(), 115);
    EXPECT_EQ(sub->GetMenuItem(31)->GetScreenY(), 439);

    engine.Move(140, 447);  // into the submenu: More stays highlighted
    EXPECT_EQ(sub->GetMenuItem(31)->GetState(), zebButton::kHighlighted);
    EXPECT_EQ(more->GetState(), zebButton::kHighlighted);
    engine.Click(140, 447);
    EXPECT_EQ(room->reports, (std::vector<std::string>{"menu 31 300"}));
    EXPECT_FALSE(room->IsMenuShown(100));
    EXPECT_FALSE(room->IsMenuShown(300));
    EXPECT_EQ(engine.shell->GetModalPlane(), nullptr);
    EXPECT_EQ(room->GetMenuButton(100)->GetState(), zebButton::kNormal);
}

// A choice closes the menus and leaves the bar's title unlit, though the
// room answered it with a question of its own meanwhile (the menu's event
// handling ends after the choice).
TEST_F(MenuTest, AChoiceLeavesTheBarsTitleUnlit) {
    EnterWithBar();
    engine.Click(10, 465);
    ASSERT_TRUE(room->IsMenuShown(100));
    EXPECT_EQ(room->GetMenuButton(100)->GetState(), zebButton::kHighlighted);
    engine.Click(30, 408);  // Open
    EXPECT_EQ(room->reports, (std::vector<std::string>{"menu 1 100"}));
    EXPECT_FALSE(room->IsMenuShown(100));
    EXPECT_EQ(room->GetMenuButton(100)->GetState(), zebButton::kNormal);
}

TEST_F(MenuTest, LeavingEarlyOrReachingASiblingKeepsTheSubmenuClosed) {
    EnterWithBar();
    engine.Click(10, 465);
    engine.Move(30, 446);
    engine.RunTicks(20);
    engine.Move(30, 410);  // onto Open before the 30 ticks
    engine.RunTicks(40);
    EXPECT_FALSE(room->IsMenuShown(300));
    engine.Move(30, 447);
    engine.RunTicks(31);
    ASSERT_TRUE(room->IsMenuShown(300));
    engine.Move(30, 426);  // Save, still inside the parent: the submenu closes at once
    EXPECT_FALSE(room->IsMenuShown(300));
    EXPECT_TRUE(room->IsMenuShown(100));
}

TEST_F(MenuTest, ClicksOnAnEntryWithASubmenuOrADividerDoNotClose) {
    EnterWithBar();
    engine.Click(10, 465);
    engine.Click(30, 436);  // the divider
    EXPECT_TRUE(room->IsMenuShown(100));
    engine.Click(30, 446);  // More opens its submenu at once
    EXPECT_TRUE(room->IsMenuShown(300));
    EXPECT_TRUE(room->IsMenuShown(100));
    EXPECT_TRUE(room->reports.empty());
}

TEST_F(MenuTest, BarClicksToggleAndSwitchMenusAndClicksElsewhereCloseThem) {
    EnterWithBar();
    engine.Click(10, 465);
    ASSERT_TRUE(room->IsMenuShown(100));
    engine.Click(70, 465);  // the other bar button
    EXPECT_FALSE(room->IsMenuShown(100));
    EXPECT_TRUE(room->IsMenuShown(200));
    engine.Click(70, 465);  // its own button again
    EXPECT_FALSE(room->IsMenuShown(200));
    engine.Click(10, 465);
    engine.Click(400, 100);  // nowhere in particular
    EXPECT_FALSE(room->IsMenuShown(100));
    EXPECT_TRUE(room->reports.empty());
}

// Escape closes an open menu, a submenu with the menu it hangs from, and
// the room, held while the menu was up, runs again at once.
TEST_F(MenuTest, EscapeClosesTheOpenMenusAndTheRoomRunsOn) {
    EnterWithBar();
    engine.Click(10, 465);
    ASSERT_TRUE(room->IsMenuShown(100));
    int before = room->doits;
    engine.RunTicks(5);
    EXPECT_EQ(room->doits, before);  // a menu holds the game while it is open
    engine.Key(27);
    EXPECT_FALSE(room->IsMenuShown(100));
    EXPECT_EQ(engine.shell->GetModalPlane(), nullptr);
    EXPECT_EQ(room->GetMenuButton(100)->GetState(), zebButton::kNormal);
    before = room->doits;
    engine.RunTicks(5);
    EXPECT_EQ(room->doits, before + 5);

    engine.Click(10, 465);
    engine.Move(30, 446);  // rests on More: its submenu opens
    engine.RunTicks(31);
    ASSERT_TRUE(room->IsMenuShown(300));
    engine.Key(27);
    EXPECT_FALSE(room->IsMenuShown(300));
    EXPECT_FALSE(room->IsMenuShown(100));
    EXPECT_EQ(engine.shell->GetModalPlane(), nullptr);
    // The next click is the player's again, not spent on closing a menu.
    engine.Click(70, 465);
    EXPECT_TRUE(room->IsMenuShown(200));
    EXPECT_TRUE(room->reports.empty());
}

TEST_F(MenuTest, AMenuAtTheRightEdgeIsPushedLeft) {
    EnterWithBar(560);
    engine.shell->menuItemViews[0] = {kWide};
    room->CreateMenuBar();
    engine.Click(625, 465);  // menu 200 at x 620, 200 wide
    zebMenu* menu = Menu(200);
    ASSERT_TRUE(room->IsMenuShown(200));
    EXPECT_EQ(menu->GetX(), 440);  // right edge on the main plane's
    EXPECT_EQ(menu->GetTopCap()->GetCel(), kMenuPushedTopCap);
    EXPECT_EQ(menu->GetY(), 460 - menu->GetHeight() - zebMenu::kOffsetY);
}

TEST_F(MenuTest, ABarAlongTheTopOpensItsMenusBelowIt) {
    EnterWithBar(0, 0);
    engine.Click(10, 5);
    zebMenu* menu = Menu(100);
    ASSERT_TRUE(room->IsMenuShown(100));
    // Its top at the bar button's bottom (the button is 20 high), on the screen.
    EXPECT_EQ(menu->GetY() + zebMenu::kOffsetY, 20);
    EXPECT_EQ(menu->GetMenuItem(1)->GetScreenY(), 20 + (402 - (460 - 64)));
}

TEST_F(MenuTest, AMenuBelowTheBottomIsRaised) {
    EnterWithBar();
    zebMenu* menu = room->ShowMenu(200, 10, 470, kMenuBelowPoint, nullptr, 0);
    EXPECT_EQ(menu->GetY() + zebMenu::kOffsetY + menu->GetHeight(), 480);
    EXPECT_EQ(menu->GetTopCap()->GetCel(), kMenuTopCap);  // the narrow view has no pushed cap
}

TEST_F(MenuTest, HotkeyDescriptionsAndWidths) {
    EnterWithBar();
    zebMenu* menu = Menu(100);
    ASSERT_NE(menu->GetMenuItem(2)->GetHotkeyText(), nullptr);
    EXPECT_STREQ(menu->GetMenuItem(2)->GetHotkeyText()->GetText(), "Enter");
    EXPECT_EQ(menu->GetMenuItem(2)->GetHotkeyText()->GetJust(), 18);
    EXPECT_EQ(menu->GetMenuItem(1)->GetHotkeyText(), nullptr);
    EXPECT_STREQ(Menu(200)->GetMenuItem(21)->GetHotkeyText()->GetText(), "D");
    char text[16];
    EXPECT_STREQ(zebMenu::GetHotkeyDescription(0, text), "");
    EXPECT_STREQ(zebMenu::GetHotkeyDescription(27, text), "Esc");
    EXPECT_STREQ(zebMenu::GetHotkeyDescription(static_cast<char>(200), text), "");  // high codes ask the shell
    // Every entry counts the check mark and the arrow, 8 pixels each.
    zebText measure;
    measure.SetFont(kMenuFont, -1, defaultFTColor);
    measure.SetText("Open");
    EXPECT_EQ(menu->GetWidthNeededForMenuItem("Open", ""), measure.CalculateFlatWidth() + 16);
    EXPECT_EQ(menu->GetWidthNeededForMenuItem("", "x"), 0);
}

TEST_F(MenuTest, TheItemViewIsTheFirstWideEnoughCandidate) {
    EnterWithBar();
    EXPECT_EQ(Menu(300)->GetMenuItem(31)->GetView(), kNarrow);
    EXPECT_EQ(Menu(100)->GetMenuItem(1)->GetView(), kMiddle);  // Save's hotkey text needs the room
    const std::string longLabel(30, 'm');
    room->DescribeItem(40, "placeholder");
    zebMenuItemInfo wide{41, nullptr, -1, 0};
    std::string key = longLabel;
    wide.text = key.c_str();
    ASSERT_TRUE(Menu(200)->AddMenuItem(&wide, -1, -2, true));
    const int needed = Menu(200)->GetWidthNeededForMenuItem(key.c_str(), "");
    EXPECT_EQ(Menu(200)->GetMenuItem(41)->GetView(), needed + 10 <= 120 ? kMiddle : kWide);
    EXPECT_EQ(Menu(200)->GetMenuItem(21)->GetView(), Menu(200)->GetMenuItem(41)->GetView());  // all alike
    const std::string tooLong(90, 'm');
    zebMenuItemInfo widest{42, tooLong.c_str(), -1, 0};
    ASSERT_TRUE(Menu(200)->AddMenuItem(&widest, -1, -2, true));
    EXPECT_EQ(Menu(200)->GetMenuItem(42)->GetView(), kWide);  // the last candidate
    // Only dividers: the first candidate at least 10 wide; no candidates: 0.
    room->DescribeMenu(400, {-2, -2});
    room->AddMenu(400, 0, true);
    EXPECT_EQ(Menu(400)->GetBestFitViewForMenuItems(), kNarrow);
    engine.shell->menuItemViews.clear();
    EXPECT_EQ(Menu(400)->GetBestFitViewForMenuItems(), 0);
}

TEST_F(MenuTest, EntriesAreAddedAtAnchorsRemovedBySerialAndSwapped) {
    EnterWithBar();
    zebMenu* menu = Menu(200);
    zebMenuItemInfo list[] = {{51, "A", -1, 0}, {-2, "", -1, 0}, {52, "B", -1, 0}, {-1, nullptr, -1, 0}};
    ASSERT_TRUE(menu->AddMenuItems(list, -1, 21, true));  // after Deal
    std::vector<int> ids;
    for (int i = 0; i < menu->GetNumItemsInMenu(); ++i) ids.push_back(menu->GetMenuItemByIndex(i)->GetID());
    EXPECT_EQ(ids, (std::vector<int>{21, 51, -2, 22, 52}));  // after the divider: the end
    zebMenuItemInfo front{53, "C", -1, 0};
    ASSERT_TRUE(menu->AddMenuItem(&front, -1, -22, true));  // before Hint
    EXPECT_EQ(menu->GetMenuItemByIndex(3)->GetID(), 53);
    zebMenuItemInfo lost{54, "D", -1, 0};
    EXPECT_FALSE(menu->AddMenuItem(&lost, -1, 999, true));
    EXPECT_EQ(menu->GetMenuItem(54), nullptr);
    EXPECT_FALSE(menu->AddMenuItem(777, -1, -2, true));  // unknown to the room

    ASSERT_TRUE(menu->AddMenuItem(&lost, -1, -2, true));
    ASSERT_TRUE(menu->AddMenuItem(&lost, -1, -2, true));  // two entries of ID 54
    EXPECT_EQ(room->GetMenuItem(54, 1), menu->GetMenuItemByIndex(menu->GetNumItemsInMenu() - 1));
    EXPECT_TRUE(menu->RemoveMenuItem(54, 1));  // the second one
    EXPECT_EQ(room->GetMenuItem(54, 1), nullptr);
    EXPECT_NE(room->GetMenuItem(54, 0), nullptr);
    EXPECT_FALSE(menu->RemoveMenuItem(99, 0));

    room->SwapInMenuItem(3, 22);  // Hint becomes More, with its arrow
    zebMenuItem* swapped = menu->GetMenuItem(3);
    ASSERT_NE(swapped, nullptr);
    EXPECT_STREQ(swapped->GetText(), "More");
    EXPECT_EQ(swapped->GetSubMenuID(), 300);
    EXPECT_NE(swapped->GetArrow(), nullptr);
    room->SwapInMenuItem(888, 3);  // unknown: left as it was
    EXPECT_EQ(room->GetMenuItem(3, 0), Menu(100)->GetMenuItem(3));
}

TEST_F(MenuTest, DividersLeftWithNothingToDivideAreDropped) {
    struct Case {
        std::vector<int> described;
        int removedByTheRoom;  // 0: none
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{1, -2, 2}, 0, {1, -2, 2}},
        {{1, -2, 2}, 1, {2}},                      // the room took the first entry
        {{1, 2, -2, 3, -2, 4}, 4, {1, 2, -2, 3}},  // ... the last
        {{-2, -2, 1, -2, -2, 2, -2, -2}, 0, {1, -2, 2}},
        {{-2, 1}, 1, {}},
    };
    const int count = static_cast<int>(std::size(cases));
    room = engine.EnterRoom([&cases, count](TestRoom& r) {
        for (int i = 0; i < count; ++i) r.DescribeMenu(500 + i, cases[i].described);
        for (int id : {1, 2, 3, 4}) r.DescribeItem(id, "Entry");
        r.DescribeItem(-2, "");
        r.menuCreated = [&cases](zebMenu* menu, int id) {
            if (const int removed = cases[id - 500].removedByTheRoom) menu->RemoveMenuItem(removed, 0);
        };
    });
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(room->AddMenu(500 + i, 0, true));
        zebMenu* menu = Menu(500 + i);
        std::vector<int> ids;
        for (int k = 0; k < menu->GetNumItemsInMenu(); ++k) ids.push_back(menu->GetMenuItemByIndex(k)->GetID());
        EXPECT_EQ(ids, cases[i].shown) << "entries " << ::testing::PrintToString(cases[i].described);
    }
}

TEST_F(MenuTest, TheRoomDecidesWhichEntriesAreEnabledAndChecked) {
    EnterWithBar();
    room->disabledItems.insert(2);
    engine.Click(10, 465);
    zebMenuItem* save = Menu(100)->GetMenuItem(2);
    EXPECT_FALSE(save->IsEnabled());
    EXPECT_EQ(save->GetState(), zebButton::kDisabled);
    engine.Click(30, 426);  // a disabled entry takes nothing: the click closes the menu
    EXPECT_TRUE(room->reports.empty());
    EXPECT_FALSE(room->IsMenuShown(100));
    room->CheckMenuItemOn(1);
    zebMenuItem* open = Menu(100)->GetMenuItem(1);
    ASSERT_TRUE(open->IsChecked());
    EXPECT_TRUE(open->GetCheckmark()->IsHidden());  // shown with its entry
    engine.Click(10, 465);
    EXPECT_TRUE(open->GetCheckmark()->IsNotHidden());
    EXPECT_EQ(open->GetCheckmark()->GetX(), open->GetX());
    engine.Move(30, 410);
    EXPECT_EQ(open->GetCheckmark()->GetCel(), 1);  // highlighted with its entry
    room->UnCheckAllMenuItems(100);
    EXPECT_FALSE(open->IsChecked());
    engine.Click(30, 410);
    EXPECT_EQ(room->reports, (std::vector<std::string>{"menu 1 100"}));
}

TEST_F(MenuTest, MoreBarButtonsShiftTheOthers) {
    EnterWithBar();
    room->extraBarButtons = {{600, kBarButton, 60}, {700, kBarButton, 60}};
    ASSERT_TRUE(room->AddMenuButton(600, 60, -1));  // in front of all
    EXPECT_EQ(room->GetMenuBarButton(0)->GetID(), 600);
    EXPECT_EQ(room->GetMenuButton(600)->GetX(), 0);
    EXPECT_EQ(room->GetMenuButton(100)->GetX(), 60);
    EXPECT_EQ(room->GetMenuButton(200)->GetX(), 120);
    ASSERT_TRUE(room->AddMenuButton(700, 60, -2));
    EXPECT_EQ(room->GetMenuButton(700)->GetX(), 180);
    EXPECT_NE(Menu(700), nullptr);
    EXPECT_FALSE(room->AddMenuButton(700, 60, 12345));  // no such anchor
    EXPECT_FALSE(room->AddMenuButton(800, 60, -2));      // no record
    ASSERT_TRUE(room->RemoveMenuButton(100));
    EXPECT_EQ(room->GetMenuButton(200)->GetX(), 60);
    EXPECT_EQ(room->GetMenuButton(700)->GetX(), 120);
}

TEST_F(MenuTest, ANonModalMenuClosesOnAClickThatStillReachesThePlane) {
    EnterWithBar();
    room->DescribeMenu(500, {22});
    room->AddMenu(500, 2, false);
    room->ShowMenu(500, 300, 100, kMenuBelowPoint, nullptr, 2);
    ASSERT_TRUE(room->IsMenuShown(500));
    engine.MainPlane()->AddButton(nullptr, 77, kBarButton, 400, 300, 5, "", -1, -1, -1, -1, 0);
    engine.Click(410, 305);
    EXPECT_FALSE(room->IsMenuShown(500));
    EXPECT_EQ(room->clicks, (std::vector<int>{77}));
}

TEST_F(MenuTest, LeavingTheRoomDeletesItsMenus) {
    EnterWithBar();
    engine.Click(10, 465);
    const int planes = engine.shell->planes.Size();
    EXPECT_GT(planes, 1);
    engine.EnterRoom();
    EXPECT_EQ(engine.shell->planes.Size(), 1);
    EXPECT_EQ(engine.shell->GetModalPlane(), nullptr);
}

// A room that rebuilds its bar, menus and all, when a command comes in.
class RebuildingRoom : public TestRoom {
public:
    void HandleMenuItemSelection(int item, int menu) override {
        TestRoom::HandleMenuItemSelection(item, menu);
        CreateMenuBar();
    }
};

TEST_F(MenuTest, AChoiceMayDeleteTheMenuItCameFrom) {
    engine.shell->factories[TestShell::kMainScreenRoom] = [] {
        auto* r = new RebuildingRoom;
        r->menuBar = {{100, kBarButton, 60}};
        r->DescribeMenu(100, {1});
        r->DescribeItem(1, "Open");
        return r;
    };
    engine.shell->SetNextRoom(TestShell::kMainScreenRoom);
    engine.RunTicks(1);
    room = static_cast<TestRoom*>(ZEBroom);
    ASSERT_NE(room, nullptr);
    room->CreateMenuBar();
    engine.Click(10, 465);
    ASSERT_TRUE(room->IsMenuShown(100));
    engine.Click(30, 440);
    EXPECT_EQ(room->reports, (std::vector<std::string>{"menu 1 100"}));
    EXPECT_NE(room->GetMenu(100), nullptr);
    EXPECT_FALSE(room->IsMenuShown(100));
    engine.Click(10, 465);
    EXPECT_TRUE(room->IsMenuShown(100));
}

TEST_F(MenuTest, TheKeyboardMarkerNeverShowsInAnEntry) {
    struct Case {
        const char* described;
        const char* shown;
    };
    const Case cases[] = {
        {"&Place Last Bets", "Place Last Bets"},
        {"Sa&ve", "Save"},
        {"Rock && Roll", "Rock & Roll"},
        {"Rock & Roll", "Rock & Roll"},
        {"Ends &", "Ends &"},
        {"Plain", "Plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(zebMenu::StripMnemonic(c.described), c.shown) << c.described;

    EnterWithBar();
    zebMenu* menu = Menu(200);
    zebMenuItemInfo added{61, "&Place Last Bets", -1, 'P'};
    ASSERT_TRUE(menu->AddMenuItem(&added, -1, -2, true));
    EXPECT_STREQ(menu->GetMenuItem(61)->GetText(), "Place Last Bets");
    room->DescribeItem(62, "&Hint Again");
    room->SwapInMenuItem(62, 22);
    EXPECT_STREQ(menu->GetMenuItem(62)->GetText(), "Hint Again");
    // The width counts the text as shown.
    EXPECT_EQ(menu->GetWidthNeededForMenuItem(added), menu->GetWidthNeededForMenuItem("Place Last Bets", "P"));
}
