/*
 * Lets the human call, raise or fold and set his raise, from a strip in the screen's lower right
 * corner. Init builds the controls, and Show sets them for a turn from the pot, the bank and the
 * round's bet floor. A click ends in ActionClicked, which hides the panel and leaves a button code
 * for the turn script to poll. The raise is kept only as dollar text, which the step buttons, keys
 * and click parse again. The pot and floor count chips, so they are converted by the low chip
 * amount. A raise click may lift the floor to the amount shown.
 */
#include "poker/table/panels/PokerBettingPanel.h"

#include <algorithm>
#include <cctype>

#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "poker/players/PokerPlayer.h"
#include "poker/players/PokerSeatTags.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/panels/PokerBettingTutorial.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/room/PokerRoom.h"
#include "shell/Money.h"
#include "shell/Shell.h"

namespace betting_panel {

// A strip one button high in the rim below the players' plates, right of
// the menu bar: it covers no player, card, tag, pot nor board at any
// table, whatever the number of players.
constexpr int kScreenWidth = 640, kScreenHeight = 480;
constexpr int kAmountFont = 31;
constexpr int kBankFont = 47;
constexpr int kButtonY = 0;
// Fold moves right at a no-limit table to make room: - at 298, + at 322 and Fold at 346 stand 24
// pixels apart.
constexpr int kCallX = 3, kRaiseX = 152, kFoldX = 302, kNoLimitFoldX = 346;
// With a width of 58 the frames end before x 148 and 297, just short of Raise at 152 and the -
// button at 298. Moving one of these means checking its neighbours.
constexpr int kFrameX[2] = {90, 239};
constexpr int kFrameY = 1;
constexpr int kFrameWidth = 58;
constexpr int kFrameHeight = 23;
// The text sits one pixel inside its frame on every side: 58 - 2 = 56 wide and 23 - 2 = 21 high.
constexpr int kAmountDx = 1, kAmountDy = 1, kAmountWidth = 56, kAmountHeight = 21;
constexpr RGB kFrameShadow{120, 124, 161};
constexpr RGB kFrameLight{255, 255, 255};
// At a no-limit table - and + stand side by side after the raise amount,
// each as tall as the strip's other buttons and wide enough to hit.
constexpr int kDecreaseX = 298, kIncreaseX = 322;
constexpr int kAmountPriority = 3;
constexpr int kDecorPriority = 1;

// The seat's dollars as the panel writes them: "$1,250"; empty below 1
// when `emptyBelowOne`.
std::string DollarText(int64_t dollars, bool emptyBelowOne) {
    if (emptyBelowOne && dollars < 1) return "";
    return FormatPlayTagAmount(dollars);
}

// Dollars of an amount text ("$1,250" or "1250"); 0 for anything else.
int64_t DollarsOf(const char* text) {
    // Show blanks the raise text when no amount applies, and that blank reads back as 0 here.
    if (!text || !*text) return 0;
    return StringToMoney(text).dollars;
}

void ClearTutorialAdvice() {
    if (tutorialDialog) tutorialDialog->ClearTutorialInfo();
}

}  // namespace betting_panel


void CallCheckButton::DoClick() { panel_.ActionClicked(*this, MakePlayDialog::kCallOrCheck); }
void RaiseOpenButton::DoClick() { panel_.ActionClicked(*this, MakePlayDialog::kRaiseOrOpen); }
void FoldButton::DoClick() { panel_.ActionClicked(*this, MakePlayDialog::kFold); }

BetStepButton::BetStepButton(MakePlayDialog& panel, bool up) : panel_(panel), up_(up) {
    // The repeat script calls DoClick every few ticks while the button is
    // held; DoClick lets the first of them wait a moment, as a click is short.
    SetRepeat(kRepeatTicks, 0);
}

// Reached both from the repeat script and from a key; whether the left button is held tells them
// apart.
void BetStepButton::DoClick() {
    if (!IsLeftHeld()) {
        // A key: one step.
        SetState(0);
        panel_.StepBetAmount(up_);
        return;
    }
    // The press itself has already stepped, so repeats are ignored until kFirstRepeatTicks have
    // passed. A short click therefore moves the amount by one step only.
    if (ZEBGameTime() - pressTick_ >= kFirstRepeatTicks) panel_.StepBetAmount(up_);
}

