#pragma once
// The shell's standard menu bars, menus and items (texts are string IDs).

#include <vector>

#include "engine/controls/zebMenu.h"

// The bar in a game or outside one, ended by menu ID -1. The x steps are
// the room's to fill.
zebMenuButtonInfo* ShellMenuBar(bool inGame);
// Copies the standard menu into `out` (every slot after its list is -1);
// false when the shell has no such menu.
bool FindShellMenu(int menu, zebMenuInfo* out);
// The standard items, ended by item ID -1.
const std::vector<zebMenuItemInfo>& ShellMenuItems();
