#include "poker/table/PokerStudScriptState.h"

PokerStudScriptState& StudScriptState() {
    static PokerStudScriptState state;
    return state;
}

void ResetStudScriptState() { StudScriptState() = PokerStudScriptState{}; }
