/*
 * Adds the community cards and the set-aside up card to the stud table and runs the script that
 * deals the community row. Init creates the extra views hidden, and Show then places or hides them
 * from the cards held in the state, so the state must change before Show is called. The deal
 * script follows that order: it slides a card, lays the cards in the state, redraws, rests the
 * dealer's hands and hands control back to the room script.
 */
#include "games/bigraise/BigRaiseDisplay.h"

#include "casino/table/LiveFeature.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "games/bigraise/BigRaiseGame.h"
#include "games/bigraise/BigRaiseSetup.h"
#include "games/bigraise/BigRaiseState.h"
#include "games/stud/TableHandRanking.h"
#include "shell/Shell.h"

namespace {
constexpr int kBigRaiseHandTextSize = 128;
constexpr int kBigRaiseCardPriority = 5;
constexpr int kBigRaiseCommunityPause = 20;
constexpr int kBigRaiseNoAnimationPause = 3;
// The set-aside up card lies where it was dealt, drawn a little out of
// the dealer's hand: right up to the up-card rule printed beside it, and
// above the community cards' frame.
constexpr int kBigRaiseSetAsideDX = 6, kBigRaiseSetAsideDY = 6;
}  // namespace

// The base receives the same two objects; the references kept here retain their Big Raise types
// for the calls the base does not know.
BigRaiseDisplay::BigRaiseDisplay(BigRaiseState& state, BigRaiseGame& game)
    : StudDisplay(state, game, BigRaiseLayout()), brState_(state), brGame_(game) {}

BigRaiseDisplay::~BigRaiseDisplay() {
    for (int i = 0; i < kBigRaiseCommunityCards; ++i) DeleteLiveFeature(community_[i], communityWatches_[i]);
    DeleteLiveFeature(setAside_, setAsideWatch_);
}

void BigRaiseDisplay::Init() {
    StudDisplay::Init();
    for (int i = 0; i < kBigRaiseCommunityCards; ++i) {
        // Init may run again, so the view from an earlier run is deleted before its slot is
        // refilled.
        DeleteLiveFeature(community_[i], communityWatches_[i]);
        auto* card = new zebView;
        card->Init();
        card->Hide();
        KeepFeature(community_[i], communityWatches_[i], card);
    }
    DeleteLiveFeature(setAside_, setAsideWatch_);
    auto* card = new zebView;
    card->Init();
    card->Hide();
    KeepFeature(setAside_, setAsideWatch_, card);
}

zebView* BigRaiseDisplay::GetSetAsideUpCardView() { return LiveFeature(setAside_, setAsideWatch_); }

zebView* BigRaiseDisplay::GetCommunityCardView(int i) {
    // An index outside the row gives null, so callers test the result.
    if (i < 0 || i >= kBigRaiseCommunityCards) return nullptr;
    return LiveFeature(community_[i], communityWatches_[i]);
}

void BigRaiseDisplay::Show() {
    // The base draws first, so that the marker changes below have the last word.
    StudDisplay::Show();
    // A bet handed back at the decision carries no mark.
    for (int i = 0; i < brState_.Spec().NumBets(); ++i)
        if (brState_.GetBetResult(i) == kBigRaiseBetReturned)
            if (zebView* marker = GetResultMarker(i)) marker->Hide();
    const CardValue* cards = brState_.GetCommunityCards();
    for (int i = 0; i < kBigRaiseCommunityCards; ++i) {
        zebView* view = GetCommunityCardView(i);
        if (!view) continue;
        // An empty slot hides its view, which also clears a card left from the previous hand.
        if (cards[i] == kNoCard) {
            view->Hide();
            continue;
        }
        // Community cards use the dealer's card view, so their faces match the dealer's hand.
        view->SetView(GetCardView(kStudDealerSeat));
        view->SetCel(GetFaceCel(cards[i]));
        view->Posn(kBigRaiseCommunityX + Layout().cardStepX * i, kBigRaiseCommunityY);
        // Priorities rise from left to right, starting at 5, one step per card.
        view->SetPri(kBigRaiseCardPriority + i);
        view->Show();
    }
    if (zebView* view = GetSetAsideUpCardView()) {
        const CardValue up = brState_.GetSetAsideUpCard();
        if (up == kNoCard) {
            view->Hide();
        } else {
            const StudLayout& l = Layout();
            view->SetView(GetCardView(kStudDealerSeat));
            view->SetCel(GetFaceCel(up));
            // Two card steps right of the dealer's first card is the third card's place; the
            // offset then moves it 6 right and 6 down.
            view->Posn(l.cardX[kStudDealerSeat] + 2 * l.cardStepX + kBigRaiseSetAsideDX,
                       l.cardY[kStudDealerSeat] + kBigRaiseSetAsideDY);
            view->SetPri(kBigRaiseCardPriority + 2);
            view->Show();
        }
    }
}

