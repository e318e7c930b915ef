#pragma once
// The casino the program runs: its registry holds every game, each one's own
// entry where the game is built and a "not open yet" entry otherwise.

#include <memory>

class GameRegistry;

std::unique_ptr<GameRegistry> MakeCasinoRegistry();
