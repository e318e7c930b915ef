#pragma once
// A game gesture played on a figure's body while it speaks: the cel list
// "CDS " view + variant, each cel held for its ticks of game time.

#include <cstdint>

#include "cards/CelList.h"
#include "engine/core/zebCycle.h"

class Character;

class CharacterAnimationCycle : public zebCycle {
public:
    // A list over 1,024 bytes is reported and plays as empty.
    CharacterAnimationCycle(Character* character, int view, int variant, zebScript* caller);

    void Init(zebProp* prop, bool hideWhenDone) override;
    void Doit() override;
    bool TimeToChange() override;

    int GetView() const { return view_; }
    int GetIndex() const { return index_; }
    int GetCount() const { return cels_.Count(); }

private:
    Character* character_;
    int32_t view_;
    CelList cels_;
    int32_t index_ = 0;
    int32_t startTime_ = 0;
    int32_t nextChange_ = -1;  // -1: no change due
};
