// A picture of the theatre win animation over the solo table, mid-run: the
// curtains drawn in and the performer on cel 4 of its claps.

#include <gtest/gtest.h>

#include <string>

#include "support/golden_image.h"
#include "shell/test_win_animation_support.h"

TEST(WinAnimationGolden, ATheatreFrameMidRun) {
    WinTable t;
    t.table->DoWinAnimation(nullptr, 0, 9);
    // Run until the first clap is held.
    for (int tick = 0; tick < 2000 && t.Running(); ++tick) {
        t.h.RunTicks(1);
        zebActor* performer = t.Actor(2400044);
        if (performer && !performer->GetCycle() && performer->GetCel() == 4) break;
    }
    ASSERT_TRUE(t.Running());
    t.h.RunTicks(1);
    EXPECT_EQ(CompareFrameWithGolden(t.h.Frame(), std::string(CASINO_SHELL_GOLDEN_DIR) + "/win_animation_theatre.tga"),
              "");
}
