/*
 * Answers with the state's current player, or curPlayer without a state.
 */
#include "games/blackjack/BlackjackCasinoSeam.h"

#include "games/blackjack/BlackjackState.h"

CasinoPlayer* BlackjackCasinoSeam::GetCurPlayer() { return state ? state->GetCurPlayer() : curPlayer; }
