#include "games/royalmatch/RoyalMatchGlobals.h"

RoyalMatchRoom* royalMatchRoom = nullptr;
RoyalMatchState* royalMatchState = nullptr;
RoyalMatchGame* royalMatchGame = nullptr;
RoyalMatchDisplay* royalMatchDisplay = nullptr;
RoyalMatchAI* royalMatchAI = nullptr;
