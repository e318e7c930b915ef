#pragma once
// The start of every five-card draw and lowball hand: the hold'em deal's
// road (who plays, the button, the riffle, the pot, the cards one at a time
// round the table from the seat after the dealer) with five cards a seat.
// Every seat's opened-pot flag is cleared, and each seat dealt in makes its
// draw decisions afresh.

#include "poker/table/holdem/PokerHoldemDealScript.h"

class DealDrawScript : public DealHoldemScript {
public:
    static constexpr int kCardsPerSeat = 5;

    explicit DealDrawScript(PokerGame& table) : DealHoldemScript(table) {}

    // Seats who can play (a player, a chip in the bank, not sitting out) get
    // ACTIVE and consecutive pot indexes, the others NOTPLAYING and -1;
    // returns how many play.
    static int SeatTheDrawHand(PokerGame& table);

protected:
    int ResetAndSeat() override;
    int CardsPerSeat() const override { return kCardsPerSeat; }
    int PlayersInPot() const override;
};
