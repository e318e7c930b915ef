#include "engine/controls/zebButton.h"

#include <cctype>

#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebText.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/SysInfo.h"
#include "platform/app/VWindow.h"

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

// ---- zebButton -------------------------------------------------------------------------

zebButton::zebButton() { UpdateCel(); }

zebButton::~zebButton() { DeleteLabel(); }

void zebButton::DeleteLabel() {
    zebText* label = Label();
    labelWatch_.reset();
    label_ = nullptr;
    delete label;
}

void zebButton::Announce(int state) {
    if (ZEBshell) ZEBshell->HandleUserEventButtonStateChange(this, state);
}

void zebButton::SetButtonCels(int normal, int pressed, int disabled, int highlighted) {
    stateCels_[0] = normal;
    stateCels_[1] = pressed;
    stateCels_[2] = disabled;
    stateCels_[3] = highlighted;
    UpdateCel();
}

void zebButton::SetState(int state) {
    if (state == state_) return;
    state_ = state;
    UpdateCel();
}

void zebButton::UpdateCel() {
    if (celUpdateDisabled_ || state_ < 0 || state_ > 3) return;
    SetCel(stateCels_[state_]);
    if (Label()) Label()->SetFont(labelFonts_[state_], -1, defaultFTColor);
}

void zebButton::AddText(const char* text, int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                        int xOffset, int yOffset) {
    if (pressedFont == -1) pressedFont = normalFont;
    if (disabledFont == -1) disabledFont = normalFont;
    if (highlightedFont == -1) highlightedFont = pressedFont;
    labelFonts_[0] = normalFont;
    labelFonts_[1] = pressedFont;
    labelFonts_[2] = disabledFont;
    labelFonts_[3] = highlightedFont;

    DeleteLabel();
    label_ = new zebText;
    labelWatch_ = std::make_unique<zebWatch>(label_->Lifetime());
    Label()->SetPlane(plane_);
    PositionText();
    const int width = labelRect_.right - labelRect_.left;
    const int height = labelRect_.bottom - labelRect_.top;
    Label()->ParamInit(text, normalFont, width, height, GetX() + labelRect_.left + GetBitmapX(),
                      GetY() + labelRect_.top + GetBitmapY(), GetPri() + 1, labelJustification_, -1);
    Label()->SetJustOffsets(xOffset, yOffset);
    PositionText();
    if (IsNotHidden()) Label()->Show();
}

void zebButton::SetText(const char* text) {
    if (Label()) Label()->SetText(text);
}

void zebButton::SetTextToWidth(const char* text) {
    if (Label()) Label()->SetTextToWidth(text);
}

const char* zebButton::GetText() const { return Label() ? Label()->GetText() : ""; }

int zebButton::GetTextFontNumber() const { return Label() ? Label()->GetFontNumber() : -1; }

void zebButton::SetTextJust(int justification) {
    if (Label()) Label()->SetJust(justification);
}

void zebButton::SetJustOffsets(int x, int y) {
    if (Label()) Label()->SetJustOffsets(x, y);
}

void zebButton::SetLineSpacing(int spacing) {
    if (Label()) Label()->SetLineSpacing(spacing);
}

void zebButton::PositionText() {
    // The fully opaque part of the current cel, in view-local pixels.
    labelRect_ = sprite_ ? GetMaximalOpaqueRect() : sRECT{0, 0, GetWidth(), GetHeight()};
    if (!Label()) return;
    Label()->SetWidth(labelRect_.right - labelRect_.left);
    Label()->SetHeight(labelRect_.bottom - labelRect_.top);
    Label()->Posn(GetX() + labelRect_.left + GetBitmapX(), GetY() + labelRect_.top + GetBitmapY());
}

void zebButton::TextPosn(int dx, int dy) {
    if (Label()) Label()->Posn(Label()->GetX() + dx, Label()->GetY() + dy);
}