void BetStepButton::HandleLeftMouseDown(zebEvent& event) {
    zebButton::HandleLeftMouseDown(event);
    // If the base class did not take the press, the button is not held and the amount must stay as
    // it is.
    if (!IsLeftHeld()) return;
    pressTick_ = ZEBGameTime();
    panel_.StepBetAmount(up_);
}

void BetStepButton::HandleLeftMouseUp(zebEvent& event) {
    // The press has stepped already: letting go only lets go.
    if (plane_) plane_->CaptureEvents(nullptr);
    // The base handler is not called, so capture, repeat and the held flag are all undone by hand.
    // A repeat that outlived the held flag would look to DoClick like key presses and go on
    // stepping the amount.
    DropRepeat();
    event.Claim();
    ClearHeld();
    const int state = OnMe(event) ? kHighlighted : kNormal;
    Announce(state);
    SetState(state);
}

MakePlayDialog::MakePlayDialog(PokerGame& table) : ViewGroup(false, nullptr), table_(table) {}

// The panel owns these controls. The step buttons are made only at a no-limit table; elsewhere
// their pointers are null and delete does nothing.
MakePlayDialog::~MakePlayDialog() {
    delete call_;
    delete raise_;
    delete fold_;
    delete callAmount_;
    delete bank_;
    delete raiseAmount_;
    delete hintMarker_;
    delete increase_;
    delete decrease_;
}

// Sets up a new button and hands the same pointer back, which is why Init may cast it to the type
// it has just created. A null label key leaves the button without text, and a second key of 0
// means it has none.
zebButton* MakePlayDialog::MakeButton(zebButton* button, int x, int y, const char* labelKey, char key, char key2,
                                      int view) {
    button->SetPlane(this);
    button->ParamInit(view, x, y, kMemberPriority, -1);
    if (labelKey) button->AddText(GSS(labelKey), 72, 75, 74, -1, 0, 0);
    button->SetHotkey(key);
    if (key2) button->SetHotkey2(key2);
    return button;
}

zebText* MakePlayDialog::MakeText(int font, int width, int height, int x, int y, int justification) {
    auto* text = new zebText;
    text->SetPlane(this);
    text->ParamInit("$0", font, width, height, x, y, kMemberPriority, justification, -1);
    return text;
}

