// The reel slot display after a spin (win lights, the jackpot text, win
// sounds) and the money animations (bill or coin in, coins out).

#include <algorithm>

#include "engine/core/zebCycle.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebScript.h"
#include "games/slots/SlotMachineState.h"
#include "games/slots/display/SlotDisplayHost.h"
#include "games/slots/display/SlotJackpotSigns.h"
#include "games/slots/display/SlotMachineDisplay.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int kTopCombination = 1000;
constexpr int kClassicProgressiveMachine = 9;
constexpr int kCellarMachine = 13;
constexpr int kBellSound = 101013;
constexpr int kCoinSound = 101012;
constexpr int kSpecialWinSound = 3207370;
constexpr int kCoinInSound = 101040;
constexpr int kBillInSound = 101014;

// A win's light pulses, full and dimmed in turn: a row caught between two
// flashes is still lit.
void Flash(zebProp* p) {
    p->SetAlpha(255);
    p->SetCycle(new zebCycleFlash(0, false, true, nullptr, SlotMachineDisplay::kWinPulseAlpha));
    p->Show();
}

void FlashCel(zebProp* p, int cel) {
    p->SetCel(cel);
    Flash(p);
}

// Machine 13 lights its pay table by combination and bet.
int CellarLightCel(int combo, int creditsBet) {
    // Combinations 0 to 4 light the same cel at either bet and only 5 to 7 depend on it:
    // combination 5 lights cel 7 with two credits bet and cel 10 with another bet.
    static constexpr int kTwo[8] = {4, 3, 2, 1, 0, 7, 6, 5};
    static constexpr int kOther[8] = {4, 3, 2, 1, 0, 10, 9, 8};
    if (combo < 0 || combo > 7) return 0;
    return creditsBet == 2 ? kTwo[combo] : kOther[combo];
}

}  // namespace

void SlotMachineDisplay::FlashPaylineIndicator(int position) {
    const bool threeLine = host_.Theme().GetNumLines() == 3;
    if (threeLine && (position < 1 || position > 3)) OSAssertNamed("1<= coin && coin <=3");
    if (!threeLine && (position < 1 || position > 5)) OSAssertNamed("1<= coin && coin <=5");
    // The eight indicators are shared out by theme: positions 1 to 3 of a three-line theme use 0
    // to 2, and positions 1 to 5 of the others use 3 to 7, so position 2 is indicator 1 or 4.
    const int indicator = threeLine ? position - 1 : position + 2;
    if (indicator < 0 || indicator > 7) {
        OSAssertNamed("0<= x && x <=7");
        return;
    }
    Flash(paylineIndicators_[indicator]);
}

void SlotMachineDisplay::FlashWinningPayouts() {
    SlotMachineState& machine = host_.Machine();
    SlotMachineUnit& theme = host_.Theme();
    // One entry per pay line, holding the number of the winning combination or -1 for no win;
    // one-line themes use entry 0 alone.
    const int* L = machine.lineCombo;
    if (!machine.specialWin) {
        if (theme.GetNumLines() > 1 && machine.IsOldProgressive()) {
            for (int p = 0; p < 5; ++p) {
                if (L[p] == -1) continue;
                FlashCel(payLights_[p], L[p] + 1);
                FlashCel(sideLights_[p], L[p]);
                if (p < 3) Flash(coinWinLights_[p]);
            }
        } else if (theme.GetNumLines() > 1) {
            for (int p = 0; p < 5; ++p) {
                if (L[p] == -1) continue;
                // The top combination's 1000 is no cel number, so the line number picks the cel
                // instead: entry 2 holding it lights sideLights_[2] at cel 2.
                if (L[p] == kTopCombination)
                    FlashCel(sideLights_[p], p);
                else
                    FlashCel(payLights_[p], L[p]);
                FlashPaylineIndicator(p + 1);
            }
        } else if (theme.MachineId() == kCellarMachine) {
            if (L[0] != -1) FlashCel(payLights_[0], CellarLightCel(L[0], machine.GetCreditsBet()));
        } else if (L[0] != -1) {
            // Cels count down as the combination number rises: with a light start of 12 and
            // combination 3 the pay light takes cel 9, and with 10 payouts the side light takes
            // cel 10 - 3 - 1 = 6.
            FlashCel(payLights_[0], theme.GetLightStart(machine.GetCreditsBet()) - L[0]);
            FlashCel(sideLights_[0], machine.GetNumPayoutsForSlot() - L[0] - 1);
        }
    }
    if (machine.amountWon > 99) {
        bigWinLight_->SetCel(0);
        bigWinLight_->SetCycle(new zebCycleForward);
        bigWinLight_->Show();
    }
    if (machine.amountWon > 0 && theme.GetType() == 1) {
        jackpotLight_->SetCycle(nullptr);
        jackpotLight_->SetCel(0);
        jackpotLight_->Show();
    }
    // This must come after the flashing above: it hides the first three side lights, which a
    // winning line may have lit, and replaces the still jackpot light with a running one.
    if (machine.jackpotHit) {
        for (int i = 0; i < 3; ++i) {
            sideLights_[i]->SetCycle(nullptr);
            sideLights_[i]->Hide();
        }
        jackpotLight_->SetCycle(new zebCycleForward);
        jackpotLight_->Show();
    }
}

