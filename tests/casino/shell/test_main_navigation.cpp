// The casino's main screen run on the casino shell with the real registry
// (every game still a placeholder): the main page in game order, hover
// pictures and descriptions, overlays sliding in and out, and choices
// reaching the room's menu dispatch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "casino/dialogs/CasinoLoginDialog.h"
#include "casino/rooms/MainNavigation.h"
#include "casino/rooms/MainNavigationLayout.h"
#include "casino/rooms/MainNavigationTables.h"
#include "casino_shell_harness.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebMenu.h"
#include "engine/controls/zebTab.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessWindow.h"
#include "shell/login/LoginDialog.h"
#include "support/golden_image.h"

namespace {

enum class MainNavKind { kPlain, kDropList, kOverlay };

struct MainNavItem {
    int id;
    MainNavKind kind;
    bool operator==(const MainNavItem& o) const { return id == o.id && kind == o.kind; }
};

std::ostream& operator<<(std::ostream& out, const MainNavItem& item) {
    const char* kinds[] = {"plain", "list", "overlay"};
    return out << item.id << " " << kinds[static_cast<int>(item.kind)];
}

MainNavKind MainNavKindOf(zebFeature* f) {
    if (dynamic_cast<zebRolloverDropListButton*>(f)) return MainNavKind::kDropList;
    if (dynamic_cast<NavButton*>(f)) return MainNavKind::kPlain;
    return MainNavKind::kOverlay;
}

// A slide takes 30 ticks; the room script removes a closed overlay on the
// pass after the slide's cue.
constexpr int kMainNavSlideTicks = 32;

class MainNavigationTest : public ::testing::Test {
protected:
    explicit MainNavigationTest(bool signedIn = true) : h(Options(signedIn)) {
        h.EnterRoom(mainnav::kRoomNumber);
        h.RunTicks(2);
    }
    static CasinoHarnessOptions Options(bool signedIn) {
        CasinoHarnessOptions options;
        options.signedIn = signedIn;
        return options;
    }

    MainNavigation* Nav() { return dynamic_cast<MainNavigation*>(h.CurrentRoom()); }
    zebPlane* Plane() { return h.Shell().GetMainPlane(); }
    zebPane* Pane(int id) { return Plane()->GetPane(id, mainnav::kPaneGroup); }

    // The choices on a page, in the order they were made.
    std::vector<MainNavItem> Choices(int paneID) {
        std::vector<MainNavItem> items;
        zebPane* pane = Pane(paneID);
        if (!pane) return items;
        for (int i = 0; i < pane->GetPageSize(); ++i) {
            zebFeature* f = pane->GetPageFeature(i);
            if (f && std::abs(f->GetID()) > mainnav::kHighestPlainID) items.push_back({f->GetID(), MainNavKindOf(f)});
        }
        return items;
    }
    zebFeature* Choice(int paneID, int id) {
        zebPane* pane = Pane(paneID);
        for (int i = 0; pane && i < pane->GetPageSize(); ++i)
            if (zebFeature* f = pane->GetPageFeature(i); f && f->GetID() == id) return f;
        return nullptr;
    }
    void MoveOnto(zebFeature* f) {
        ASSERT_NE(f, nullptr);
        ZEBHandleMouseMove(f->GetX() + f->GetWidth() / 2, f->GetY() + f->GetHeight() / 2);
        h.RunTicks(1);
    }
    void Open(int menu) {
        Nav()->DoClick(menu);
        h.RunTicks(kMainNavSlideTicks);
    }
    void CloseTop() {
        Nav()->DoClick(mainnav::kCloseButtonID);
        h.RunTicks(kMainNavSlideTicks);
    }
    bool Logged(const std::string& line) {
        return std::find(h.debugLog.begin(), h.debugLog.end(), line) != h.debugLog.end();
    }

    CasinoShellHarness h;
};

class MainNavigationFirstRunTest : public MainNavigationTest {
protected:
    MainNavigationFirstRunTest() : MainNavigationTest(false) {}
};

}  // namespace

