#pragma once
// The lobby's view of the registry, worked out from the entries' records the
// way the rooms look them up: menus and items are asked of the entries in
// game-number order (an entry's own items before any go-to item), and a
// go-to item becomes a drop-down list, a plain button, or a sub-screen when
// one of the items of its menu opens a menu of its own.

#include <set>
#include <string>
#include <vector>

#include "casino/registry/GameRegistry.h"
#include "engine/controls/zebMenu.h"

namespace registry_test {

enum class Shape { Plain, DropList, Overlay };

// Records of a list ended by -1, read no further than `limit` records.
inline std::vector<zebMenuItemInfo> ItemList(const zebMenuItemInfo* list, int limit = 1000) {
    std::vector<zebMenuItemInfo> out;
    for (int i = 0; list && i < limit && list[i].itemID != zebMenuItemInfo::kEnd; ++i) out.push_back(list[i]);
    return out;
}

// The item IDs of a menu up to its -1 (dividers kept).
inline std::vector<int> MenuItemIDs(const zebMenuInfo& menu) {
    std::vector<int> out;
    for (int i = 0; i < zebMenuInfo::kMaxItems && menu.itemIDs[i] != zebMenuItemInfo::kEnd; ++i)
        out.push_back(menu.itemIDs[i]);
    return out;
}

class MenuCatalogue {
public:
    explicit MenuCatalogue(const GameRegistry& registry) {
        for (int game = 0; game < GameRegistry::kNumRecords; ++game)
            if (RoomInterface* entry = registry.Find(game)) entries_.push_back(entry);
    }

    const zebMenuInfo* Menu(int id) const {
        for (RoomInterface* entry : entries_)
            for (zebMenuInfo* m = entry->GetGameMenus(); m && m->menuID != -1; ++m)
                if (m->menuID == id) return m;
        return nullptr;
    }

    const zebMenuItemInfo* Item(int id) const {
        for (RoomInterface* entry : entries_)
            for (zebMenuItemInfo* i = entry->GetGameMenuItems(); i && i->itemID != zebMenuItemInfo::kEnd; ++i)
                if (i->itemID == id) return i;
        for (RoomInterface* entry : entries_)
            for (zebMenuItemInfo* i = entry->GetGotoMenuItems(); i && i->itemID != zebMenuItemInfo::kEnd; ++i)
                if (i->itemID == id) return i;
        return nullptr;
    }

    // A menu holding an item that opens a menu of its own; dividers and
    // unknown items open nothing.
    bool Nested(int menuID) const {
        const zebMenuInfo* menu = Menu(menuID);
        if (!menu) return false;
        for (int id : MenuItemIDs(*menu)) {
            const zebMenuItemInfo* item = id == zebMenuItemInfo::kDivider ? nullptr : Item(id);
            if (item && item->subMenuID >= 0) return true;
        }
        return false;
    }

    // A submenu without a menu record makes a plain button.
    Shape ShapeOf(const zebMenuItemInfo& item) const {
        if (item.subMenuID < 0 || !Menu(item.subMenuID)) return Shape::Plain;
        return Nested(item.subMenuID) ? Shape::Overlay : Shape::DropList;
    }

    // Every button of the lobby: the main page's go-to items, then the items
    // of every sub-screen they open, at any depth.
    std::vector<zebMenuItemInfo> LobbyButtons() const {
        std::vector<zebMenuItemInfo> buttons;
        std::vector<int> overlays;
        for (RoomInterface* entry : entries_)
            for (const zebMenuItemInfo& item : ItemList(entry->GetGotoMenuItems())) {
                if (item.itemID == zebMenuItemInfo::kDivider) continue;
                buttons.push_back(item);
                if (ShapeOf(item) == Shape::Overlay) overlays.push_back(item.subMenuID);
            }
        std::set<int> seen;
        while (!overlays.empty()) {
            const int id = overlays.back();
            overlays.pop_back();
            if (!seen.insert(id).second) continue;
            for (int itemID : MenuItemIDs(*Menu(id))) {
                const zebMenuItemInfo* item = itemID == zebMenuItemInfo::kDivider ? nullptr : Item(itemID);
                if (!item) continue;
                buttons.push_back(*item);
                if (ShapeOf(*item) == Shape::Overlay) overlays.push_back(item->subMenuID);
            }
        }
        return buttons;
    }

private:
    std::vector<RoomInterface*> entries_;
};

}  // namespace registry_test
