#include "games/bigraise/BigRaiseMenus.h"

#include "games/bigraise/BigRaiseRules.h"
#include "games/bigraise/BigRaiseSetup.h"
#include "games/studtable/room/StudMenus.h"

namespace {

StudMenuTables& BigRaiseMenus() {
    static StudMenuTables tables = [] {
        StudMenuTexts t;
        t.placeLastBet = "SID_BIGRAISE_PLACELASTBET";
        t.decision[kBigRaiseRiskAnte] = "SID_BIGRAISE_RISK_ANTE";
        t.decisionKey[kBigRaiseRiskAnte] = 'C';
        t.decision[kBigRaiseRiskBigRaise] = "SID_BIGRAISE_RISK_BIG_RAISE";
        t.decisionKey[kBigRaiseRiskBigRaise] = 'B';
        t.decision[kBigRaiseAllIn] = "SID_BIGRAISE_ALL_IN";
        t.decisionKey[kBigRaiseAllIn] = 'A';
        return StudMenuTables(BigRaiseSetup(), t);
    }();
    return tables;
}

}  // namespace

zebMenuInfo* BigRaiseGameMenus() { return BigRaiseMenus().GameMenus(); }
zebMenuItemInfo* BigRaiseGameMenuItems() { return BigRaiseMenus().GameMenuItems(); }
zebMenuItemInfo* BigRaiseGotoMenuItems() { return BigRaiseMenus().GotoMenuItems(); }
