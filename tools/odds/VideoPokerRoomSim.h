#pragma once
// Hands played through the single-hand video poker room in the casino
// shell, as a player would: bet max, the hint's holds, the draw key.

#include "VideoPokerRoomSimRun.h"

VideoPokerRoomSimResult SimulateVideoPokerRoom(int machineType, long hands, int seed);
