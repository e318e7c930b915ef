#include "poker/table/PokerDrawScriptState.h"

PokerDrawScriptState& DrawScriptState() {
    static PokerDrawScriptState state;
    return state;
}

void ResetDrawScriptState() { DrawScriptState() = PokerDrawScriptState{}; }
