#pragma once
// Rounds played through the multi-hand video poker room in the casino
// shell, as a player would: the hand count, bet max, the hint's holds and
// the draw key, with the screen drawing every hand.

#include "VideoPokerRoomSimRun.h"

VideoPokerRoomSimResult SimulateVPMultiRoom(int machineType, int hands, long rounds, int seed);
