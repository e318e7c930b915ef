// The machine-choosing room: its pages, the radio groups of the slot and
// video poker pages, and Play passing (denomination, machine) on.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SlotRoomTestSupport.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebPlane.h"
#include "games/slots/SlotsNavigationRoom.h"

namespace {

class ListeningNavRoom : public SlotsNavigationRoom {
public:
    std::vector<std::pair<int, int>> passed;

protected:
    // Recording the pair in place of passing it on keeps the test in this room, so Play can be
    // pressed several times and the choices compared in order.
    void PassChoice(int denomination, int machine) override { passed.emplace_back(denomination, machine); }
};

// Nothing leads to the room: the test puts it in place of a game.
class NavEntry : public SlotMachineRoomInterface {
public:
    Room* MakeRoom() override { return new ListeningNavRoom; }
};

class SlotsNavTest : public ::testing::Test {
protected:
    SlotsNavTest() {
        // The entry must be replaced before the room is entered, since entering makes the room
        // from the entry that is registered then.
        h.h.Shell().Registry().Replace(0, std::make_unique<NavEntry>());
        h.h.EnterRoom(0);
        // The cast gives null if another kind of room was opened. ASSERT macros cannot be used in
        // a constructor, so the tests check the pointer themselves before using it.
        room = dynamic_cast<ListeningNavRoom*>(slotsNavRoom);
    }
    void Select(int group, int id) {
        zebRadioButton* b = ZEBMainPlane()->GetRadioButton(id, group);
        ASSERT_NE(b, nullptr) << group << " " << id;
        // Selecting the button changes only the control; the DoClick after it tells the room, as a
        // real click would. DoClick gets the id without the group.
        b->Select();
        room->DoClick(id);
    }
    SlotRoomHarness h;
    ListeningNavRoom* room = nullptr;
};

TEST_F(SlotsNavTest, PagesOpenFromTheMainPageAndLeaveBackToIt) {
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetPage(), SlotsNavigationRoom::kMainPage);
    EXPECT_EQ(room->GetBackgroundView(), 3200500);
    room->DoClick(100);
    EXPECT_EQ(room->GetPage(), SlotsNavigationRoom::kSlotsPage);
    EXPECT_EQ(room->GetBackgroundView(), 3200515);
    room->DoClick(SlotsNavigationRoom::kLeaveButton);
    EXPECT_EQ(room->GetPage(), SlotsNavigationRoom::kMainPage);
    // What an id means depends on the page: 101 opens video poker here, but on the slots page it
    // is the multi-line category. The room must be back on the main page first.
    room->DoClick(101);
    EXPECT_EQ(room->GetPage(), SlotsNavigationRoom::kVideoPokerPage);
    EXPECT_EQ(room->GetBackgroundView(), 3200504);
}

TEST_F(SlotsNavTest, PlayPassesTheSelectedMachineAndDenomination) {
    ASSERT_NE(room, nullptr);
    room->DoClick(100);
    // The first of every group is selected: Cold Cash at 5 cents.
    room->DoClick(SlotsNavigationRoom::kPlayButton);
    Select(SlotsNavigationRoom::kCategoryGroup, 101);  // multi-line
    Select(2, 104);                                    // its fifth machine
    Select(SlotsNavigationRoom::kSlotCoinGroup, 503);  // $1
    room->DoClick(SlotsNavigationRoom::kPlayButton);
    Select(SlotsNavigationRoom::kCategoryGroup, 103);  // classic
    Select(4, 108);                                    // the first video slot
    room->DoClick(SlotsNavigationRoom::kPlayButton);
    // The coin group is not touched after $1 was chosen, so the third pair still carries 3207039
    // although category and machine changed.
    const std::vector<std::pair<int, int>> expected = {{3207036, 3207018}, {3207039, 3207030}, {3207039, 3211000}};
    EXPECT_EQ(room->passed, expected);
    // Only the machine group of the chosen category may show: category 103 goes with group 4, 101
    // with group 2.
    EXPECT_TRUE(ZEBMainPlane()->GetRadioGroup(4)->IsVisible());
    EXPECT_FALSE(ZEBMainPlane()->GetRadioGroup(2)->IsVisible());
}

TEST(SlotsNavCommands, CommandsOfTheChoices) {
    struct Case {
        int index, command;
    } coins[] = {{0, 3207036}, {3, 3207039}, {11, 3207047}, {12, 3207039}, {-1, 3207039}};
    // Indexes 0 to 11 count up from 3207036, so 11 gives 3207047; -1 and 12 fall back to the $1
    // command, 3207039.
    for (const Case& c : coins) EXPECT_EQ(SlotsNavigationRoom::SlotDenominationCommand(c.index), c.command) << c.index;
    EXPECT_EQ(SlotsNavigationRoom::SlotMachineCommand(0, 9), 3207020);
    EXPECT_EQ(SlotsNavigationRoom::SlotMachineCommand(2, 0), 3207035);
    // Commands need not rise with the index: in this category index 8 gives 3211000 and index 9
    // gives 3210000. An index past the last machine gives -1.
    EXPECT_EQ(SlotsNavigationRoom::SlotMachineCommand(3, 9), 3210000);
    EXPECT_EQ(SlotsNavigationRoom::SlotMachineCommand(1, 6), -1);
    EXPECT_EQ(SlotsNavigationRoom::VideoPokerMachineCommand(8), 3208021);
    EXPECT_EQ(SlotsNavigationRoom::VideoPokerMachineCommand(9), -1);
}

TEST_F(SlotsNavTest, VideoPokerPlayWithoutAMachineDoesNothing) {
    ASSERT_NE(room, nullptr);
    room->DoClick(101);
    Select(SlotsNavigationRoom::kPokerCoinGroup, 502);
    // This first Play shows that the button works with a machine selected; the second, after
    // UnselectAll, must add no pair.
    room->DoClick(SlotsNavigationRoom::kPlayButton);
    ZEBMainPlane()->GetRadioGroup(SlotsNavigationRoom::kPokerMachineGroup)->UnselectAll();
    room->DoClick(SlotsNavigationRoom::kPlayButton);
    const std::vector<std::pair<int, int>> expected = {{3208025, 3208014}};
    EXPECT_EQ(room->passed, expected);
}

}  // namespace