void MakePlayDialog::Init() {
    // Read once, here: the background, Fold's place and the step buttons follow from it, and the A
    // and P keys work only when it is set.
    noLimit_ = table_.IsNoLimitTable();
    SetBackgroundView(noLimit_ ? kNoLimitBackgroundView : kBackgroundView, 0);
    // Puts the panel flush with the right and bottom edges of the screen, from the size it has
    // once its background is chosen.
    Posn(betting_panel::kScreenWidth - GetWidth(), betting_panel::kScreenHeight - GetHeight());
    ViewGroup::Init(kNoButtons);

    // Two sunken frames around the call and raise amounts.
    using betting_panel::kFrameHeight, betting_panel::kFrameWidth, betting_panel::kFrameY;
    for (int x : betting_panel::kFrameX) {
        // Dark lines along the top and left and light ones along the bottom and right make the
        // frame look pressed in.
        AddRect(nullptr, -1, kFrameWidth, 1, x, kFrameY, betting_panel::kDecorPriority, betting_panel::kFrameShadow, betting_panel::kFrameShadow);
        AddRect(nullptr, -1, 1, kFrameHeight, x, kFrameY, betting_panel::kDecorPriority, betting_panel::kFrameShadow, betting_panel::kFrameShadow);
        AddRect(nullptr, -1, kFrameWidth, 1, x, kFrameY + kFrameHeight - 1, betting_panel::kDecorPriority, betting_panel::kFrameLight, betting_panel::kFrameLight);
        AddRect(nullptr, -1, 1, kFrameHeight, x + kFrameWidth - 1, kFrameY, betting_panel::kDecorPriority, betting_panel::kFrameLight, betting_panel::kFrameLight);
    }

    call_ = static_cast<CallCheckButton*>(
        MakeButton(new CallCheckButton(*this), betting_panel::kCallX, betting_panel::kButtonY, "SID_POKER_CALL", 'c', 0));
    raise_ = static_cast<RaiseOpenButton*>(
        MakeButton(new RaiseOpenButton(*this), betting_panel::kRaiseX, betting_panel::kButtonY, "SID_POKER_RAISE", 'r', 'o'));
    fold_ = static_cast<FoldButton*>(MakeButton(new FoldButton(*this), noLimit_ ? betting_panel::kNoLimitFoldX : betting_panel::kFoldX,
                                                betting_panel::kButtonY, "SID_POKER_FOLD", 'f', 0,
                                                noLimit_ ? kNoLimitFoldView : kButtonView));

    const int amountY = kFrameY + betting_panel::kAmountDy;
    callAmount_ = MakeText(betting_panel::kAmountFont, betting_panel::kAmountWidth, betting_panel::kAmountHeight,
                           betting_panel::kFrameX[0] + betting_panel::kAmountDx, amountY, zebText::kJustLeft | zebText::kJustCentreDown);
    // The seat's bank: kept for the panel's readers; the plate shows it.
    bank_ = MakeText(betting_panel::kBankFont, 60, 19, 8, 41, zebText::kJustCentreAcross | zebText::kJustCentreDown);
    raiseAmount_ = MakeText(betting_panel::kAmountFont, betting_panel::kAmountWidth, betting_panel::kAmountHeight,
                            betting_panel::kFrameX[1] + betting_panel::kAmountDx, amountY, zebText::kJustLeft | zebText::kJustCentreDown);

    hintMarker_ = new zebView;
    hintMarker_->SetPlane(this);
    hintMarker_->ParamInit(kHintMarkerView, 0, 0, kHintMarkerPriority, -1);

    AddGroupMember(callAmount_, true);
    callAmount_->SetPri(betting_panel::kAmountPriority);
    AddGroupMember(raiseAmount_, true);
    raiseAmount_->SetPri(betting_panel::kAmountPriority);
    AddGroupButton(call_, true);
    AddGroupButton(raise_, true);
    AddGroupButton(fold_, true);
    AddGroupMember(hintMarker_, false);

    if (noLimit_) {
        increase_ = new IncreaseBetButton(*this);
        increase_->SetPlane(this);
        increase_->ParamInit(kIncreaseView, betting_panel::kIncreaseX, betting_panel::kButtonY, kMemberPriority, -1);
        // The + key (= unshifted) and the keypad's +.
        increase_->SetHotkey('=');
        increase_->SetHotkey2('+');
        // Kept hidden until the dialog's own Show reveals it together with the panel.
        increase_->Hide();
        increase_->Enable();
        decrease_ = new DecreaseBetButton(*this);
        decrease_->SetPlane(this);
        decrease_->ParamInit(kDecreaseView, betting_panel::kDecreaseX, betting_panel::kButtonY, kMemberPriority, -1);
        decrease_->SetHotkey('-');
        decrease_->Hide();
        decrease_->Enable();
    }
}

// Changes the raise button, its menu items and the remembered label key together. FillTutorial
// reads that key later to tell Open from Raise, so changing the button's text directly would leave
// the instructions wrong.
void MakePlayDialog::NameRaiseMenuItem(const char* key, const char* hotkey) {
    raiseLabelKey_ = key;
    raiseMenuHotkey_ = hotkey;
    if (raise_) raise_->SetText(GSS(key));
    if (!ZEBroom) return;
    // The same command may be found under several indexes; the walk renames each item until the
    // room returns none.
    for (int n = 0;; ++n) {
        zebMenuItem* item = ZEBroom->GetMenuItem(PokerRoom::kOpenOrRaiseItem, n);
        if (!item) break;
        item->SetHotkeyDescription(hotkey);
        item->SetText(zebMenu::StripMnemonic(GSS(key)).c_str());
    }
}

// Only the wording and the hotkey shown in the menu change. The button itself answers to both R
// and O from Init on.
void MakePlayDialog::ShowOpenButton() { NameRaiseMenuItem("SID_POKER_OPEN", "O"); }
void MakePlayDialog::ShowRaiseButton() { NameRaiseMenuItem("SID_POKER_RAISE", "R"); }

void MakePlayDialog::SetStepButtonsEnabled(bool enable) {
    for (zebButton* b : {static_cast<zebButton*>(increase_), static_cast<zebButton*>(decrease_)})
        if (b) b->EnableDisable(enable);
}