TEST_F(MainNavigationTest, TheLobbyIsACasinoRoomThatStartsNoGame) {
    MainNavigation* nav = Nav();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), mainnav::kRoomNumber);
    EXPECT_FALSE(nav->IsGameRoom());
    EXPECT_TRUE(nav->PreGame());
    EXPECT_FALSE(nav->ShowBankOnMenuBar());
    EXPECT_EQ(nav->GetCasinoBackgroundAmbiance(), 3200000);
    EXPECT_NE(dynamic_cast<NavHideSubscreenScript*>(nav->GetScript()), nullptr);
    EXPECT_EQ(Plane()->GetBackgroundViewNumber(), mainnav::kBackgroundView);
    // The info displays wait, hidden, for the first hover.
    ASSERT_NE(nav->GetInfoView(), nullptr);
    EXPECT_TRUE(nav->GetInfoView()->IsHidden());
    EXPECT_TRUE(nav->GetInfoText()->IsHidden());
    EXPECT_EQ(nav->GetInfoView()->GetX(), 26);
    EXPECT_EQ(nav->GetInfoText()->GetY(), 298);
    EXPECT_EQ(nav->GetLevel(), 0);
    EXPECT_EQ(nav->GetHoverID(), 0);
    EXPECT_EQ(loginDialog, nullptr);
}

TEST_F(MainNavigationTest, TheMainPageListsEveryGameInGameOrderThenTheShellCommands) {
    using K = MainNavKind;
    const std::vector<MainNavItem> expected = {
        {-3216000, K::kDropList},  // baccarat
        {-3232000, K::kDropList},  // Big Raise
        {-3201000, K::kDropList},  // blackjack
        {-3213000, K::kDropList},  // Caribbean Stud
        {-3202000, K::kDropList},  // craps
        {-3204004, K::kDropList},  // Fortune Pai Gow
        {-3231000, K::kDropList},  // Four Card Poker
        {3209000, K::kPlain},      // horse racing
        {-3203000, K::kDropList},  // keno
        {-3214000, K::kDropList},  // Let It Ride
        {-3204000, K::kDropList},  // Pai Gow
        {3205000, K::kOverlay},    // poker
        {-3206000, K::kDropList},  // roulette
        {-3233000, K::kDropList},  // Royal Match
        {3207049, K::kOverlay},    // slot machines
        {-3215000, K::kDropList},  // Three Card Poker
        {3217000, K::kOverlay},    // video blackjack
        {3208027, K::kOverlay},    // video poker; games 18 to 21 add nothing
        {100032, K::kPlain},       // face maker
        {100054, K::kPlain},       // help
    };
    const std::vector<MainNavItem> choices = Choices(mainnav::kMainPane);
    EXPECT_EQ(choices, expected);
    ASSERT_EQ(choices.size(), expected.size());

    // The games fill the two game areas downwards, the commands their own.
    zebFeature* first = Choice(mainnav::kMainPane, -3216000);
    ASSERT_NE(first, nullptr);
    MainScreenLayoutManager games;
    games.setAreaList(gMainAvailableAreas);
    games.setItemSize(sPOINT{first->GetWidth(), first->GetHeight()});
    MainScreenLayoutManager commands;
    commands.setAreaList(gMainInfoAreas);
    commands.setItemSize(sPOINT{first->GetWidth(), first->GetHeight()});
    const int loops = Nav()->GetLoopCount();
    ASSERT_GE(loops, 1);
    for (size_t i = 0; i < choices.size(); ++i) {
        auto* button = dynamic_cast<zebButton*>(Choice(mainnav::kMainPane, choices[i].id));
        ASSERT_NE(button, nullptr) << choices[i];
        const sPOINT at = i < 18 ? games.cur() : commands.cur();
        EXPECT_EQ((sPOINT{button->GetX(), button->GetY()}), at) << choices[i];
        EXPECT_NE(at.x, -1) << "the areas hold every game";
        EXPECT_EQ(button->GetPri(), 3);
        EXPECT_EQ(button->GetLoop(), static_cast<int>(i) % loops) << choices[i];
        EXPECT_FALSE(button->IsSuspended());
        (i < 18 ? games : commands).next();
    }
    EXPECT_EQ(Nav()->GetColourIndex(), static_cast<int>(choices.size()) % loops);

    // A list's label is its game's name; its menu is the game's own.
    auto* blackjack = dynamic_cast<zebDropListButton*>(Choice(mainnav::kMainPane, -3201000));
    ASSERT_NE(blackjack, nullptr);
    EXPECT_STREQ(blackjack->GetText(), GSS("SID_BLACKJACK"));
    EXPECT_EQ(blackjack->GetMenuID(), 3201000);
}

