/*
 * Turns a card value into view and cel numbers in the chosen art, and lets the mouse drag the
 * card. Show works out both numbers afresh, so a changed value, side or art appears at the next
 * Show. A left press notes the grip and the starting place, moves keep the grip, and the release
 * calls HandleDragRelease. One flag shared by all cards refuses right presses between a left press
 * and a left release.
 */
#include "shell/figures/CardDisplay.h"

#include "cards/AppearanceCatalogue.h"
#include "engine/core/zebPlane.h"
#include "platform/base/DebugLog.h"
#include "shell/Shell.h"

bool CardDisplay::leftMouseDownOnAnyCard = false;

namespace {

// The joker view for `front`: the catalogue's fronts hold their jokers as
// cels; older fronts have joker views from the shell's joker base.
int CardDisplayJokerView(int front, bool suitTwo, int offset) {
    if (appearance::CardFrontIndex(front) >= 0) return front + offset;
    Shell* shell = TheShell();
    int base = shell ? shell->GetDefaultJokerView() : 0;
    int pair = 0;
    switch (front) {
        case 2800: pair = 0; break;
        case 27694: pair = 2; break;
        case 3150003: pair = 4; break;
        case 27127: pair = 6; break;
        case 3150000:
        case 3150002: pair = 8; break;
        case 3150001: pair = 10; break;
        default: OSAssertNamed("known card front for a joker"); break;
    }
    // Each front has two neighbouring views, suit 2 first. With a base of 1000, front 3150003
    // gives 1004 for suit 2 and 1005 for suit 1. An unknown front is reported and uses the first
    // pair.
    return base + pair + (suitTwo ? 0 : 1);
}

}  // namespace

CardDisplay::CardDisplay(int owner, zebPlane* plane) : ownerNumber(owner) {
    draggable_ = 1;
    plane_ = plane;
    // Runs while only this class is built, so a derived sprite's Init override is not called from
    // here.
    Init();
}

int CardDisplay::GetCardViewFromValue(CardValue value, bool faceDown, int offset) {
    Shell* shell = TheShell();
    if (value == kFaceDownCard || faceDown) return shell ? shell->GetSelectedCardBackViewNumber() : 0;
    int suit = GetSuit(value);
    int rank = GetRank(value);
    if (rank == RANK_JOKER && (suit == 1 || suit == 2)) {
        int front = shell ? shell->GetSelectedCardFrontViewNumber() : 0;
        return CardDisplayJokerView(front, suit == 2, offset);
    }
    int front = (shell ? shell->GetCurrentGameCardFrontViewNumber() : 0) + offset;
    // A multi-cel deck holds its cards in one view; GetCardCelFromValue then picks the card.
    if (shell && shell->DeckIsMultiCel(front)) return front;
    if (rank == RANK_ACE_HIGH) rank = RANK_ACE_LOW;
    int suitBase = 0;
    switch (suit) {
        case SUIT_SPADES: suitBase = 0; break;
        case SUIT_CLUBS: suitBase = 13; break;
        case SUIT_DIAMONDS: suitBase = 26; break;
        case SUIT_HEARTS: suitBase = 39; break;
        default: OSAssertNamed("suit 1 to 4"); break;
    }
    // With a front of 1000 and a rank value of 3, hearts give 1000 + 39 + 3 - 1 = 1041. The ace
    // was made low because it comes first in its suit here.
    return front + suitBase + rank - 1;
}

int CardDisplay::GetCardCelFromValue(CardValue value, int cel, bool faceDown) {
    // For a face-down card the passed cel picks the cel of the back.
    if (value == kFaceDownCard || faceDown) return cel;
    Shell* shell = TheShell();
    if (!shell || !shell->DeckIsMultiCel(GetCardViewFromValue(value, false, 0))) return 0;
    int suit = GetSuit(value);
    int rank = GetRank(value);
    if (rank == RANK_JOKER) {
        if (suit == 2) return 52;
        if (suit == 1) return 53;
        OSAssertNamed("joker of suit 1 or 2");
        return 0;
    }
    if (rank == RANK_ACE_LOW) rank = RANK_ACE_HIGH;
    // Within one view the ace comes last in its suit, hence the high rank. Suit 1 with rank 2
    // gives 13 + 2 - 15 = 0; the jokers above take 52 and 53.
    return suit * 13 + rank - 15;
}

void CardDisplay::Show() {
    if (cardValue == kNoCard) {
        Hide();
        return;
    }
    SetView(GetCardView());
    SetCel(GetCardCel());
    zebActor::Show();
}

bool CardDisplay::ShouldHandleLeftMouseDown(zebEvent&) { return TimeForClickOnMe(); }

bool CardDisplay::ShouldHandleRightMouseDown(zebEvent&) {
    return !leftMouseDownOnAnyCard && TimeForClickOnMe();
}

void CardDisplay::HandleLeftMouseDown(zebEvent& event) {
    if (IsMouseButtonDown()) return;
    if (OnMe(event)) {
        HandledMouseDown(event);
        event.Claim();
    }
    leftMouseDownOnAnyCard = true;
    if (IsDraggable()) {
        // Keeps the grip point under the mouse: a press at x 130 on a card at 100 stores 30, and a
        // move to 150 puts the card at 120.
        xOffset_ = event.x - GetX();
        yOffset_ = event.y - GetY();
        dragStartX = GetX();
        dragStartY = GetY();
        // Read before the card is raised, so the drag release can put the old priority back.
        dragStartPri = GetPri();
        SetPri(GetDragPri());
    }
}

void CardDisplay::HandleMouseMove(zebEvent& event) {
    if (OnMe(event)) event.Claim();
    if (IsLeftHeld() && IsDraggable()) Posn(event.x - xOffset_, event.y - yOffset_);
}

void CardDisplay::HandleLeftMouseUp(zebEvent& event) {
    HandledMouseUp(event);
    if (OnMe(event)) event.Claim();
    // The hook runs while the shared flag is still set, so right presses are refused until it
    // returns.
    HandleDragRelease();
    leftMouseDownOnAnyCard = false;
}

void CardDisplay::HandleRightMouseDown(zebEvent& event) {
    if (IsMouseButtonDown() || leftMouseDownOnAnyCard) return;
    if (OnMe(event)) {
        HandledMouseDown(event);
        // HandleRightMouseUp does nothing, so the held marks are cleared here; a later mouse move
        // then does not drag the card.
        leftHeld_ = 0;
        rightHeld_ = 0;
        event.Claim();
    }
    HandleRightClick();
}
