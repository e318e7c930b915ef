/*
 * Shows the rewards tag on the shell's main plane: a prop with a button, a backdrop, the balance,
 * a box of recent triggers and a highlight. Whether the tag is open is not kept here but asked of
 * the shell through TagOpen, and Show lays the parts out to match. A click on the button calls
 * OpenTag, which marks the tag as animating and starts a script; when that script is destroyed the
 * mark is cleared and Show runs again. InitTagDisplay creates the parts and does nothing without a
 * main plane, so the other methods check for null.
 */
#include "shell/rewards/RewardTagDisplay.h"

#include <cstdio>
#include <cstring>

#include "engine/core/zebCycle.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "engine/core/zebGlue.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/rewards/Rewards.h"
#include "shell/rewards/RewardsAmount.h"

using namespace rewardtag;

namespace {

zebPlane* MainPlane() { return ZEBshell ? ZEBshell->GetMainPlane() : nullptr; }

bool RewardsOn() {
    Shell* s = TheShell();
    return s && s->ProductHasRewards();
}

bool TagOpen() {
    Shell* s = TheShell();
    return s && s->IsRewardsOpen();
}

// Deletes through the plane that holds the part; a part that is null or on no plane is left alone.
void DeletePart(zebFeature* part) {
    if (part && part->GetPlane()) part->GetPlane()->DeleteFeature(part, -1);
}

// A missing or hidden part never counts as hit, so callers need not check first.
bool Over(zebFeature* f, zebEvent& event) { return f && !f->IsHidden() && f->OnMe(event); }

}  // namespace

