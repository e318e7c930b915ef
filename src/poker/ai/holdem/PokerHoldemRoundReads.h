#pragma once
// What the decisions read of the betting so far about the seats other than
// the one whose turn it is (the table's current seat) that are still active.

#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

// fn(seat, view, potIndex) for every other seat whose status is ACTIVE, in seat order.
template <class Fn>
void ForEachOtherActiveSeat(PokerTableView& table, Fn fn);

// Every other active seat has exactly one check this round (true when none is active).
bool IAmTheLastToBet(PokerTableView& table);
// The other active seats' checks this round; 0 once one of them has bet or raised this round.
int PokerChecksSeenThisRound(PokerTableView& table);
// The other active seats' bets and raises over the whole hand.
int PokerOthersBetsOrRaisesThisHand(PokerTableView& table);

// ---- Implementation ---------------------------------------------------------------------

template <class Fn>
void ForEachOtherActiveSeat(PokerTableView& table, Fn fn) {
    const int me = table.GetCurrentPlayer();
    const int seats = table.GetNumberOfPlayersAtTable();
    for (int t = 0; t < seats; ++t) {
        if (t == me) continue;
        PokerSeatView* view = table.GetPokerPlayer(t);
        if (!view || view->GetPlayerStatus() != PokerSeatView::ACTIVE) continue;
        fn(t, *view, view->GetPlayerPotIndex());
    }
}
