#pragma once
// What both video poker room lines share: the casino shell with a silent
// host, one room entered with its deals shown at once and its machine on a
// seeded generator, and rounds played as a player would (bet max, the
// hint's holds, the draw key), tallied as a return and its standard error.

#include <memory>

#include "casino_shell_harness.h"
#include "platform/base/OSRandom.h"

class VideoPokerRoomBase;

struct VideoPokerRoomSimResult {
    long rounds = 0;
    double returnPercent = 0;  // net of the bet on every hand
    double standardErrorPercent = 0;
};

class VideoPokerRoomSimRun {
public:
    VideoPokerRoomSimRun(int game, int machineType, int seed);
    ~VideoPokerRoomSimRun();
    VideoPokerRoomSimRun(const VideoPokerRoomSimRun&) = delete;
    VideoPokerRoomSimRun& operator=(const VideoPokerRoomSimRun&) = delete;

    // Makes `room` (new, owned by the shell) the current room and plays it.
    void Enter(VideoPokerRoomBase* room);
    // Rounds of `stake` credits, buying `buy` credits whenever the meter
    // holds less than a stake; stops early if a key is refused.
    VideoPokerRoomSimResult Play(long rounds, int stake, int buy);

private:
    CasinoShellHarness harness_;
    OSRandom random_;
    VideoPokerRoomBase* room_ = nullptr;
};
