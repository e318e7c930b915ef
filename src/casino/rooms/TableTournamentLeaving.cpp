#include "casino/rooms/TableTournamentLeaving.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "shell/Money.h"
#include "shell/Shell.h"
#include "shell/TextFormat.h"

namespace {

std::string MoneyText(Money m) {
    char text[32];
    MoneyToString(m, text, true, true, false);
    return text;
}

}  // namespace

std::string TableTournamentLeaveQuestion(CasinoRoom& room, bool quitting) {
    const Money atStake = room.HumanStakesOnTable();
    // In a tournament the bank holds the chips; what is bet has left it.
    Money chips{0, 0};
    Shell* s = TheShell();
    const int seats = s ? s->GetMaxPlayersInAnyGame() : 0;
    for (int i = 0; i < seats; ++i) {
        CasinoPlayer* p = ::GetPlayer(i);
        if (p && p->IsHuman()) chips = chips + p->GetBank();
    }
    if (atStake > Money{0, 0})
        return FormatString(quitting ? "SID_CASINO_TOURNAMENT_QUIT_LOSESTAKE_FORMAT"
                                     : "SID_CASINO_TOURNAMENT_LEAVE_LOSESTAKE_FORMAT",
                            MoneyText(atStake), MoneyText(chips));
    return FormatString(quitting ? "SID_CASINO_TOURNAMENT_QUIT_FORMAT" : "SID_CASINO_TOURNAMENT_LEAVE_FORMAT",
                        MoneyText(chips));
}
