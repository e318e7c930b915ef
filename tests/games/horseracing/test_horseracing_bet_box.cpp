// The race card's stake boxes in the running shell's main plane: what each
// box takes, Tab and Shift-Tab moving the typing between boxes, a click
// moving it to the clicked box, and the "1" and "0" a box is left holding.

#include <gtest/gtest.h>

#include <string>

#include "casino_shell_harness.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "games/horseracing/HorseRacingBetEditBox.h"

namespace {

constexpr int kBetFont = 25;
constexpr int kBoxY[kHorseCount] = {357, 323, 290, 256, 224};

class HorseBetBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        plane = ZEBMainPlane();
        ASSERT_NE(plane, nullptr);
        for (int horse = 0; horse < kHorseCount; ++horse) {
            auto* box = new HorseRacingBetEditBox(state, [this] { ++refreshes; });
            plane->AddEditBox(box, HorseRacingBetEditBox::kFirstBoxId + horse, 0, 18, kBoxY[horse], "", kBetFont, 90,
                              25, 5, 4, 2, 4, 48);
            boxes[horse] = box;
            if (horse != kHorseCount - 1) box->Disable();
        }
    }
    void TearDown() override {
        for (int horse = 0; horse < kHorseCount; ++horse)
            plane->DeleteEditBox(boxes[horse], HorseRacingBetEditBox::kFirstBoxId + horse);
    }

    // A key straight to the plane; true when a box claimed it.
    bool Press(int code, int modifiers = 0) {
        zebEvent event;
        event.type = kEventKeyPress;
        event.keyCode = static_cast<int8_t>(code);
        event.modifiers = modifiers;
        event.plane = plane;
        plane->HandleEvent(event);
        return event.IsClaimed();
    }
    void Type(const std::string& keys) {
        for (char c : keys) Press(c);
    }
    void Tab(bool shift = false) {
        Press(HorseRacingBetEditBox::kTabKey, kModControl | (shift ? kModShift : 0));
    }
    void ClickBox(int horse) {
        zebEvent event;
        event.type = kEventMouseDown;
        event.modifiers = kModLeftButton;
        event.x = 30;  // at the text's start: the caret goes there
        event.y = kBoxY[horse] + 8;
        event.plane = plane;
        plane->HandleEvent(event);
        event.type = kEventMouseUp;
        event.claimed = 0;
        plane->HandleEvent(event);
    }
    int Enabled() const {
        int found = -1;
        for (int horse = 0; horse < kHorseCount; ++horse) {
            if (!boxes[horse]->IsEnabled()) continue;
            EXPECT_EQ(found, -1) << "two boxes enabled";
            found = horse;
        }
        return found;
    }
    // As the card sets a box: its text and the stake text together.
    void SetBox(int horse, const char* text) {
        plane->SetEditText(HorseRacingBetEditBox::kFirstBoxId + horse, text);
        state.SetStakeText(horse, text);
    }
    std::string Text(int horse) const { return boxes[horse]->GetText() ? boxes[horse]->GetText() : ""; }

    CasinoShellHarness h;
    HorseRacingState state;
    zebPlane* plane = nullptr;
    HorseRacingBetEditBox* boxes[kHorseCount] = {};
    int refreshes = 0;
};

}  // namespace

TEST_F(HorseBetBoxTest, TypingKeepsAStakeFromOneToAThousand) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"0", ""},         {"05", "5"},         {"10" "1", "101"},   {"1011", "101"}, {"1000", "1000"},
        {"1001", "100"},   {"1009", "100"},     {"99x9", "999"},     {"9999", "999"}, {"a-.", ""},
        {"7\x16" "3", "3"},  // backspace edits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetBox(4, "");
        Type(c.typed);
        EXPECT_EQ(Text(4), c.shown);
        EXPECT_EQ(state.StakeText(4), c.shown);
        EXPECT_EQ(state.GetCurBetOnHorse(4), std::atoi(c.shown));
    }
    // Only the enabled box takes keys: the others stay empty.
    for (int horse = 0; horse < 4; ++horse) EXPECT_EQ(Text(horse), "");
}

TEST_F(HorseBetBoxTest, EveryTakenKeyRefreshesTheCardAndARefusedOneIsLeftUnclaimed) {
    EXPECT_TRUE(Press('5'));
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(Press('x'));
    EXPECT_FALSE(Press(kKeyLeft, kModSpecialKey));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(state.GetTotalBet(), 5);
}

TEST_F(HorseBetBoxTest, TabGoesDownTheCardShiftTabUpAndBothWrap) {
    EXPECT_EQ(Enabled(), 4);
    int expectDown[] = {3, 2, 1, 0, 4};
    for (int next : expectDown) {
        Tab();
        EXPECT_EQ(Enabled(), next);
        EXPECT_EQ(plane->GetEditFocus(), boxes[next]);
    }
    int expectUp[] = {0, 1, 2, 3, 4};
    for (int next : expectUp) {
        Tab(true);
        EXPECT_EQ(Enabled(), next);
    }
}

TEST_F(HorseBetBoxTest, LeavingABoxByTabMakesOneTwoButKeepsZero) {
    Type("1");
    refreshes = 0;
    Tab();
    EXPECT_EQ(Text(4), "2");
    EXPECT_EQ(state.GetCurBetOnHorse(4), 2);
    EXPECT_EQ(refreshes, 1);
    // Typed into box 23 now, never into 24.
    Type("3");
    EXPECT_EQ(Text(3), "3");
    EXPECT_EQ(Text(4), "2");
    refreshes = 0;
    Tab();
    EXPECT_EQ(Text(3), "3");
    EXPECT_EQ(refreshes, 0);  // nothing changed
}

TEST_F(HorseBetBoxTest, AClickEnablesTheClickedBoxAndTidiesTheOthers) {
    Type("1");
    SetBox(2, "0");
    refreshes = 0;
    ClickBox(1);
    EXPECT_EQ(Enabled(), 1);
    EXPECT_EQ(Text(4), "2");
    EXPECT_EQ(Text(2), "");
    EXPECT_EQ(state.GetTotalBet(), 2);
    EXPECT_EQ(refreshes, 1);
    // A click on the box being typed in leaves its "1" for more digits.
    Type("1");
    refreshes = 0;
    ClickBox(1);
    EXPECT_EQ(Enabled(), 1);
    EXPECT_EQ(Text(1), "1");
    EXPECT_EQ(refreshes, 0);
    Type("5");
    EXPECT_EQ(Text(1), "51");
}
