#pragma once
// For long simulations played through the rooms: the shell runs as always
// but nothing is drawn into the frame (no test of them looks at it, and
// drawing is most of a pass). Painting comes back when it goes.

#include "engine/core/zebRedraw.h"
#include "platform/app/VWindow.h"

class ScopedNoPainting {
public:
    ScopedNoPainting() { SetOffscreenUpdateHandler(nullptr); }
    ~ScopedNoPainting() { SetOffscreenUpdateHandler(ZEBHandleOffscreenUpdate); }
    ScopedNoPainting(const ScopedNoPainting&) = delete;
    ScopedNoPainting& operator=(const ScopedNoPainting&) = delete;
};
