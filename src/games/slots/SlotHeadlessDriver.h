#pragma once
// Plays reel slot spins without a display: a spin decides its stops and
// pays at once. Tools and tests drive a SlotMachineState with it.

#include "games/slots/SlotMachineSeam.h"

class SlotMachineState;

class SlotHeadlessDriver : public SlotMachineSeam {
public:
    // The machine to play; set before its first spin.
    void Attach(SlotMachineState* machine) { machine_ = machine; }

    void SpinReels() override;
    void ShowSpinResult() override {}
    void UpdatePayoutText() override {}
    void UpdateCreditsText() override {}
    void SetBetButtonEnability() override {}
    void Show() override {}
    void ShowCashout() override {}
    bool IsSpinButtonEnabled() override;
    void ShowCreditDialog() override {}
    void ShowOutOfMoneyDialog(int) override {}
    void PlaySound(int) override {}
    void SubmitHallOfFameRecord(int, int, Money) override {}
    bool IsTutorialMode() override { return false; }
    void SetTutorialInfo(int, const CasinoTutorialInfo&) override {}
    void ClearTutorialInfo() override {}

private:
    SlotMachineState* machine_ = nullptr;
};
