#pragma once
// The part of the pot an all-in seat has closed: no more can be bet into the
// chips up to its stake, so a call risks none of them while a fold gives up
// the seat's whole share. Every family's call test weighs the pot through
// these, so that a side-pot bet never costs a seat its main pot.

#include <cstdint>

#include "poker/ai/holdem/PokerHoldemAI.h"

class PokerPot;

// The pot's chips up to the highest all-in seat's stake.
int64_t PokerChipsClosedByAllIn(const PokerPot& pot);

// The pot as a fold gives it up: the chips still to be bet for at `worth` a
// chip (the family's discounted worth of its chance), the closed chips at no
// less than the seat's whole `chance` of winning them.
double PokerPotAFoldGivesUp(const PokerPot& pot, double worth, double chance);

// A bluff facing a bet gives up, unless closed chips lie in the pot: then it
// takes the family's call test (`foldsToTheBet`, run only then) like any hand.
template <class FoldsToTheBet>
int PokerBluffMeetsABet(const PokerPot& pot, FoldsToTheBet foldsToTheBet) {
    if (PokerChipsClosedByAllIn(pot) == 0 || foldsToTheBet()) return POKER_FOLD;
    return POKER_CALL;
}
