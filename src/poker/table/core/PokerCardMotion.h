#pragma once
// Carries a dealt card's actor across the table above everything else and
// cues the dealing script once, when the card lands; the actor then goes
// back to the priority it had when it took off.

#include <cstdint>

#include "engine/core/zebMotion.h"

class CardMotion : public zebMotion {
public:
    // Above every card, tag and panel of the table.
    static constexpr int kFlyingPriority = 1005;

    explicit CardMotion(zebScript* client);
    // Lands the actor at `landingPriority` rather than the one it had.
    CardMotion(zebScript* client, int landingPriority);

    void Init(zebActor* actor) override;
    void MotionDone() override;

private:
    int32_t priorityBefore_ = 0;
    bool landingGiven_ = false;
    bool landed_ = false;
};
