#include <vector>

#include "casino/shell/CasinoMenuTable.h"
#include "games/baccarat/BaccaratRoomInterface.h"

zebMenuInfo* BaccaratGameMenus() {
    using E = BaccaratRoomInterface;
    static std::vector<zebMenuInfo> menus = {
        CasinoMenuTableMenu(E::kGameMenu, {5010, 5011, 5012, 5013, zebMenuItemInfo::kDivider, E::kTournamentItem}),
        // The menu bar's actions button.
        CasinoMenuTableMenu(E::kActionsMenu, {E::kPlaceLastBetItem, E::kShowScoreCardItem}),
        CasinoMenuTableMenu(zebMenuItemInfo::kEnd, {}),
    };
    return menus.data();
}

zebMenuItemInfo* BaccaratGameMenuItems() {
    using E = BaccaratRoomInterface;
    static std::vector<zebMenuItemInfo> items = {
        {5010, "SID_CASINO_MENU_5MIN", -1, 0},
        {5011, "SID_CASINO_MENU_10MIN", -1, 0},
        {5012, "SID_CASINO_MENU_25MIN", -1, 0},
        {5013, "SID_CASINO_MENU_100MIN", -1, 0},
        {E::kTournamentItem, "SID_CASINO_TOURNAMENT", -1, 0},
        {E::kPlaceLastBetItem, "SID_BACCARAT_PLACELASTBET", -1, 'P'},
        {E::kShowScoreCardItem, "SID_BACCARAT_SHOWSCORECARD", -1, 'S'},
        kCasinoMenuTableEnd,
    };
    return items.data();
}

zebMenuItemInfo* BaccaratGotoMenuItems() {
    using E = BaccaratRoomInterface;
    static std::vector<zebMenuItemInfo> items = {
        {E::kGameMenu, "SID_BACCARAT", E::kGameMenu, 0},
        kCasinoMenuTableEnd,
    };
    return items.data();
}
