/*
 * Registers two makers under kPokerHoldemFamily, each building a new script for the table it is
 * given, and then opens that family.
 */
#include "poker/table/holdem/PokerHoldemScriptInstall.h"

#include "poker/table/holdem/PokerHoldemDealScript.h"
#include "poker/table/holdem/PokerHoldemPlayScript.h"
#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/core/PokerTableFactory.h"

void InstallHoldemScripts() {
    PokerFamilyScriptMakers makers;
    makers.makeDealScript = [](PokerGame& table) -> zebScript* { return new DealHoldemScript(table); };
    makers.makePlayScript = [](PokerGame& table) -> zebScript* { return new PokerHoldemPlayScript(table); };
    SetPokerFamilyScriptMakers(kPokerHoldemFamily, makers);
    // Opened last, so the makers are already in place by then.
    SetPokerFamilyOpen(kPokerHoldemFamily, true);
}
