#include "games/bigraise/BigRaiseMenus.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "casino/shell/CasinoTableGameEntry.h"
#include "games/bigraise/BigRaiseSetup.h"

namespace {

zebMenuInfo BigRaiseMenu(int32_t id, std::initializer_list<int32_t> items) {
    zebMenuInfo menu{};
    menu.menuID = id;
    std::fill(std::begin(menu.itemIDs), std::end(menu.itemIDs), zebMenuItemInfo::kEnd);
    std::copy(items.begin(), items.end(), menu.itemIDs);
    return menu;
}

const zebMenuItemInfo kBigRaiseEndItem{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};

}  // namespace

zebMenuInfo* BigRaiseGameMenus() {
    static std::vector<zebMenuInfo> menus = {
        BigRaiseMenu(kBigRaiseGameMenu,
                     {5010, 5011, 5012, 5013, zebMenuItemInfo::kDivider, CasinoTableGameEntry::kTournamentItem}),
        // The menu bar's action button.
        BigRaiseMenu(kBigRaiseActionMenu,
                     {kBigRaisePlaceLastBetItem, kBigRaiseRiskAnteItem, kBigRaiseRiskBigRaiseItem, kBigRaiseAllInItem}),
        BigRaiseMenu(zebMenuItemInfo::kEnd, {}),
    };
    return menus.data();
}

zebMenuItemInfo* BigRaiseGameMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {5010, "SID_CASINO_MENU_5MIN", -1, 0},
        {5011, "SID_CASINO_MENU_10MIN", -1, 0},
        {5012, "SID_CASINO_MENU_25MIN", -1, 0},
        {5013, "SID_CASINO_MENU_100MIN", -1, 0},
        {CasinoTableGameEntry::kTournamentItem, "SID_CASINO_TOURNAMENT", -1, 0},
        {kBigRaisePlaceLastBetItem, "SID_BIGRAISE_PLACELASTBET", -1, 'P'},
        {kBigRaiseRiskAnteItem, "SID_BIGRAISE_RISK_ANTE", -1, 'C'},
        {kBigRaiseRiskBigRaiseItem, "SID_BIGRAISE_RISK_BIG_RAISE", -1, 'B'},
        {kBigRaiseAllInItem, "SID_BIGRAISE_ALL_IN", -1, 'A'},
        kBigRaiseEndItem,
    };
    return items.data();
}

zebMenuItemInfo* BigRaiseGotoMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {kBigRaiseGameMenu, "SID_BIGRAISE", kBigRaiseGameMenu, 0},
        kBigRaiseEndItem,
    };
    return items.data();
}
