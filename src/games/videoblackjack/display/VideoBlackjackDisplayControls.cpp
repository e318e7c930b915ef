// The screen's controls through a game: the machine and touch buttons with
// their menu commands, the meters, the insurance question, the rules screen
// and the hint.

#include "engine/controls/zebButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "games/videoblackjack/VideoBlackjackState.h"
#include "games/videoblackjack/display/VideoBlackjackDisplay.h"
#include "games/videoblackjack/display/VideoBlackjackDisplayLayout.h"

using namespace vb_layout;

namespace {

constexpr int kMachineButtons = 4;
// Indexed by machine button number, in step with the menu items below. AddMachineButtons passes
// the same index on as the button's identifier, so a reordering must cover both tables and the
// kVBButton constants.
constexpr int kMachineButtonViews[kMachineButtons] = {kBetOneButton, kBetMaxButton, kCashOutButton, kBillSlotButton};
// Menu commands of the machine buttons (the bill slot has none).
constexpr int kMachineButtonItems[kMachineButtons] = {kVBItemBetOne, kVBItemBetMax, kVBItemCashOut, 0};
// Menu commands of the touch buttons by id (rules and back have none).
constexpr int kTouchItems[kVBTouchButtons] = {kVBItemYes,    kVBItemNo,    0,         kVBItemSplit, kVBItemDouble,
                                              kVBItemStand,  kVBItemDeal,  kVBItemHit, 0};
// Four pairs of touch buttons share a place: rules and back at x 43, yes and split at 223, no and
// stand at 313, deal and hit at 403. These two priorities decide which of a pair covers the other.
constexpr int kTouchOffPriority = 1;
constexpr int kTouchOnPriority = 2;
constexpr int kMachineButtonPriority = 2;

}  // namespace

// ---- Buttons ----------------------------------------------------------------------------------------------

void VideoBlackjackDisplay::AddMachineButtons() {
    for (int b = 0; b < kMachineButtons; ++b) {
        auto* button = new zebButton;
        button->ParamInit(kMachineButtonViews[b], 0, 0, kMachineButtonPriority, b);
        if (b == kVBButtonInsertMoney) {
            // The slot is drawn on the cabinet: the button is its click area.
            button->SetButtonCels(0, 0, 0, 0);
        } else {
            button->SetButtonDefaultCels();
            button->ClickSolidOnly(true);
        }
        // Buttons start out disabled and become usable only through ApplyControls, which reads the
        // wanted flags.
        button->Disable();
        button->Show();
        machineButtons_[b] = button;
    }
    // Set directly, so nothing is enabled yet; the next ApplyControls picks it up. Nothing else in
    // these controls clears the flag, so the rules screen alone can block the slot.
    wantMachine_[kVBButtonInsertMoney] = true;
}

// Creates the touch buttons at the low priority and routes their clicks to TouchClicked with the
// button's identifier. The closing ApplyControls brings buttons and menu commands into line with
// the wanted flags.
void VideoBlackjackDisplay::AddTouchButtons() {
    for (int id = 0; id < kVBTouchButtons; ++id) {
        auto* button = new VideoBlackjackTouchButton([this](int clicked) { TouchClicked(clicked); });
        button->ParamInit(kTouchViews[id], kTouchX[id], kTouchY, kTouchOffPriority, id);
        button->SetButtonDefaultCels();
        button->Disable();
        button->Show();
        touch_[id] = button;
    }
    ApplyControls();
}

bool VideoBlackjackDisplay::TouchUsable(int id) const {
    if (!wantTouch_[id] || scriptRunning_) return false;
    // True when both sides agree: with the rules up only the back button passes, with them down
    // every button but back. Hit, for example, gives true == false while the rules show, so it is
    // refused even though the game still wants it.
    return rulesUp_ == (id == kVBTouchBack);
}

bool VideoBlackjackDisplay::MachineButtonUsable(int button) const {
    if (!wantMachine_[button] || rulesUp_) return false;
    // Money goes in at any time; the bets and the cash-out wait for the
    // machine's animations.
    return button == kVBButtonInsertMoney || !scriptRunning_;
}

// Recomputes every control from the flags instead of switching single ones, so any change to a
// wanted flag, scriptRunning_ or rulesUp_ has to be followed by this call. Buttons not yet created
// are skipped, and an item number of 0 means there is no menu command to switch.
void VideoBlackjackDisplay::ApplyControls() {
    for (int id = 0; id < kVBTouchButtons; ++id) {
        if (!touch_[id]) continue;
        const bool on = TouchUsable(id);
        touch_[id]->EnableDisable(on);
        // The usable one of two buttons sharing a place is drawn on top.
        touch_[id]->SetPri(on ? kTouchOnPriority : kTouchOffPriority);
        if (kTouchItems[id]) host_.EnableMenuItem(kTouchItems[id], on);
    }
    for (int b = 0; b < kMachineButtons; ++b) {
        if (!machineButtons_[b]) continue;
        const bool on = MachineButtonUsable(b);
        machineButtons_[b]->EnableDisable(on);
        if (kMachineButtonItems[b]) host_.EnableMenuItem(kMachineButtonItems[b], on);
    }
}

