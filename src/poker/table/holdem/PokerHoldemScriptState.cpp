/*
 * Holds the single hand state, created on first use.
 */
#include "poker/table/holdem/PokerHoldemScriptState.h"

PokerHoldemScriptState& HoldemScriptState() {
    static PokerHoldemScriptState state;
    return state;
}

// Assigns in place, so references already held stay valid.
void ResetHoldemScriptState() { HoldemScriptState() = PokerHoldemScriptState{}; }
