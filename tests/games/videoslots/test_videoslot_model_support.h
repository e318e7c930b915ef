#pragma once
// Stops that put chosen symbols in chosen rows of a video slot's screen.

#include <algorithm>
#include <vector>

#include "games/videoslots/MLVSlotTables.h"

// The first strip index of a reel holding the symbol; -1 when it has none.
inline int StopShowing(const MLVSlotMachineSpec& spec, int reel, int symbol) {
    const MLVSlotReelStrip& strip = spec.strips[reel];
    for (int i = 0; i < strip.length; ++i)
        if (strip.symbols[i] == symbol) return i;
    return -1;
}

// Stops showing symbols[r] on row offset `row` (-1 top, 0 centre, 1 bottom)
// of each reel; unwrapped, the model wraps them.
inline std::vector<int> StopsShowing(int machineId, int row, const std::vector<int>& symbols) {
    const MLVSlotMachineSpec& spec = *FindMLVSlotMachine(machineId);
    std::vector<int> stops(symbols.size());
    for (size_t reel = 0; reel < symbols.size(); ++reel)
        stops[reel] = StopShowing(spec, static_cast<int>(reel), symbols[reel]) - row;
    return stops;
}

// Stops with the bonus symbol on the centre row of every reel that carries it.
inline std::vector<int> BonusStops(int machineId) {
    const MLVSlotMachineSpec& spec = *FindMLVSlotMachine(machineId);
    std::vector<int> stops(spec.reels, 0);
    for (int reel = 0; reel < spec.reels; ++reel) stops[reel] = std::max(0, StopShowing(spec, reel, spec.bonusSymbol));
    return stops;
}
