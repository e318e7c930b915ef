/*
 * Registers makers that build a new deal script or play script for a given table under the draw
 * family, then marks that family open so that it can be played.
 */
#include "poker/table/draw/PokerDrawScriptInstall.h"

#include "poker/table/draw/PokerDrawDealScript.h"
#include "poker/table/draw/PokerDrawPlayScript.h"
#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/core/PokerTableFactory.h"

void InstallDrawScripts() {
    PokerFamilyScriptMakers makers;
    makers.makeDealScript = [](PokerGame& table) -> zebScript* { return new DealDrawScript(table); };
    makers.makePlayScript = [](PokerGame& table) -> zebScript* { return new PokerDrawPlayScript(table); };
    SetPokerFamilyScriptMakers(kPokerDrawFamily, makers);
    SetPokerFamilyOpen(kPokerDrawFamily, true);
}
