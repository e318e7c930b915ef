#include "games/threecardpoker/ThreeCardPokerMenus.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "casino/shell/CasinoTableGameEntry.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"

namespace {

zebMenuInfo ThreeCardPokerMenu(int32_t id, std::initializer_list<int32_t> items) {
    zebMenuInfo menu{};
    menu.menuID = id;
    std::fill(std::begin(menu.itemIDs), std::end(menu.itemIDs), zebMenuItemInfo::kEnd);
    std::copy(items.begin(), items.end(), menu.itemIDs);
    return menu;
}

const zebMenuItemInfo kThreeCardPokerEndItem{zebMenuItemInfo::kEnd, "SID_GENERIC_EMPTY", -1, 0};

}  // namespace

zebMenuInfo* ThreeCardPokerGameMenus() {
    static std::vector<zebMenuInfo> menus = {
        ThreeCardPokerMenu(kThreeCardPokerGameMenu, {5010, 5011, 5012, 5013, zebMenuItemInfo::kDivider,
                                                     CasinoTableGameEntry::kTournamentItem}),
        // The menu bar's action button.
        ThreeCardPokerMenu(kThreeCardPokerActionMenu, {kThreeCardPokerPlaceLastBetItem, kThreeCardPokerFoldItem,
                                                       kThreeCardPokerPlayItem, kThreeCardPokerPayoffsItem}),
        ThreeCardPokerMenu(zebMenuItemInfo::kEnd, {}),
    };
    return menus.data();
}

zebMenuItemInfo* ThreeCardPokerGameMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {5010, "SID_CASINO_MENU_5MIN", -1, 0},
        {5011, "SID_CASINO_MENU_10MIN", -1, 0},
        {5012, "SID_CASINO_MENU_25MIN", -1, 0},
        {5013, "SID_CASINO_MENU_100MIN", -1, 0},
        {CasinoTableGameEntry::kTournamentItem, "SID_CASINO_TOURNAMENT", -1, 0},
        {kThreeCardPokerPlaceLastBetItem, "SID_THREECARDPOKER_PLACELASTBET", -1, 'P'},
        {kThreeCardPokerFoldItem, "SID_THREECARDPOKER_FOLD", -1, 'F'},
        {kThreeCardPokerPlayItem, "SID_THREECARDPOKER_PLAY", -1, 'C'},
        {kThreeCardPokerPayoffsItem, "SID_CASINO_MENU_THREECARDPOKERPAYOFFS", -1, 0},
        kThreeCardPokerEndItem,
    };
    return items.data();
}

zebMenuItemInfo* ThreeCardPokerGotoMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {kThreeCardPokerGameMenu, "SID_THREECARDPOKER", kThreeCardPokerGameMenu, 0},
        kThreeCardPokerEndItem,
    };
    return items.data();
}
