#include "games/caribbeanstud/CaribbeanStudMenus.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "casino/shell/CasinoTableGameEntry.h"
#include "games/caribbeanstud/CaribbeanStudSetup.h"

namespace {

zebMenuInfo CaribbeanStudMenu(int32_t id, std::initializer_list<int32_t> items) {
    zebMenuInfo menu{};
    menu.menuID = id;
    std::fill(std::begin(menu.itemIDs), std::end(menu.itemIDs), zebMenuItemInfo::kEnd);
    std::copy(items.begin(), items.end(), menu.itemIDs);
    return menu;
}

const zebMenuItemInfo kCaribbeanStudEndItem{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};

}  // namespace

zebMenuInfo* CaribbeanStudGameMenus() {
    static std::vector<zebMenuInfo> menus = {
        CaribbeanStudMenu(kCaribbeanStudGameMenu, {5010, 5011, 5012, 5013, zebMenuItemInfo::kDivider,
                                                     CasinoTableGameEntry::kTournamentItem}),
        // The menu bar's action button.
        CaribbeanStudMenu(kCaribbeanStudActionMenu, {kCaribbeanStudPlaceLastBetItem, kCaribbeanStudFoldItem,
                                                       kCaribbeanStudCallItem, kCaribbeanStudPayoffsItem}),
        CaribbeanStudMenu(zebMenuItemInfo::kEnd, {}),
    };
    return menus.data();
}

zebMenuItemInfo* CaribbeanStudGameMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {5010, "SID_CASINO_MENU_5MIN", -1, 0},
        {5011, "SID_CASINO_MENU_10MIN", -1, 0},
        {5012, "SID_CASINO_MENU_25MIN", -1, 0},
        {5013, "SID_CASINO_MENU_100MIN", -1, 0},
        {CasinoTableGameEntry::kTournamentItem, "SID_CASINO_TOURNAMENT", -1, 0},
        {kCaribbeanStudPlaceLastBetItem, "SID_CARIBBEANSTUD_PLACELASTBET", -1, 'P'},
        {kCaribbeanStudFoldItem, "SID_CARIBBEANSTUD_FOLD", -1, 'F'},
        {kCaribbeanStudCallItem, "SID_CARIBBEANSTUD_CALL", -1, 'C'},
        {kCaribbeanStudPayoffsItem, "SID_CASINO_MENU_CARIBBEANSTUDPAYOFFFS", -1, 0},
        kCaribbeanStudEndItem,
    };
    return items.data();
}

zebMenuItemInfo* CaribbeanStudGotoMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {kCaribbeanStudGameMenu, "SID_CARIBBEANSTUD", kCaribbeanStudGameMenu, 0},
        kCaribbeanStudEndItem,
    };
    return items.data();
}
