#pragma once
// A casino table's answer to the shell's menus: the File menu loses the
// shell's player and game items but keeps its own and gains the loan
// item; the Help menu trades "Getting started" for the tutorial item and,
// where the table gives hints, the hint item.

#include <gtest/gtest.h>

#include "engine/controls/zebMenu.h"
#include "shell/rooms/Room.h"

inline void ExpectTableMenusTrimTheShellsItems(Room& room, bool hasHintItem) {
    zebMenu file(0, false, nullptr);
    for (int item : {100006, 100009, 100007, 100008, 100010}) {
        zebMenuItemInfo info{item, "SID_GENERIC_HELP", -1, 0};
        file.AddMenuItem(&info, -1, -2, false);
    }
    room.MenuCreated(&file, 100001);
    for (int item : {100006, 100009, 100007, 100008}) EXPECT_EQ(file.GetMenuItem(item), nullptr) << item;
    EXPECT_NE(file.GetMenuItem(100010), nullptr);
    EXPECT_NE(file.GetMenuItem(5017), nullptr);

    zebMenu help(0, false, nullptr);
    zebMenuItemInfo gettingStarted{100058, "SID_GENERIC_HELP", -1, 0};
    help.AddMenuItem(&gettingStarted, -1, -2, false);
    room.MenuCreated(&help, 100055);
    EXPECT_EQ(help.GetMenuItem(100058), nullptr);
    EXPECT_NE(help.GetMenuItem(5019), nullptr);
    EXPECT_EQ(help.GetMenuItem(5009) != nullptr, hasHintItem);
}
