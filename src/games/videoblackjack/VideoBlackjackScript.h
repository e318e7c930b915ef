#pragma once
// One of the machine's animations: it runs the machine's current script one
// state at a time, waiting the ticks each state asks for, and drops itself
// from its parent when the machine says the script has ended.

#include "engine/core/zebScript.h"

class VideoBlackjackState;

class VideoBlackjackScript : public zebScript {
public:
    explicit VideoBlackjackScript(VideoBlackjackState& machine) : machine_(&machine) {}
    ~VideoBlackjackScript() override;
    void HandleStateChange() override;
    // The machine goes away first, or the script has ended: the script
    // touches the machine no more.
    void Detach() { machine_ = nullptr; }

private:
    VideoBlackjackState* machine_;
};
