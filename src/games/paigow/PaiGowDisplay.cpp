#include "games/paigow/PaiGowDisplay.h"

#include "games/paigow/PaiGowSetup.h"
#include "games/paigow/PaiGowState.h"

PaiGowDisplay::PaiGowDisplay(PaiGowState& state, StudGame& game)
    : StudDisplay(state, game, PaiGowLayout(state.GetVariation())) {}
