// The seat's tags: they take their places from the seat's anchor and its
// character's name plaque when they are made, and the human's ribbons tell
// the table what he won.

#include "engine/core/zebView.h"
#include "poker/PokerAssert.h"
#include "poker/ai/core/PokerTableView.h"
#include "poker/players/PokerPlayer.h"
#include "poker/players/PokerSeatTags.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

// The anchor stands in for the plaque when there is no character or it has no plaque, so the
// ribbons still get a place. A negative player number asks for no character at all.
SeatTagPlaces PokerPlayer::TagPlaces() {
    SeatTagPoint plaque{anchorX_, anchorY_};
    Character* figure = playerNumber_ < 0 ? nullptr : GetCharacter();
    if (Plaque* plate = figure ? figure->GetPlaque() : nullptr) plaque = {plate->GetX(), plate->GetY()};
    return SeatTagPlacesFor(seat_, {anchorX_, anchorY_}, plaque);
}

void PokerPlayer::SetupEndOfHandTags() { tags_->SetupEndOfHand(TagPlaces()); }

// The card markers are made here too, so MarkCardsInHand has nothing to show before this has run.
void PokerPlayer::SetupPlayTags() {
    tags_->SetupPlay(TagPlaces());
    for (Marker& m : highHandMarkers_) MakeMarker(m, kHandMarkerView, kHandMarkerPriority);
    for (Marker& m : lowHandMarkers_) MakeMarker(m, kHandMarkerView, kHandMarkerPriority);
    for (Marker& m : holeCardMarkers_) MakeMarker(m, kHoleMarkerView, kHoleMarkerPriority);
}

// ---- Hand tags ------------------------------------------------------------------------------------------

void PokerPlayer::ShowHandTag(PokerHandValueCategory category) { tags_->ShowHand(HandTagText(category)); }

// Hands over the name in two lengths, because the room left for it depends on whether the low
// hand's line is showing at the time.
void PokerPlayer::ShowHandTag(const PokerHandValue& value) {
    tags_->ShowHand(HandTagRowsText(value), HandTagOneRowText(value));
}

// In lowball the low hand is the seat's main hand, so it takes the upper line, which ShowHandTag
// uses as well.
void PokerPlayer::ShowLowballHandTag(PokerHandValue value) { tags_->ShowHand(LowHandTagText(value)); }

// Uses the line below the main hand's name, so both can be read at once.
void PokerPlayer::ShowLowHandTag(PokerHandValue value) { tags_->ShowLowHand(LowHandTagText(value)); }

void PokerPlayer::HideHandTag() { tags_->HideHand(); }

void PokerPlayer::HideLowHandTag() { tags_->HideLowHand(); }

// ---- Winner tags ----------------------------------------------------------------------------------------

void PokerPlayer::NoteHumanWon(int which) {
    // This just ever sets a result to true; hiding a ribbon later does not take it back.
    if (IsHuman()) table_.SetHumanHandResult(which, true);
}

void PokerPlayer::ShowWinnerTag() {
    NoteHumanWon(PokerTableView::kHumanWonHand);
    tags_->ShowWinner(true);
}

// High and low wins are noted apart from a whole win, so a human who takes both halves has two
// results set.
void PokerPlayer::ShowHighWinnerTag() {
    NoteHumanWon(PokerTableView::kHumanWonHigh);
    tags_->ShowHighWinner(true);
}

void PokerPlayer::ShowLowWinnerTag(short type) {
    // The kind of low is not drawn; an odd one is still worth a log line.
    PokerCheck(type >= 0, "shType >= 0");
    PokerCheck(type <= 4, "shType <= 4");
    NoteHumanWon(PokerTableView::kHumanWonLow);
    tags_->ShowLowWinner(true);
}

void PokerPlayer::HideWinnerTag() { tags_->ShowWinner(false); }

void PokerPlayer::HideLowWinnerTag() { tags_->ShowLowWinner(false); }

void PokerPlayer::HideHighWinnerTag() { tags_->ShowHighWinner(false); }

// ---- Play tags ------------------------------------------------------------------------------------------

void PokerPlayer::ShowPlayTag(int code, int64_t dollars) {
    // These codes clear the hand names before the tag goes up. Others, such as a call or a raise,
    // leave the names as they are.
    if (PlayTagHidesHandTags(code)) {
        HideHandTag();
        HideLowHandTag();
    }
    tags_->ShowPlay(PlayTagLinesOf(code, dollars));
}

void PokerPlayer::HidePlayTags() { tags_->HidePlay(); }
