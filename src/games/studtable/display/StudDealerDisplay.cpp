// The dealer's hands going from rest to ready over the deck and back.

#include "casino/table/PlayOnceCycle.h"
#include "engine/core/zebView.h"
#include "games/studtable/display/StudDisplay.h"

namespace {

// Both hands from their first cel to their last; only the right hand's
// end wakes the script, so it goes on once, when both are done.
void StudMoveHands(StudDisplay& display, int leftView, int rightView, zebScript* script) {
    zebProp* right = display.GetRightHand();
    zebProp* left = display.GetLeftHand();
    if (right) {
        right->SetView(rightView);
        right->SetCel(0);
        right->Show();
        right->SetCycle(new PlayOnceCycle(script));
    } else if (script) {
        script->SetTicks(0);
    }
    if (left) {
        left->SetView(leftView);
        left->SetCel(0);
        left->Show();
        left->SetCycle(new PlayOnceCycle(nullptr));
    }
}

}  // namespace

void StudDealerDisplay::RestToReady(zebScript* script) {
    const StudLayout& layout = display_.Layout();
    StudMoveHands(display_, layout.restToReadyLeft, layout.restToReadyRight, script);
}

void StudDealerDisplay::ReadyToRest(zebScript* script) {
    const StudLayout& layout = display_.Layout();
    StudMoveHands(display_, layout.readyToRestLeft, layout.readyToRestRight, script);
}
