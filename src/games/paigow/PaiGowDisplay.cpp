#include "games/paigow/PaiGowDisplay.h"

#include "games/paigow/PaiGowSetup.h"
#include "games/paigow/PaiGowState.h"

PaiGowDisplay::PaiGowDisplay(PaiGowState& state, StudGame& game)
    : StudDisplay(state, game, PaiGowLayout(state.GetVariation())), pgState_(state) {}

int PaiGowDisplay::CardRaise(int seat, int i) {
    if (seat < 0 || seat >= kStudSeats || pgState_.IsHandSet(seat)) return 0;
    return pgState_.IsCardSelected(seat, pgState_.GetPlayerCard(seat, i)) ? 25 : 0;
}