TEST_F(MainNavigationTest, OnlyAMenuWhoseItemsOpenMenusOfTheirOwnNests) {
    MainNavigation* nav = Nav();
    ASSERT_NE(nav, nullptr);
    const struct {
        int menu;
        bool nested;
    } cases[] = {
        {3207049, true},   // slot machines: categories of machines
        {3205000, true},   // poker: variants with stakes
        {3201000, false},  // blackjack: stakes and tournament
        {3203000, false},  // keno
        {-1, false},       // no submenu
        {4242, false},     // no such menu
    };
    for (const auto& c : cases) EXPECT_EQ(nav->IsNestedMenu(c.menu), c.nested) << c.menu;
}

TEST_F(MainNavigationTest, HoveringShowsTheChoicesPictureAndDescription) {
    MainNavigation* nav = Nav();
    ASSERT_NE(nav, nullptr);
    const struct {
        int id;
        int view;
        const char* key;
    } cases[] = {
        {-3201000, 3200601, "SID_BLACKJACK_INFO"},       // a list shows its positive item's picture
        {3209000, 3200609, "SID_HORSERACING_INFO"},      // a plain button
        {3207049, 3200607, "SID_SLOTS_SLOTMACHINES_INFO"},  // an overlay button
        {100032, 3200670, "SID_SHELL_MENU_FACEMAKER_INFO"},  // a row of the table
    };
    for (const auto& c : cases) {
        MoveOnto(Choice(mainnav::kMainPane, c.id));
        EXPECT_EQ(nav->GetHoverID(), c.id);
        EXPECT_EQ(nav->GetInfoView()->GetView(), c.view) << c.id;
        EXPECT_TRUE(nav->GetInfoView()->IsNotHidden());
        EXPECT_TRUE(nav->GetInfoText()->IsNotHidden());
        EXPECT_STREQ(nav->GetInfoText()->GetText(), GSS(c.key)) << c.key;
        EXPECT_NE(std::string(GSS(c.key)), c.key) << "every lobby choice has a description";
        EXPECT_TRUE(Logged(std::string("Hover over ") + c.key + " (" + std::to_string(std::abs(c.id)) + ")\n"))
            << c.key;
    }
    // Off every button: what shows stays.
    ZEBHandleMouseMove(5, 5);
    h.RunTicks(1);
    EXPECT_EQ(nav->GetHoverID(), 100032);
    EXPECT_TRUE(nav->GetInfoView()->IsNotHidden());
}

