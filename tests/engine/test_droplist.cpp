// Drop lists: the menu below the button, choosing and the reselection
// rules, selecting by position, closing, and their own sounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/zebDropList.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRoom.h"
#include "engine_support.h"
#include "platform/base/SysInfo.h"
#include "test_text_support.h"

namespace {

constexpr int kItemView = 920;
constexpr int kDropButtonView = 921;
constexpr int kDropFont = 31;

class SoundShell : public TestShell {
public:
    int PlayASound(int id, zebScript*, bool, int, int, float, float, Resource**) override {
        sounds.push_back(id);
        return 0;
    }
    std::vector<int> sounds;
};

class DropListTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.shell.reset();
        shell = new SoundShell;
        engine.shell.reset(shell);
        ::shell = shell;
        shell->Init();
        AddTestSpriteFont(kDropFont);
        std::vector<TestImage> cels;
        for (int i = 0; i < 4; ++i) cels.push_back(SolidImage(120, 16, RGBA{static_cast<uint8_t>(30 * i), 90, 30, 255}));
        for (int h : {6, 6, 4}) cels.push_back(SolidImage(120, h, RGBA{160, 160, 160, 255}));
        AddTestSprite(kItemView, {cels});
        std::vector<TestImage> button;
        for (int i = 0; i < 4; ++i) button.push_back(SolidImage(120, 20, RGBA{90, 0, static_cast<uint8_t>(50 * i), 255}));
        AddTestSprite(kDropButtonView, {button});
        shell->menuItemViews[1] = {kItemView};
        shell->SetDoubleClickOn(false);
        room = engine.EnterRoom([](TestRoom& r) {
            r.DescribeMenu(600, {61, 62, 63});
            r.DescribeMenu(700, {71, 72});
            r.DescribeItem(61, "Easy");
            r.DescribeItem(62, "Normal");
            r.DescribeItem(63, "Hard");
            r.DescribeItem(71, "Yes");
            r.DescribeItem(72, "No");
        });
        plane = new ReportingPlane;
        plane->Show();
    }
    void TearDown() override {
        delete plane;
        sysInfo.easterMode = 0;
    }

    // At (200, 100), 120 x 20: its menu opens at y 120, entries 16 high from y 126.
    zebDropListButton* Add(int id, int menu, bool showSelection, zebDropListButton* button = nullptr) {
        return plane->AddDropListButton(button, id, kDropButtonView, 200, 100, 10, menu, showSelection, "Pick", kDropFont, -1,
                                        -1, -1);
    }
    void Choose(int row) {
        engine.Click(250, 110);
        engine.Click(250, 126 + 16 * row + 8);
    }

    EngineHarness engine;
    SoundShell* shell = nullptr;
    TestRoom* room = nullptr;
    ReportingPlane* plane = nullptr;
};

}  // namespace

TEST_F(DropListTest, TheMenuOpensBelowTheButtonAndAChoiceIsShownAndReported) {
    zebDropListButton* list = Add(44, 600, true);
    zebMenu* menu = room->GetMenu(600);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetOwner(), list);
    EXPECT_EQ(menu->GetStyle(), kMenuStyleDropList);
    EXPECT_TRUE(menu->IsHidden());
    EXPECT_EQ(list->GetLabel()->GetJust(), 17);
    engine.Click(250, 110);
    ASSERT_TRUE(room->IsMenuShown(600));
    EXPECT_EQ(menu->GetMenuItem(61)->GetScreenX(), 200);
    EXPECT_EQ(menu->GetMenuItem(61)->GetScreenY(), 126);
    engine.Click(250, 150);  // Normal
    EXPECT_FALSE(room->IsMenuShown(600));
    EXPECT_EQ(list->GetSelectedItem(), 62);
    EXPECT_EQ(list->GetSelectedItemIndex(), 1);
    EXPECT_STREQ(list->GetText(), "Normal");
    EXPECT_EQ(plane->reports, (std::vector<std::string>{"click 44", "menu 62 44"}));
    EXPECT_EQ(room->reports, (std::vector<std::string>{"click 44"}));  // the plane passes the press on
    EXPECT_EQ(plane->GetDropListButton(44), list);
}

