#include "games/caribbeanstud/CaribbeanStudMenus.h"

#include <vector>

#include "games/caribbeanstud/CaribbeanStudSetup.h"
#include "games/studtable/StudMenus.h"

namespace {

StudMenuTexts CaribbeanStudMenuTexts() {
    StudMenuTexts t;
    t.gotoText = "SID_CARIBBEANSTUD";
    t.placeLastBet = "SID_CARIBBEANSTUD_PLACELASTBET";
    t.decisions[kCaribbeanStudFold] = "SID_CARIBBEANSTUD_FOLD";
    t.decisionKeys[kCaribbeanStudFold] = 'F';
    t.decisions[kCaribbeanStudCall] = "SID_CARIBBEANSTUD_CALL";
    t.decisionKeys[kCaribbeanStudCall] = 'C';
    t.payoffs = "SID_CASINO_MENU_CARIBBEANSTUDPAYOFFFS";
    return t;
}

}  // namespace

zebMenuInfo* CaribbeanStudGameMenus() {
    static std::vector<zebMenuInfo> menus = MakeStudGameMenus(CaribbeanStudSetup());
    return menus.data();
}

zebMenuItemInfo* CaribbeanStudGameMenuItems() {
    static std::vector<zebMenuItemInfo> items = MakeStudGameMenuItems(CaribbeanStudSetup(), CaribbeanStudMenuTexts());
    return items.data();
}

zebMenuItemInfo* CaribbeanStudGotoMenuItems() {
    static std::vector<zebMenuItemInfo> items = MakeStudGotoMenuItems(CaribbeanStudSetup(), CaribbeanStudMenuTexts());
    return items.data();
}
