/*
 * Holds the shared pointers to blackjack's objects, each null until set.
 */
#include "games/blackjack/BlackjackGlobals.h"

BlackjackRoom* blackjackRoom = nullptr;
BlackjackState* blackjackState = nullptr;
BlackjackGame* blackjackGame = nullptr;
BlackjackDisplay* blackjackDisplay = nullptr;
BlackjackAI* blackjackAI = nullptr;
