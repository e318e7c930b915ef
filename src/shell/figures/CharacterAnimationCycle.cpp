#include "shell/figures/CharacterAnimationCycle.h"

#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "shell/figures/CharacterScript.h"

CharacterAnimationCycle::CharacterAnimationCycle(Character* character, int view, int variant, zebScript* caller)
    : zebCycle(caller), character_(character), view_(view) {
    if (!LoadCelListResource(view + variant, cels_)) cels_.Clear();
    startTime_ = ZEBGameTime();
    nextChange_ = startTime_ + cels_.At(0).ticks;
}

void CharacterAnimationCycle::Init(zebProp* prop, bool) {
    zebCycle::Init(prop, false);
    if (prop_) prop_->SetCel(cels_.At(0).cel);
}

bool CharacterAnimationCycle::TimeToChange() {
    // The game time may already stand at the change time, which can be 0.
    if (nextChange_ == -1 || ZEBGameTime() < nextChange_) return false;
    nextChange_ = -1;
    return true;
}

void CharacterAnimationCycle::Doit() {
    if (!active_ || !prop_ || !TimeToChange()) return;
    ++index_;
    if (index_ >= cels_.Count()) {
        CycleDone();
        return;
    }
    const CelEntry entry = cels_.At(index_);
    prop_->SetCel(entry.cel);
    nextChange_ = ZEBGameTime() + entry.ticks;
}
