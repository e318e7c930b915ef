#pragma once
// The frame that slides in over the menu bar; once it shows its last cel
// the room writes the host's name and bank on it.

#include "engine/core/zebView.h"

class MenuFrame : public zebProp {
public:
    // Frames for a menu bar of more than four buttons, and for a shorter one.
    static constexpr int kWideView = 3200020;
    static constexpr int kNarrowView = 3200021;

    void CelChanged() override;
};
