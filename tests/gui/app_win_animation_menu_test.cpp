// The casino never offers the win animations' menu: no bar, no game menu and
// no item of any of its games leads to menu 100013 or its items.

#include <gtest/gtest.h>

#include "CasinoProduct.h"
#include "casino/registry/GameRegistry.h"
#include "engine/controls/zebMenu.h"
#include "shell/RoomInterface.h"
#include "shell/rooms/Room.h"
#include "shell/rooms/RoomMenuTables.h"
#include "shell/winanim/WinAnimation.h"

namespace {

// Searches the shell's menu bars and the menu tables of the registered games for the win
// animations' menu or one of its items, and fails on any hit. The items are a run of
// WinAnimation::kNumKinds numbers from Room::kFirstWinAnimationItem, the end excluded. The tables
// carry no length, so the loops stop at an end marker, and a null table counts as showing nothing.
bool IsWinAnimationItem(int item) {
    return item >= Room::kFirstWinAnimationItem && item < Room::kFirstWinAnimationItem + WinAnimation::kNumKinds;
}

bool BarShowsMenu(const zebMenuButtonInfo* bar) {
    for (const zebMenuButtonInfo* b = bar; b && b->menuID != -1; ++b)
        if (b->menuID == Room::kWinAnimationMenu) return true;
    return false;
}

// An item leads there by opening the menu or by being one of its items. The limit of 1000 ends the
// loop if a table has no end marker.
bool ItemsLeadToMenu(const zebMenuItemInfo* items) {
    for (int i = 0; items && i < 1000 && items[i].itemID != zebMenuItemInfo::kEnd; ++i)
        if (items[i].subMenuID == Room::kWinAnimationMenu || IsWinAnimationItem(items[i].itemID)) return true;
    return false;
}

}  // namespace

TEST(CasinoWinAnimationMenu, NoPlayableRoomShowsIt) {
    EXPECT_FALSE(BarShowsMenu(ShellMenuBar(true)));
    EXPECT_FALSE(BarShowsMenu(ShellMenuBar(false)));
    const auto registry = MakeCasinoRegistry();
    ASSERT_NE(registry, nullptr);
    for (int game = 0; game < GameRegistry::kNumRecords; ++game) {
        RoomInterface* entry = registry->Find(game);
        // A number without an entry is skipped, not failed.
        if (!entry) continue;
        SCOPED_TRACE(game);
        EXPECT_EQ(entry->GetGameMenuButtonInfo(Room::kWinAnimationMenu), nullptr);
        EXPECT_FALSE(ItemsLeadToMenu(entry->GetGameMenuItems()));
        EXPECT_FALSE(ItemsLeadToMenu(entry->GetGotoMenuItems()));
        for (zebMenuInfo* m = entry->GetGameMenus(); m && m->menuID != -1; ++m) {
            EXPECT_NE(m->menuID, Room::kWinAnimationMenu);
            // The index is tested first, so a full menu with no end marker is not read past its
            // array.
            for (int i = 0; i < zebMenuInfo::kMaxItems && m->itemIDs[i] != zebMenuItemInfo::kEnd; ++i)
                EXPECT_FALSE(IsWinAnimationItem(m->itemIDs[i])) << "menu " << m->menuID;
        }
    }
}
