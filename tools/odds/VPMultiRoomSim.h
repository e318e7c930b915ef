#pragma once
// Rounds played through the multi-hand video poker room in the casino
// shell, as a player would: the hand count, bet max, the hint's holds and
// the draw key, with the screen drawing every hand.

struct VPMultiRoomSimResult {
    long rounds = 0;
    double returnPercent = 0;  // net of the bet on every hand
    double standardErrorPercent = 0;
};

VPMultiRoomSimResult SimulateVPMultiRoom(int machineType, int hands, long rounds, int seed);
