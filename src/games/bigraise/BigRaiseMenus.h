#pragma once
// Big Raise's menu tables: the main screen's game menu and go-to entry,
// and the items of the room's action menu.

#include "engine/controls/zebMenu.h"

zebMenuInfo* BigRaiseGameMenus();
zebMenuItemInfo* BigRaiseGameMenuItems();
zebMenuItemInfo* BigRaiseGotoMenuItems();
