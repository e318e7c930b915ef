/*
 * Builds Let It Ride's menu tables from the game's setup and texts, and hands out pointers into
 * that one shared set.
 */
#include "games/letitride/LetItRideMenus.h"

#include "games/letitride/LetItRideSetup.h"
#include "games/studtable/room/StudMenus.h"

namespace {

StudMenuTables& LetItRideMenus() {
    // Built on the first call and kept until the program ends, so the pointers returned below do
    // not dangle between calls.
    static StudMenuTables tables = [] {
        StudMenuTexts t;
        t.placeLastBet = "SID_LETITRIDE_PLACELASTBET";
        t.decision[kLetItRideRide] = "SID_LETITRIDE_LETITRIDE";
        t.decisionKey[kLetItRideRide] = 'R';
        t.decision[kLetItRideTakeBack] = "SID_LETITRIDE_TAKEITBACK";
        t.decisionKey[kLetItRideTakeBack] = 'B';
        return StudMenuTables(LetItRideSetup(), t);
    }();
    return tables;
}

}  // namespace

zebMenuInfo* LetItRideGameMenus() { return LetItRideMenus().GameMenus(); }
zebMenuItemInfo* LetItRideGameMenuItems() { return LetItRideMenus().GameMenuItems(); }
zebMenuItemInfo* LetItRideGotoMenuItems() { return LetItRideMenus().GotoMenuItems(); }
