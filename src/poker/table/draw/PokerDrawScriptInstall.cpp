#include "poker/table/PokerDrawScriptInstall.h"

#include "poker/table/PokerDrawDealScript.h"
#include "poker/table/PokerDrawPlayScript.h"
#include "poker/table/PokerRoomInterface.h"
#include "poker/table/PokerTableFactory.h"

void InstallDrawScripts() {
    PokerFamilyScriptMakers makers;
    makers.makeDealScript = [](PokerGame& table) -> zebScript* { return new DealDrawScript(table); };
    makers.makePlayScript = [](PokerGame& table) -> zebScript* { return new PokerDrawPlayScript(table); };
    SetPokerFamilyScriptMakers(kPokerDrawFamily, makers);
    SetPokerFamilyOpen(kPokerDrawFamily, true);
}
