// The casino's entry point. The main thread runs the window system's event
// loop; the game runs on its own thread (see platform/GameThread.h).

#include "AppRunner.h"

int main(int argc, char** argv) { return CasinoMain(argc, argv); }
