#pragma once
// What the reel slot machine asks of its display, its room's dialogs, the
// tutorial panel, the sounds and the hall of fame. The room's display
// answers it in the game; SlotHeadlessDriver plays spins without one.

#include "shell/Money.h"

struct CasinoTutorialInfo;

class SlotMachineSeam {
public:
    virtual ~SlotMachineSeam() = default;

    // ---- Display ---------------------------------------------------------------------
    // Starts the spin animation, which calls PickFinalSymbols while the reels
    // turn and DoPayout when they have stopped.
    virtual void SpinReels() = 0;
    virtual void ShowSpinResult() = 0;
    virtual void UpdatePayoutText() = 0;
    virtual void UpdateCreditsText() = 0;
    virtual void SetBetButtonEnability() = 0;
    // Refreshes the whole machine.
    virtual void Show() = 0;
    virtual void ShowCashout() = 0;
    virtual bool IsSpinButtonEnabled() = 0;

    // ---- Room, sounds and records ------------------------------------------------------
    virtual void ShowCreditDialog() = 0;
    virtual void ShowOutOfMoneyDialog(int seat) = 0;
    virtual void PlaySound(int sound) = 0;
    virtual void SubmitHallOfFameRecord(int seat, int category, Money value) = 0;

    // ---- Tutorial panel ------------------------------------------------------------------
    virtual bool IsTutorialMode() = 0;
    virtual void SetTutorialInfo(int items, const CasinoTutorialInfo& page) = 0;
    virtual void ClearTutorialInfo() = 0;
};
