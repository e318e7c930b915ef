#pragma once
// The human's betting panel: call or check, raise or open, fold, and at a
// no-limit table the size of a bet with its + and - buttons. The play
// script shows it at the human's turn and polls its clicked value (1 call
// or check, 2 raise or open, 3 fold) until a button sets it. While it is
// up it fills the tutorial panel with the turn's instructions and hints.

#include <cstdint>
#include <string>

#include "casino/dialogs/ViewGroup.h"
#include "poker/table/core/PokerTableFactory.h"

class MakePlayDialog;
class PokerGame;
class zebText;
class zebView;

// The five buttons of the panel; each acts on its panel when clicked.
class CallCheckButton : public zebButton {
public:
    explicit CallCheckButton(MakePlayDialog& panel) : panel_(panel) {}
    void DoClick() override;

private:
    MakePlayDialog& panel_;
};

class RaiseOpenButton : public zebButton {
public:
    explicit RaiseOpenButton(MakePlayDialog& panel) : panel_(panel) {}
    void DoClick() override;

private:
    MakePlayDialog& panel_;
};

class FoldButton : public zebButton {
public:
    explicit FoldButton(MakePlayDialog& panel) : panel_(panel) {}
    void DoClick() override;

private:
    MakePlayDialog& panel_;
};

// No limit's + and -: a step as the mouse button goes down and, held, a
// step every few ticks (ever larger, as the panel's steps grow when they
// come close together); letting go steps no further. Their keys step once
// a press, and a held key repeats as the keyboard repeats it.
class BetStepButton : public zebButton {
public:
    static constexpr int kFirstRepeatTicks = 18;
    static constexpr int kRepeatTicks = 4;

    BetStepButton(MakePlayDialog& panel, bool up);
    void DoClick() override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;

private:
    MakePlayDialog& panel_;
    bool up_;
    int32_t pressTick_ = 0;
};

class IncreaseBetButton : public BetStepButton {
public:
    explicit IncreaseBetButton(MakePlayDialog& panel) : BetStepButton(panel, true) {}
};

class DecreaseBetButton : public BetStepButton {
public:
    explicit DecreaseBetButton(MakePlayDialog& panel) : BetStepButton(panel, false) {}
};

class MakePlayDialog : public ViewGroup, public PokerActionPanel {
public:
    // Clicked values.
    static constexpr int kCallOrCheck = 1;
    static constexpr int kRaiseOrOpen = 2;
    static constexpr int kFold = 3;

    static constexpr int kBackgroundView = 100012;
    static constexpr int kNoLimitBackgroundView = 65010;
    static constexpr int kIncreaseView = 65009;
    static constexpr int kDecreaseView = 65008;
    static constexpr int kNoLimitFoldView = 65011;
    static constexpr int kButtonView = 3200222;
    static constexpr int kHintMarkerView = 5016;
    static constexpr int kHintMarkerPriority = 100;

    explicit MakePlayDialog(PokerGame& table);
    ~MakePlayDialog() override;

    // ---- PokerActionPanel --------------------------------------------------------------------
    void Init() override;
    void Posn(int x, int y) override { ViewGroup::Posn(x, y); }
    void Hide() override { zebPlane::Hide(); }
    bool ClickAction(int action) override;
    int GetSuggestedAction() const override { return hintAction_; }
    void ShowHintMarker(int action) override;
    std::string GetBetAmountText() const override;

    using ViewGroup::Init;
    // Fills and shows the panel for the table's current seat. A raiseAmount
    // of 0 or -1 leaves the raise amount at the round's largest bet.
    void Show(int raiseAmount, bool noOpen, bool noRaise, short hintAction);
    void Show() { Show(0, false, false, 0); }
    void ShowOpenButton();
    void ShowRaiseButton();
    void HandleEvent(zebEvent& event) override;

    // ---- What the buttons do -------------------------------------------------------------------
    // Clears the tutorial's advice, disables the action menu, hides the panel
    // and stores the clicked value; a raise also lifts the round's floor to
    // the amount shown when that is larger.
    void ActionClicked(zebButton& button, int value);
    // One round's bet size up (never above the seat's bank) or down (never
    // below one step nor below the round's largest bet).
    void StepBetAmount(bool up);
    // No limit: the raise's amount becomes the whole bank (all in) or a
    // pot-sized bet, within the bank and not below the round's floor; false
    // when the panel takes no amount now.
    enum class BetAmount { kAllIn, kPot };
    bool SetBetAmount(BetAmount which);

    // ---- What tests and the room read ----------------------------------------------------------
    CallCheckButton* GetCallCheckButton() const { return call_; }
    RaiseOpenButton* GetRaiseOpenButton() const { return raise_; }
    FoldButton* GetFoldButton() const { return fold_; }
    IncreaseBetButton* GetIncreaseButton() const { return increase_; }
    DecreaseBetButton* GetDecreaseButton() const { return decrease_; }
    zebView* GetHintMarker() const { return hintMarker_; }
    zebText* GetCallAmountText() const { return callAmount_; }
    zebText* GetBankText() const { return bank_; }
    zebText* GetRaiseAmountText() const { return raiseAmount_; }
    // The string keys the call/check and raise/open buttons now read.
    const char* GetCallLabelKey() const { return callLabelKey_; }
    const char* GetRaiseLabelKey() const { return raiseLabelKey_; }
    // What the raise/open menu item was last named: its key and hot key.
    const char* GetRaiseMenuLabelKey() const { return raiseLabelKey_; }
    const char* GetRaiseMenuHotkey() const { return raiseMenuHotkey_; }
    bool IsNoLimit() const { return noLimit_; }

private:
    zebButton* ButtonOf(int action) const;
    zebButton* MakeButton(zebButton* button, int x, int y, const char* labelKey, char key, char key2,
                          int view = kButtonView);
    zebText* MakeText(int font, int width, int height, int x, int y, int justification);
    void NameRaiseMenuItem(const char* key, const char* hotkey);
    void SetStepButtonsEnabled(bool enable);
    // Tutorial items 10, 0 and 1 for the turn.
    void FillTutorial(bool raiseEnabled);

    PokerGame& table_;
    CallCheckButton* call_ = nullptr;
    RaiseOpenButton* raise_ = nullptr;
    FoldButton* fold_ = nullptr;
    IncreaseBetButton* increase_ = nullptr;
    DecreaseBetButton* decrease_ = nullptr;
    int16_t hintAction_ = 0;
    zebView* hintMarker_ = nullptr;
    zebText* callAmount_ = nullptr;
    zebText* bank_ = nullptr;
    zebText* raiseAmount_ = nullptr;
    const char* callLabelKey_ = "SID_POKER_CALL";
    const char* raiseLabelKey_ = "SID_POKER_RAISE";
    const char* raiseMenuHotkey_ = "R";
    bool noLimit_ = false;
    // The last step's game tick and direction, and how long it has been held.
    int32_t stepTick_ = -1;
    bool heldUp_ = false;
    int heldPresses_ = 0;
};
