// The dealer's arms reaching one hand: the cards land once the arms pass
// the hand's deal cel, two at the first such step and one at each next.

#include <algorithm>

#include "engine/core/zebView.h"
#include "games/studtable/display/StudDisplay.h"
#include "games/studtable/flow/StudScripts.h"
#include "games/studtable/rules/StudState.h"

namespace {

constexpr int kStudArmsFirstPause = 3;
constexpr int kStudArmsStepPause = 3;
constexpr int kStudArmsDealtPause = 2;
constexpr int kStudArmsDeckGoneStep = 9;
constexpr int kStudArmFront = 51;
constexpr int kStudArmBack = 50;

bool StudValidHand(int seat) { return seat >= 0 && seat < kStudHands; }

// Steps an arm to cel `step` unless it is already at its last.
bool StudStepArm(zebProp* arm, int step, int last) {
    if (!arm || arm->GetCel() >= last) return false;
    arm->SetCel(step < last ? step : last);
    return true;
}

}  // namespace

StudDealToScript::StudDealToScript(StudDisplay& display, int seat, zebScript* caller)
    : display_(display), seat_(seat), caller_(caller) {
    if (!StudValidHand(seat_)) return;
    startCards_ = display_.State().GetNumCardsPlayerHasInHand(seat_);
    const StudLayout& layout = display_.Layout();
    // The arms' order too: the last hand's crossing must not show for the
    // tick before this script starts.
    if (zebProp* right = display_.GetRightHand()) {
        right->SetCycle(nullptr);
        right->SetView(layout.rightDealView[seat_]);
        right->SetCel(0);
        right->SetPri(kStudArmBack);
    }
    if (zebProp* left = display_.GetLeftHand()) {
        left->SetCycle(nullptr);
        left->SetView(layout.leftDealView[seat_]);
        left->SetCel(0);
        left->SetPri(kStudArmFront);
    }
}

void StudDealToScript::HandleStateChange() {
    const StudLayout& layout = display_.Layout();
    zebProp* right = display_.GetRightHand();
    zebProp* left = display_.GetLeftHand();
    switch (GetState()) {
        case 0:
            step_ = 0;
            dealt_ = 0;
            lastLeftCel_ = left ? left->LastCel() : 0;
            lastRightCel_ = right ? right->LastCel() : 0;
            if (right) {
                right->SetPri(kStudArmBack);
                right->SetCel(0);
                right->Show();
            }
            if (left) {
                left->SetPri(kStudArmFront);
                left->SetCel(0);
                left->Show();
            }
            SetNextStateTicks(StudValidHand(seat_) ? 1 : 2, kStudArmsFirstPause);
            break;
        case 1: {
            ++step_;
            StudStepArm(right, step_, lastRightCel_);
            StudStepArm(left, step_, lastLeftCel_);
            if (step_ == kStudArmsDeckGoneStep)
                if (zebProp* deck = display_.GetDeck()) {
                    deck->SetCycle(nullptr);
                    deck->Hide();
                    deck->SetCel(0);
                }
            if (step_ == layout.swapPriorityStep && layout.swapPrioritySeats[seat_]) {
                if (right) right->SetPri(kStudArmFront);
                if (left) left->SetPri(kStudArmBack);
            }
            bool added = false;
            if (step_ > layout.dealCel[seat_]) {
                // Two cards as the arms first reach the hand, then one a step.
                const int step = dealt_ == 0 ? 2 : std::max(1, layout.dealCardsPerStep);
                added = StudDealCards(display_, seat_, VisitRoom(layout.dealWholeHand ? kStudMaxCards : step)) > 0;
                if (added) dealt_ += 2;
            }
            const bool moving = (right && right->GetCel() < lastRightCel_) || (left && left->GetCel() < lastLeftCel_);
            SetNextStateTicks(moving ? 1 : 2, added ? kStudArmsDealtPause : kStudArmsStepPause);
            break;
        }
        case 2:
            // Arms that end before their deal cel (or have no art) still
            // leave the hand full, so the deal never comes back to it.
            if (StudValidHand(seat_)) StudDealCards(display_, seat_, VisitRoom(kStudMaxCards));
            // Nor does the deck's card stay out when the arms never reached
            // the step that puts it away.
            if (step_ < kStudArmsDeckGoneStep)
                if (zebProp* deck = display_.GetDeck()) {
                    deck->SetCycle(nullptr);
                    deck->Hide();
                    deck->SetCel(0);
                }
            StudReturnToCaller(caller_, this);
            break;
        default:
            break;
    }
}

int StudDealToScript::VisitRoom(int most) const {
    const int perVisit = display_.Layout().dealCardsPerVisit;
    if (perVisit <= 0) return most;
    const int dealt = display_.State().GetNumCardsPlayerHasInHand(seat_) - startCards_;
    return std::max(0, std::min(most, perVisit - dealt));
}
