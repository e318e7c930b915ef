#pragma once
// The draw scripts' state of the hand in play (five-card draw and lowball),
// beside the family's hand state that the executors and the decisions share
// (PokerDrawHandState): set by the deal script, read and changed by the
// play script. One table plays at a time.

#include "poker/table/holdem/PokerHoldemScriptState.h"

struct PokerDrawScriptState : PokerHoldemScriptState {
    // The discard flags of the seat exchanging, by hand position.
    bool bDiscardAIChoice[5] = {};
    // Replacement cards dealt so far to the seat exchanging.
    int drawCounter = 0;
};

PokerDrawScriptState& DrawScriptState();
// A new hand: everything back to its start.
void ResetDrawScriptState();
