/*
 * Keeps one shared stud state; a reset assigns in place, so references stay valid.
 */
#include "poker/table/stud/PokerStudScriptState.h"

PokerStudScriptState& StudScriptState() {
    static PokerStudScriptState state;
    return state;
}

void ResetStudScriptState() { StudScriptState() = PokerStudScriptState{}; }
