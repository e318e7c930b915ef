// The picture of a placeholder table with its menu bar under a Yes/No box,
// drawn from the default pack on the in-memory window.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/zebEntry.h"
#include "shell/Player.h"
#include "shell/rooms/MessageBox.h"
#include "shell_harness.h"
#include "support/golden_image.h"

namespace {

std::string GoldenPath(const char* name) { return std::string(CASINO_SHELL_GOLDEN_DIR) + "/" + name; }

}  // namespace

TEST(ShellGolden, ATableWithItsMenuBarUnderAYesNoBox) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n"});
    Player* host = h.Shell().GetHost();
    host->Init(0, PLAYER_HUMAN_SHADOW);
    host->SetName("Ann");
    h.EnterRoom(testproduct::kPartyGame);
    h.RunTicks(3);
    auto* table = dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom());
    ASSERT_NE(table, nullptr);
    table->preGame = false;
    std::string result = "the box never showed";
    int turns = 0;
    SetMessageBoxStep([&] {
        // The box is drawn by the loop's first turn; look at it on the second.
        if (++turns < 2) return true;
        result = CompareFrameWithGolden(h.Frame(), GoldenPath("table_yes_no_box.tga"));
        return false;
    });
    EXPECT_FALSE(table->OKToLeaveGame());
    SetMessageBoxStep(nullptr);
    EXPECT_EQ(result, "");
}
