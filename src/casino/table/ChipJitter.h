#pragma once
// Chips of a stack sit up to two pixels off the bet's point, either way,
// so that a stack looks placed by hand. Each call draws anew.

#include "engine/core/zebGlue.h"

inline int ChipJitter(int value) {
    if (random(2) != 0) return value - random(3);
    return value + random(3);
}
