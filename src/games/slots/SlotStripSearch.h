#pragma once
// The search that designed the themes' strips and weights: a walk over
// small changes (one unit of weight moved between two cells of a reel, one
// even cell given another symbol of the reel's set) that keeps a change
// when it brings the exact returns of every coin count no further from the
// wanted band. Run by hand (odds slots --rules design), never at start-up.

#include <string>

#include "games/slots/SlotThemeStrips.h"

struct SlotStripSearchGoal {
    double low = 92;  // percent returned, every coin count
    double high = 94;
    int steps = 20000;
};

// The strips found from `start`; `distance` is how far the coin counts stay
// outside the band, summed (0 inside it).
SlotStrips SearchSlotStrips(int machineId, const SlotStrips& start, const SlotStripSearchGoal& goal, double& distance);
// The strips as a C++ initialiser, as SlotThemeStrips.cpp holds them.
std::string SlotStripsSource(const SlotStrips& strips, int machineId);
