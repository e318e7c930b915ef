#pragma once
// The casino the program runs: its registry holds every game, each one's own
// entry where the game is built and a "not open yet" entry otherwise.

#include <memory>

class GameRegistry;

std::unique_ptr<GameRegistry> MakeCasinoRegistry();
// A test hook: the registries made after it keep game `game`'s placeholder,
// so every game being open, a test still reaches the "not open yet" answer;
// -1 for none.
void KeepGameNotOpenForTests(int game);
