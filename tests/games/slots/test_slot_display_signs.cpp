// The reel slots' jackpot signs: the classic progressive's scrolling text
// and the large-format progressives' reader board.

#include "engine/text/zebText.h"
#include "games/slots/display/SlotJackpotSigns.h"
#include "support/memory_picture.h"
#include "test_slot_display_host.h"

namespace {

// Runs the two jackpot signs tick by tick on a hosted display and reads back their step, position,
// text and cels. A sign's Step() is the thread through the tests: the scroller goes from 1, the
// moving text, to 2, the flashing, to 3, where the amount stands still until its pool has grown
// enough. The shell's progressiveJackpots are shared with the signs, so a test makes a sign react
// by writing to a pool and running more ticks. Loops that build several machines drop the display
// at the end of each pass.
constexpr int kScrollLeft = 167, kScrollRight = 467;

}  // namespace

class SlotSignTest : public SlotDisplayTest {
protected:
    // The scroller belongs to the display just built, so the reference is dead once display is
    // reset or built again.
    SlotMachineTextScroller& Scroller(int denomination = 3) {
        Build(9, denomination);
        return *display->TextScroller();
    }
    // Gives up after the given ticks, so callers assert the result before they rely on the step.
    bool RunUntilStep(SlotMachineTextScroller& s, int step, int ticks = 3000) {
        return h.RunUntil([&] { return s.Step() == step; }, ticks);
    }
};

TEST_F(SlotSignTest, ScrollingTextMovesTenPixelsEveryEightTicksUntilItHasLeftTheWindow) {
    SlotMachineTextScroller& s = Scroller();
    ASSERT_EQ(s.Step(), 1);
    EXPECT_EQ(s.TextX(), kScrollRight + 10);
    const int width = s.TextWidth();
    std::vector<int> moveTicks;
    int lastX = s.TextX();
    h.RunUntil([&] {
        // Moves count only during step 1; a jump made as the next step begins would spoil both the
        // distance and the count.
        if (s.TextX() != lastX && s.Step() == 1) {
            EXPECT_EQ(lastX - s.TextX(), 10);
            moveTicks.push_back(Now());
            lastX = s.TextX();
        }
        return s.Step() != 1;
    }, 3000);
    // A text of width w entering at 477 leaves 167 after ceil((477 + w - 167) / 10) moves:
    // 51 for a text 200 pixels wide.
    EXPECT_EQ(static_cast<int>(moveTicks.size()), (kScrollRight + 10 + width - kScrollLeft + 9) / 10);
    for (size_t i = 1; i < moveTicks.size(); ++i) EXPECT_EQ(moveTicks[i] - moveTicks[i - 1], 8);
    EXPECT_LE(lastX + width, kScrollLeft);
}

// A jackpot won is paid in credits of the coin played; the sign flashes
// its money (it flashed 50,280 credits at 5 cents as "$50,280").
TEST_F(SlotSignTest, AJackpotWonFlashesItsMoney) {
    struct Case {
        int denomination, credits;
        const char* shown;
    };
    // 50,280 credits at 5 cents are 251,400 cents, shown as $2,514; cents appear only when there
    // are some, as in 25,005 dimes.
    const Case cases[] = {{0, 50280, "$2,514"}, {1, 25005, "$2,500.50"}, {3, 2600, "$2,600"}};
    for (const Case& c : cases) {
        SlotMachineTextScroller& s = Scroller(c.denomination);
        M().amountWon = c.credits;
        M().jackpotHit = 1;
        display->ShowSpinResult();
        EXPECT_TRUE(s.Flashing());
        EXPECT_STREQ(s.Text()->GetText(), c.shown) << c.credits;
        display.reset();
    }
}

TEST_F(SlotSignTest, JackpotFlashesFourTimesOverOneHundredSixtyTicks) {
    SlotMachineTextScroller& s = Scroller();
    ASSERT_TRUE(RunUntilStep(s, 2));
    const int start = Now();
    EXPECT_TRUE(s.Flashing());
    EXPECT_TRUE(s.Text()->IsVisible());
    int changes = 0;
    bool shown = true;
    h.RunUntil([&] {
        if (s.Text()->IsVisible() != shown) {
            shown = !shown;
            ++changes;
            EXPECT_EQ((Now() - start) % 20, 0);
        }
        // Tested after the visibility check, so the eighth change, which falls on the same tick as
        // the end of the step, is still counted: 8 x 20 = 160.
        return s.Step() != 2;
    }, 1000);
    EXPECT_EQ(changes, 8);
    EXPECT_EQ(Now() - start, 160);
    EXPECT_EQ(s.Step(), 3);
    EXPECT_TRUE(s.Text()->IsVisible());
}

