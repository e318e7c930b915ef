#pragma once
// The push button: an actor whose cel shows one of four states (normal,
// pressed, disabled, highlighted), with an optional text label laid over
// the opaque part of its picture. It tracks the mouse itself, answers
// hotkeys, repeats its click while held when asked to, and reports a click
// to its plane by its feature ID. Every state change caused by input is
// announced to the shell first (the hook for button sounds).

#include <cstdint>
#include <memory>

#include "engine/core/zebScript.h"
#include "engine/core/zebLifetime.h"
#include "engine/core/zebView.h"

class zebPlane;
class zebText;

class zebButton : public zebActor {
public:
    enum State { kNormal = 0, kPressed = 1, kDisabled = 2, kHighlighted = 3 };
    static constexpr int kLabelJustification = 48;  // centred both ways
    static constexpr int kDefaultLabelFont = 2;

    zebButton();
    ~zebButton() override;

    // ---- introduced, in this order ----
    virtual void DoClick();
    virtual void DoRightClick();
    using zebView::SetView;
    virtual void SetView(int view);
    virtual void Enable();
    virtual void Disable();
    virtual void EnableDisable(bool enable);
    virtual void SetState(int state);
    // A font of -1 takes a default: pressed and disabled the normal font,
    // highlighted the pressed one.
    virtual void AddText(const char* text, int normalFont, int pressedFont, int disabledFont, int highlightedFont,
                         int xOffset, int yOffset);
    virtual void SetText(const char* text);
    virtual void SetTextToWidth(const char* text);
    // Places the label over the fully opaque part of the current cel.
    virtual void PositionText();
    virtual void UpdateCel();

    // ---- overridden ----
    bool ShouldHandleEvent(zebEvent& event) override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleRightMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    void HandleRightMouseUp(zebEvent& event) override;
    void HandleMouseMove(zebEvent& event) override;
    void HandleKeyPress(zebEvent& event) override;
    bool ShouldHandleKeyPress(zebEvent& event) override;
    void Posn(int x, int y) override;
    void SetPri(int priority) override;
    void Hide() override;
    void Show() override;

    void SetAlpha(unsigned char alpha);
    int GetState() const { return state_; }
    void SetButtonCels(int normal, int pressed, int disabled, int highlighted);
    void SetButtonDefaultCels() { SetButtonCels(0, 1, 2, 3); }
    int GetStateCel(int state) const { return state >= 0 && state < 4 ? stateCels_[state] : 0; }
    void DisableCelUpdate() { celUpdateDisabled_ = 1; }
    void EnableCelUpdate() { celUpdateDisabled_ = 0; }
    bool IsCelUpdateDisabled() const { return celUpdateDisabled_ != 0; }
    bool IsEnabled() const { return enabled_ != 0; }
    void SetHotkey(char c);
    void SetHotkey2(char c);
    void SetRightHotkey(char c) { rightHotkey_ = c; }
    char GetHotKey() const { return hotkey_; }
    // In ticks; a delay of -1 turns repeating off, an interval of -1 gives
    // only the first repeat.
    void SetRepeat(int delay, int interval);
    void SetAllowDoubleClicks(bool allow) { allowDoubleClicks_ = allow; }
    bool GetAllowDoubleClicks() const { return allowDoubleClicks_ != 0; }
    int GetRepeatDelay() const { return repeatDelay_; }
    int GetRepeatInterval() const { return repeatInterval_; }

    zebText* GetLabel() const { return Label(); }
    const char* GetText() const;
    int GetTextFontNumber() const;
    void SetTextJust(int justification);
    void SetJustOffsets(int x, int y);
    void SetLineSpacing(int spacing);
    const sRECT& GetLabelRect() const { return labelRect_; }
    int GetLabelFont(int state) const { return state >= 0 && state < 4 ? labelFonts_[state] : -1; }
    void TextPosn(int dx, int dy);
    void ToggleFont(bool pressed);

    // Game buttons that want right clicks set this directly.
    int32_t rightButton = 0;

protected:
    // Announces an input-caused state change to the shell.
    void Announce(int state);
    void ClearHeld() { leftHeld_ = rightHeld_ = 0; }
    void DropRepeat() { SetScript(nullptr); }

    // The label, unless it was deleted elsewhere (a plane emptying its cast
    // may delete it before the button).
    zebText* Label() const { return labelWatch_ && labelWatch_->Alive() ? label_ : nullptr; }
    void DeleteLabel();

    zebText* label_ = nullptr;
    std::unique_ptr<zebWatch> labelWatch_;
    int32_t state_ = kNormal;
    int32_t stateCels_[4] = {0, 1, 2, 3};
    int32_t enabled_ = 1;
    char hotkey_ = 0;
    char hotkey2_ = 0;
    char rightHotkey_ = 0;
    int32_t repeatDelay_ = -1;
    int32_t repeatInterval_ = -1;
    int32_t celUpdateDisabled_ = 0;
    int32_t allowDoubleClicks_ = 1;
    sRECT labelRect_;
    int32_t labelFonts_[4] = {kDefaultLabelFont, kDefaultLabelFont, kDefaultLabelFont, kDefaultLabelFont};
    int32_t labelJustification_ = kLabelJustification;
};

// A button with click and rollover sounds.
class zebRolloverButton : public zebButton {
public:
    explicit zebRolloverButton(int clickSound = 0, int rolloverSound = 0, int alternateRolloverSound = 0)
        : clickSound_(clickSound), rolloverSound_(rolloverSound), alternateRolloverSound_(alternateRolloverSound) {}

    void SetState(int state) override;
    void SetSounds(int click, int rollover, int alternate);

private:
    int32_t clickSound_;
    int32_t rolloverSound_;
    int32_t alternateRolloverSound_;
};

// Repeats a held button's click: the first after the repeat delay, then
// every delay + interval ticks. Runs as the button's own prop script.
class zebButtonRepeatScript : public zebScript {
public:
    explicit zebButtonRepeatScript(bool right) : right_(right) {}
    void HandleStateChange() override;

private:
    bool right_;
};

// Pressed and highlighted buttons of a plane drop back to their plain
// states (the plane's UnhighlightButtons).
void UnhighlightButtonsOf(zebPlane* plane);
