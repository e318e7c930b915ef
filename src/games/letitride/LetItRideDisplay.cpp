#include "games/letitride/LetItRideDisplay.h"

#include "casino/table/LiveFeature.h"
#include "engine/core/zebView.h"
#include "games/letitride/LetItRideRules.h"
#include "games/letitride/LetItRideSetup.h"
#include "games/letitride/LetItRideState.h"
#include "games/stud/TableHandRanking.h"

namespace {
constexpr int kLirHandTextSize = 128;
}  // namespace

LetItRideDisplay::LetItRideDisplay(LetItRideState& state, StudGame& game)
    : StudDisplay(state, game, LetItRideLayout()), lirState_(state) {}

LetItRideDisplay::~LetItRideDisplay() {
    for (int i = 0; i < kLetItRideCommunityCards; ++i) DeleteLiveFeature(community_[i], communityWatches_[i]);
}

void LetItRideDisplay::Init() {
    StudDisplay::Init();
    for (int i = 0; i < kLetItRideCommunityCards; ++i) {
        DeleteLiveFeature(community_[i], communityWatches_[i]);
        auto* card = new zebView;
        card->Init();
        card->Hide();
        KeepFeature(community_[i], communityWatches_[i], card);
    }
}

zebView* LetItRideDisplay::GetCommunityCardView(int i) {
    if (i < 0 || i >= kLetItRideCommunityCards) return nullptr;
    return LiveFeature(community_[i], communityWatches_[i]);
}

void LetItRideDisplay::Show() {
    StudDisplay::Show();
    for (int i = 0; i < kLetItRideCommunityCards; ++i) ShowSharedCard(i);
}

void LetItRideDisplay::ShowSharedCard(int i) {
    zebView* view = GetCommunityCardView(i);
    if (!view) return;
    const CardValue card = lirState_.GetCommunityCard(i);
    if (card == kNoCard) {
        view->Hide();
        return;
    }
    // The dealer's row draws face up; a card not yet turned shows its back.
    int cel = layout_.cardBackCel;
    if (lirState_.IsCommunityCardTurned(i)) {
        const int suit = GetSuit(card);
        const int rank = GetRank(card);
        if (suit >= SUIT_CLUBS && suit <= SUIT_SPADES && rank >= RANK_ACE_LOW && rank <= RANK_ACE_HIGH)
            cel = 13 * (suit == SUIT_SPADES ? 0 : suit) + (rank == RANK_ACE_HIGH || rank == RANK_ACE_LOW ? 0 : rank - 1);
    }
    view->SetView(kLetItRideCommunityView);
    view->SetCel(cel);
    view->Posn(kLetItRideCommunityX[i], kLetItRideCommunityY);
    view->SetPri(i + 1);
    view->Show();
}

std::string LetItRideDisplay::HandLabel(int seat) {
    if (seat < 0 || seat >= kStudSeats || !lirState_.IsHandFaceUp(seat)) return {};
    CardValue hand[kLetItRideHandSize];
    const int n = lirState_.GetFullHand(seat, hand);
    if (n < kLetItRideOwnCards) return {};
    char buffer[kLirHandTextSize] = {};
    return GetHandValueText(LetItRideHandLabelValue(hand, n), buffer, sizeof buffer);
}