TEST_F(DropListTest, ReselectingIsReportedOnlyWhenTheSelectionIsNotShown) {
    Add(44, 600, true);
    Choose(1);
    plane->reports.clear();
    Choose(1);  // the same entry: the list closes and reports nothing more
    EXPECT_FALSE(room->IsMenuShown(600));
    EXPECT_EQ(plane->reports, (std::vector<std::string>{"click 44"}));

    delete plane;
    plane = new ReportingPlane;
    plane->Show();
    zebDropListButton* plain = Add(45, 700, false);
    Choose(0);
    Choose(0);
    EXPECT_EQ(plane->reports, (std::vector<std::string>{"click 45", "menu 71 45", "click 45", "menu 71 45"}));
    EXPECT_STREQ(plain->GetText(), "Pick");  // the label stays
}

TEST_F(DropListTest, SelectingByPositionAndClosing) {
    zebDropListButton* list = Add(44, 600, true);
    list->SelectItemByIndex(2, false);
    EXPECT_EQ(list->GetSelectedItem(), 63);
    EXPECT_STREQ(list->GetText(), "Hard");
    EXPECT_TRUE(plane->reports.empty());
    list->SelectItemByIndex(9, true);  // no such position: nothing
    EXPECT_EQ(list->GetSelectedItem(), 63);
    EXPECT_EQ(list->GetItemByIndex(9), -1);
    list->SelectItem(555, false);  // an ID no entry has keeps the label
    EXPECT_STREQ(list->GetText(), "Hard");
    EXPECT_EQ(list->GetSelectedItemIndex(), -1);

    engine.Click(250, 110);
    engine.Click(250, 110);  // a second click closes the list
    EXPECT_FALSE(room->IsMenuShown(600));
    engine.Click(250, 110);
    engine.Click(500, 400);  // as does a click elsewhere
    EXPECT_FALSE(room->IsMenuShown(600));
    EXPECT_EQ(list->GetSelectedItem(), 555);
}

// Escape closes an open list and chooses nothing; the next click is the
// player's own again.
TEST_F(DropListTest, EscapeClosesTheListWithoutAChoice) {
    zebDropListButton* list = Add(44, 600, true);
    engine.Click(250, 110);
    ASSERT_TRUE(room->IsMenuShown(600));
    plane->reports.clear();
    engine.Key(27);
    EXPECT_FALSE(room->IsMenuShown(600));
    EXPECT_EQ(engine.shell->GetModalPlane(), nullptr);
    EXPECT_EQ(list->GetSelectedItem(), -1);
    EXPECT_TRUE(plane->reports.empty());
    engine.Click(250, 110);
    EXPECT_TRUE(room->IsMenuShown(600));
}

TEST_F(DropListTest, DeletingTheButtonDeletesItsMenu) {
    zebDropListButton* list = Add(44, 600, true);
    engine.Click(250, 110);
    plane->DeleteDropListButton(list, -1);
    EXPECT_EQ(room->GetMenu(600), nullptr);
    EXPECT_EQ(engine.shell->GetModalPlane(), nullptr);
}

TEST_F(DropListTest, ARolloverDropListPlaysItsOwnSounds) {
    auto* list = new zebRolloverDropListButton(600, kMenuBelowPoint, true, kMenuStyleDropList);
    list->SetSounds(5, 6, 7);
    Add(44, 600, true, list);
    engine.Move(250, 110);
    engine.Press(250, 110);
    EXPECT_EQ(shell->sounds, (std::vector<int>{6, 5}));
    engine.Release(250, 110);
    engine.Click(500, 400);
    shell->sounds.clear();
    sysInfo.easterMode = 1;
    engine.Move(300, 300);
    engine.Move(250, 110);
    EXPECT_EQ(shell->sounds, (std::vector<int>{7}));
}

// A plane that takes its drop list away as soon as a choice is reported.
class DeletingPlane : public ReportingPlane {
public:
    void HandleMenuItemSelection(int item, int id) override {
        ReportingPlane::HandleMenuItemSelection(item, id);
        DeleteDropListButton(nullptr, id);
    }
};

TEST_F(DropListTest, TheChoiceMayDeleteTheDropListAndItsMenu) {
    delete plane;
    plane = new DeletingPlane;
    plane->Show();
    Add(44, 600, true);
    Choose(2);
    EXPECT_EQ(plane->reports, (std::vector<std::string>{"click 44", "menu 63 44"}));
    EXPECT_EQ(plane->GetDropListButton(44), nullptr);
    EXPECT_EQ(room->GetMenu(600), nullptr);
    EXPECT_EQ(engine.shell->GetModalPlane(), nullptr);
    engine.Click(250, 110);  // nothing there any more
    EXPECT_EQ(plane->reports.size(), 2u);
}
