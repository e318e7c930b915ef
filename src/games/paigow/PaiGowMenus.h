#pragma once
// Pai Gow's menu tables, per table: the main screen's game menu and go-to
// entry, and the room's action menu (place last bet).

#include "games/studtable/room/StudMenus.h"

StudMenuTables& PaiGowMenus(int variation);
