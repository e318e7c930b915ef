#pragma once
// What the computer players' decisions read of a seat: its place in the
// hand, its money, its cards as logical poker cards, its personality and its
// memory. The table's seats implement it; the decisions never see the
// display cards, the shell or the casino.

#include <cstdint>

#include "poker/PokerHand.h"

class PokerMemory;
class PokerPersonality;

class PokerSeatView {
public:
    // A seat's part in the hand.
    enum Status : int32_t { NOTPLAYING = 0, ACTIVE = 1, ALLIN = 2, FOLDED = 3 };
    // Who sits in the seat.
    enum Type : int32_t { EMPTY = 0, COMPUTER = 1, HUMAN = 2 };

    virtual ~PokerSeatView() = default;

    virtual int GetPlayerStatus() const = 0;
    // -1 while the seat has no place in the pot.
    virtual int GetPlayerPotIndex() const = 0;
    virtual int GetPlayerType() = 0;
    // 0 to 7; -1 for the widow.
    virtual int GetSeatNumber() const = 0;
    // Whole dollars.
    virtual int GetBank() = 0;

    // The seat's cards, converted afresh on every call.
    virtual PokerHand GetLogicalHand() = 0;
    virtual PokerHand GetLogicalBitchWildHand() = 0;
    virtual PokerHand GetLogicalBaseballHand() = 0;
    virtual PokerHand GetLogicalCrissCrossWidow(bool line, short shCardsToUse) = 0;
    virtual PokerHand GetLogicalPartialCincinnatiWidow(short shCardsToUse) = 0;
    virtual PokerHand GetLogicalStudHandShowing() = 0;
    virtual PokerHand GetLogicalStudHandHoleCards() = 0;
    virtual PokerHand GetLogicalBaseballHandShowing() = 0;

    virtual PokerPersonality& GetPersonality() = 0;
    virtual PokerMemory& GetMemory() = 0;

    // The draw family's: cards the seat exchanged in this hand's draw (0
    // stood pat, -1 not drawn yet), and whether it opened the pot under
    // jacks or better. Seats that never play a draw game never drew.
    virtual int GetCardsDrawn() const { return -1; }
    virtual bool GetOpenedPot() const { return false; }
};
