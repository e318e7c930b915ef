/*
 * Builds the reel slot cabinet from its theme and layout and keeps meters, lights and buttons in
 * line with the machine state. Init creates the parts, and the update methods then read credits,
 * bet and win from the host's machine. UpdateCreditsText also drives the lights, which in turn
 * refresh the payline marks, so a change to one reaches the others. SpinReels locks the controls
 * and passes the reels to a script run under the room's script. The display owns its parts but not
 * the buttons, which it adds to the main plane.
 */
#include "games/slots/display/SlotMachineDisplay.h"

#include <cstdio>
#include <cstring>

#include "engine/controls/zebButton.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/slots/SlotMachineState.h"
#include "games/slots/display/SlotDisplayHost.h"
#include "games/slots/display/SlotJackpotSigns.h"
#include "games/slots/display/SlotReels.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kMeterFont = 46;
constexpr int kBigWinLightView = 3207108;
constexpr int kLineCountView = 3207104;
constexpr int kScrollerWindowView = 90068;
constexpr int kFirstPaylineView = 3207362;
// The machine id that gets the broken signs, randomly changing lights and the scroller's broken
// messages.
constexpr int kBrokenMachine = 10;

// Features join the main plane hidden.
zebView* NewView(int view, int x, int y, int priority, bool shown) {
    zebView* v = new zebView;
    v->ParamInit(view, x, y, priority, -1);
    if (shown) v->Show();
    return v;
}

// Unlike the view helper this leaves the prop hidden: lights and animations appear when something
// shows them.
zebProp* NewProp(int view, int x, int y, int priority, int speed) {
    zebProp* p = new zebProp;
    p->ParamInit(view, x, y, priority, -1);
    p->cycleSpeed = speed;
    return p;
}

zebText* NewText(const char* words, int width, int height, int x, int y, int justification) {
    zebText* t = new zebText;
    t->ParamInit(words, kMeterFont, width, height, x, y, 70, justification, -1);
    t->Show();
    return t;
}