std::string BigRaiseDisplay::HandLabel(int seat) {
    // The dealer's hand passes this check and can be named below; the up-card notice is limited to
    // the players' seats.
    if (seat < 0 || seat >= kStudHands) return {};
    if (brState_.handValuesShown && brState_.CommunityDealt() && brState_.IsHandFaceUp(seat) &&
        brState_.GetNumCardsPlayerHasInHand(seat) > 0) {
        char buffer[kBigRaiseHandTextSize] = {};
        // The result is a string of its own, so the local buffer may go out of scope.
        return GetHandValueText(brState_.GetHandValue(seat), buffer, sizeof buffer);
    }
    // The up card chose for the human, who is not asked: the table says so
    // over the cards while the seats decide, before any hand is named.
    if (seat < kStudSeats && !brState_.CommunityDealt() && brState_.IsHumanSeat(seat) &&
        brState_.UpCardKeepsBothBets(seat))
        return GSS(brState_.GetUpCardRank() == RANK_ACE_HIGH ? "SID_BIGRAISE_ACE_UP_BOTH_STAY"
                                                            : "SID_BIGRAISE_KING_UP_BOTH_STAY");
    return {};
}

// ---- The community cards ---------------------------------------------------------------------------------

BigRaiseDealCommunityScript::BigRaiseDealCommunityScript(BigRaiseDisplay& display) : display_(display) {
    Shell* shell = TheShell();
    // Read once, so the host's speed counts the same for the whole deal; Animating asks for the
    // other settings afresh each time.
    slowHost_ = shell && shell->GetSpeed(4) <= 1;
}

bool BigRaiseDealCommunityScript::Animating() const {
    Shell* shell = TheShell();
    return !slowHost_ && shell && shell->IsAnimations() && !display_.State().skipAnimation;
}

void BigRaiseDealCommunityScript::HandleStateChange() {
    switch (GetState()) {
        case 0: SetNextStateTicks(1, 0); break;
        case 1:
            // Without animation the slide is skipped and state 2 follows after a short pause.
            if (!Animating()) {
                SetNextStateTicks(2, kBigRaiseNoAnimationPause);
                break;
            }
            // The next state is set before this script is handed to the slide, so it is already in
            // place when the slide reports back.
            SetNextState(2);
            display_.SlideDeckCard(this);
            break;
        case 2:
            display_.HideDeck();
            // The cards must be in the state before Show, which reads them from there.
            display_.BrState().LayCommunityCards();
            display_.Show();
            SetNextStateTicks(3, kBigRaiseCommunityPause);
            break;
        case 3:
            // Animation is tested again because the skip flag can change during the pause. The
            // dealer must also exist with hands visible, or there is no movement to wait for.
            if (Animating() && display_.GetDealer() && display_.DealerHandsVisible()) {
                SetNextState(4);
                display_.GetDealer()->ReadyToRest(this);
            } else {
                SetNextStateTicks(4, 0);
            }
            break;
        case 4: {
            // Cleared only after the last Animating test, so a skip covers the rest of this deal
            // and does not carry over to the next animation.
            display_.State().skipAnimation = 0;
            if (zebProp* left = display_.GetLeftHand()) left->Hide();
            if (zebProp* right = display_.GetRightHand()) right->Hide();
            // The game is told before the room script is set going, so the room's next state finds
            // the deal recorded.
            display_.BrGame().CommunityDealt();
            // A client that is missing or is no script gives null, and the deal then ends without
            // ticking anything on.
            auto* room = dynamic_cast<zebScript*>(GetClient());
            if (!room) break;
            room->SetNextStateTicks(1, 0);
            // Dropping this script deletes it: nothing of it is touched after.
            if (room->GetScript() == this) room->SetScript(nullptr);
            break;
        }
        default: break;
    }
}
