#pragma once
// The built-in blink lists of the human silhouettes, and the choice of one
// for a silhouette's head view (some silhouettes never blink, the playful
// ones have lists of their own).

#include <cstddef>

#include "cards/CelList.h"

namespace silhouette {

inline constexpr int kFirstIndexedView = 1012012;

struct BlinkList {
    const CelEntry* entries;  // null: no list
    size_t count;
};

BlinkList StandardBlink();
BlinkList WomanLook();
BlinkList Vegies0Blink();
BlinkList Vegies1Blink();
BlinkList Octopus1Blink();
BlinkList Octopus2Blink();
BlinkList Chili1Blink();
BlinkList Corn1Blink();
BlinkList Cat1Blink();

// The list for a silhouette with that head view; draws with random().
BlinkList ChooseBlink(int headView);

}  // namespace silhouette
