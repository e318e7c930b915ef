// The human's decision line: the character says the choice, then the
// choice is carried out and the round goes on.

#include "games/studtable/flow/StudScripts.h"

#include "cards/ChosenLineInfo.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudGame.h"
#include "games/studtable/rules/StudState.h"
#include "shell/Shell.h"

StudSayHumanLineScript::StudSayHumanLineScript(StudDisplay& display, int choice)
    : display_(display), choice_(choice) {}

void StudSayHumanLineScript::HandleStateChange() {
    StudState& state = display_.State();
    const int seat = state.GetCurPlayerIndex();
    switch (GetState()) {
        case 0: {
            SetNextState(1);
            ChosenLineInfo line;
            Shell* shell = TheShell();
            if (shell && seat >= 0 && seat < kStudSeats && state.IsHumanSeat(seat) &&
                display_.Game().GetHumanDecisionLine(choice_, line)) {
                line.seat = seat;
                shell->DoLipSyncComplete(&line, this, 0, false);
            } else {
                SetTicks(0);
            }
            break;
        }
        case 1: {
            const bool done = display_.Game().DoAction(seat, choice_);
            auto* room = dynamic_cast<zebScript*>(GetClient());
            if (!room) break;
            // Gone either way: a refused action must not leave the room
            // script waiting on a script that will never wake.
            if (done) room->SetNextStateTicks(display_.Game().GetDecisionCue(), 0);
            if (room->GetScript() == this) room->SetScript(nullptr);
            break;
        }
        default:
            break;
    }
}
