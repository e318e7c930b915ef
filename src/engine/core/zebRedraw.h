#pragma once
// Repainting one dirty rectangle of a window: the planes are walked from
// the top down until, for each part of the rectangle, the topmost plane
// whose background is fully opaque there takes it; that plane paints, then
// the planes above it (which may be translucent there) paint from the
// bottom up. Planes hidden behind an opaque plane are never drawn.

#include "platform/base/Geometry.h"

class VWindow;
class zebPlane;

// r in window coordinates. Installed as the window's offscreen handler.
void ZEBHandleOffscreenUpdate(VWindow* window, sRECT& r);
// Offers r to the window's planes below `above` (all when null), top down,
// until one takes it.
void ZEBHandleOffscreenUpdateFrontToBack(VWindow* window, sRECT& r, zebPlane* above);
// Paints the window's planes above `from` (from the bottom when null) up
// to, not including, `stop` (to the top when null).
void ZEBHandleOffscreenUpdateBackToFront(VWindow* window, sRECT& r, zebPlane* from, zebPlane* stop);
