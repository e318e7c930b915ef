#pragma once
// The craps table's pictures and the puck's click; every place comes from
// the table's layout (games/craps/CrapsLayout.h).

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Pack.h"

void AddCrapsViews(Pack& pack, FontLibrary& fonts);
