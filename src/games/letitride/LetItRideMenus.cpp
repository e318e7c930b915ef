#include "games/letitride/LetItRideMenus.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "casino/shell/CasinoTableGameEntry.h"
#include "games/letitride/LetItRideSetup.h"

namespace {

zebMenuInfo LetItRideMenu(int32_t id, std::initializer_list<int32_t> items) {
    zebMenuInfo menu{};
    menu.menuID = id;
    std::fill(std::begin(menu.itemIDs), std::end(menu.itemIDs), zebMenuItemInfo::kEnd);
    std::copy(items.begin(), items.end(), menu.itemIDs);
    return menu;
}

const zebMenuItemInfo kLetItRideEndItem{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};

}  // namespace

zebMenuInfo* LetItRideGameMenus() {
    static std::vector<zebMenuInfo> menus = {
        LetItRideMenu(kLetItRideGameMenu,
                      {5010, 5011, 5012, 5013, zebMenuItemInfo::kDivider, CasinoTableGameEntry::kTournamentItem}),
        // The menu bar's action button.
        LetItRideMenu(kLetItRideActionMenu,
                      {kLetItRidePlaceLastBetItem, kLetItRideLetItRideItem, kLetItRideTakeItBackItem}),
        LetItRideMenu(zebMenuItemInfo::kEnd, {}),
    };
    return menus.data();
}

zebMenuItemInfo* LetItRideGameMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {5010, "SID_CASINO_MENU_5MIN", -1, 0},
        {5011, "SID_CASINO_MENU_10MIN", -1, 0},
        {5012, "SID_CASINO_MENU_25MIN", -1, 0},
        {5013, "SID_CASINO_MENU_100MIN", -1, 0},
        {CasinoTableGameEntry::kTournamentItem, "SID_CASINO_TOURNAMENT", -1, 0},
        {kLetItRidePlaceLastBetItem, "SID_LETITRIDE_PLACELASTBET", -1, 'P'},
        {kLetItRideTakeItBackItem, "SID_LETITRIDE_TAKEITBACK", -1, 'B'},
        {kLetItRideLetItRideItem, "SID_LETITRIDE_LETITRIDE", -1, 'R'},
        kLetItRideEndItem,
    };
    return items.data();
}

zebMenuItemInfo* LetItRideGotoMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {kLetItRideGameMenu, "SID_LETITRIDE", kLetItRideGameMenu, 0},
        kLetItRideEndItem,
    };
    return items.data();
}
