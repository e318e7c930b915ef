#include "games/horseracing/HorseRacingBetEditBox.h"

#include "engine/core/zebEvent.h"
#include "engine/core/zebPlane.h"

int HorseRacingBetEditBox::Horse() const {
    const int horse = GetID() - kFirstBoxId;
    return horse < 0 ? 0 : horse >= kHorseCount ? kHorseCount - 1 : horse;
}

bool HorseRacingBetEditBox::ShouldHandleEvent(zebEvent& event) {
    if (event.type == kEventMouseDown) return zebFeature::ShouldHandleEvent(event);
    return zebEditBox::ShouldHandleEvent(event);
}

bool HorseRacingBetEditBox::ShouldHandleKeyPress(zebEvent& event) {
    if (event.keyCode == kTabKey) return IsEnabled();
    if (!IsEnabled() || !zebEditBox::ShouldHandleKeyPress(event)) return false;
    if (event.keyCode == kKeyBackspace) return true;
    if (event.modifiers & kModSpecialKey) return false;
    return HorseStakeAcceptsKey(GetText() ? GetText() : "", static_cast<char>(event.keyCode));
}

bool HorseRacingBetEditBox::SyncAndTidy(bool emptyZero) {
    const int horse = Horse();
    state_.SetStakeText(horse, GetText() ? GetText() : "");
    if (!state_.TidyStakeText(horse, emptyZero)) return false;
    SetText(state_.StakeText(horse).c_str());
    return true;
}

void HorseRacingBetEditBox::HandleKeyPress(zebEvent& event) {
    if (event.keyCode != kTabKey) {
        zebEditBox::HandleKeyPress(event);
        state_.SetStakeText(Horse(), GetText() ? GetText() : "");
        Refresh();
        return;
    }
    event.Claim();
    // Shift-Tab goes up the card (to the next higher horse), Tab down.
    const int step = (event.modifiers & kModShift) ? 1 : kHorseCount - 1;
    const int next = (Horse() + step) % kHorseCount;
    zebPlane* plane = plane_;
    Disable();
    if (SyncAndTidy(false)) Refresh();
    if (zebEditBox* box = plane ? plane->GetEditBox(kFirstBoxId + next) : nullptr) box->Enable();
}

void HorseRacingBetEditBox::HandleLeftMouseDown(zebEvent& event) {
    zebEditBox::HandleLeftMouseDown(event);
    zebPlane* plane = plane_;
    if (!plane) return;
    bool changed = false;
    for (int h = 0; h < kHorseCount; ++h) {
        auto* box = dynamic_cast<HorseRacingBetEditBox*>(plane->GetEditBox(kFirstBoxId + h));
        if (!box) continue;
        box->Disable();
        if (box != this && box->SyncAndTidy(true)) changed = true;
    }
    Enable();
    if (changed) Refresh();
}
