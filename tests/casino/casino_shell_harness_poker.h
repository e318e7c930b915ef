#pragma once
// The harness's poker room under a rule set no casino menu offers: the
// stud home games (seven-card stud and its high-low at home, five-card
// stud, baseball, high chicago, murder, the bitch, pass the trash) open on
// the stud table of their family; a rule set no table serves is refused
// with a log line.

#include "casino_shell_harness.h"
#include "platform/base/DebugLog.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/stud/PokerStudPlayScript.h"

// Enters game `pokerGame` (the poker room) under rule set `variant`: 0 to 6
// as the casino's menu chooses them, the stud home games on the stud table.
// False, after a log line, for a rule set that is not served.
inline bool OpenPokerUnderRuleSet(CasinoShellHarness& h, int pokerGame, int variant) {
    const bool casino = variant >= 0 && variant <= 6;
    if (!casino && !PokerStudPlayScript::ServesRuleSet(variant)) {
        DebugString("Poker: rule set %d is not served at the poker table\n", variant);
        return false;
    }
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    const int highLowTwin = 4, stud = 3;
    h.Shell().state.pokerGameType = casino ? variant : variant == 11 ? highLowTwin : stud;
    h.EnterRoom(pokerGame);
    if (!roomPoker || !h.RunUntil([] { return roomPoker->GetTable() != nullptr; }, 600)) return false;
    if (!casino) roomPoker->GetTable()->GetRules().SetGameRules(variant);
    return true;
}
