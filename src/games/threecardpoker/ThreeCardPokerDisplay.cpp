#include "games/threecardpoker/ThreeCardPokerDisplay.h"

#include "games/threecardpoker/ThreeCardPokerSpec.h"
#include "games/threecardpoker/ThreeCardPokerState.h"

ThreeCardPokerDisplay::ThreeCardPokerDisplay(ThreeCardPokerState& state, StudGame& game)
    : StudDisplay(state, game, ThreeCardPokerLayout()), tcpState_(state) {}

std::string ThreeCardPokerDisplay::HandLabel(int) { return {}; }
