// Craps's registry entry: the game menu's table minimums, taken when the
// table is reached and given back when it is not.

#include <gtest/gtest.h>

#include "casino/shell/CasinoShell.h"
#include "casino_entry_support.h"
#include "casino_shell_harness.h"
#include "games/craps/CrapsRoomInterface.h"

namespace {

constexpr int kCrapsEntryGame = 4;

class CrapsEntryTest : public CasinoEntryFixture<CrapsRoomInterface> {
protected:
    CrapsEntryTest() : CasinoEntryFixture(kCrapsEntryGame) {}
};

TEST_F(CrapsEntryTest, TableMinimumItemsGoToTheTable) {
    ExpectTableMinimumItemsGoToTheTable(CrapsRoomInterface::kGameMenu, 13);
}

// "$25 minimum" while the current table may not be left: the minimum, the
// last game and the room are what they were.
TEST_F(CrapsEntryTest, ARefusedTableKeepsItsMinimum) {
    ExpectRefusedTableKeepsItsMinimum(CrapsRoomInterface::kGameMenu);
}

// Every minimum item refused in turn leaves the minimum it found.
TEST_F(CrapsEntryTest, EveryRefusedMinimumItemRestoresTheMinimum) {
    h.OpenGame(2, "Busy Table");
    h.EnterRoom(2);
    auto* table = dynamic_cast<OpenTestTableRoom*>(h.CurrentRoom());
    ASSERT_NE(table, nullptr);
    table->mayLeave = false;
    for (int item : {5010, 5011, 5012, 5013}) {
        SCOPED_TRACE(item);
        h.Shell().state.tableMinimum = 50;
        EXPECT_TRUE(entry->HandleMenuItemSelection(item, CrapsRoomInterface::kGameMenu));
        EXPECT_EQ(50, h.Shell().state.tableMinimum);
        EXPECT_EQ(2, h.Shell().GetCurrentRoomNum());
    }
    // Once the table may be left the same choice takes.
    table->mayLeave = true;
    EXPECT_TRUE(entry->HandleMenuItemSelection(5011, CrapsRoomInterface::kGameMenu));
    EXPECT_EQ(10, h.Shell().state.tableMinimum);
    EXPECT_EQ(kCrapsEntryGame, h.Shell().state.lastGameRoom);
}

}  // namespace
