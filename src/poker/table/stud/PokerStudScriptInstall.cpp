#include "poker/table/PokerStudScriptInstall.h"

#include "poker/table/PokerRoomInterface.h"
#include "poker/table/PokerStudDealScript.h"
#include "poker/table/PokerStudPlayScript.h"
#include "poker/table/PokerTableFactory.h"

void InstallStudScripts() {
    PokerFamilyScriptMakers makers;
    makers.makeDealScript = [](PokerGame& table) -> zebScript* { return new DealStudScript(table); };
    makers.makePlayScript = [](PokerGame& table) -> zebScript* { return new PokerStudPlayScript(table); };
    SetPokerFamilyScriptMakers(kPokerStudFamily, makers);
    SetPokerFamilyOpen(kPokerStudFamily, true);
}
