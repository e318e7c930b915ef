// The reel slot display's pictures, compared with golden ones: a classic
// machine lighting its win, a large-format progressive idle with its
// jackpot reader board, and a win on several lines of each multi-line
// family.

#include <algorithm>
#include <string>

#include "games/slots/SlotEvaluation.h"
#include "support/golden_image.h"
#include "test_slot_display_host.h"

namespace {

std::string SlotGoldenPath(const char* name) { return std::string(CASINO_SOURCE_DIR) + "/tests/games/slots/golden/" + name; }

}  // namespace

TEST_F(SlotDisplayTest, GoldenClassicMachineLightsItsWin) {
    Build(1);
    host.speed = 1;
    host.ini["SlotReel0"] = 0;
    host.ini["SlotReel1"] = 16;
    host.ini["SlotReel2"] = 12;
    M().BetOne();
    display->Show();
    M().Spin();
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_GT(M().GetCredits(), 0);  // paid into the meter
    h.RunTicks(3);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), SlotGoldenPath("slots_bugout_win.tga")), "");
}

TEST_F(SlotDisplayTest, GoldenProgressiveIdleWithItsReaderBoard) {
    Build(29);
    h.RunTicks(30);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), SlotGoldenPath("slots_margarita_idle.tga")), "");
}

// One machine of each multi-line family with the most lines a stop can win
// at once (every row of a strip alternates symbols and blanks, so the
// centre and the outer rows never win together), each paid line showing
// what it pays.
TEST_F(SlotDisplayTest, GoldenMultiLineWinsShowWhatTheyPay) {
    struct Case {
        int id;
        const char* golden;
    };
    const Case cases[] = {{9, "slots_fruit_lines.tga"},
                          {20, "slots_emerald5_lines.tga"},
                          {24, "slots_ruby5_lines.tga"},
                          {28, "slots_margarita5_lines.tga"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        auto theme = MakeSlotTheme(c.id);
        const int coins = theme->GetMaxCreditsCanBet();
        theme->coinsBet = coins;
        int best[3] = {0, 0, 0}, bestLines = -1;
        for (int a = 0; a < kSlotStripCells; ++a)
            for (int b = 0; b < kSlotStripCells; ++b)
                for (int d = 0; d < kSlotStripCells; ++d) {
                    const int s[3] = {a, b, d};
                    const SlotSpinResult r = EvaluateSlotSpin(*theme, s, coins, SlotProgressiveOffer{});
                    if (r.jackpotHit || r.LinesHit() <= bestLines) continue;
                    bestLines = r.LinesHit();
                    std::copy_n(s, 3, best);
                }
        ASSERT_GE(bestLines, 2);
        Build(c.id);
        for (int r = 0; r < 3; ++r) host.ini["SlotReel" + std::to_string(r)] = best[r];
        Credits(20);
        for (int i = 0; i < coins; ++i) M().BetOne();
        display->Show();
        const int before = M().GetCredits();
        M().Spin();
        ASSERT_TRUE(RunUntilIdle());
        ASSERT_GT(M().GetCredits(), before);
        h.RunTicks(3);
        ASSERT_NE(HeadlessMainFrame(), nullptr);
        EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(), SlotGoldenPath(c.golden)), "");
        display.reset();
    }
}
