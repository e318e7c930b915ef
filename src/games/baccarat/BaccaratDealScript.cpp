// The deal of a baccarat game, a card a step: player, banker, player,
// banker, then the third cards the drawing rules call for. When it ends it
// cues the room script, which drops it.

#include "cards/LogicalDeck.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebScript.h"
#include "games/baccarat/BaccaratDisplay.h"
#include "games/baccarat/BaccaratGlobals.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/baccarat/BaccaratState.h"
#include "shell/Shell.h"

namespace {

// A step takes twice the host's card speed.
int BaccaratDealDelay() {
    Shell* shell = TheShell();
    return shell ? 2 * shell->GetSpeed(4) : 0;
}

// The baccarat room's script; without a baccarat room (the tests' own
// tables), the current room's.
zebScript* BaccaratDealOwner() {
    if (baccaratRoom) return baccaratRoom->GetRoomScript();
    return ZEBroom ? ZEBroom->GetScript() : nullptr;
}

void BaccaratDealTo(int hand) {
    if (!baccaratState) return;
    const CardValue card = baccaratState->GetDeck().GetTopCard();
    // The shoe is reshuffled long before it could run dry; an empty draw
    // simply deals nothing.
    if (card != kNoCard) baccaratState->AddCard(hand, card);
    if (baccaratDisplay) baccaratDisplay->Show();
}

}  // namespace

BaccaratDealScript::BaccaratDealScript() : delay(BaccaratDealDelay()) {}

void BaccaratDealScript::HandleStateChange() {
    switch (GetState()) {
        case 0:
            hand = kBaccaratPlayerHand;
            SetNextStateTicks(1, 0);
            break;
        case 1:
            BaccaratDealTo(hand);
            SetNextStateTicks(2, delay);
            break;
        case 2:
            if (!baccaratState || baccaratState->GetNumCardsPlayerHasInHand(kBaccaratBankerHand) >= 2) {
                SetNextStateTicks(3, delay);
            } else {
                hand = hand == kBaccaratPlayerHand ? kBaccaratBankerHand : kBaccaratPlayerHand;
                SetNextStateTicks(1, delay);
            }
            break;
        case 3:
            if (baccaratState) baccaratState->DebugHands(1);
            SetNextStateTicks(4, delay);
            break;
        case 4:
            if (baccaratState && baccaratState->ShouldPlayerGetAnotherCard()) BaccaratDealTo(kBaccaratPlayerHand);
            SetNextStateTicks(5, delay);
            break;
        case 5:
            if (baccaratState && baccaratState->ShouldBankerGetAnotherCard()) BaccaratDealTo(kBaccaratBankerHand);
            SetNextStateTicks(6, delay);
            break;
        case 6: {
            if (baccaratState) baccaratState->DebugHands(2);
            zebScript* owner = BaccaratDealOwner();
            if (owner) {
                owner->SetNextStateTicks(1, 0);
                // Dropping this script deletes it: nothing of it is touched after.
                if (owner->GetScript() == this) owner->SetScript(nullptr);
            }
            break;
        }
        default:
            break;
    }
}
