#pragma once
// Pieces of the lobby's dress that the casino's other screens wear too, so
// that the hall looks the same wherever it shows.

#include "mkresources/core/Canvas.h"

namespace casinolobbykit {

// Art-deco fans across the wall from top to bottom: thin gold arcs, barely
// there (alpha out of 255).
void DecoWall(Canvas& c, double top, double bottom, int alpha);

}  // namespace casinolobbykit
