/*
 * Plays a whole spin in one call: the final symbols are picked, then paid.
 */
#include "games/slots/SlotHeadlessDriver.h"

#include "games/slots/SlotMachineState.h"

void SlotHeadlessDriver::SpinReels() {
    if (!machine_) return;
    machine_->PickFinalSymbols();
    machine_->DoPayout();
}

bool SlotHeadlessDriver::IsSpinButtonEnabled() { return machine_ && machine_->GetCreditsBet() > 0; }
