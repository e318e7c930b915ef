#include "games/caribbeanstud/CaribbeanStudMenus.h"

#include "games/caribbeanstud/CaribbeanStudSetup.h"
#include "games/studtable/room/StudMenus.h"

namespace {

StudMenuTables& CaribbeanStudMenus() {
    static StudMenuTables tables = [] {
        StudMenuTexts t;
        t.gotoText = "SID_CARIBBEANSTUD";
        t.placeLastBet = "SID_CARIBBEANSTUD_PLACELASTBET";
        t.decision[kCaribbeanStudFold] = "SID_CARIBBEANSTUD_FOLD";
        t.decisionKey[kCaribbeanStudFold] = 'F';
        t.decision[kCaribbeanStudCall] = "SID_CARIBBEANSTUD_CALL";
        t.decisionKey[kCaribbeanStudCall] = 'C';
        t.payoffs = "SID_CASINO_MENU_CARIBBEANSTUDPAYOFFFS";
        return StudMenuTables(CaribbeanStudSetup(), t);
    }();
    return tables;
}

}  // namespace

zebMenuInfo* CaribbeanStudGameMenus() { return CaribbeanStudMenus().GameMenus(); }
zebMenuItemInfo* CaribbeanStudGameMenuItems() { return CaribbeanStudMenus().GameMenuItems(); }
zebMenuItemInfo* CaribbeanStudGotoMenuItems() { return CaribbeanStudMenus().GotoMenuItems(); }