void SlotMachineDisplay::PlayWinSounds() {
    SlotMachineState& machine = host_.Machine();
    // A jackpot of 99 credits or less falls through to the ordinary coin sound. The return keeps
    // the coin sound from being started a second time below.
    if (machine.jackpotHit && machine.amountWon > 99) {
        host_.PlaySound(kBellSound, 10, 4);
        bellSound_ = kBellSound;
        host_.PlaySound(kCoinSound, 10, 22);
        coinSound_ = kCoinSound;
        return;
    }
    if (machine.specialWin) host_.PlaySound(kSpecialWinSound, 5, 1);
    // An index of -1 plays no coin sound; index 0 is passed on as 1, index 3 as 3.
    const int h = machine.GetHighestCoinPayoutIndex();
    if (h != -1) {
        host_.PlaySound(kCoinSound, 10, std::max(h, 1));
        coinSound_ = kCoinSound;
    }
}

void SlotMachineDisplay::ShowSpinResult() {
    SlotMachineState& machine = host_.Machine();
    betLight_->Hide();
    FlashWinningPayouts();
    if (host_.Theme().IsProgressive() && machine.jackpotHit && host_.MachineId() == kClassicProgressiveMachine &&
        textScroller_) {
        // The win is in credits of the coin played: the sign shows its money.
        const Money won = machine.GetMoneyFromCredits(machine.amountWon);
        char amount[32] = {};
        MoneyToString(won, amount, won.cents != 0, true, false);
        textScroller_->FlashText(amount, 16);
    }
    PlayWinSounds();
}

void SlotMachineDisplay::InsertBill(Money amount) {
    zebScript* room = host_.RoomScript();
    if (room) room->SetNextState(1);
    // An amount under a dollar with some cents is a coin: 0.25 drops a coin, while 1.25 and a zero
    // amount take the bill path.
    const bool coin = amount.dollars == 0 && amount.cents != 0;
    if (coin) {
        host_.PlaySound(kCoinInSound, 5, 1);
        insertAnimation_->SetView(layout_->coinInsert);
        insertAnimation_->Posn(host_.Theme().GetType() == 1 ? 50 : 0, yOffset_);
    } else {
        host_.PlaySound(kBillInSound, 5, 1);
        insertAnimation_->SetView(layout_->billInsert);
        insertAnimation_->Posn(0, yOffset_);
    }
    // The cel is rewound because one prop serves bills and coins alike, and an earlier run may
    // have left it on a later cel.
    insertAnimation_->SetCel(0);
    insertAnimation_->Show();
    insertAnimation_->SetCycle(new zebCycleForwardToEnd(room));
}

void SlotMachineDisplay::ShowCashout() { cashOutAnimation_->SetCycle(new CycleCashOut(host_)); }