void PlayRewardTagSound(int id) {
    if (Shell* s = TheShell()) s->PlayASound(id, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
}

// ---- the button -----------------------------------------------------------------------

RewardsOpenButton::~RewardsOpenButton() { DeletePart(glint_); }

void RewardsOpenButton::InitOpenButton() {
    zebPlane* plane = MainPlane();
    if (!plane) return;
    plane->AddButton(this, -1, kButtonOpenView, kX, kY, 5, "", 77, 77, 77, -1, 0);
    glint_ = plane->AddViewAsProp(nullptr, -1, kGlintOpenView, kX, kY, 10, nullptr, nullptr, 0, 255, false);
    glint_->Hide();
    // Counted in calls of Doit: a draw of 3 gives 300 + 180 = 480 calls until the first glint.
    countdown_ = 300 + 60 * random(10);
}

// Picks the view afresh each time, so the tag's Show after an animation is enough to turn the
// button and its glint to the new state.
void RewardsOpenButton::Show() {
    const bool open = TagOpen();
    SetView(open ? kButtonOpenView : kButtonClosedView);
    if (glint_) {
        glint_->SetView(open ? kGlintOpenView : kGlintClosedView);
        glint_->Show();
    }
    zebButton::Show();
}

void RewardsOpenButton::Hide() {
    if (glint_) glint_->Hide();
    zebButton::Hide();
}

// Counts down to the next glint, plays it once and draws a new wait. The count stands still while
// the product has no rewards.
void RewardsOpenButton::Doit() {
    if (!RewardsOn() || !glint_) return;
    if (--countdown_ <= 0) {
        glint_->cycleSpeed = 7;
        glint_->SetCycle(new zebCycleForwardToEnd(nullptr));
        countdown_ = 300 + 60 * random(10);
    }
    // With no cycle running, the glint is put back to its first cel to wait there.
    if (!glint_->GetCycle() && glint_->GetCel() != 0) glint_->SetCel(0);
}

void RewardsOpenButton::DoClick() {
    Shell* s = TheShell();
    Player* host = s ? s->GetHost() : nullptr;
    if (!tag_ || !host) return;
    const bool open = TagOpen();
    // OpenTag goes before the setting is changed: the script's constructor calls Show, which
    // chooses the closing or opening view by the state the tag is leaving.
    tag_->OpenTag(!open);
    host->GetCommonSettings().rewardsOpen = open ? 0 : 1;
}

// ---- opening and closing ------------------------------------------------------------

RewardsOpenTagScript::RewardsOpenTagScript(bool opening, RewardTagDisplay* tag) : opening_(opening), tag_(tag) {
    // OpenTag has already set the animating mark, so this Show brings up the moving view, hides
    // the other parts and disables the button.
    if (tag_) tag_->Show();
    SetNextState(0);
    SetTicks(0);
}

// The tag is restored here and not in state 1, so a script removed before its animation ends also
// clears the mark and enables the button again.
RewardsOpenTagScript::~RewardsOpenTagScript() {
    if (!tag_) return;
    tag_->SetAnimating(false);
    tag_->Show();
}

void RewardsOpenTagScript::HandleStateChange() {
    if (!tag_) return;
    switch (GetState()) {
    case 0:
        tag_->SetCel(0);
        // The cycle is given this script to report to, so its end leads on to state 1; the
        // button's glint passes null because nothing follows it.
        tag_->SetCycle(new zebCycleForwardToEnd(this));
        PlayRewardTagSound(opening_ ? kOpenSound : kCloseSound);
        SetNextState(1);
        break;
    case 1:
        // Removing the script deletes it while it runs; the engine frees it
        // when this call returns.
        tag_->SetScript(nullptr);
        return;
    default:
        break;
    }
}

// ---- the trigger lines ----------------------------------------------------------------

RewardsTriggerTextBox::~RewardsTriggerTextBox() {
    // The lines are features of the plane in their own right, so they do not go with the box and
    // must be deleted one by one.
    for (zebText*& line : lines_) {
        DeletePart(line);
        line = nullptr;
    }
}

void RewardsTriggerTextBox::InitTriggerTextBox() {
    zebPlane* plane = MainPlane();
    if (!plane) return;
    plane->AddView(this, -1, kTriggerBoxView, kX, kY, 5, 0, 255, false);
    for (int i = 0; i < 4; ++i) {
        lines_[static_cast<size_t>(i)] =
            plane->AddText(nullptr, -1, i == 0 ? GSS("SID_SHELL_REWARDS_NORECENTTRIGGER") : "", 77, 200, 15, kLinesX,
                           LineY(i), 20, 48, -1);
        lines_[static_cast<size_t>(i)]->Hide();
    }
    zebView::Hide();
    Show(false);
}

// Gives an empty string, not null, for a line out of range or not created, so callers may look at
// the first character straight away.
const char* RewardsTriggerTextBox::GetLine(int line) const {
    zebText* t = line >= 0 && line < 4 ? lines_[static_cast<size_t>(line)] : nullptr;
    return t ? t->GetText() : "";
}

bool RewardsTriggerTextBox::ShouldHandleEvent(zebEvent& event) {
    return event.type == kEventMouseMove && !event.IsClaimed();
}

void RewardsTriggerTextBox::HandleMouseMove(zebEvent& event) { Show(OnMe(event) && *GetLine(1) != '\0'); }

void RewardsTriggerTextBox::Show(bool expanded) {
    if (!TagOpen()) {
        Hide();
        return;
    }
    const bool all = expanded && *GetLine(1) != '\0' && tag_ && !tag_->IsAnimating();
    SetCel(all ? 1 : 0);
    zebView::Show();
    for (int i = 0; i < 4; ++i) {
        zebText* t = lines_[static_cast<size_t>(i)];
        if (!t) continue;
        t->Posn(kLinesX, LineY(i));
        if (i == 0 || all)
            t->Show();
        else
            t->Hide();
    }
}

void RewardsTriggerTextBox::Hide() {
    for (zebText* t : lines_)
        if (t) t->Hide();
    zebView::Hide();
}

// Pushes a new trigger in at the top: lines A, B, C, D become new, A, B, C, and D is dropped.
void RewardsTriggerTextBox::AddStringToTriggerList(int id) {
    if (!lines_[0]) return;
    // Blanked before the shift, or the placeholder would move down and count as an older trigger,
    // letting the box expand after the first one.
    if (std::strcmp(GetLine(0), GSS("SID_SHELL_REWARDS_NORECENTTRIGGER")) == 0) lines_[0]->SetText("");
    // Runs from the bottom up so each line is copied before it is overwritten.
    for (int i = 3; i > 0; --i) lines_[static_cast<size_t>(i)]->SetText(GetLine(i - 1));
    Shell* s = TheShell();
    RoomInterface* entry = s ? s->GetCurrentRoomInterface() : nullptr;
    const char* name = entry ? entry->GetRewardsTriggerName(id) : nullptr;
    const std::string amount = FormatRewardsAmount(s ? s->GetZarvoBucksValueOfTriggerOrProduct(id, false) : 0);
    char text[128];
    // A name too long for the buffer is cut short, which can cost the amount at its end.
    std::snprintf(text, sizeof text, "%s: %s", name ? name : "", amount.c_str());
    lines_[0]->SetText(text);
}

// ---- the tag ------------------------------------------------------------------------------

RewardTagDisplay::~RewardTagDisplay() {
    // Must come before the parts are deleted: a script still running calls Show from its
    // destructor, and Show uses them.
    SetScript(nullptr);
    DeletePart(button_);
    DeletePart(balance_);
    DeletePart(backdrop_);
    DeletePart(triggerBox_);
    DeletePart(highlight_);
}

void RewardTagDisplay::InitTagDisplay() {
    zebPlane* plane = MainPlane();
    if (!plane) return;
    plane->AddViewAsProp(this, -1, kOpenView, kX, kY, 3, nullptr, nullptr, 0, 255, false);
    zebProp::Hide();
    button_ = new RewardsOpenButton(this);
    button_->InitOpenButton();
    backdrop_ = plane->AddView(nullptr, -1, kBackdropView, kX, kY, 10, 0, 255, false);
    backdrop_->Hide();
    balance_ = plane->AddText(nullptr, -1, "", 77, 96, 15, kBalanceX, kBalanceY, 11, 18, -1);
    balance_->Hide();
    triggerBox_ = new RewardsTriggerTextBox(this);
    triggerBox_->InitTriggerTextBox();
    // InitTriggerTextBox ends by showing the box if the tag is open; it is hidden again so that
    // nothing appears before the tag's own Show.
    triggerBox_->Hide();
    highlight_ = plane->AddView(nullptr, -1, kHighlightView, kX, kY, 50, 0, 255, false);
    highlight_->Hide();
}

void RewardTagDisplay::Show() {
    if (!RewardsOn()) return;
    Shell* s = TheShell();
    const bool open = TagOpen();
    if (animating_) {
        zebProp::Hide();
        // The state is still the old one here, so an open tag gets the closing view and a closed
        // one the opening view.
        SetView(open ? kClosingView : kOpeningView);
        zebProp::Show();
        if (backdrop_) backdrop_->Hide();
        if (balance_) balance_->Hide();
        if (triggerBox_) triggerBox_->Hide();
        if (button_) button_->Disable();
        if (highlight_) highlight_->Hide();
        return;
    }
    if (open) {
        SetView(kOpenView);
        zebProp::Show();
        if (backdrop_) backdrop_->Show();
        // GetRewards may create and load the rewards on this call; it gives null for a player who
        // is not human, and the balance then reads as 0.
        Rewards* rewards = s && s->GetHost() ? s->GetHost()->GetRewards() : nullptr;
        if (balance_) {
            balance_->SetTextToWidth(FormatRewardsAmount(rewards ? rewards->GetBalance() : 0).c_str());
            balance_->Posn(kBalanceX, kBalanceY);
            balance_->Show();
        }
        if (triggerBox_) triggerBox_->Show(false);
    } else {
        zebProp::Hide();
        if (backdrop_) backdrop_->Hide();
        if (balance_) balance_->Hide();
        if (triggerBox_) triggerBox_->Hide();
    }
    // Shown in both states, since the button is what opens a closed tag; Enable undoes the Disable
    // made during the animation.
    if (button_) {
        button_->Enable();
        button_->Show();
    }
}

void RewardTagDisplay::Hide() {
    zebProp::Hide();
    if (button_) button_->Hide();
    if (backdrop_) backdrop_->Hide();
    if (balance_) balance_->Hide();
    if (triggerBox_) triggerBox_->Hide();
}

void RewardTagDisplay::Doit() {
    zebProp::Doit();
    if (button_) button_->Doit();
}

// The mark must be set before the script is created, because its constructor calls Show. `opening`
// only chooses the sound; the view comes from TagOpen.
void RewardTagDisplay::OpenTag(bool opening) {
    animating_ = true;
    SetScript(new RewardsOpenTagScript(opening, this));
}

void RewardTagDisplay::AddStringToTriggerList(int id) {
    if (triggerBox_) triggerBox_->AddStringToTriggerList(id);
}

void RewardTagDisplay::SetShowingEarnRewardAnimation(bool) { PlayRewardTagSound(kEarnedSound); }

bool RewardTagDisplay::ShouldHandleEvent(zebEvent& event) {
    // Mouse moves are taken even when claimed, so that the highlight can go out when the mouse
    // leaves the tag.
    if (event.type == kEventMouseMove) return true;
    if (event.IsClaimed() || event.type != kEventMouseUp || event.modifiers != 8) return false;
    return Over(this, event) || Over(backdrop_, event) || Over(triggerBox_, event);
}

void RewardTagDisplay::HandleLeftMouseUp(zebEvent&) { PlayRewardTagSound(kClickSound); }

void RewardTagDisplay::HandleMouseMove(zebEvent& event) {
    if (!highlight_) return;
    // Of the trigger box only the strip above kY + 22 lights the highlight; the other parts count
    // over their whole area.
    const bool lit = RewardsOn() && TagOpen() &&
                     (Over(this, event) || Over(button_, event) || Over(backdrop_, event) ||
                      (Over(triggerBox_, event) && event.y < kY + 22));
    if (lit)
        highlight_->Show();
    else
        highlight_->Hide();
}
