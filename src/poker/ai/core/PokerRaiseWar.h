#pragma once
// Computer seats that hold equal monsters would raise each other without end
// where the raise cap does not hold (heads-up outside tournaments). Once
// computer seats have re-raised each other twice past the round's cap (or,
// in a round opened with no cap, once four bets or raises are in), a
// computer seat calls instead of raising. Humans are never held back, and a
// computer facing a human's raises keeps its choice.

class PokerTableView;

// True when the current seat's raise must become a call.
bool PokerRaiseWarForcesCall(PokerTableView& table);

// The action code to carry out: a raise (4) becomes a call (3) when the
// raise war is over, any other action stays.
int PokerLimitRaiseWar(PokerTableView& table, int action);