// Records what the game wants, even while a script or the rules screen keeps the button unusable.
// An unchanged wish returns early and so refreshes nothing.
void VideoBlackjackDisplay::WantTouch(int id, bool on) {
    if (id < 0 || id >= kVBTouchButtons || wantTouch_[id] == on) return;
    wantTouch_[id] = on;
    ApplyControls();
}

void VideoBlackjackDisplay::WantMachineButton(int button, bool on) {
    if (button < 0 || button >= kMachineButtons || wantMachine_[button] == on) return;
    wantMachine_[button] = on;
    ApplyControls();
}

bool VideoBlackjackDisplay::IsMachineButtonEnabled(int button) const {
    return button >= 0 && button < kMachineButtons && machineButtons_[button] && machineButtons_[button]->IsEnabled();
}

bool VideoBlackjackDisplay::IsShowingTouchButton(int id) {
    return id >= 0 && id < kVBTouchButtons && touch_[id] && touch_[id]->IsEnabled();
}

// A button that is disabled at the moment ignores the request, so callers need not check first.
void VideoBlackjackDisplay::ClickTouchButton(int id) {
    if (IsShowingTouchButton(id)) touch_[id]->DoClick();
}

// Leaves the wanted flags alone, so wishes changed during a script take effect when it ends.
// Before the screen is built only the flag is kept.
void VideoBlackjackDisplay::ShowScriptRunning(bool running) {
    if (scriptRunning_ == running) return;
    scriptRunning_ = running;
    if (built_) ApplyControls();
}

void VideoBlackjackDisplay::TouchClicked(int id) {
    // Checked again at the click itself, so a choice that has stopped being usable never reaches
    // the machine.
    if (!IsShowingTouchButton(id)) return;
    hint_->Hide();
    PlaySound(kVBSoundTouch);
    switch (id) {
        case kVBTouchYes: machine_.PlayerWantsInsurance(true); break;
        case kVBTouchNo: machine_.PlayerWantsInsurance(false); break;
        case kVBTouchRules: ShowRules(); break;
        case kVBTouchSplit:
            // The button is offered when the cards allow a split, so the full check comes only
            // now. A refusal shows a message and leaves the hand and the buttons as they were.
            if (machine_.PlayerCanSplit())
                machine_.Split();
            else
                ZEBMessageBox(GSS("SID_VIDEOBLACKJACK_CANTSPLIT_MESSAGE"), GSS("SID_VIDEOBLACKJACK_CANTSPLIT_TITLE"), 0);
            break;
        case kVBTouchDouble:
            if (machine_.PlayerCanDouble())
                machine_.Double();
            else
                ZEBMessageBox(GSS("SID_VIDEOBLACKJACK_CANTDOUBLE_MESSAGE"), GSS("SID_VIDEOBLACKJACK_CANTDOUBLE_TITLE"),
                              0);
            break;
        case kVBTouchStand: machine_.Stand(); break;
        case kVBTouchDeal:
            // The call for money ends once a deal is asked for, before the machine starts its
            // work.
            FlashBillInsert(false);
            machine_.Deal();
            break;
        case kVBTouchHit: machine_.Hit(); break;
        case kVBTouchBack: HideRules(); break;
        default: break;
    }
}

// ---- Meters and the moments of a game ------------------------------------------------------------------------

void VideoBlackjackDisplay::ShowInitial() {
    if (!built_) return;
    // Opens the betting stage between games. ShowCredits below settles the cash-out button, and
    // Deal is left to ShowBetIncrease.
    WantMachineButton(kVBButtonBetOne, machine_.PlayerCanBet());
    WantMachineButton(kVBButtonBetMax, machine_.PlayerCanBet());
    WantTouch(kVBTouchRules, true);
    ShowCredits();
    ShowBet();
    if (machine_.PlayerOutOfMoney()) host_.ShowOutOfMoneyDialog();
}

void VideoBlackjackDisplay::ShowCredits() {
    if (!built_) return;
    creditsMeter_.SetValue(machine_.GetCredits());
    creditsMeter_.Show();
    // Cash-out is decided anew with each credit update, so a change in credits needs no separate
    // call for the button.
    WantMachineButton(kVBButtonCashOut, machine_.PlayerCanCashOut());
}

void VideoBlackjackDisplay::ShowBet() {
    if (!built_) return;
    betMeter_.SetValue(machine_.GetCreditsBet());
    betMeter_.Show();
}

void VideoBlackjackDisplay::ShowBetIncrease() {
    if (!built_) return;
    ShowCredits();
    ShowBet();
    // Only ever turns Deal on; ShowBeforeDeal turns it off again. With a bet of 0 the button stays
    // as it was.
    if (machine_.GetCreditsBet() > 0) WantTouch(kVBTouchDeal, true);
}

