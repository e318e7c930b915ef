#include "games/roulette/RouletteGlobals.h"

RouletteRoom* rouletteRoom = nullptr;
RouletteState* rouletteState = nullptr;
RouletteGame* rouletteGame = nullptr;
RouletteDisplay* rouletteDisplay = nullptr;
RouletteAI* rouletteAI = nullptr;
