#include "games/threecardpoker/ThreeCardPokerMenus.h"

#include "games/studtable/room/StudMenus.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"

namespace {

StudMenuTables& ThreeCardPokerMenus() {
    static StudMenuTables tables = [] {
        StudMenuTexts t;
        t.placeLastBet = "SID_THREECARDPOKER_PLACELASTBET";
        t.decision[kThreeCardPokerFold] = "SID_THREECARDPOKER_FOLD";
        t.decisionKey[kThreeCardPokerFold] = 'F';
        t.decision[kThreeCardPokerPlay] = "SID_THREECARDPOKER_PLAY";
        t.decisionKey[kThreeCardPokerPlay] = 'C';
        t.payoffs = "SID_CASINO_MENU_THREECARDPOKERPAYOFFS";
        return StudMenuTables(ThreeCardPokerSetup(), t);
    }();
    return tables;
}

}  // namespace

zebMenuInfo* ThreeCardPokerGameMenus() { return ThreeCardPokerMenus().GameMenus(); }
zebMenuItemInfo* ThreeCardPokerGameMenuItems() { return ThreeCardPokerMenus().GameMenuItems(); }
zebMenuItemInfo* ThreeCardPokerGotoMenuItems() { return ThreeCardPokerMenus().GotoMenuItems(); }
