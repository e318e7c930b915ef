// The deal of a stud round: each hand's cards in one visit, in the dealing
// order, the dealer's arms reaching over the felt when animations run.

#include "cards/LogicalDeck.h"
#include "casino/table/PlayOnceCycle.h"
#include "engine/core/zebView.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudScripts.h"
#include "games/studtable/rules/StudState.h"
#include "shell/Shell.h"

namespace {

constexpr int kStudDealSoundPriority = 5;
constexpr int kStudDealNoAnimationPause = 3;
constexpr int kStudSlowHostSpeed = 2;

// Without a shell the host does not count as slow, but Animating() is then false anyway.
bool StudHostTooSlow() {
    Shell* shell = TheShell();
    return shell && shell->GetSpeed(4) < kStudSlowHostSpeed;
}

}  // namespace

void StudDisplay::SlideDeckCard(zebScript* script) {
    if (zebProp* deck = GetDeck()) {
        deck->SetCel(0);
        deck->Show();
        deck->SetCycle(new PlayOnceCycle(script));
    } else if (script) {
        // With no deck there is no cycle to cue the script, so it is woken at once; otherwise the
        // deal would wait for good.
        script->SetTicks(0);
    }
    if (Shell* shell = TheShell())
        shell->PlayASound(layout_.dealSound, nullptr, false, kStudDealSoundPriority, 1, 1.0f, 0.5f, nullptr);
}

void StudDisplay::HideDeck() {
    if (zebProp* deck = GetDeck()) {
        // The cycle goes first, so it cannot move the cel again after the reset.
        deck->SetCycle(nullptr);
        deck->SetCel(0);
        deck->Hide();
    }
}

// Deals until the hand is full or `most` is reached, and returns the number dealt. A hand of 5
// that holds 3 takes 2 cards even when `most` is 5.
int StudDealCards(StudDisplay& display, int seat, int most) {
    StudState& state = display.State();
    int dealt = 0;
    while (dealt < most && state.GetNumCardsPlayerHasInHand(seat) < state.HandSize(seat)) {
        const CardValue card = state.GetDeck().GetTopCard();
        // A full deck always has enough; an empty draw deals nothing.
        if (card == kNoCard) break;
        state.AddCard(seat, card);
        ++dealt;
    }
    display.Show();
    return dealt;
}

void StudEndDeal(StudDisplay& display, zebScript* deal) {
    if (zebProp* left = display.GetLeftHand()) left->Hide();
    if (zebProp* right = display.GetRightHand()) right->Hide();
    // If the deal's client is not a script, only the hands are put away.
    auto* room = dynamic_cast<zebScript*>(deal->GetClient());
    if (!room) return;
    room->SetNextStateTicks(1, 0);
    // The room's next state is set before this, because dropping the sub-script may destroy
    // `deal`. Neither this function nor its caller may use it afterwards.
    if (room->GetScript() == deal) room->SetScript(nullptr);
}

void StudReturnToCaller(zebScript* caller, zebScript* done) {
    if (!caller) return;
    caller->SetTicks(0);
    // Only a script that is still the caller's current one is dropped, so a newer sub-script
    // survives. Treat `done` as gone after this.
    if (caller->GetScript() == done) caller->SetScript(nullptr);
}

zebScript* StudDisplay::MakeDealScript() { return new StudDealScript(*this); }

// The host's speed is measured once, so it cannot change the manner of a deal halfway through.
StudDealScript::StudDealScript(StudDisplay& display) : display_(display), slowHost_(StudHostTooSlow()) {}

// Asked afresh in each state, so setting skipAnimation in mid-deal takes effect from the next
// step.
bool StudDealScript::Animating() const {
    Shell* shell = TheShell();
    return !slowHost_ && shell && shell->IsAnimations() && !display_.State().skipAnimation;
}

// State 0 picks a hand, 1 slides the card out, 2 gives the cards and returns to 0. When no hand is
// left, 3 closes the deal and 4 clears up.
void StudDealScript::HandleStateChange() {
    StudState& state = display_.State();
    switch (GetState()) {
        case 0:
            seat_ = state.GetNextPlayerToBeDealtACard();
            if (seat_ < 0) {
                SetNextStateTicks(3, 0);
                break;
            }
            // The hands come forward only before the first card; on later visits they are already
            // out.
            if (Animating() && state.GetNumCardsOnTable() == 0 && display_.GetDealer()) {
                // Wakes when the right hand is ready.
                SetNextState(1);
                display_.GetDealer()->RestToReady(this);
            } else {
                SetNextStateTicks(1, 0);
            }
            break;
        case 1:
            if (Animating()) {
                SetNextState(2);
                // The next state is set before the slide, since without a deck the slide wakes
                // this script immediately.
                display_.SlideDeckCard(this);
            } else {
                SetNextStateTicks(2, kStudDealNoAnimationPause);
            }
            break;
        case 2:
            if (Animating()) {
                SetNextState(0);
                // The arms' script receives this one as its caller, and state 0 then looks for the
                // next hand.
                SetScript(new StudDealToScript(display_, seat_, this));
            } else {
                // State 1 may have slid the deck card out before animation was switched off, so it
                // is put back here.
                display_.HideDeck();
                const int perVisit = display_.Layout().dealCardsPerVisit;
                // A setting of 0 passes the largest hand as the limit, and StudDealCards() stops
                // at the real hand size. A setting of 2 gives a 5-card hand 2, 2 and 1.
                StudDealCards(display_, seat_, perVisit > 0 ? perVisit : kStudMaxCards);
                SetNextStateTicks(0, display_.Layout().dealVisitPause);
            }
            break;
        case 3:
            state.DealFinished();
            if (Animating() && display_.GetDealer()) {
                SetNextState(4);
                display_.GetDealer()->ReadyToRest(this);
            } else {
                SetNextStateTicks(4, 0);
            }
            break;
        case 4: {
            // Cleared only after the last Animating() test, so a skip covers the rest of this deal
            // and not the next one.
            state.skipAnimation = 0;
            state.DealCommunityCards();
            // Nothing of this script is touched after.
            StudEndDeal(display_, this);
            break;
        }
        default:
            break;
    }
}
