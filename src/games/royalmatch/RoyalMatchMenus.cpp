#include <vector>

#include "games/royalmatch/RoyalMatchRoomInterface.h"

namespace {

const blackjack_menu_tables::GameMenuTexts kRoyalMatchMenuTexts = {
    "SID_ROYALMATCH",
    {"SID_ROYALMATCH_HIT", "SID_ROYALMATCH_STAND", "SID_ROYALMATCH_DOUBLEDOWN", "SID_ROYALMATCH_SPLIT",
     "SID_ROYALMATCH_SURRENDER", "SID_ROYALMATCH_PLACELASTBET"},
    {
        "SID_CASINO_MENU_ROYALMATCHRULES_LASVEGASSTRIP",
        "SID_CASINO_MENU_ROYALMATCHRULES_DOWNTOWNVEGAS",
        "SID_CASINO_MENU_ROYALMATCHRULES_ATLANTICCITY",
        "SID_CASINO_MENU_ROYALMATCHRULES_RENO",
        "SID_CASINO_MENU_ROYALMATCHRULES_CUSTOM",
        "SID_CASINO_MENU_ROYALMATCH_1DECK",
        "SID_CASINO_MENU_ROYALMATCH_2DECKS",
        "SID_CASINO_MENU_ROYALMATCH_4DECKS",
        "SID_CASINO_MENU_ROYALMATCH_6DECKS",
        "SID_CASINO_MENU_ROYALMATCH_LATE",
        "SID_CASINO_MENU_ROYALMATCH_NEVER",
        "SID_CASINO_MENU_ROYALMATCH_11ONLY",
        "SID_CASINO_MENU_ROYALMATCH_10_11",
        "SID_CASINO_MENU_ROYALMATCH_9_10_11",
        "SID_CASINO_MENU_ROYALMATCH_HARDHANDSONLY",
        "SID_CASINO_MENU_ROYALMATCH_ANYTHING",
        "SID_CASINO_MENU_ROYALMATCH_SPLIT1TIME",
        "SID_CASINO_MENU_ROYALMATCH_SPLIT3TIMES",
        "SID_CASINO_MENU_ROYALMATCH_SPLITNEVER",
    },
};

}  // namespace

zebMenuInfo* RoyalMatchGameMenus() {
    static std::vector<zebMenuInfo> menus = blackjack_menu_tables::BuildGameMenus(RoyalMatchRoomInterface::kGameMenu);
    return menus.data();
}

zebMenuItemInfo* RoyalMatchGameMenuItems() {
    static std::vector<zebMenuItemInfo> items =
        blackjack_menu_tables::BuildGameMenuItems(RoyalMatchRoomInterface::kGameMenu, kRoyalMatchMenuTexts);
    return items.data();
}

zebMenuItemInfo* RoyalMatchGotoMenuItems() {
    static std::vector<zebMenuItemInfo> items =
        blackjack_menu_tables::BuildGotoMenuItems(RoyalMatchRoomInterface::kGameMenu, kRoyalMatchMenuTexts);
    return items.data();
}
