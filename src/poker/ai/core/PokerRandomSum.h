#pragma once
// The sum of two random() draws, taken in a fixed order (operands of + may be
// evaluated in either order, and a scripted test relies on the order).

#include "engine/core/zebGlue.h"

inline int PokerRandomSum(int firstLimit, int secondLimit) {
    const int first = random(firstLimit);
    return first + random(secondLimit);
}
