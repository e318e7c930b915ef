#include "casino/shell/CasinoMenuTable.h"

#include "casino/registry/PlaceholderGameData.h"

void CasinoMenuTables::Close() {
    gotoItems.push_back(kCasinoMenuTableEnd);
    menus.push_back(CasinoMenuTableMenu(zebMenuItemInfo::kEnd, {}));
    items.push_back(kCasinoMenuTableEnd);
}

CasinoMenuTables CasinoPlaceholderMenuTables(int game) {
    CasinoMenuTables tables;
    const PlaceholderGameData* data = FindPlaceholderGameData(game);
    if (!data) return tables;
    tables.gotoItems = data->gotoItems;
    for (const PlaceholderMenuData& m : data->menus) tables.menus.push_back(CasinoMenuTableMenu(m.menu, m.items));
    tables.items = data->items;
    return tables;
}
