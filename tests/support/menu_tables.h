#pragma once
// A game entry's menu tables read as the lobby reads them: a menu's items
// in order (dividers left out) and an item's record.

#include <vector>

#include "engine/controls/zebMenu.h"

struct MenuTablesView {
    const zebMenuInfo* menus = nullptr;
    const zebMenuItemInfo* items = nullptr;

    // The items of the menu; empty when the tables hold no such menu.
    std::vector<int> Items(int menu) const {
        std::vector<int> ids;
        for (const zebMenuInfo* m = menus; m && m->menuID != zebMenuItemInfo::kEnd; ++m) {
            if (m->menuID != menu) continue;
            for (int i = 0; i < zebMenuInfo::kMaxItems && m->itemIDs[i] != zebMenuItemInfo::kEnd; ++i)
                if (m->itemIDs[i] != zebMenuItemInfo::kDivider) ids.push_back(m->itemIDs[i]);
            break;
        }
        return ids;
    }
    bool HasMenu(int menu) const {
        for (const zebMenuInfo* m = menus; m && m->menuID != zebMenuItemInfo::kEnd; ++m)
            if (m->menuID == menu) return true;
        return false;
    }
    // Null when the tables hold no such item.
    const zebMenuItemInfo* Item(int id) const {
        for (const zebMenuItemInfo* i = items; i && i->itemID != zebMenuItemInfo::kEnd; ++i)
            if (i->itemID == id) return i;
        return nullptr;
    }
};
