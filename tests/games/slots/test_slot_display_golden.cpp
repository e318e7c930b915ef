// The reel slot display's pictures, compared with golden ones: a classic
// machine lighting its win, and a large-format progressive idle with its
// jackpot reader board.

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
