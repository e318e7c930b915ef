#pragma once
// The start of every hold'em hand (Texas hold'em, Omaha): who plays it,
// the dealer button, the riffle, the pot made ready and the hole cards
// dealt one at a time round the table from the seat after the dealer, each
// card waiting for the one before to land. It cues the room script when it
// is done and goes.

#include "engine/core/zebScript.h"

class PokerGame;

class DealHoldemScript : public zebScript {
public:
    enum State : int { kSeat = 0, kShuffle = 1, kReadyPot = 2, kDealCard = 6, kFinish = 8 };
    static constexpr int kRiffleSound = 100000;

    explicit DealHoldemScript(PokerGame& table);
    void ChangeState(int state) override;

    // Seats who can play get ACTIVE and consecutive pot indexes, the others
    // NOTPLAYING and -1; returns how many play. Each playing seat's hold'em
    // evaluation goes stale and its mood and hands played move on.
    static int SeatTheHand(PokerGame& table);
    // The button goes to the first seat in the hand after the last hand's.
    static void MoveTheButton(PokerGame& table);
    // Hole cards a seat gets: 2 in Texas hold'em, 4 in Omaha.
    static int HoleCards(const PokerGame& table);

protected:
    // A new hand's state cleared and its seats taken; how many play.
    virtual int ResetAndSeat();
    virtual int CardsPerSeat() const { return HoleCards(table_); }
    virtual int PlayersInPot() const;

private:
    void DealOneCard();
    void Finish();

protected:
    PokerGame& table_;

private:
    int dealtThisPass_ = 0;
    int passes_ = 0;
};
