#pragma once
// What the blind-betting families (hold'em and the draw games) share in a
// betting round: the big blind posted as a raise up to the first bet size,
// all in when the bank cannot cover it.

class PokerGame;
class PokerPlayer;

struct PokerBigBlindResult {
    int nextPlayer = 0;  // the pot's result
    bool allIn = false;
};

// The seat posts the big blind: the chips it needs to call plus a raise to
// the first bet size. A bank that does not exceed the call goes all in with
// a call, one that does not exceed the call and raise goes all in with a
// raise. `bankChips` gets the seat's bank in chips. Tags, bank and pot tag
// are shown; the hand events hear the blind.
PokerBigBlindResult PostBigBlindRaise(PokerGame& table, PokerPlayer& seat, long& bankChips);
