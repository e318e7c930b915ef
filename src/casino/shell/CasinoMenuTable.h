#pragma once
// The records of a game entry's menu tables: a menu with its items, the
// item that ends a table of items, and the three tables an entry hands out.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/controls/zebMenu.h"

// A menu and its items in order; items beyond its places are dropped, so the
// list always keeps an end mark.
inline zebMenuInfo CasinoMenuTableMenu(int32_t id, const std::vector<int32_t>& items) {
    zebMenuInfo menu{};
    menu.menuID = id;
    std::fill(std::begin(menu.itemIDs), std::end(menu.itemIDs), zebMenuItemInfo::kEnd);
    const size_t room = std::size(menu.itemIDs) - 1;
    std::copy_n(items.begin(), std::min(items.size(), room), menu.itemIDs);
    return menu;
}

// The item that ends a table of menu items.
inline const zebMenuItemInfo kCasinoMenuTableEnd{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};

// A game entry's go-to items, menus and items, built in order; Close() ends
// each table with its end record.
struct CasinoMenuTables {
    std::vector<zebMenuItemInfo> gotoItems;
    std::vector<zebMenuInfo> menus;
    std::vector<zebMenuItemInfo> items;

    void Close();
};

// The go-to items, menus and items the lobby already lists for a game, not
// yet closed, so its entry can add its own; empty for a number no game has.
CasinoMenuTables CasinoPlaceholderMenuTables(int game);
