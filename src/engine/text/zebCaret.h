#pragma once
// Blinks a text's insertion caret: 30 ticks on, 30 ticks off. The edit box
// runs it as the script of a prop it owns while it has the focus.

#include "engine/core/zebScript.h"

class zebText;

class CaretScript : public zebScript {
public:
    static constexpr int kBlinkTicks = 30;

    explicit CaretScript(zebText* text) : text_(text) {}

    void HandleStateChange() override;

private:
    zebText* text_;
};