TEST_F(MainNavigationTest, TheSlotOverlaySlidesInAboveABackdropAndItsCategoriesNestAgain) {
    MainNavigation* nav = Nav();
    ASSERT_NE(nav, nullptr);
    nav->DoClick(3207049);
    EXPECT_TRUE(Logged("Click on 3207049\n"));
    EXPECT_EQ(nav->GetLevel(), 1);
    zebPane* pane = Pane(2);
    ASSERT_NE(pane, nullptr);
    zebView* header = Plane()->GetView(21);
    ASSERT_NE(header, nullptr);
    // It starts off the right edge and slides home in half a second.
    EXPECT_GT(pane->GetX(), 0);
    h.RunTicks(15);
    EXPECT_GT(pane->GetX(), 0);
    h.RunTicks(kMainNavSlideTicks - 15);
    EXPECT_EQ(pane->GetX(), 0);
    EXPECT_EQ(header->GetX(), 0);
    EXPECT_NE(Plane()->GetView(mainnav::kBackdropID), nullptr);
    EXPECT_NE(Plane()->GetButton(mainnav::kCloseButtonID), nullptr);
    EXPECT_EQ(nav->GetHoverID(), 0);

    // The overlay's buttons bend along the frame; the main page stays drawn
    // but deaf.
    const std::vector<MainNavItem> categories = Choices(2);
    ASSERT_FALSE(categories.empty());
    zebFeature* first = Choice(2, categories[0].id);
    SubScreenLayoutManager layout;
    layout.setAreaList(gOverlayAvailableAreas);
    layout.setItemSize(sPOINT{first->GetWidth(), first->GetHeight()});
    for (const MainNavItem& item : categories) {
        zebFeature* f = Choice(2, item.id);
        EXPECT_EQ((sPOINT{f->GetX(), f->GetY()}), layout.cur()) << item;
        EXPECT_EQ(f->GetPri(), 7);
        layout.next();
    }
    zebFeature* blackjack = Choice(mainnav::kMainPane, -3201000);
    EXPECT_TRUE(blackjack->IsSuspended());
    EXPECT_TRUE(blackjack->IsNotHidden());
    EXPECT_EQ(nav->GetInfoView()->GetX(), 305);
    // The description lies on the plaque under the picture, two lines whole
    // above the screen's foot.
    EXPECT_EQ(nav->GetInfoText()->GetY(), 448);

    // A category whose machines have stakes opens a second level 30 px right.
    auto nested = std::find_if(categories.begin(), categories.end(),
                               [](const MainNavItem& i) { return i.kind == MainNavKind::kOverlay; });
    ASSERT_NE(nested, categories.end());
    Open(nested->id);
    EXPECT_EQ(nav->GetLevel(), 2);
    ASSERT_NE(Pane(3), nullptr);
    ASSERT_NE(Plane()->GetView(22), nullptr);
    EXPECT_EQ(Plane()->GetView(22)->GetX(), 30);
    const std::vector<MainNavItem> machines = Choices(3);
    ASSERT_FALSE(machines.empty());
    SubScreenLayoutManager deeper;
    deeper.setAreaList(gOverlayAvailableAreas);
    deeper.setItemSize(sPOINT{first->GetWidth(), first->GetHeight()});
    zebFeature* machine = Choice(3, machines[0].id);
    EXPECT_EQ(machine->GetX(), deeper.cur().x + 30);
    // Its buttons stop short of the screen's right edge, the others 30 px
    // right of their place on the first level.
    for (const MainNavItem& item : machines) {
        zebFeature* f = Choice(3, item.id);
        const int right = Plane()->GetWidth() - mainnav::kPageRightMargin;
        EXPECT_LE(f->GetX() + f->GetWidth(), right) << item;
        EXPECT_EQ(f->GetX(), std::min(deeper.cur().x + 30, right - f->GetWidth())) << item;
        deeper.next();
    }
    EXPECT_EQ(machines[0].kind, MainNavKind::kDropList);
    EXPECT_EQ(machine->GetPri(), 11);
    EXPECT_TRUE(Choice(2, categories[0].id)->IsSuspended());

    // Closing level 2 keeps the backdrop and the close button.
    CloseTop();
    EXPECT_TRUE(Logged(">>> Target hit!\n"));
    EXPECT_EQ(nav->GetLevel(), 1);
    EXPECT_EQ(Pane(3), nullptr);
    EXPECT_EQ(Plane()->GetView(22), nullptr);
    EXPECT_EQ(Plane()->GetDropListButton(machines[0].id), nullptr);
    EXPECT_NE(Plane()->GetView(mainnav::kBackdropID), nullptr);
    EXPECT_NE(Plane()->GetButton(mainnav::kCloseButtonID), nullptr);
    EXPECT_FALSE(Choice(2, categories[0].id)->IsSuspended());

    // Closing level 1 (a click on the close button) removes them and wakes
    // the main page; the leaving page takes no input on its way out.
    zebButton* close = Plane()->GetButton(mainnav::kCloseButtonID);
    const sRECT box = close->GetMaximalOpaqueRect();
    h.Click(close->GetX() + close->GetBitmapX() + (box.left + box.right) / 2,
            close->GetY() + close->GetBitmapY() + (box.top + box.bottom) / 2);
    h.RunTicks(1);
    EXPECT_TRUE(Choice(2, categories[0].id)->IsSuspended());
    h.RunTicks(kMainNavSlideTicks);
    EXPECT_EQ(nav->GetLevel(), 0);
    EXPECT_EQ(Pane(2), nullptr);
    EXPECT_EQ(Plane()->GetView(21), nullptr);
    EXPECT_EQ(Plane()->GetView(mainnav::kBackdropID), nullptr);
    EXPECT_EQ(Plane()->GetButton(mainnav::kCloseButtonID), nullptr);
    EXPECT_FALSE(blackjack->IsSuspended());
    EXPECT_EQ(nav->GetInfoView()->GetX(), 26);
    EXPECT_TRUE(nav->GetInfoView()->IsHidden());
}

