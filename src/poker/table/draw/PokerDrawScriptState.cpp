/*
 * Holds the single state object that the draw scripts share, built on first use and cleared by
 * assigning a fresh one over it.
 */
#include "poker/table/draw/PokerDrawScriptState.h"

PokerDrawScriptState& DrawScriptState() {
    static PokerDrawScriptState state;
    return state;
}

void ResetDrawScriptState() { DrawScriptState() = PokerDrawScriptState{}; }
