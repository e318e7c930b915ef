// CasinoRoom: what leaving a round under way does to the money on the
// table, and the question that says so before the player leaves or quits.
// Leaving forfeits the humans' stakes, so the question names the amount;
// a room that plays its round out without the player (a booked race, a
// machine's play) loses nothing and says that instead; with nothing at
// stake nothing is asked.

#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "shell/Money.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"

Money CasinoRoom::HumanStakesOnTable() {
    Money total{0, 0};
    if (PreGame()) return total;
    Shell* s = TheShell();
    const int seats = s ? s->GetMaxPlayersInAnyGame() : 0;
    for (int i = 0; i < seats; ++i) {
        CasinoPlayer* p = GetPlayer(i);
        // A seat already settled has nothing left to lose (the shell charges
        // the same seats when the room is left).
        if (!p || !p->IsHuman() || p->bFinishedThisGame != 0) continue;
        Money onTable{0, 0};
        GetTotalBet(i, onTable);
        if (onTable > Money{0, 0}) total = total + onTable;
    }
    return total;
}

std::string CasinoRoom::LeaveQuestion(bool quitting) {
    const Money atStake = HumanStakesOnTable();
    if (!(atStake > Money{0, 0})) return std::string();
    Shell* s = TheShell();
    char name[64] = {};
    if (s) s->GetGameName(s->GetCurrentRoomNum(), name, sizeof name);
    if (PlaysRoundOutWhenLeft())
        return FormatString(quitting ? "SID_CASINO_QUIT_PLAYEDOUT_FORMAT" : "SID_CASINO_LEAVE_PLAYEDOUT_FORMAT", name);
    char amount[32];
    MoneyToString(atStake, amount, true, true, false);
    return FormatString(quitting ? "SID_CASINO_QUIT_LOSESTAKE_FORMAT" : "SID_CASINO_LEAVE_LOSESTAKE_FORMAT", name,
                        amount);
}
