#pragma once
// The money lying on one table: for each of five seats and four spots of a
// seat, one amount. Moving money between a player's bank and a spot goes
// through AddToBet, which enforces the table's minimum and maximum and the
// bank, tells a human why a bet is refused and plays the chip sound. Each
// table game derives its bet class from this one.

#include "engine/core/zebFeature.h"
#include "shell/Money.h"

constexpr int kBetSeats = 5;
constexpr int kBetSpots = 4;

class CasinoBet : public zebFeature {
public:
    CasinoBet();

    // Whether the current player may add money now.
    virtual bool CanPlaceABet() { return false; }
    // Whether the current player may take money back now.
    virtual bool CanRemoveABet() { return CanPlaceABet(); }
    // Stores an amount; a new amount with dollars plays the chip sound.
    virtual void SetBet(Money amount, int seat, int spot);
    virtual void ClearBet(int seat, int spot) { SetBet(Money{0, 0}, seat, spot); }
    // Brings the game's display up to date for that spot.
    virtual void DisplayBet(int seat, int spot) {}
    // Moves money between the current player's bank and the spot. Dollars of
    // 0 or more add, negative dollars remove; {0, 0} means the player's bet
    // to place. The amount is only read.
    virtual void AddToBet(Money& amount, int spot, bool checkLimits);

    bool LeftClickedBet();
    bool RightClickedBet();
    Money GetTotalBet(int seat) const;
    bool AnyBetsMadeHere() const;
    void ClearAllBets();
    bool HasABetPlacedHere(int seat, int spot) const;
    int GetNumBetsPlaced(int seat) const;
    Money GetBet(int seat, int spot) const;

protected:
    Money bets[kBetSeats][kBetSpots];
};

// Tells the human how a bet went down when it is not what he asked for
// (`asked`, the amount given or the Bet box): `placed` is what went on the
// spot. An empty box (`emptyBox`) put the table minimum down; more than
// asked is the minimum; less is the table's `max` (whole dollars).
void TellBetChange(Money asked, Money placed, bool emptyBox, int max);