// Clears what the last game left on screen and closes the betting. Deal has to go before
// ShowAfterDeal offers Hit, since both stand at x 403.
void VideoBlackjackDisplay::ShowBeforeDeal() {
    if (!built_) return;
    for (VideoBlackjackScoreDisplay& s : scores_) s.Hide();
    HideSplitIndicator();
    StopAnimation(panel_);
    WantMachineButton(kVBButtonBetOne, false);
    WantMachineButton(kVBButtonBetMax, false);
    WantTouch(kVBTouchDeal, false);
    texts_[kInsurancePaidText]->Hide();
    ShowPlayerAndDealerDetails();
    for (zebProp* tag : tags_) {
        StopAnimation(tag);
        tag->Hide();
    }
    FlashGameOver(false);
}

// Covers the play choices and the insurance answers; Rules, Deal and Back are left alone.
void VideoBlackjackDisplay::HideActions() {
    for (int id : {kVBTouchHit, kVBTouchStand, kVBTouchDouble, kVBTouchSplit, kVBTouchYes, kVBTouchNo})
        WantTouch(id, false);
}

void VideoBlackjackDisplay::ShowAfterDeal() {
    if (!built_) return;
    // An open question takes the place of the play choices. Once it is answered, another call here
    // is what offers them.
    if (machine_.IsInsuranceQuestionOpen()) {
        ShowInsurance();
        return;
    }
    // Double down and split are offered on the cards alone; the money is
    // asked when they are pressed.
    WantTouch(kVBTouchHit, machine_.PlayerCanHit());
    WantTouch(kVBTouchStand, machine_.PlayerCanStand());
    WantTouch(kVBTouchDouble, machine_.DoublePossible());
    WantTouch(kVBTouchSplit, machine_.SplitPossible());
}

void VideoBlackjackDisplay::ShowInsurance() {
    if (!built_) return;
    // Yes and No stand where Split and Stand do, so the play choices must be withdrawn before the
    // answers are offered.
    for (int id : {kVBTouchHit, kVBTouchStand, kVBTouchDouble, kVBTouchSplit}) WantTouch(id, false);
    // The question stands above the meters: the bet and the credits stay in
    // view while the player decides what to pay.
    texts_[kInsuranceText]->Show();
    WantTouch(kVBTouchYes, true);
    WantTouch(kVBTouchNo, true);
}

void VideoBlackjackDisplay::HideInsurance() {
    if (!built_) return;
    texts_[kInsuranceText]->Hide();
    WantTouch(kVBTouchYes, false);
    WantTouch(kVBTouchNo, false);
    // The answer may have cost credits, so both meters are read again from the machine. The play
    // choices are not brought back here.
    ShowCredits();
    ShowBet();
}

void VideoBlackjackDisplay::ShowAfterStand() {
    if (!built_) return;
    HideActions();
    HideInsurance();
}

// Ends the game on screen without reopening the bets, which ShowInitial does. HideInsurance also
// refreshes both meters, so they show the machine's current figures beside the result.
void VideoBlackjackDisplay::ShowAfterGame() {
    if (!built_) return;
    if (!DealingDemo()) host_.ClearTutorial();
    HideActions();
    HideInsurance();
    ShowGameResult();
    FlashGameOver(true);
}

// ---- The rules screen and the hint ------------------------------------------------------------------------------

void VideoBlackjackDisplay::ShowRules() {
    // Refused during a script, because Back would be unusable too and the player could not leave
    // the screen until the script ended.
    if (!built_ || scriptRunning_ || rulesUp_) return;
    rules_->Show();
    hint_->Hide();
    rulesUp_ = true;
    // Written directly because rulesUp_ changes as well, and one ApplyControls then covers both.
    // The game's other wishes stay stored for HideRules to bring back.
    wantTouch_[kVBTouchBack] = true;
    ApplyControls();
}

void VideoBlackjackDisplay::HideRules() {
    if (!built_ || !rulesUp_) return;
    rules_->Hide();
    rulesUp_ = false;
    wantTouch_[kVBTouchBack] = false;
    ApplyControls();
}

void VideoBlackjackDisplay::ShowHints() {
    // A hint points at a play button, so it is refused whenever those are covered, blocked or
    // replaced by the insurance question.
    if (!built_ || rulesUp_ || scriptRunning_ || texts_[kInsuranceText]->IsNotHidden()) return;
    if (!machine_.IsGameInProgress() || machine_.IsGameSettled() || !machine_.IsPlayersTurn()) return;
    struct Place {
        int view, x;
    };
    // Stand is the fallback for every action the switch does not name. Advice to hit, for example,
    // gives view 3217142 at x 403, exactly over the Hit button.
    Place place = {kHintStand, kTouchX[kVBTouchStand]};
    switch (machine_.GetAI().GetPlayerAction(machine_.GetCurrentHand())) {
        case kVBActionDouble: place = {kHintDouble, kTouchX[kVBTouchDouble]}; break;
        case kVBActionSplit: place = {kHintSplit, kTouchX[kVBTouchSplit]}; break;
        case kVBActionHit: place = {kHintHit, kTouchX[kVBTouchHit]}; break;
        default: break;
    }
    hint_->SetView(place.view);
    hint_->Posn(place.x, kTouchY);
    hint_->Show();
}