// Prepares the panel for the current seat's turn. raiseAmount is in dollars; noOpen keeps the
// Raise label when checking is free, and noRaise turns the raise off while a check or bet is
// possible.
void MakePlayDialog::Show(int raiseAmount, bool noOpen, bool noRaise, short hintAction) {
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    PokerPot& pot = table_.GetPot();
    // A low chip amount of zero or less counts as one dollar, so that converting between chips and
    // dollars neither gives all zeros nor divides by zero.
    const int64_t chip = table_.GetLowChipAmount() > 0 ? table_.GetLowChipAmount() : 1;
    const int64_t bank = seat ? seat->GetBank() : 0;
    // The call is capped at the bank: 40 chips of $5 ask for $200, but a seat with $150 sees $150.
    const int64_t callAmount = std::min(pot.GetChipsNeededToCall() * chip, bank);

    if (tutorialDialog) tutorialDialog->SetTutorialInfo(kPokerBettingTutorialItems, PokerBettingTutorialPage());
    table_.EnableActionsMenu(true, callAmount == 0);
    SetButtonClicked(0);

    // The labels start as Call and Raise each turn and are changed below when nothing is owed;
    // without this reset, last turn's Check or Open would stay.
    callLabelKey_ = "SID_POKER_CALL";
    if (call_) call_->SetText(GSS(callLabelKey_));
    ShowRaiseButton();
    if (fold_) fold_->Enable();
    if (hintMarker_) hintMarker_->Hide();

    if (callAmount_) callAmount_->SetText(betting_panel::DollarText(callAmount, true).c_str());
    if (callAmount == 0) {
        callLabelKey_ = "SID_POKER_CHECK";
        if (call_) call_->SetText(GSS(callLabelKey_));
        if (!noOpen) ShowOpenButton();
    }
    if (bank_) bank_->SetText(betting_panel::DollarText(bank, true).c_str());

    const int64_t floorDollars = static_cast<int64_t>(table_.GetRoundBetFloor()) * chip;
    // The suggestion never goes under the round's floor: with a floor of 20 chips of $5, a
    // suggested $60 is shown as $100.
    const int64_t amount = std::max<int64_t>(floorDollars, raiseAmount);
    const bool raisePossible = pot.IsRaisePossible();
    const bool showAmount = amount >= 1 && (raisePossible || callAmount == 0);
    bool raiseEnabled = true;
    // Facing a call, a raise needs both an amount and a pot that still allows one. With nothing to
    // call, only the noRaise test below can turn it off.
    if (callAmount > 0 && (amount == 0 || !raisePossible)) raiseEnabled = false;
    if (pot.IsCheckOrBetPossible() && noRaise) raiseEnabled = false;
    if (raiseAmount_) raiseAmount_->SetText(showAmount ? betting_panel::DollarText(amount, false).c_str() : "");
    if (raise_) raise_->EnableDisable(raiseEnabled);
    SetStepButtonsEnabled(raiseEnabled);
    if (ZEBroom) ZEBroom->RoomEnableMenuItem(PokerRoom::kOpenOrRaiseItem, raiseEnabled);
    // Advice to raise falls back to call or check when the raise button is off, so that the hint
    // doesn't point at a button that can't be pressed.
    if (hintAction == kRaiseOrOpen && !raiseEnabled) hintAction = kCallOrCheck;

    zebPlane::Show();
    // Must come after the labels are settled, because the instructions are worded from the label
    // keys.
    FillTutorial(raiseEnabled);
    // The advice is only remembered; the marker was hidden above and appears when ShowHintMarker
    // is called.
    hintAction_ = hintAction;
    if (increase_) increase_->Show();
    if (decrease_) decrease_->Show();
}

