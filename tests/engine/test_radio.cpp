// Radio buttons and their groups: one selected at most, the reports in
// order, selection by ID and index, and the group's ownership.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/zebPlane.h"
#include "engine/controls/zebRadioButton.h"
#include "engine_support.h"
#include "test_text_support.h"

namespace {

constexpr int kView = 931;
constexpr int kRadioFont = 5;
constexpr int kGroup = 50;

// Puts three buttons into one group, so button ID n sits at index n - 1. The room records the
// reports that the buttons send, which lets tests compare their order.
class RadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddTestResourceFont(kRadioFont);
        std::vector<TestImage> cels;
        for (int i = 0; i < 8; ++i) cels.push_back(SolidImage(16, 16, RGBA{0, static_cast<uint8_t>(30 * i), 60, 255}));
        AddTestSprite(kView, {cels});
        room = engine.EnterRoom();
        engine.shell->SetDoubleClickOn(false);
        // Buttons 1, 2 and 3 down the left, 30 apart from y 100.
        for (int id = 1; id <= 3; ++id)
            group = engine.MainPlane()->AddRadioButtonToGroup(nullptr, nullptr, id, kGroup, kView, 100, 70 + 30 * id, 10,
                                                             "Choice", kRadioFont, -1, -1, -1, 20, 0);
    }
    // Aims 5 pixels inside the 16 by 16 cel: button 2 stands at (100, 130) and is clicked at (105,
    // 135).
    void ClickButton(int id) { engine.Click(105, 75 + 30 * id); }

    EngineHarness engine;
    TestRoom* room = nullptr;
    zebRadioButtonGroup* group = nullptr;
};

}  // namespace

TEST_F(RadioTest, ClickingSelectsOneAndUnselectsTheOthersReportingEachChange) {
    ASSERT_EQ(group->Size(), 3);
    EXPECT_EQ(engine.MainPlane()->GetRadioGroup(kGroup), group);
    EXPECT_EQ(engine.MainPlane()->GetRadioButton(2, kGroup), group->At(1));
    ClickButton(1);
    EXPECT_EQ(group->GetSelectedButtonID(), 1);
    // Drops the reports of the first click, leaving just those of the change from 1 to 3.
    room->reports.clear();
    ClickButton(3);
    EXPECT_EQ(group->GetSelectedButtonID(), 3);
    EXPECT_EQ(group->GetSelectedButtonIndex(), 2);
    EXPECT_FALSE(group->At(0)->IsSelected());
    // The button that loses the selection reports first, then the one that gains it, and the click
    // comes last. Both changes use the same "selected" report.
    EXPECT_EQ(room->reports, (std::vector<std::string>{"selected 1", "selected 3", "click 3"}));
    room->reports.clear();
    ClickButton(3);  // the selected one stays selected
    EXPECT_TRUE(group->At(2)->IsSelected());
    // No state changed, so only the click is reported.
    EXPECT_EQ(room->reports, (std::vector<std::string>{"click 3"}));
}

TEST_F(RadioTest, SelectingByIDAndByIndex) {
    group->DisableButtonByID(2);
    // A disabled button can't be selected this way, so the group still has no selection.
    group->SelectButtonByID(2);
    EXPECT_EQ(group->GetSelectedButton(), nullptr);
    group->At(2)->SetID(1);  // two members share ID 1: the first is meant
    group->SelectButtonByID(1);
    EXPECT_TRUE(group->At(0)->IsSelected());
    EXPECT_FALSE(group->At(2)->IsSelected());
    // The size is noted so that the assertion text is known to come from this call and not from an
    // older entry.
    const size_t before = engine.debugLog.size();
    group->SelectButtonByIndex(-1);
    ASSERT_GT(engine.debugLog.size(), before);
    EXPECT_NE(engine.debugLog.back().find("index > -1 && index < Size()"), std::string::npos);
    EXPECT_TRUE(group->At(0)->IsSelected());
    // Button 2 is still disabled here and has to be enabled before it can be selected by index.
    group->EnableAll();
    group->SelectButtonByIndex(1);
    EXPECT_EQ(group->GetSelectedButtonIndex(), 1);
    group->UnselectAll();
    EXPECT_EQ(group->GetSelectedButtonID(), -1);
}

TEST_F(RadioTest, TheGroupOwnsItsMembersUnlessReleased) {
    zebRadioButton* second = group->At(1);
    engine.MainPlane()->DeleteView(nullptr, -1);  // unrelated: nothing
    // The destructor takes the button out of the group, so the former third button moves to index
    // 1.
    delete second;  // a member going on its own leaves the group
    EXPECT_EQ(group->Size(), 2);
    zebRadioButton* kept = group->At(0);
    zebRadioButton* other = group->At(1);
    // Empties the group without deleting the buttons, so that deleting the group next leaves them
    // alive.
    group->Release();
    EXPECT_EQ(group->Size(), 0);
    engine.MainPlane()->DeleteRadioButtonGroup(group, -1);
    // Were the pointer kept, the toggle below would reach into a deleted group.
    EXPECT_EQ(kept->GetGroup(), nullptr);
    kept->TryToToggleSelectedState();  // alone, it still selects
    EXPECT_TRUE(kept->IsSelected());
    // Released buttons are the caller's to delete.
    delete kept;
    delete other;
}

TEST_F(RadioTest, HidingTheGroupHidesItsMembers) {
    group->Hide();
    for (int i = 0; i < group->Size(); ++i) EXPECT_TRUE(group->At(i)->IsHidden());
    group->Show();
    for (int i = 0; i < group->Size(); ++i) EXPECT_TRUE(group->At(i)->IsNotHidden());
    // The group's Show doesn't override a member that is set to stay hidden.
    group->At(1)->SetStayHidden(true);
    group->Show();
    EXPECT_TRUE(group->At(1)->IsHidden());
}
