// The Caribbean Stud deal and the dealer's hands moving through it.

#include "games/caribbeanstud/CaribbeanStudDealScripts.h"

#include <algorithm>

#include "engine/core/zebView.h"
#include "games/caribbeanstud/CaribbeanStudDealer.h"
#include "games/caribbeanstud/CaribbeanStudDisplay.h"
#include "games/studtable/flow/StudScripts.h"
#include "games/studtable/rules/StudState.h"
#include "platform/base/DebugLog.h"
#include "shell/Shell.h"

namespace {

namespace dealer = caribbeanstud_dealer;

// At rest the left hand stands behind the right; dealing, in front of it.
constexpr int kCsHandBackPriority = 50;
constexpr int kCsHandFrontPriority = 51;
constexpr int kCsCardSoundPriority = 5;

bool CsValidHand(int seat) { return seat >= 0 && seat < dealer::kHands; }

// One cel further unless already at its last.
void CsStepHand(zebProp* hand, int frame, int last) {
    if (hand && hand->GetCel() < last) hand->SetCel(std::min(frame, last));
}

}  // namespace

// ---- The hands ---------------------------------------------------------------------------------

CaribbeanStudHandsScript::CaribbeanStudHandsScript(StudDisplay& display, zebScript* caller)
    : display_(display), left_(display.GetLeftHand()), right_(display.GetRightHand()), caller_(caller) {}

void CaribbeanStudHandsScript::Pose(int leftView, int rightView) {
    for (auto [hand, view] : {std::pair{left_, leftView}, std::pair{right_, rightView}}) {
        if (!hand) continue;
        hand->SetCycle(nullptr);
        hand->SetView(view);
        hand->SetCel(0);
        hand->Show();
    }
}

void CaribbeanStudHandsScript::HandleStateChange() {
    switch (GetState()) {
        case 0:
            frame_ = 0;
            lastLeftCel_ = left_ ? left_->LastCel() : 0;
            lastRightCel_ = right_ ? right_->LastCel() : 0;
            SetNextStateTicks(1, dealer::kFrameTicks);
            break;
        case 1: {
            ++frame_;
            CsStepHand(left_, frame_, lastLeftCel_);
            CsStepHand(right_, frame_, lastRightCel_);
            Step(frame_);
            const bool done =
                (!left_ || left_->GetCel() >= lastLeftCel_) && (!right_ || right_->GetCel() >= lastRightCel_);
            SetNextStateTicks(done ? 2 : 1, done ? 0 : dealer::kFrameTicks);
            break;
        }
        case 2:
            Done();
            // Nothing of this script is touched after.
            StudReturnToCaller(caller_, this);
            break;
        default:
            break;
    }
}

CaribbeanStudDealerToReadyScript::CaribbeanStudDealerToReadyScript(StudDisplay& display, bool fromRest,
                                                                   zebScript* caller)
    : CaribbeanStudHandsScript(display, caller) {
    Pose(fromRest ? dealer::kRestToReadyLeft : dealer::kBackToReadyLeft,
         fromRest ? dealer::kRestToReadyRight : dealer::kBackToReadyRight);
}

CaribbeanStudDealToScript::CaribbeanStudDealToScript(StudDisplay& display, int seat, zebScript* caller)
    : CaribbeanStudHandsScript(display, caller), seat_(seat) {
    if (!CsValidHand(seat_)) {
        OSAssertNamed("(0<=p) && (p<=4)");
        dealt_ = true;
        return;
    }
    Pose(dealer::kDealLeft, dealer::kDealRight[static_cast<size_t>(seat_)]);
    if (right_) right_->SetPri(kCsHandBackPriority);
    if (left_) left_->SetPri(kCsHandFrontPriority);
}

void CaribbeanStudDealToScript::Step(int frame) {
    if (dealt_) return;
    const int dealFrame = dealer::kDealFrame[static_cast<size_t>(seat_)];
    if (frame == dealFrame - 1)
        if (Shell* shell = TheShell())
            shell->PlayASound(dealer::kCardSounds[static_cast<size_t>(random(3))], nullptr, false, kCsCardSoundPriority,
                              1, 1.0f, 0.5f, nullptr);
    if (frame == dealFrame) {
        StudDealCards(display_, seat_, 1);
        dealt_ = true;
    }
}

void CaribbeanStudDealToScript::Done() {
    // An arm that ends before its deal frame still leaves the card dealt,
    // so the deal never comes back to the same hand for ever.
    if (!dealt_) StudDealCards(display_, seat_, 1);
    if (right_) right_->SetPri(kCsHandFrontPriority);
    if (left_) left_->SetPri(kCsHandBackPriority);
}

// ---- The deal ----------------------------------------------------------------------------------

CaribbeanStudDealScript::CaribbeanStudDealScript(CaribbeanStudDisplay& display) : display_(display) {
    Shell* shell = TheShell();
    noAnimation_ = !shell || shell->GetSpeed(4) <= 1;
}

bool CaribbeanStudDealScript::ShowDealerHands() const {
    Shell* shell = TheShell();
    return !noAnimation_ && shell && shell->IsAnimations() && !display_.State().skipAnimation;
}

void CaribbeanStudDealScript::HandleStateChange() {
    StudState& state = display_.State();
    switch (GetState()) {
        case 0:
            seat_ = state.GetNextPlayerToBeDealtACard();
            display_.CollectCoins();
            if (seat_ < 0) {
                SetNextStateTicks(3, 0);
            } else if (ShowDealerHands()) {
                SetNextState(1);
                SetScript(new CaribbeanStudDealerToReadyScript(display_, true, this));
            } else {
                SetNextStateTicks(1, 0);
            }
            break;
        case 1:
            if (ShowDealerHands()) {
                SetNextState(2);
                SetScript(new CaribbeanStudDealToScript(display_, seat_, this));
            } else {
                StudDealCards(display_, seat_, 1);
                SetNextStateTicks(2, 0);
            }
            break;
        case 2:
            seat_ = state.GetNumCardsPlayerHasInHand(kStudDealerSeat) >= state.HandSize(kStudDealerSeat)
                        ? -1
                        : state.GetNextPlayerToBeDealtACard();
            if (seat_ < 0) {
                SetNextStateTicks(3, 0);
            } else if (ShowDealerHands()) {
                SetNextState(1);
                SetScript(new CaribbeanStudDealerToReadyScript(display_, false, this));
            } else {
                SetNextStateTicks(1, dealer::kQuickDealTicks);
            }
            break;
        case 3:
            state.DealFinished();
            if (ShowDealerHands() && display_.GetDealer()) {
                SetNextState(4);
                display_.GetDealer()->ReadyToRest(this);
            } else {
                SetNextStateTicks(4, 0);
            }
            break;
        case 4:
            // The skip flag stays set until the next round: the rest of this
            // round's dealing is quick too. Nothing of this script is
            // touched after.
            StudEndDeal(display_, this);
            break;
        default:
            break;
    }
}
