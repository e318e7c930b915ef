/*
 * Gives ShowSeatPlayTag an empty body, so calling it changes nothing.
 */
#include "poker/table/PokerPlayTagSeam.h"

#include "poker/players/PokerPlayer.h"

void ShowSeatPlayTag(PokerPlayer&, int, int64_t) {}