void zebButton::ToggleFont(bool pressed) {
    if (Label()) Label()->SetFont(labelFonts_[pressed ? 1 : 0], -1, defaultFTColor);
}

void zebButton::SetView(int view) {
    zebView::SetView(view);
    if (Label()) PositionText();
}

void zebButton::Posn(int x, int y) {
    zebActor::Posn(x, y);
    if (Label()) PositionText();
}

void zebButton::SetPri(int priority) {
    zebActor::SetPri(priority);
    if (Label()) Label()->SetPri(priority + 1);
}

void zebButton::Show() {
    zebActor::Show();
    if (Label()) {
        PositionText();
        Label()->Show();
    }
}

void zebButton::Hide() {
    ClearHeld();
    DropRepeat();
    if (enabled_) SetState(kNormal);
    zebActor::Hide();
    if (Label()) Label()->Hide();
}

void zebButton::SetAlpha(unsigned char alpha) {
    zebView::SetAlpha(alpha);
    if (Label()) Label()->SetAlpha(alpha);
}

void zebButton::Enable() {
    if (!enabled_) ClearHeld();
    enabled_ = 1;
    const bool under = plane_ && OnMeXY(plane_->GetCursorX(), plane_->GetCursorY());
    SetState(under ? kHighlighted : kNormal);
}

void zebButton::Disable() {
    ClearHeld();
    enabled_ = 0;
    DropRepeat();
    SetState(kDisabled);
}

void zebButton::EnableDisable(bool enable) {
    if (enable)
        Enable();
    else
        Disable();
}

void zebButton::SetHotkey(char c) { hotkey_ = Lower(c); }

void zebButton::SetHotkey2(char c) { hotkey2_ = Lower(c); }

void zebButton::SetRepeat(int delay, int interval) {
    repeatDelay_ = delay;
    repeatInterval_ = interval;
}

void zebButton::DoClick() {
    if (plane_) plane_->DoClick(id_);
}

void zebButton::DoRightClick() {
    if (plane_) plane_->DoRightClick(id_);
}

// ---- input -----------------------------------------------------------------------------

bool zebButton::ShouldHandleEvent(zebEvent& event) {
    if (!enabled_) return false;
    return zebFeature::ShouldHandleEvent(event);
}

void zebButton::HandleLeftMouseDown(zebEvent& event) {
    if ((event.modifiers & kModDoubleClick) && !allowDoubleClicks_) return;
    event.Claim();
    leftHeld_ = 1;
    if (plane_) plane_->CaptureEvents(this);
    Announce(kPressed);
    SetState(kPressed);
    if (repeatDelay_ != -1) SetScript(new zebButtonRepeatScript(false));
}

void zebButton::HandleRightMouseDown(zebEvent& event) {
    if (!rightButton) return;
    event.Claim();
    rightHeld_ = 1;
    if (plane_) plane_->CaptureEvents(this);
    Announce(kPressed);
    SetState(kPressed);
    if (repeatDelay_ != -1) SetScript(new zebButtonRepeatScript(true));
}

void zebButton::HandleMouseMove(zebEvent& event) {
    if (!leftHeld_ && !(rightHeld_ && rightButton)) {
        if (OnMe(event) && !event.IsClaimed()) {
            Announce(kHighlighted);
            SetState(kHighlighted);
            event.Claim();
        } else {
            Announce(kNormal);
            SetState(kNormal);
        }
        return;
    }
    event.Claim();
    if (OnMe(event)) {
        Announce(kPressed);
        SetState(kPressed);
    } else {
        Announce(kNormal);
        SetState(kNormal);
        DropRepeat();  // not restored when the pointer comes back
    }
}

void zebButton::HandleLeftMouseUp(zebEvent& event) {
    if (plane_) plane_->CaptureEvents(nullptr);
    DropRepeat();
    event.Claim();
    ClearHeld();
    if (OnMe(event)) {
        SetState(kHighlighted);
        Announce(kHighlighted);
        DoClick();
    } else {
        Announce(kNormal);
        SetState(kNormal);
    }
}

