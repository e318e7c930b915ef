/*
 * Prepares the seats and shared state of a draw hand before the inherited deal gives out cards.
 * The player count it stores in the draw script state is the one PlayersInPot later reports.
 */
#include "poker/table/draw/PokerDrawDealScript.h"

#include "poker/table/draw/PokerDrawScriptState.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/holdem/PokerHoldemScriptWalks.h"

int DealDrawScript::SeatTheDrawHand(PokerGame& table) {
    PokerDrawScriptState& hand = DrawScriptState();
    table.GetDrawDecisionState().ResetForNewHand();
    int players = 0;
    for (int seat = 0; seat < table.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (!p) continue;
        p->bOpenedPot = 0;
        // A bank below one low chip keeps a seat out, even when a player sits there.
        const bool plays = !PokerSeatSitsOut(seat) && p->GetPlayerType() != PokerSeatView::EMPTY &&
                           p->GetBank() >= table.GetLowChipAmount();
        if (!plays) {
            p->SetPlayerStatus(PokerSeatView::NOTPLAYING);
            p->SetPlayerPotIndex(-1);
            continue;
        }
        p->SetPlayerStatus(PokerSeatView::ACTIVE);
        // Pot indexes skip the seats that do not play: if seats 0, 2 and 3 play, they get 0, 1 and
        // 2.
        p->SetPlayerPotIndex(players++);
        p->EstablishMoodForHand();
        p->RecordHandPlayed();
    }
    hand.playersInPot = players;
    hand.playersLeftInPot = players;
    return players;
}

// The resets come first, since seating writes the player counts into the state that is reset.
int DealDrawScript::ResetAndSeat() {
    ResetDrawScriptState();
    table_.GetDrawHandState() = PokerDrawHandState{};
    return SeatTheDrawHand(table_);
}

int DealDrawScript::PlayersInPot() const { return DrawScriptState().playersInPot; }
