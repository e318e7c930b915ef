#include "casino/dialogs/HofAnimation.h"

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/PlayOnceCycle.h"

void HofAnimation::MyInit() {
    active = 1;
    ParamInit(kView, 0, 0, kPriority, -1);
    SetCel(0);
    cycleSpeed = kTicksPerCel;
    SetScript(new HofAnimationScript);
}

void HofAnimation::Animate(int state) {
    switch (state) {
        case 0:
            if (script_) script_->SetNextState(1);
            Show();
            SetCel(0);
            SetCycle(new PlayOnceCycle(script_));
            break;
        case 1:
            if (epoProductRoom && epoProductRoom->GetHofAnimation() == this)
                epoProductRoom->StopHallOfFameAnimation();
            else
                Stop();
            break;
        default:
            break;
    }
}

void HofAnimation::Stop() {
    Hide();
    SetCycle(nullptr);
    SetScript(nullptr);
    active = 0;
}

void HofAnimationScript::HandleStateChange() {
    auto* animation = dynamic_cast<HofAnimation*>(GetClient());
    if (animation && epoProductRoom && epoProductRoom->GetHofAnimation() == animation) animation->Animate(GetState());
}