void zebButton::HandleRightMouseUp(zebEvent& event) {
    if (!rightButton) return;
    if (plane_) plane_->CaptureEvents(nullptr);
    DropRepeat();
    event.Claim();
    ClearHeld();
    if (OnMe(event)) {
        Announce(kHighlighted);
        SetState(kHighlighted);
        DoRightClick();
    } else {
        Announce(kNormal);
        SetState(kNormal);
    }
}

bool zebButton::ShouldHandleKeyPress(zebEvent& event) {
    if (event.IsClaimed()) return false;
    const char c = Lower(static_cast<char>(event.keyCode));
    if (c == 0) return false;
    return c == hotkey_ || c == hotkey2_ || (rightButton && c == rightHotkey_);
}

void zebButton::HandleKeyPress(zebEvent& event) {
    const char c = Lower(static_cast<char>(event.keyCode));
    zebWatch alive(Lifetime());
    Announce(kPressed);
    SetState(kPressed);
    // Show the pressed picture at once.
    if (plane_ && plane_->GetWindow()) plane_->GetWindow()->ForceUpdate();
    OSSleep(100);
    Announce(kNormal);
    SetState(kNormal);
    event.Claim();
    if (c == hotkey_ || c == hotkey2_)
        DoClick();
    else
        DoRightClick();
}

// ---- zebRolloverButton -----------------------------------------------------------------

void zebRolloverButton::SetSounds(int click, int rollover, int alternate) {
    clickSound_ = click;
    rolloverSound_ = rollover;
    alternateRolloverSound_ = alternate;
}

void zebRolloverButton::SetState(int state) {
    int sound = 0;
    if (state_ == kHighlighted && state == kPressed) sound = clickSound_;
    if (state_ == kNormal && state == kHighlighted) sound = sysInfo.easterMode ? alternateRolloverSound_ : rolloverSound_;
    if (sound != 0 && ZEBshell) ZEBshell->PlayASound(sound, nullptr, false, 5, 1, 1.0f, 0.5f, nullptr);
    zebButton::SetState(state);
}

// ---- zebButtonRepeatScript -----------------------------------------------------------------

void zebButtonRepeatScript::HandleStateChange() {
    auto* button = dynamic_cast<zebButton*>(GetClient());
    if (!button) return;
    switch (GetState()) {
        case 0:
            SetNextStateTicks(1, button->GetRepeatDelay());
            break;
        case 1:
            SetNextStateTicks(0, button->GetRepeatInterval());
            if (button->IsEnabled() && button->IsNotHidden()) {
                if (right_)
                    button->DoRightClick();
                else
                    button->DoClick();
            }
            break;
        default:
            break;
    }
}

// ---- planes ------------------------------------------------------------------------------

void UnhighlightButtonsOf(zebPlane* plane) {
    if (!plane) return;
    for (int i = 0; i < plane->buttons.Size(); ++i) {
        auto* button = dynamic_cast<zebButton*>(plane->buttons.At(i));
        if (!button) continue;
        if (button->GetState() == zebButton::kHighlighted) button->SetState(zebButton::kNormal);
        else if (button->GetState() == 7) button->SetState(4);  // a check box's highlighted states
    }
}

zebButton* zebPlane::AddButton(zebButton* button, int id, int view, int x, int y, int priority, const char* label,
                               int font1, int font2, int font3, int font4, char hotkey) {
    if (!button) button = new zebButton;
    buttons.AddToBack(button);
    button->SetPlane(this);
    button->ParamInit(view, x, y, priority, id);
    if (font1 != -1) button->AddText(label, font1, font2, font3, font4, 0, 0);
    button->SetHotkey(hotkey);
    button->Show();
    return button;
}

zebButton* zebPlane::GetButton(int id) { return dynamic_cast<zebButton*>(GetFeature(id, &buttons)); }
