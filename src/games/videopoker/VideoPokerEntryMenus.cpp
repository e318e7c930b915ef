// The go-to list, the machine and coin menus and the action menus of both
// video poker games.

#include <vector>

#include "casino/shell/CasinoMenuTable.h"
#include "games/videopoker/VideoPokerEntry.h"

// The table is built on the first call and never changed afterwards, so the pointer from data()
// stays good. No length is returned: the kCasinoMenuTableEnd row marks where the list stops.
zebMenuItemInfo* VideoPokerGotoMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {3208027, "SID_VIDEOPOKER_MACHINES", 3208027, 0},
        kCasinoMenuTableEnd,
    };
    return items.data();
}

// Links menus by id into a tree. One path is 3208027 to 3208028 to 3208014, where the coin items
// such as 3208023 are leaves. The branch under 3208029 only names the multi-hand machines; their
// own menus and item rows come from VPMultiGameMenus and VPMultiGameMenuItems.
zebMenuInfo* VideoPokerGameMenus() {
    static std::vector<zebMenuInfo> menus = [] {
        // One list fills both machine menus and drives the loop that gives each machine its coins.
        // A new id here also needs an item row below and a row in kSingleHandMenus, or its menu
        // looks up as -1.
        const std::vector<int32_t> machines = {3208014, 3208015, 3208016, 3208017, 3208018,
                                               3208019, 3208020, 3208021, 3208022};
        std::vector<zebMenuInfo> all = {
            CasinoMenuTableMenu(3208000, machines),
            CasinoMenuTableMenu(3208027, {3208028, 3208029}),
            CasinoMenuTableMenu(3208028, machines),
            CasinoMenuTableMenu(3208029, {3220014, 3220020, 3220019}),
        };
        // All nine machines share the same four coin items, so a coin's id alone doesn't tell the
        // machine; that has to come from the menu it was picked in.
        for (int32_t machine : machines)
            all.push_back(CasinoMenuTableMenu(machine, {3208023, 3208024, 3208025, 3208026}));
        all.push_back(CasinoMenuTableMenu(3208001, {3208002, 3208003, 3208004, 3208005, 3208006, 3208007, 3208008,
                                                    3208009, 3208010, 3208011, 3208012}));
        // The end menu closes the list and must stay last, since only a pointer is returned.
        all.push_back(CasinoMenuTableMenu(zebMenuItemInfo::kEnd, {}));
        return all;
    }();
    return menus.data();
}

// The third field repeats the item's own id where a menu of that id exists and is -1 for a leaf.
// The letters are upper case here, while the room's command table has the same letters in lower
// case.
zebMenuItemInfo* VideoPokerGameMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {3208028, "SID_VIDEOPOKER_SINGLEHANDMACHINES", 3208028, 0},
        {3208029, "SID_VIDEOPOKER_MULTIPLEHANDMACHINES", 3208029, 0},
        {3208014, "SID_VP_A10", 3208014, 0},
        {3208015, "SID_VP_JACKBACK", 3208015, 0},
        {3208016, "SID_VP_EASYMONEY", 3208016, 0},
        {3208017, "SID_VP_CRAWDAD", 3208017, 0},
        {3208018, "SID_VP_HANG10", 3208018, 0},
        {3208019, "SID_VP_WILDCOUNTRY", 3208019, 0},
        {3208020, "SID_VP_BORNTOBEWILD", 3208020, 0},
        {3208021, "SID_VP_WILDTHING", 3208021, 0},
        {3208022, "SID_VP_WILDPARTY", 3208022, 0},
        {3208023, "SID_VP_1DOLLAR", -1, 0},
        {3208024, "SID_VP_5DOLLARS", -1, 0},
        {3208025, "SID_VP_25DOLLARS", -1, 0},
        {3208026, "SID_VP_100DOLLARS", -1, 0},
        {3208002, "SID_VIDEOPOKER_HOLD1", -1, '1'},
        {3208003, "SID_VIDEOPOKER_HOLD2", -1, '2'},
        {3208004, "SID_VIDEOPOKER_HOLD3", -1, '3'},
        {3208005, "SID_VIDEOPOKER_HOLD4", -1, '4'},
        {3208006, "SID_VIDEOPOKER_HOLD5", -1, '5'},
        {3208007, "SID_VIDEOPOKER_HOLDALL", -1, 'A'},
        {3208008, "SID_VIDEOPOKER_DISCARDALL", -1, 'R'},
        {3208009, "SID_VIDEOPOKER_BETONE", -1, 'B'},
        {3208010, "SID_VIDEOPOKER_BETMAX", -1, 'M'},
        {3208011, "SID_VIDEOPOKER_DEAL", -1, 'D'},
        {3208012, "SID_VIDEOPOKER_CASHOUT", -1, 'C'},
        kCasinoMenuTableEnd,
    };
    return items.data();
}

