#pragma once
// A child plane of the main plane that draws into a print canvas of its own
// instead of the screen, on a white background.

#include "engine/core/zebPlane.h"

class zebPrintPlane : public zebPlane {
public:
    zebPrintPlane(int width, int height);
};
