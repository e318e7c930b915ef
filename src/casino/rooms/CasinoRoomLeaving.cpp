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

CasinoRoom::SeatRoundMoney CasinoRoom::RoundMoneyOf(int seat) {
    SeatRoundMoney m;
    if (roundSettledByExit_) return m;
    const Money none{0, 0};
    Money undecided{0, 0}, back{0, 0}, staked{0, 0};
    GetTotalBet(seat, undecided);
    GetDecidedReturn(seat, back, staked);
    m.undecided = undecided > none ? undecided : none;
    m.decidedBack = back > none ? back : none;
    m.decidedStake = staked > none ? staked : none;
    return m;
}

Money CasinoRoom::HumanStakesOnTable(bool withDecided) {
    Money total{0, 0};
    if (PreGame()) return total;
    Shell* s = TheShell();
    const int seats = s ? s->GetMaxPlayersInAnyGame() : 0;
    for (int i = 0; i < seats; ++i) {
        CasinoPlayer* p = GetPlayer(i);
        if (!p || !p->IsHuman()) continue;
        const SeatRoundMoney m = RoundMoneyOf(i);
        total = total + m.undecided;
        if (withDecided) total = total + m.decidedStake;
    }
    return total;
}

std::string CasinoRoom::LeaveQuestion(bool quitting) {
    const Money atStake = HumanStakesOnTable();
    // A round the room plays out is named while money is in it, decided or not.
    const bool playedOut = PlaysRoundOutWhenLeft() && HumanStakesOnTable(true) > Money{0, 0};
    if (!(atStake > Money{0, 0}) && !playedOut) return std::string();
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
