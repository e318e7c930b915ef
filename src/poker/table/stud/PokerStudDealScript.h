#pragma once
// The start of every stud hand (seven-card stud, high or high-low): who
// plays it, the dealer button, a seven-card game kept to seven players, the
// riffle, the pot made ready, the antes one seat at a time from the seat
// after the dealer, and each seat's first face-down cards dealt one at a
// time round the table. It cues the room script when it is done and goes.

#include "engine/core/zebScript.h"

class PokerGame;

class DealStudScript : public zebScript {
public:
    enum State : int { kSeat = 0, kShuffle = 1, kReadyPot = 2, kAnte = 4, kAfterAnte = 5, kDealCard = 6, kFinish = 7 };
    // The antes go in one after another, briskly.
    static constexpr int kAnteTicks = 6;
    static constexpr int kMaxSevenCardPlayers = 7;

    explicit DealStudScript(PokerGame& table);
    void ChangeState(int state) override;

    // Seats who can play (a player, one chip, not sitting out) get ACTIVE,
    // the others NOTPLAYING; returns how many play.
    static int SeatTheHand(PokerGame& table);
    // While more than seven play a seven-card game, the seat nearest the
    // dealer's right that is not the human's drops out; returns how many play.
    static int KeepToSeven(PokerGame& table, int players);
    // Pot indexes in seat order for the ACTIVE seats (-1 for the others),
    // each one's decisions made stale and its mood and hands played moved on.
    static int CountTheHand(PokerGame& table);
    // Face-down cards a seat gets here: 2 in seven-card stud, 1 in five-card
    // stud, 7 in pass the trash, 1 in any other game.
    static int DownCards(const PokerGame& table);
    // The current seat antes (a new deal of the hand antes the same way).
    static void CollectAnteOfCurrentSeat(PokerGame& table);
    // After an ante: true with the next seat to ante made current; false
    // when the round is over (a refund paid and the betting stopped).
    static bool NextAnteSeat(PokerGame& table);

private:
    void CollectAnte();
    void AfterAnte();
    void DealOneCard();
    void Finish();

    PokerGame& table_;
    int dealtThisPass_ = 0;
    int passes_ = 0;
};
