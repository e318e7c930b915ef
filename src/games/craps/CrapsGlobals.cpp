/*
 * Defines the craps room's shared pointers, all null at start-up.
 */
#include "games/craps/CrapsGlobals.h"

CrapsRoom* crapsRoom = nullptr;
CrapsState* crapsState = nullptr;
CrapsGame* crapsGame = nullptr;
CrapsDisplay* crapsDisplay = nullptr;
CrapsAI* crapsAI = nullptr;