// Same shape as the single-hand table, but with five coins, the extra one being the quarter, and
// no discard-all item in 3220001.
zebMenuInfo* VPMultiGameMenus() {
    static std::vector<zebMenuInfo> menus = [] {
        const std::vector<int32_t> coins = {3220021, 3220022, 3220023, 3220024, 3220025};
        // Menu 3208029 lists these three machines in another order. That does no harm, because the
        // machine is looked up by id and not by position.
        std::vector<zebMenuInfo> all = {CasinoMenuTableMenu(3220000, {3220014, 3220019, 3220020})};
        for (int32_t machine : {3220014, 3220019, 3220020}) all.push_back(CasinoMenuTableMenu(machine, coins));
        all.push_back(CasinoMenuTableMenu(3220001, {3220002, 3220003, 3220004, 3220005, 3220006, 3220007, 3220008,
                                                    3220009, 3220010, 3220011}));
        all.push_back(CasinoMenuTableMenu(zebMenuItemInfo::kEnd, {}));
        return all;
    }();
    return menus.data();
}

// Machine and coin ids must match the rows of kMultiHandMenus and kMultiHandCoins. Picking 3220024
// in menu 3220019, for example, gives type 5 and denomination 6.
zebMenuItemInfo* VPMultiGameMenuItems() {
    static std::vector<zebMenuItemInfo> items = {
        {3220014, "SID_VPM_EASYMONEY", 3220014, 0},
        {3220019, "SID_VPM_WILDTHING", 3220019, 0},
        {3220020, "SID_VPM_WILDPARTY", 3220020, 0},
        {3220021, "SID_VPM_1QUARTER", -1, 0},
        {3220022, "SID_VPM_1DOLLAR", -1, 0},
        {3220023, "SID_VPM_5DOLLARS", -1, 0},
        {3220024, "SID_VPM_25DOLLARS", -1, 0},
        {3220025, "SID_VPM_100DOLLARS", -1, 0},
        {3220002, "SID_VIDEOPOKER_MULTI_HOLD1", -1, '1'},
        {3220003, "SID_VIDEOPOKER_MULTI_HOLD2", -1, '2'},
        {3220004, "SID_VIDEOPOKER_MULTI_HOLD3", -1, '3'},
        {3220005, "SID_VIDEOPOKER_MULTI_HOLD4", -1, '4'},
        {3220006, "SID_VIDEOPOKER_MULTI_HOLD5", -1, '5'},
        {3220007, "SID_VIDEOPOKER_MULTI_HOLDALL", -1, 'A'},
        {3220008, "SID_VIDEOPOKER_MULTI_BETONE", -1, 'B'},
        {3220009, "SID_VIDEOPOKER_MULTI_BETMAX", -1, 'M'},
        {3220010, "SID_VIDEOPOKER_MULTI_DEAL", -1, 'D'},
        {3220011, "SID_VIDEOPOKER_MULTI_CASHOUT", -1, 'C'},
        kCasinoMenuTableEnd,
    };
    return items.data();
}
