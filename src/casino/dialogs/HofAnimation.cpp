#include "casino/dialogs/HofAnimation.h"

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/PlayOnceCycle.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/text/zebText.h"

namespace {

constexpr int kCaptionJustification = 48;  // centred both ways

}  // namespace

void HofAnimation::MyInit() { MyInit(std::string(), false); }

void HofAnimation::MyInit(const std::string& caption, bool quiet) {
    active = 1;
    captionText_ = caption;
    quiet_ = quiet;
    ParamInit(kView, 0, 0, kPriority, -1);
    SetCel(0);
    cycleSpeed = kTicksPerCel;
    if (quiet_) Hide();
    SetScript(new HofAnimationScript);
}

void HofAnimation::ShowCaption() {
    if (caption_) caption_->Hide();
    if (captionText_.empty()) return;
    zebPlane* plane = ZEBMainPlane();
    if (!plane) return;
    const int x = (plane->GetWidth() - kCaptionWidth) / 2;
    const int y = quiet_ ? kQuietCaptionY : kCaptionY;
    const int font = quiet_ ? kQuietCaptionFont : kCaptionFont;
    if (!caption_) caption_ = plane->GetTextItem(kCaptionId);
    if (!caption_) {
        caption_ = plane->AddText(nullptr, kCaptionId, captionText_.c_str(), font, kCaptionWidth, kCaptionHeight, x, y,
                                  kPriority + 1, kCaptionJustification, -1);
        return;
    }
    caption_->SetFont(font);
    caption_->Posn(x, y);
    caption_->SetText(captionText_.c_str());
    caption_->Show();
}

void HofAnimation::Animate(int state) {
    switch (state) {
        case 0:
            ShowCaption();
            if (quiet_) {
                // Told without the burst: the table stays in view.
                if (script_) script_->SetNextStateTicks(1, kQuietTicks);
                break;
            }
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
    if (caption_) caption_->Hide();
    SetCycle(nullptr);
    SetScript(nullptr);
    active = 0;
}

void HofAnimationScript::HandleStateChange() {
    auto* animation = dynamic_cast<HofAnimation*>(GetClient());
    if (animation && epoProductRoom && epoProductRoom->GetHofAnimation() == animation) animation->Animate(GetState());
}