TEST_F(MainNavigationTest, OnAnOverlayAnItemWithoutARowShowsTheOverlaysFallback) {
    MainNavigation* nav = Nav();
    ASSERT_NE(nav, nullptr);
    Open(3205000);  // poker
    const std::vector<MainNavItem> variants = Choices(2);
    ASSERT_FALSE(variants.empty());
    for (const MainNavItem& item : variants) {
        MoveOnto(Choice(2, item.id));
        EXPECT_EQ(nav->GetHoverID(), item.id);
        EXPECT_EQ(nav->GetInfoView()->GetView(), mainnav::HoverPicture(item.id, false).view) << item;
    }
    // The main page under the overlay is deaf to the pointer too.
    const int before = nav->GetHoverID();
    MoveOnto(Choice(mainnav::kMainPane, 100054));
    EXPECT_EQ(nav->GetHoverID(), before);
}

TEST_F(MainNavigationTest, ClicksThatNameNoOverlayChangeNothing) {
    MainNavigation* nav = Nav();
    ASSERT_NE(nav, nullptr);
    const int castBefore = Plane()->GetCastSize();
    for (int id : {-3201000, mainnav::kBackdropID, mainnav::kCloseButtonID, 4242}) {
        nav->DoClick(id);
        h.RunTicks(kMainNavSlideTicks);
        EXPECT_EQ(nav->GetLevel(), 0) << id;
        EXPECT_EQ(Pane(2), nullptr) << id;
        EXPECT_EQ(Plane()->GetCastSize(), castBefore) << id;
    }
}

TEST_F(MainNavigationTest, APlainChoiceGoesToTheMenuDispatchAndAPlaceholderSaysNotOpenYet) {
    h.AnswerWithKey('\r');
    zebFeature* horses = Choice(mainnav::kMainPane, 3209000);
    ASSERT_NE(horses, nullptr);
    h.Click(horses->GetX() + horses->GetWidth() / 2, horses->GetY() + horses->GetHeight() / 2);
    h.RunTicks(2);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(h.Boxes()[0].text.find(h.Shell().GetRoomInterface(7)->GetGameName()), std::string::npos)
        << h.Boxes()[0].text;
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), mainnav::kRoomNumber);
    EXPECT_NE(Nav(), nullptr);
}

TEST_F(MainNavigationTest, AStakeChosenFromAGamesListReachesTheDispatchWithTheListsMenu) {
    h.AnswerWithKey('\r');
    auto* list = dynamic_cast<zebDropListButton*>(Choice(mainnav::kMainPane, -3201000));
    ASSERT_NE(list, nullptr);
    h.Click(list->GetX() + 40, list->GetY() + list->GetHeight() / 2);
    h.RunTicks(2);
    zebMenu* menu = list->GetMenu();
    ASSERT_NE(menu, nullptr);
    zebMenuItem* five = menu->GetMenuItem(5010);
    ASSERT_NE(five, nullptr);
    ASSERT_TRUE(five->IsNotHidden());
    h.Click(menu->GetX() + five->GetX() + 10, menu->GetY() + five->GetY() + five->GetHeight() / 2);
    h.RunTicks(2);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(h.Boxes()[0].text.find(h.Shell().GetRoomInterface(2)->GetGameName()), std::string::npos)
        << h.Boxes()[0].text;
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), mainnav::kRoomNumber);
}