void MakePlayDialog::FillTutorial(bool raiseEnabled) {
    if (!tutorialDialog) return;
    char name[256] = "";
    if (Shell* shell = TheShell()) shell->GetAIName(static_cast<CIDEnum>(table_.GetTutorialCharacter()), name);
    tutorialDialog->ModifyTutorialText(kPokerTutorialHintGiverItem, nullptr, PokerHintGiverText(name).c_str());
    // Compares the label keys and not the words on the buttons, so the test holds in any language.
    // Show has set both keys by now, which matters because a string can't be built from a null
    // pointer.
    const bool check = std::string(callLabelKey_) == "SID_POKER_CHECK";
    const bool open = std::string(raiseLabelKey_) == "SID_POKER_OPEN";
    tutorialDialog->ModifyTutorialText(kPokerTutorialInstructionsItem, nullptr,
                                       PokerActionInstructions(check, open, raiseEnabled).c_str());
    const int family = table_.GetRuleSet().GetGameType(table_.GetMasterGameNumber());
    // Only draw and stud games get their hint here. In hold'em the turn script writes the same
    // item itself after the panel is shown.
    if (family == kPokerDrawFamily)
        tutorialDialog->ModifyTutorialText(kPokerTutorialHintItem, nullptr, PokerDrawHint(table_).c_str());
    else if (family == kPokerStudFamily)
        tutorialDialog->ModifyTutorialText(kPokerTutorialHintItem, nullptr, PokerStudSummary(table_).c_str());
}

void MakePlayDialog::ActionClicked(zebButton& button, int value) {
    betting_panel::ClearTutorialAdvice();
    table_.EnableActionsMenu(false, false);
    button.SetState(0);
    zebPlane::Hide();
    // This code is what the turn script polls for; until it is set, the script goes on waiting.
    SetButtonClicked(value);
    if (value != kRaiseOrOpen || !raiseAmount_) return;
    const int64_t chip = table_.GetLowChipAmount() > 0 ? table_.GetLowChipAmount() : 1;
    const int64_t dollars = betting_panel::DollarsOf(raiseAmount_->GetText());
    // The floor is only ever raised here, and part chips are dropped: with $5 chips and a floor of
    // 10, a text of $103 passes $50 and sets the floor to 103 / 5 = 20 chips.
    if (dollars > static_cast<int64_t>(table_.GetRoundBetFloor()) * chip)
        table_.SetRoundBetFloor(static_cast<long>(dollars / chip));
}

// Moves the raise text one step up or down, growing the step while presses follow closely, and
// keeps it between the smallest bet allowed and the bank.
void MakePlayDialog::StepBetAmount(bool up) {
    if (!raiseAmount_) return;
    const int family = table_.GetRuleSet().GetGameType(table_.GetMasterGameNumber());
    const int64_t baseStep =
        LaterBettingRound(table_, family) ? table_.GetCasinoSecondChipAmount() : table_.GetCasinoFirstChipAmount();
    // A button or key held down (presses close together, as a key repeats)
    // steps further the longer it is held: from the table's step to a
    // hundred of them.
    static constexpr int64_t kHeldSteps[] = {1, 1, 1, 2, 2, 5, 5, 10, 10, 20, 50, 100};
    constexpr int kHeldPressTicks = 20;
    constexpr int kLastHeldStep = static_cast<int>(sizeof kHeldSteps / sizeof kHeldSteps[0]) - 1;
    const int now_tick = ZEBGameTime();
    // A pause of more than 20 ticks, a change of direction or the very first press starts again at
    // the smallest step; the last entry of the table is the most it can reach.
    heldPresses_ = (stepTick_ >= 0 && now_tick - stepTick_ <= kHeldPressTicks && heldUp_ == up)
                       ? std::min(heldPresses_ + 1, kLastHeldStep)
                       : 0;
    stepTick_ = now_tick;
    heldUp_ = up;
    // With a base of $5, presses held without a break step by 5, 5, 5, 10, 10, 25, 25, 50, 50,
    // 100, 250 and then 500 each time.
    const int64_t step = baseStep * kHeldSteps[heldPresses_];
    const int64_t now = betting_panel::DollarsOf(raiseAmount_->GetText());
    const int64_t chip = table_.GetLowChipAmount() > 0 ? table_.GetLowChipAmount() : 1;
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const int64_t bank = seat ? seat->GetBank() : 0;
    const int64_t floor = static_cast<int64_t>(table_.GetRoundBetFloor()) * chip;
    if (up) {
        // At $100 with a bank of $120 and a base of $25, a single step would reach $125 and is
        // refused, while a held step of $50 is cut to $120. The test that next exceeds now also
        // keeps the cut from lowering an amount already at or over the bank.
        int64_t next = now + step;
        // A long step stops at the whole bank.
        if (next > bank && step > baseStep) next = bank;
        if (next > bank || next <= now) return;
        raiseAmount_->SetText(betting_panel::DollarText(next, false).c_str());
    } else {
        // With a base of $25 and a floor of $40, a held step of $125 from $100 lands on $40, but a
        // single step from $60 would give $35 and is refused.
        int64_t next = now - step;
        // A long step stops at the smallest bet allowed.
        if (step > baseStep && (next < baseStep || next < floor)) next = std::max(baseStep, floor);
        if (next < baseStep || next < floor || next >= now) return;
        raiseAmount_->SetText(betting_panel::DollarText(next, false).c_str());
    }
}

