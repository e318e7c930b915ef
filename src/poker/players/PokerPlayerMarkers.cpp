// The markers that point at the cards of a winning hand.

#include "casino/table/LiveFeature.h"
#include "engine/core/zebView.h"
#include "poker/PokerAssert.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerPlayer.h"

namespace {

// Which marker picture, cel and place each kind of mark uses.
struct MarkStyle {
    // Picks the picture within the marker's view, while dx and dy are added to the card view's own
    // position, so a mark follows wherever the hand was laid out.
    int cel;
    int dx, dy;
};
constexpr MarkStyle kBestHandMark{2, 4, 35};
constexpr MarkStyle kHighHandMark{0, 4, 33};
// It sits 18 pixels below the high mark (51 against 33), so a card that plays in both hands shows
// both. For a card at 200, 100 the high mark stands at 204, 133 and the low one at 204, 151.
constexpr MarkStyle kLowHandMark{1, 4, 51};
// A stud hand shows only its cards' corners: the hole card's short arrow
// stands in the corner's gap between the rank and the suit.
constexpr MarkStyle kHoleCardMark{2, 4, 18};

}  // namespace

zebView* PokerPlayer::LiveMarker(Marker& marker) { return LiveFeature(marker.view, marker.watch); }

void PokerPlayer::DeleteMarker(Marker& marker) { DeleteLiveFeature(marker.view, marker.watch); }

// A marker that is still live is kept, so repeated setups add no second one. It is made hidden at
// 0, 0 and gets its real place when MarkCardsInHand gives it a card.
void PokerPlayer::MakeMarker(Marker& marker, int view, int priority) {
    if (LiveMarker(marker)) return;
    auto* made = new zebView;
    made->Hide();
    made->ParamInit(view, 0, 0, priority, -1);
    KeepFeature(marker.view, marker.watch, made);
}

zebView* PokerPlayer::GetHighHandMarker(int i) {
    return i >= 0 && i < MAX_TAGS ? LiveMarker(highHandMarkers_[static_cast<size_t>(i)]) : nullptr;
}

zebView* PokerPlayer::GetLowHandMarker(int i) {
    return i >= 0 && i < MAX_TAGS ? LiveMarker(lowHandMarkers_[static_cast<size_t>(i)]) : nullptr;
}

zebView* PokerPlayer::GetHoleCardMarker(int i) {
    return i >= 0 && i < MAX_HOLE_TAGS ? LiveMarker(holeCardMarkers_[static_cast<size_t>(i)]) : nullptr;
}

// Walks the hand in list order and gives each card found in cards the next marker. It hides
// nothing itself: after five marks, a call that marks two leaves the last three standing until
// UnmarkAllCardsInHand.
void PokerPlayer::MarkCardsInHand(PokerHand cards, short kind) {
    Marker* markers = nullptr;
    int count = MAX_TAGS;
    MarkStyle style{};
    const char* overflow = "shTagToUse < MAX_TAGS";
    switch (kind) {
        // The best and the high hand share one set of markers, so marking one takes over the
        // other's; the cel and place are therefore set on each use.
        case MARK_BEST_HAND: markers = highHandMarkers_.data(), style = kBestHandMark; break;
        case MARK_HIGH_HAND: markers = highHandMarkers_.data(), style = kHighHandMark; break;
        case MARK_LOW_HAND: markers = lowHandMarkers_.data(), style = kLowHandMark; break;
        case MARK_HOLE_CARDS:
            markers = holeCardMarkers_.data(), style = kHoleCardMark;
            count = MAX_HOLE_TAGS;
            overflow = "shTagToUse < MAX_HOLE_TAGS";
            break;
        default: PokerCheck(false, "false"); return;
    }
    if (!hand_) return;
    int used = 0;
    for (int i = 0; i < hand_->Size(); ++i) {
        Card* card = static_cast<Card*>(hand_->At(i));
        if (!card || !cards.ContainsCard(ConvertToLogicalCard(card))) continue;
        CardView* view = card->GetView();
        if (!PokerCheck(view, "cardView")) continue;
        // Cards past the last marker stay unmarked.
        if (!PokerCheck(used < count, overflow)) return;
        if (zebView* marker = LiveMarker(markers[used])) {
            marker->SetCel(style.cel);
            marker->Posn(view->GetX() + style.dx, view->GetY() + style.dy);
            marker->Show();
        }
        // The slot counts as used even if its marker is gone; that card then stays unmarked.
        ++used;
    }
}

void PokerPlayer::UnmarkAllCardsInHand() {
    for (Marker& m : highHandMarkers_)
        if (zebView* v = LiveMarker(m)) v->Hide();
    for (Marker& m : lowHandMarkers_)
        if (zebView* v = LiveMarker(m)) v->Hide();
    for (Marker& m : holeCardMarkers_)
        if (zebView* v = LiveMarker(m)) v->Hide();
}
