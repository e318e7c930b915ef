#include "games/letitride/LetItRideMenus.h"

#include <vector>

#include "casino/shell/CasinoTableGameEntry.h"
#include "games/letitride/LetItRideSetup.h"
#include "games/studtable/StudRoomInterface.h"

zebMenuInfo* LetItRideGameMenus() {
    static std::vector<zebMenuInfo> menus = {
        StudMenu(kLetItRideGameMenu,
                      {5010, 5011, 5012, 5013, zebMenuItemInfo::kDivider, CasinoTableGameEntry::kTournamentItem}),
        // The menu bar's action button.
        StudMenu(kLetItRideActionMenu,
                      {kLetItRidePlaceLastBetItem, kLetItRideLetItRideItem, kLetItRideTakeItBackItem}),
        StudMenu(zebMenuItemInfo::kEnd, {}),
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
        kStudEndMenuItem,
    };
    return items.data();
}

zebMenuItemInfo* LetItRideGotoMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {kLetItRideGameMenu, "SID_LETITRIDE", kLetItRideGameMenu, 0},
        kStudEndMenuItem,
    };
    return items.data();
}
