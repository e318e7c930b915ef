#pragma once
// Let It Ride's menus in the registry: the game menu, the action menu's
// items (P the last bets again, R let it ride, B take it back) and the
// go-to entry.

#include "engine/controls/zebMenu.h"

zebMenuInfo* LetItRideGameMenus();
zebMenuItemInfo* LetItRideGameMenuItems();
zebMenuItemInfo* LetItRideGotoMenuItems();