// Writes a whole-bank or pot-sized raise into the text without clicking anything. It returns false
// and leaves the text alone when the table has a limit, the raise is off, the panel is hidden or
// the amount falls below the floor.
bool MakePlayDialog::SetBetAmount(BetAmount which) {
    if (!noLimit_ || !raiseAmount_ || !raise_ || !raise_->IsEnabled() || IsHidden()) return false;
    const int64_t chip = table_.GetLowChipAmount() > 0 ? table_.GetLowChipAmount() : 1;
    PokerPlayer* seat = table_.GetCurrentPokerPlayer();
    const int64_t bank = seat ? seat->GetBank() : 0;
    const int64_t floor = static_cast<int64_t>(table_.GetRoundBetFloor()) * chip;
    int64_t amount = bank;
    if (which == BetAmount::kPot) {
        // A pot-sized bet: the pot once this seat has called.
        const int64_t toCall = static_cast<int64_t>(table_.GetPot().GetChipsNeededToCall()) * chip;
        // A pot of 30 chips and a call of 10 at $5 each give 150 + 50 = $200; a bank of $180 cuts
        // that to $180.
        amount = std::min(bank, static_cast<int64_t>(table_.GetPot().GetTotalChipsInPot()) * chip + toCall);
    }
    if (amount < 1 || amount < floor) return false;
    raiseAmount_->SetText(betting_panel::DollarText(amount, false).c_str());
    return true;
}

zebButton* MakePlayDialog::ButtonOf(int action) const {
    switch (action) {
        case kCallOrCheck: return call_;
        case kRaiseOrOpen: return raise_;
        case kFold: return fold_;
        default: return nullptr;
    }
}

// Presses a button from code by the same path as a real click, so the panel hides and the code is
// set as usual. False means that nothing happened, because the button is unknown or disabled or
// the panel is hidden.
bool MakePlayDialog::ClickAction(int action) {
    zebButton* button = ButtonOf(action);
    if (!button || !button->IsEnabled() || IsHidden()) return false;
    button->DoClick();
    return true;
}

void MakePlayDialog::ShowHintMarker(int action) {
    if (!hintMarker_) return;
    zebButton* button = ButtonOf(action);
    // The marker sits one pixel inside the advised button's corner; for an action without a button
    // it goes to the panel's own corner.
    const int x = button ? button->GetX() + 1 : 1;
    const int y = button ? button->GetY() + 1 : 1;
    hintMarker_->Posn(x, y);
    hintMarker_->SetPri(kHintMarkerPriority);
    hintMarker_->Show();
}

std::string MakePlayDialog::GetBetAmountText() const {
    const char* text = raiseAmount_ ? raiseAmount_->GetText() : nullptr;
    return text ? text : "";
}

void MakePlayDialog::HandleEvent(zebEvent& event) {
    // A hidden panel takes no keys, so its shortcuts work only while it waits for an answer.
    if (event.IsClaimed() || IsHidden()) return;
    // The cast keeps tolower within its valid range for key codes above 127. This key is not
    // claimed, so it still reaches the group's own handling below.
    if (event.type == kEventKeyPress && std::tolower(static_cast<unsigned char>(event.keyCode)) == 't') {
        if (epoProductRoom) epoProductRoom->ShowHint();
    }
    // No limit: A puts the whole bank in the raise, P a pot-sized bet.
    if (event.type == kEventKeyPress && noLimit_) {
        const int key = std::tolower(static_cast<unsigned char>(event.keyCode));
        // The key is claimed only if the amount was really set; a refused A or P goes on to the
        // group like any other key.
        if ((key == 'a' && SetBetAmount(BetAmount::kAllIn)) || (key == 'p' && SetBetAmount(BetAmount::kPot))) {
            event.Claim();
            return;
        }
    }
    ViewGroup::HandleEvent(event);
}
