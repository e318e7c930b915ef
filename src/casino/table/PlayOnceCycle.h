#pragma once
// Runs a prop's cels once from the first to the last and then ends. A
// picture of one cel (or none: its art missing) ends at the first step
// instead of waiting for a cel it can never reach, so a script waiting on
// it always goes on.

#include "engine/core/zebCycle.h"

class PlayOnceCycle : public zebCycleForwardToEnd {
public:
    explicit PlayOnceCycle(zebScript* script = nullptr) : zebCycleForwardToEnd(script) {}

    void Doit() override {
        if (active_ && prop_ && lastCel_ <= 0) {
            if (TimeToChange()) CycleDone();
            return;
        }
        zebCycleForwardToEnd::Doit();
    }
};
