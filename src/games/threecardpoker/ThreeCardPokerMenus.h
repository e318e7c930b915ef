#pragma once
// Three Card Poker's menu tables: the main screen's game menu and go-to
// entry, and the items of the room's action menu.

#include "engine/controls/zebMenu.h"

zebMenuInfo* ThreeCardPokerGameMenus();
zebMenuItemInfo* ThreeCardPokerGameMenuItems();
zebMenuItemInfo* ThreeCardPokerGotoMenuItems();
