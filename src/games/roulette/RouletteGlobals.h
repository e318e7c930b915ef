#pragma once
// The roulette room's singletons: each is null while the room does not exist.

class RouletteAI;
class RouletteDisplay;
class RouletteGame;
class RouletteRoom;
class RouletteState;

extern RouletteRoom* rouletteRoom;
extern RouletteState* rouletteState;
extern RouletteGame* rouletteGame;
extern RouletteDisplay* rouletteDisplay;
extern RouletteAI* rouletteAI;