template <class T>
void Delete(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

// Type 1 is the large cabinet; any other type falls back to the classic one.
const SlotCabinetLayout& SlotCabinetLayoutFor(int type) { return type == 1 ? kSlotLargeCabinet : kSlotClassicCabinet; }

SlotMachineDisplay::SlotMachineDisplay(SlotDisplayHost& host) : host_(host) {}

SlotMachineDisplay::~SlotMachineDisplay() {
    zebScript* room = host_.RoomScript();
    // A spin or pull still running reads the reels and the arm.
    if (room && dynamic_cast<SpinReelsScript*>(room->GetScript())) room->SetScript(nullptr);
    // Only a spin or an arm pull is removed; another sub-script of the room is left running.
    if (room && dynamic_cast<MoveArmScript*>(room->GetScript())) room->SetScript(nullptr);
    Delete(arm_);
    Delete(insertAnimation_);
    Delete(cashOutAnimation_);
    Delete(reelBackground_);
    Delete(mask_);
    for (zebView*& v : decorations_) Delete(v);
    Delete(background_);
    Delete(underPanel_);
    Delete(slotValue_);
    for (zebView*& v : brokenSigns_) Delete(v);
    Delete(lineCountSign_);
    for (zebProp*& p : paylineIndicators_) Delete(p);
    Delete(readerBoard_);
    for (zebText*& t : creditDigits_) Delete(t);
    Delete(betText_);
    for (zebText*& t : paidDigits_) Delete(t);
    for (zebView*& v : coinLights_) Delete(v);
    Delete(scrollerWindow_);
    Delete(textScroller_);
    for (zebProp*& p : coinWinLights_) Delete(p);
    Delete(bigWinLight_);
    Delete(betLight_);
    Delete(jackpotLight_);
    for (zebProp*& p : payLights_) Delete(p);
    for (zebProp*& p : sideLights_) Delete(p);
    for (SlotMachineReel*& r : reels_) Delete(r);
}

// Must run before anything is placed, since it sets layout_ and the offsets. A large five-line
// cabinet puts the bet text at 0 + 53 + 316 = 369, a classic one at 10 + 0 + 316 = 326.
void SlotMachineDisplay::InitDetails() {
    SlotMachineUnit& theme = host_.Theme();
    layout_ = &SlotCabinetLayoutFor(theme.GetType());
    const bool large = theme.GetType() == 1;
    yOffset_ = large ? 0 : 10;
    const int meters = large ? (theme.GetNumLines() == 5 ? 53 : 50) : 0;
    betTextYOffset_ = creditsYOffset_ = paidYOffset_ = meters;
}

// Eight marks are made from consecutive views whatever the theme: 0 to 2 serve three-line machines
// and 3 to 7 five-line ones. PossiblyShowPaylineIndicator picks the range.
void SlotMachineDisplay::SetupPaylineIndicators() {
    for (int i = 0; i < 8; ++i) paylineIndicators_[i] = NewProp(kFirstPaylineView + i, 0, yOffset_, 50, 8);
}

void SlotMachineDisplay::StopFlashingPaylineIndicators() {
    for (zebProp* p : paylineIndicators_)
        if (p) {
            // The cycle has to go before the marks are refreshed below, because a mark that still
            // has one counts as a flashing win and stays shown.
            p->SetCycle(nullptr);
            p->SetAlpha(255);
        }
    // A line marked only for its win goes out with the win.
    if (paylineIndicators_[0]) PossiblyShowPaylineIndicator();
}

// Creates the parts in an order later lines rely on: offsets first, then views, signs, buttons and
// reels, and the first refresh last.
void SlotMachineDisplay::Init() {
    SlotMachineState& machine = host_.Machine();
    SlotMachineUnit& theme = host_.Theme();
    const int machineId = host_.MachineId();
    if (ZEBshell) ZEBshell->SetGameName(GSS("SID_SLOTMACHINES"));
    InitDetails();
    SetupPaylineIndicators();
    const int y = yOffset_;
    reelBackground_ = NewView(theme.GetReelBackgroundView(), 0, 0, 0, true);
    for (int i = 0; i < 3; ++i) {
        coinLights_[i] = NewView(layout_->coinLights[i], 0, y, 50, machine.IsOldProgressive());
        // The win lights use the same views at the same place as the coin lights, but stay hidden
        // until a win shows them.
        coinWinLights_[i] = NewProp(layout_->coinLights[i], 0, y, 50, 8);
    }
    arm_ = new SlotMachineArm(host_);
    arm_->ParamInit(layout_->arm, 0, y, 70, -1);
    arm_->ClickSolidOnly(true);
    arm_->Show();
    insertAnimation_ = NewProp(layout_->billInsert, 0, y, 90, host_.IsAttractMode() ? 5 : 4);
    bigWinLight_ = NewProp(kBigWinLightView, 0, 0, 90, 4);
    betText_ = NewText("0", 15, 28, 173, y + betTextYOffset_ + 316, 6);
    // Index 0 is the units digit at the right, and each higher index sits 12 further left: credits
    // run from x 269 down to 209. SetDigits fills them in this order.
    for (int i = 0; i < 6; ++i) creditDigits_[i] = NewText(i == 0 ? "0" : "", 12, 18, 269 - 12 * i, y + creditsYOffset_ + 316, 5);
    for (int i = 0; i < 4; ++i) paidDigits_[i] = NewText(i == 0 ? "0" : "", 12, 18, 385 - 12 * i, y + paidYOffset_ + 316, 5);
    cashOutAnimation_ = NewProp(layout_->cashOut, 0, y, 100, 0);
    slotValue_ = NewView(theme.GetSlotValueView(), 0, y, 25, true);
    slotValue_->SetCel(host_.DenominationIndex());
    mask_ = NewView(theme.GetMaskView(), 0, y, 20, true);
    // Decorations are one of three variants for each of the two places. On other cabinets and on
    // progressives the pointers stay null, which the destructor accepts.
    if (layout_->hasDecorations && !theme.IsProgressive()) {
        decorations_[0] = NewView(layout_->decorationA[random(3)], 0, y, 15, true);
        decorations_[1] = NewView(layout_->decorationB[random(3)], 0, y, 15, true);
    }
    background_ = NewView(theme.GetBackgroundView(), 0, 0, 15, true);
    // A machine gets at most one jackpot sign; on others both sign pointers stay null.
    if (machine.IsOldProgressive()) {
        scrollerWindow_ = NewView(kScrollerWindowView, 0, y, 10, true);
        textScroller_ = new SlotMachineTextScroller(host_, 167, y + 16, 467, y + 68, 13);
        // Has to come before Start, which chooses the first text by this flag.
        textScroller_->SetBrokenMachine(machineId == kBrokenMachine);
        textScroller_->Start();
    } else if (machine.IsNewProgressive()) {
        readerBoard_ = new SlotMachineReaderBoard(host_, 217, 0, 25);
        readerBoard_->Start();
    }
    underPanel_ = NewView(layout_->underPanel, 0, y, 6, true);
    lineCountSign_ = NewView(kLineCountView, 0, 0, 25, theme.GetType() == 1);
    const int lines = theme.GetNumLines();
    // Five lines take cel 2, three lines cel 1, and any other count cel 0.
    lineCountSign_->SetCel(lines == 5 ? 2 : lines == 3 ? 1 : 0);
    betLight_ = NewProp(theme.GetLightView(), 0, y, 100, 8);
    jackpotLight_ = NewProp(theme.GetJackpotWinLightView(), 0, y, 100, 6);
    for (int i = 0; i < 5; ++i) {
        payLights_[i] = NewProp(theme.GetLightView(), 0, y, 100, 8);
        sideLights_[i] = NewProp(theme.GetSideLightView(), 0, y, 100, 8);
    }
    if (zebPlane* plane = ZEBMainPlane()) {
        for (int id = 0; id <= 5; ++id) {
            const int view = id < 5 ? layout_->buttons[id] : layout_->billSlotButton;
            zebButton* b = plane->GetButton(id);
            // A button already on the plane under this id is reused, so a second display on the
            // same plane does not add duplicates.
            if (!b) b = plane->AddButton(nullptr, id, view, 0, y, id < 5 ? 70 : 80, nullptr, -1, -1, -1, -1, 0);
            // The five machine buttons start disabled and stay so until SetBetButtonEnability at
            // the end of Init.
            if (b && id < 5) b->Disable();
            // The bill slot's button is fully transparent, leaving the cabinet art visible beneath
            // it.
            if (b && id == 5) b->SetAlpha(0);
        }
    }
    for (int i = 0; i < 2; ++i)
        brokenSigns_[i] = NewView(layout_->brokenSigns[i], 0, y, 10000, machineId == kBrokenMachine);
    for (int r = 0; r < 3; ++r) {
        reels_[r] = new SlotMachineReel(host_, r);
        reels_[r]->Init();
        // The reel stays hidden while its spacing, icons and position are set, so no
        // half-configured reel is shown.
        reels_[r]->Hide();
        reels_[r]->SetSpacing(theme.GetDistanceBetweenIcons());
        reels_[r]->SetView(theme.GetIconView());
        reels_[r]->Posn(theme.GetIconX(r), theme.GetIconStartY() + y);
        reels_[r]->Show();
    }
    // These come last because they touch the meters, lights, payline marks and buttons made above.
    // The second can already open the out-of-money dialog.
    UpdateCreditsText();
    SetBetButtonEnability();
}

// Null when there is no main plane or the plane has no such button; EnableButton then does
// nothing.
zebButton* SlotMachineDisplay::Button(int id) {
    zebPlane* plane = ZEBMainPlane();
    return plane ? plane->GetButton(id) : nullptr;
}

void SlotMachineDisplay::EnableButton(int id, bool on) {
    if (zebButton* b = Button(id)) {
        if (on)
            b->Enable();
        else
            b->Disable();
    }
}

bool SlotMachineDisplay::IsSpinButtonEnabled() {
    zebButton* b = Button(kSlotSpin);
    return b && b->IsEnabled();
}

// ---- meters ---------------------------------------------------------------------------

void SlotMachineDisplay::SetDigits(zebText* const* digits, int count, const char* text) {
    // Clearing all positions first keeps old digits from remaining when the number gets shorter.
    for (int i = 0; i < count; ++i) digits[i]->SetText("");
    int n = static_cast<int>(std::strlen(text));
    if (n > count) {
        OSAssertNamed("false");
        // Text that is too long keeps its leading characters: "12345" on four positions shows
        // 1234. Callers avoid this by replacing large numbers beforehand.
        n = count;
    }
    for (int i = 0; i < n; ++i) {
        const char one[2] = {text[i], '\0'};
        // Right-aligns the text: "125" puts 5 in position 0, 2 in position 1 and 1 in position 2.
        digits[n - 1 - i]->SetText(one);
    }
}

void SlotMachineDisplay::UpdateCreditsText() {
    SlotMachineState& machine = host_.Machine();
    char text[32];
    // Six positions hold at most 999999, so a larger meter shows a fixed text instead.
    if (machine.GetCredits() > 999999)
        std::snprintf(text, sizeof text, "%s", GSS("SID_SLOTMACHINES_MAXCREDITS"));
    else
        std::snprintf(text, sizeof text, "%d", machine.GetCredits());
    SetDigits(creditDigits_, 6, text);
    betText_->SetText(machine.GetCreditsBet());
    betText_->Show();
    // Lights as many coins as are bet: a bet of 2 lights the first two and leaves the third dark.
    if (machine.IsOldProgressive())
        for (int i = 0; i < 3; ++i) coinLights_[i]->SetCel(i + 1 <= machine.GetCreditsBet() ? 1 : 0);
    PossiblyShowPaylineIndicator();
    // After a win only the running light chase is stopped, so the win's own lights and sounds go
    // on. Otherwise the chase restarts, which also ends any win lights and sounds.
    if (machine.JustWonSomething()) {
        if (machine.winLightsRunning) {
            machine.winLightsRunning = 0;
            betLight_->SetCycle(nullptr);
            betLight_->Hide();
        }
    } else {
        RestartLightCycle();
    }
}

void SlotMachineDisplay::UpdatePayoutText() {
    SlotMachineState& machine = host_.Machine();
    char text[32];
    // The paid meter has four positions, hence the lower limit than for credits.
    if (machine.amountWon > 9999)
        std::snprintf(text, sizeof text, "%s", GSS("SID_SLOTMACHINES_PAYOUTMAX"));
    else
        std::snprintf(text, sizeof text, "%d", machine.amountWon);
    SetDigits(paidDigits_, 4, text);
}

void SlotMachineDisplay::PossiblyShowPaylineIndicator() {
    SlotMachineState& machine = host_.Machine();
    if (!machine.IsNewLargeFormat()) return;
    const int lines = host_.Theme().GetNumLines();
    // First mark of the machine's range; -1 for any other line count, which hides all of them.
    const int first = lines == 3 ? 0 : lines == 5 ? 3 : -1;
    for (int i = 0; i < 8; ++i) {
        // k is the line within the machine's own range. With five lines and a bet of 2, marks 3
        // and 4 give k 0 and 1 and are shown, while 5 to 7 need a higher bet.
        const int k = i - first;
        const bool own = first >= 0 && k >= 0 && k < lines;
        // A paying line stays marked while its win flashes, though the
        // payout has taken the bet back to 0.
        const bool flashingWin = paylineIndicators_[i]->GetCycle() != nullptr;
        if (own && (machine.GetCreditsBet() >= k + 1 || flashingWin))
            paylineIndicators_[i]->Show();
        else
            paylineIndicators_[i]->Hide();
    }
}

// ---- lights ---------------------------------------------------------------------------

void SlotMachineDisplay::StopWinLights() {
    // Restoring full alpha matters because a light faded during its cycle would otherwise come
    // back faint the next time it is shown.
    auto off = [](zebProp* p) {
        if (!p) return;
        p->SetCycle(nullptr);
        p->Hide();
        p->SetAlpha(255);
    };
    for (int i = 0; i < 5; ++i) {
        off(payLights_[i]);
        off(sideLights_[i]);
    }
    for (zebProp* p : coinWinLights_) off(p);
    off(bigWinLight_);
    off(betLight_);
    // Besides ending the flashing, this hides the marks that the current bet does not cover.
    StopFlashingPaylineIndicators();
    // A sound number of 0 means none is playing. Both are cleared after stopping so that a later
    // call does not stop them again.
    if (bellSound_) host_.StopSound(bellSound_);
    if (coinSound_) host_.StopSound(coinSound_);
    bellSound_ = coinSound_ = 0;
    off(jackpotLight_);
}

void SlotMachineDisplay::RestartLightCycle() {
    // Comes first because it hides the bet light and removes its cycle, which would undo the setup
    // below.
    StopWinLights();
    betLight_->SetLoop(kChaseLoop);
    betLight_->SetCel(0);
    if (host_.MachineId() == kBrokenMachine) {
        betLight_->cycleSpeed = 4;
        betLight_->SetCycle(new zebCycleRandom);
    } else {
        betLight_->SetCycle(new zebCycleForward);
    }
    betLight_->Show();
    // Lets UpdateCreditsText know that the chase is on the bet light and must be stopped when a
    // win comes.
    host_.Machine().winLightsRunning = 1;
}

// Refreshes the whole panel for the present credits and bet. The meters are updated first, which
// may start the light chase; with credits or a bet present, the chase is then replaced by the bet
// column.
void SlotMachineDisplay::Show() {
    SlotMachineState& machine = host_.Machine();
    SlotMachineUnit& theme = host_.Theme();
    insertAnimation_->Hide();
    UpdateCreditsText();
    SetBetButtonEnability();
    // After a cash-out the lights of the last result keep running.
    if (machine.GetCredits() == 0 && machine.GetCreditsBet() == 0) return;
    StopWinLights();
    // One-line machines light the pay column of the bet; cels count from 0, so a bet of 2 shows
    // cel 1.
    if (theme.GetNumLines() == 1 && machine.GetCreditsBet() > 0) {
        betLight_->SetLoop(kBetColumnLoop);
        betLight_->SetCel(machine.GetCreditsBet() - 1);
        betLight_->Show();
    }
    // On a progressive the column stays lit only at the maximum bet.
    if (machine.GetCreditsBet() != machine.GetMaxCreditsCanBetForThisMachine() && theme.IsProgressive())
        betLight_->Hide();
}

// ---- buttons --------------------------------------------------------------------------

void SlotMachineDisplay::SetBetButtonEnability() {
    // Buttons and menu items are set from the same conditions so that they cannot disagree. With
    // no bet and no credits but enough money in the bank, the bet buttons are on while spin and
    // cash-out are off.
    SlotMachineState& machine = host_.Machine();
    struct Pair {
        int button, item;
    };
    static constexpr Pair kBets[] = {{kSlotBetMax, kSlotBetMaxItem},
                                     {kSlotBetOne, kSlotBetOneItem},
                                     {kSlotPlayMax, kSlotPlayMaxItem}};
    // One more credit must come from the meter or the bank.
    const bool full = machine.GetCreditsBet() >= machine.GetMaxCreditsCanBetForThisMachine();
    const bool covered = machine.GetCredits() > 0 || machine.HasEnoughMoneyToCoverCredits(1);
    for (const Pair& p : kBets) {
        EnableButton(p.button, !full && covered);
        host_.EnableActionItem(p.item, !full && covered);
    }
    EnableButton(kSlotSpin, machine.GetCreditsBet() != 0);
    host_.EnableActionItem(kSlotSpinItem, machine.GetCreditsBet() != 0);
    EnableButton(kSlotCashOut, machine.GetCredits() != 0);
    host_.EnableActionItem(kSlotCashOutItem, machine.GetCredits() != 0);
    EnableButton(kSlotInsertCredits, true);
    // With no credits, no bet and too little money for one more credit, play cannot go on. A bet
    // still on the machine holds the dialog back, since it can be spun.
    if (!machine.HasEnoughMoneyToCoverCredits(1) && machine.GetCredits() == 0 && machine.GetCreditsBet() == 0)
        host_.ShowOutOfMoneyDialog(0);
}

// ---- the spin -------------------------------------------------------------------------

void SlotMachineDisplay::SpinReels() {
    // Relies on the action items having consecutive numbers, from cash-out to play-max.
    for (int item = kSlotCashOutItem; item <= kSlotPlayMaxItem; ++item) host_.EnableActionItem(item, false);
    if (bellSound_) host_.StopSound(bellSound_);
    if (coinSound_) host_.StopSound(coinSound_);
    bellSound_ = coinSound_ = 0;
    bigWinLight_->SetCycle(nullptr);
    bigWinLight_->Hide();
    // Covers the bill slot too, so no credits go in during the spin. SetBetButtonEnability later
    // turns the controls back on as the state allows.
    for (int id = 0; id <= 5; ++id) EnableButton(id, false);
    // The script works on the display's own reels, which is why the destructor removes it before
    // deleting them.
    if (zebScript* room = host_.RoomScript()) room->SetScript(new SpinReelsScript(host_, reels_));
}

// ---- the room's side ------------------------------------------------------------------

void SlotMachineDisplay::ShowCreditDialog() { host_.ShowCreditDialog(); }
void SlotMachineDisplay::ShowOutOfMoneyDialog(int seat) { host_.ShowOutOfMoneyDialog(seat); }
// Plays once at priority 5. The number is not remembered here, so StopWinLights does not stop it
// through this call.
void SlotMachineDisplay::PlaySound(int sound) { host_.PlaySound(sound, 5, 1); }
void SlotMachineDisplay::SubmitHallOfFameRecord(int seat, int category, Money value) {
    host_.SubmitHallOfFameRecord(seat, category, value);
}
bool SlotMachineDisplay::IsTutorialMode() { return host_.IsTutorialMode(); }
void SlotMachineDisplay::SetTutorialInfo(int items, const CasinoTutorialInfo& page) {
    host_.SetTutorialInfo(items, page);
}
void SlotMachineDisplay::ClearTutorialInfo() { host_.ClearTutorialInfo(); }
