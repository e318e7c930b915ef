/*
 * Finds seats round the table by a given test, and asks the shell whether a seat's player sits
 * out.
 */
#include "poker/table/holdem/PokerHoldemScriptWalks.h"

#include "casino/money/CasinoPlayer.h"
#include "casino/shell/CasinoShell.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"

bool HoldemSeatInHand(PokerPlayer* p) { return p && p->GetPlayerStatus() != PokerSeatView::NOTPLAYING; }
bool HoldemSeatActive(PokerPlayer* p) { return p && p->GetPlayerStatus() == PokerSeatView::ACTIVE; }

int HoldemNextSeat(PokerGame& table, int from, bool (*keep)(PokerPlayer*)) {
    const int seats = table.GetNumberOfPlayersAtTable();
    if (seats <= 0) return -1;
    for (int step = 1; step <= seats; ++step) {
        // The second remainder keeps a negative start in range: with 6 seats, from -3 and step 1,
        // -2 becomes 4.
        const int seat = ((from + step) % seats + seats) % seats;
        if (keep(table.GetPokerPlayer(seat))) return seat;
    }
    return -1;
}

bool PokerSeatSitsOut(int seat) {
    CasinoPlayer* shellPlayer = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat));
    return !shellPlayer || shellPlayer->bSitsOut;
}