TEST_F(MainNavigationFirstRunTest, WithNobodySignedInTheLobbyOpensTheSignInDialog) {
    ASSERT_NE(Nav(), nullptr);
    EXPECT_NE(loginDialog, nullptr);
    // The casino's own, with the credit card of the chosen profile.
    EXPECT_NE(dynamic_cast<CasinoLoginDialog*>(loginDialog), nullptr);
    EXPECT_NE(h.Shell().GetModalPlane(), nullptr);
    // Under the dialog the lobby takes no hover.
    MoveOnto(Choice(mainnav::kMainPane, -3201000));
    EXPECT_EQ(Nav()->GetHoverID(), 0);
}

namespace {

std::string MainNavGoldenPath(const char* name) {
    return std::string(CASINO_SOURCE_DIR) + "/tests/casino/golden/" + name;
}

}  // namespace

TEST_F(MainNavigationTest, GoldenTheMainPageWithBlackjackUnderThePointer) {
    MoveOnto(Choice(mainnav::kMainPane, -3201000));
    h.RunTicks(3);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), MainNavGoldenPath("lobby_main_page.tga")), "");
}

TEST_F(MainNavigationTest, GoldenTheSlotOverlayWithACategoryUnderThePointer) {
    Open(3207049);
    MoveOnto(Choice(2, 3207050));
    h.RunTicks(3);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), MainNavGoldenPath("lobby_slot_overlay.tga")), "");
}

TEST_F(MainNavigationTest, EveryDescriptionFitsTwoLinesOfItsPanel) {
    MainNavigation* nav = Nav();
    ASSERT_NE(nav, nullptr);
    zebText* text = nav->GetInfoText();
    text->SetText("One line");
    const int oneLine = text->GetMinHeight();
    ASSERT_GT(oneLine, 0);
    // The main page's panel under the picture, then an overlay's below it.
    for (const MainNavItem& item : Choices(mainnav::kMainPane)) {
        MoveOnto(Choice(mainnav::kMainPane, item.id));
        EXPECT_LE(text->GetMinHeight(), 2 * oneLine) << item << " " << text->GetText();
    }
    for (int overlay : {3205000, 3207049, 3217000, 3208027}) {
        Open(overlay);
        for (const MainNavItem& item : Choices(2)) {
            MoveOnto(Choice(2, item.id));
            EXPECT_LE(text->GetMinHeight(), 2 * oneLine) << item << " " << text->GetText();
        }
        CloseTop();
    }
}

// Every page the lobby can open, to any depth: its title band names its
// game (video poker's machine lists had none), and each of its buttons lies
// wholly inside the 640 x 480 scene once the page has slid home.
TEST_F(MainNavigationTest, EveryPageHasItsTitleAndEveryButtonLiesInsideTheScene) {
    MainNavigation* nav = Nav();
    ASSERT_NE(nav, nullptr);
    int pagesSeen = 0;
    std::function<void(int)> checkPage = [&](int paneID) {
        ++pagesSeen;
        for (const MainNavItem& item : Choices(paneID)) {
            auto* f = dynamic_cast<zebView*>(Choice(paneID, item.id));
            ASSERT_NE(f, nullptr) << item;
            const int left = f->GetX() + f->GetBitmapX(), top = f->GetY() + f->GetBitmapY();
            EXPECT_GE(left, 0) << item;
            EXPECT_GE(top, 0) << item;
            EXPECT_LE(left + f->GetWidth(), 640) << item << " at x " << left;
            EXPECT_LE(top + f->GetHeight(), 480) << item << " at y " << top;
            if (item.kind != MainNavKind::kOverlay) continue;
            EXPECT_NE(mainnav::FindMapping(gMainMenuHeaderMapping, item.id), nullptr) << item << " has no title";
            Open(item.id);
            ASSERT_EQ(nav->GetLevel(), paneID) << item;
            checkPage(paneID + 1);
            CloseTop();
        }
    };
    checkPage(mainnav::kMainPane);
    EXPECT_GT(pagesSeen, 5);
}
