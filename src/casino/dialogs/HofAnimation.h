#pragma once
// The burst drawn over the whole room when a hall-of-fame record falls:
// view 3207405 from the screen's top left corner, above everything, run
// once at 3 ticks per cel, then hidden. The room makes one on the first
// record and replays it from cel 0 for later ones; a record while it runs
// changes nothing.

#include <cstdint>

#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"

class HofAnimation : public zebActor {
public:
    static constexpr int kView = 3207405;
    static constexpr int kPriority = 2000;
    static constexpr int kTicksPerCel = 3;

    HofAnimation() = default;

    // Starts the burst from cel 0; its script plays it at the next tick.
    void MyInit();
    // 0: show and run the cels, cueing the script at the end; 1: stop
    // through the room.
    void Animate(int state);
    // Hidden, no cycle, no script, inactive.
    void Stop();
    bool IsActive() const { return active != 0; }

    int32_t active = 1;
};

class HofAnimationScript : public zebScript {
public:
    void HandleStateChange() override;
};
