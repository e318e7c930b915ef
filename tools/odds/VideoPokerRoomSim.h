#pragma once
// Hands played through the single-hand video poker room in the casino
// shell, as a player would: bet max, the hint's holds, the draw key.

struct VideoPokerRoomSimResult {
    long hands = 0;
    double returnPercent = 0;        // net of the bet
    double standardErrorPercent = 0;
};

VideoPokerRoomSimResult SimulateVideoPokerRoom(int machineType, long hands, int seed);
