#include "casino/dialogs/HofAnimation.h"

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/PlayOnceCycle.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRect.h"
#include "engine/text/zebText.h"

namespace {

constexpr int kCaptionJustification = 48;  // centred both ways
constexpr int kPlateMargin = 4;
// The casino's dialog blue, rimmed in gold.
constexpr RGB kPlateRim{200, 160, 64};
constexpr RGB kPlateInside{24, 26, 58};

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
    zebPlane* plane = ZEBMainPlane();
    if (captionText_.empty() || !plane) return;
    const int plateWidth = kQuietPlate.right - kQuietPlate.left;
    const int plateHeight = kQuietPlate.bottom - kQuietPlate.top;
    if (!plate_)
        plate_ = plane->AddRect(nullptr, kCaptionId, plateWidth, plateHeight, kQuietPlate.left, kQuietPlate.top,
                                kPriority + 1, kPlateRim, kPlateInside);
    if (!caption_)
        caption_ = plane->AddText(nullptr, kCaptionId, "", kCaptionFont, kCaptionWidth, kCaptionHeight,
                                  (plane->GetWidth() - kCaptionWidth) / 2, kCaptionY, kPriority + 2,
                                  kCaptionJustification, -1);
    // Inside the plate, a line or two.
    if (!quietCaption_)
        quietCaption_ = plane->AddText(nullptr, kQuietCaptionId, "", kQuietCaptionFont, plateWidth - 2 * kPlateMargin,
                                       plateHeight - 2 * kPlateMargin, kQuietPlate.left + kPlateMargin,
                                       kQuietPlate.top + kPlateMargin, kPriority + 2, kCaptionJustification, -1);
    // The factories show what they make: everything starts hidden.
    HideCaption();
    zebText* shown = GetCaption();
    if (!shown) return;
    if (quiet_ && plate_) plate_->Show();
    shown->SetText(captionText_.c_str());
    shown->Show();
}

void HofAnimation::HideCaption() {
    for (zebFeature* part : {static_cast<zebFeature*>(caption_), static_cast<zebFeature*>(quietCaption_),
                             static_cast<zebFeature*>(plate_)})
        if (part) part->Hide();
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
    HideCaption();
    SetCycle(nullptr);
    SetScript(nullptr);
    active = 0;
}

void HofAnimationScript::HandleStateChange() {
    auto* animation = dynamic_cast<HofAnimation*>(GetClient());
    if (animation && epoProductRoom && epoProductRoom->GetHofAnimation() == animation) animation->Animate(GetState());
}
