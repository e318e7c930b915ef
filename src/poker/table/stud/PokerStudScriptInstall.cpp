/*
 * Hands the table factory two makers for the stud family, each building a new script for the table
 * it is given, and marks the family open only once the makers are registered.
 */
#include "poker/table/stud/PokerStudScriptInstall.h"

#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/stud/PokerStudDealScript.h"
#include "poker/table/stud/PokerStudPlayScript.h"
#include "poker/table/core/PokerTableFactory.h"

void InstallStudScripts() {
    PokerFamilyScriptMakers makers;
    makers.makeDealScript = [](PokerGame& table) -> zebScript* { return new DealStudScript(table); };
    makers.makePlayScript = [](PokerGame& table) -> zebScript* { return new PokerStudPlayScript(table); };
    SetPokerFamilyScriptMakers(kPokerStudFamily, makers);
    SetPokerFamilyOpen(kPokerStudFamily, true);
}
