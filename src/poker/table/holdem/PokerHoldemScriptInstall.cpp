#include "poker/table/PokerHoldemScriptInstall.h"

#include "poker/table/PokerHoldemDealScript.h"
#include "poker/table/PokerHoldemPlayScript.h"
#include "poker/table/PokerRoomInterface.h"
#include "poker/table/PokerTableFactory.h"

void InstallHoldemScripts() {
    PokerFamilyScriptMakers makers;
    makers.makeDealScript = [](PokerGame& table) -> zebScript* { return new DealHoldemScript(table); };
    makers.makePlayScript = [](PokerGame& table) -> zebScript* { return new PokerHoldemPlayScript(table); };
    SetPokerFamilyScriptMakers(kPokerHoldemFamily, makers);
    SetPokerFamilyOpen(kPokerHoldemFamily, true);
}