TEST_F(SlotSignTest, AmountStaysCentredUntilThePoolHasGrownByTheDenominationsGrowth) {
    struct Case {
        int denomination, pool, growth;
    };
    const Case cases[] = {{2, 0, 250}, {3, 1, 750}, {5, 2, 1000}, {7, 3, 2500}, {11, 4, 7500}};
    for (const Case& c : cases) {
        SlotMachineTextScroller& s = Scroller(c.denomination);
        ASSERT_TRUE(RunUntilStep(s, 3)) << c.denomination;
        const int x = s.TextX();
        int32_t& pool = h.Shell().progressiveJackpots[c.pool];
        // One dollar short of the growth: at denomination 3 the pool gains 749 and the amount must
        // stay, then the last dollar makes 750 and sets it moving.
        pool += c.growth - 1;
        h.RunTicks(40);
        EXPECT_EQ(s.Step(), 3) << c.denomination;
        EXPECT_EQ(s.TextX(), kScrollLeft + (kScrollRight - kScrollLeft - s.TextWidth()) / 2);
        EXPECT_NE(std::string(s.Text()->GetText()).find(','), std::string::npos);
        pool += 1;
        h.RunTicks(16);
        EXPECT_LT(s.TextX(), x) << c.denomination;  // the amount scrolls away
        display.reset();
    }
}

TEST_F(SlotSignTest, SignGrowthAndBoardCelTables) {
    const int growth[] = {250, 250, 250, 750, 1000, 1000, 2500, 2500, 7500, 7500, 7500, 7500};
    for (int d = 0; d < 12; ++d) EXPECT_EQ(SlotSignGrowth(d), growth[d]) << d;
    EXPECT_EQ(SlotSignGrowth(-1), -1);
    EXPECT_EQ(SlotSignGrowth(12), -1);
    // Digits use the cel of their own value; characters without a cel, such as the point, fall
    // back to 0.
    const std::pair<char, int> cels[] = {{'$', 11}, {',', 10}, {'0', 0}, {'1', 1}, {'9', 9}, {'.', 0}, {' ', 0}};
    for (const auto& [c, cel] : cels) EXPECT_EQ(SlotBoardCel(c), cel) << c;
}

TEST_F(SlotSignTest, ReaderBoardDrawsTheJackpotInCentredDigits) {
    // The sizes fix the sums below: seven digits of 10 pixels take 70 of the board's 200, so the
    // first stands 65 pixels in.
    AddShadedPicture(3207315, 1, 200, 40, RGBA{20, 20, 20, 255});
    AddShadedPicture(3207316, 12, 10, 20, RGBA{200, 40, 40, 255});
    h.Shell().progressiveJackpots[1] = 12345;
    Build(21, 3);
    SlotMachineReaderBoard& board = *display->ReaderBoard();
    board.SetText();
    EXPECT_EQ(board.MoneyText(), "$12,345");
    const int expected[] = {11, 1, 2, 10, 3, 4, 5};  // "$12,345"
    const int left = board.Board()->GetX() + (200 - 70) / 2;
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(board.Digit(k)->GetCel(), expected[k]) << k;
        EXPECT_TRUE(board.Digit(k)->IsVisible());
        EXPECT_EQ(board.Digit(k)->GetX(), left + 10 * k) << k;
    }
    // Digits past the end of the text must be hidden, not left showing an old cel.
    EXPECT_FALSE(board.Digit(7)->IsVisible());
}

TEST_F(SlotSignTest, ReaderBoardKeepsItsAmountStepWhileThePoolGrows) {
    Build(25, 3);
    SlotMachineReaderBoard& board = *display->ReaderBoard();
    ASSERT_TRUE(h.RunUntil([&] { return board.Step() == 3; }, 200));
    h.RunTicks(100);
    EXPECT_EQ(board.Step(), 3);
    // 750 is the growth for denomination 3, which reads pool 1.
    h.Shell().progressiveJackpots[1] += 750;
    h.RunTicks(10);
    EXPECT_NE(board.Step(), 3);
}
