#pragma once
// Four Card Poker's menu tables: the main screen's game menu and go-to
// entry, and the items of the room's action menu.

#include "games/studtable/room/StudMenus.h"

StudMenuTables& FourCardPokerMenus();
