/*
 * Turns clicks on a seat's plate into remarks or a slapstick reaction. A comment button acts when
 * the mouse is released or its hot key is used, the revenge button as soon as it is pressed.
 * CommentButton remembers in wanted_ whether it should be visible, and Doit later shows or moves
 * it, since the room may have no place for it when Show is called.
 */
#include "shell/figures/CommentButton.h"

#include "engine/core/zebPlane.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/figures/Character.h"
#include "shell/rooms/Room.h"

namespace {

// Marks a click the button took, so the figure under it does not also take
// it as an interruption of its line.
constexpr int kCommentClickTaken = 'r';

}  // namespace

CommentButton::CommentButton(Character* character, zebPlane* plane, bool positive)
    : character_(character), positive_(positive) {
    plane_ = plane;
}

void CommentButton::Init() {
    zebButton::Init();
    Shell* shell = TheShell();
    Player* player = character_ ? character_->GetPlayer() : nullptr;
    const bool computer = player && player->GetCommonSettings().type == PLAYER_AI;
    // The view depends on who sits at the seat, so a seat without a player gets the human one.
    if (shell)
        SetView(computer ? shell->GetAICommentButtonView(positive_) : shell->GetHumanCommentButtonView(positive_));
    SetButtonDefaultCels();
    UpdateCel();
}

void CommentButton::HandleLeftMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
    event.keyCode = kCommentClickTaken;
    SetState(kPressed);
}

void CommentButton::HandleLeftMouseUp(zebEvent& event) {
    HandledMouseUp(event);
    event.Claim();
    event.keyCode = kCommentClickTaken;
    if (character_) character_->MakeCommentToAI(positive_);
    SetState(kNormal);
}

bool CommentButton::PlaceOnPlate(int* x, int* y) {
    Player* player = character_ ? character_->GetPlayer() : nullptr;
    if (!room || !player) return false;
    *x = room->GetCommentButtonX(player->GetSeat(), positive_);
    *y = room->GetCommentButtonY(player->GetSeat(), positive_);
    // The room answers -1 for a coordinate it cannot give, and one such answer is enough to refuse
    // the place.
    return *x != -1 && *y != -1;
}

void CommentButton::Show() {
    // Noted before the place is tested, so that Doit can finish the job when the room has one.
    wanted_ = true;
    int x = 0, y = 0;
    if (!PlaceOnPlate(&x, &y)) return;
    Posn(x, y);
    zebButton::Show();
}

void CommentButton::Hide() {
    wanted_ = false;
    zebButton::Hide();
}

void CommentButton::Doit() {
    zebButton::Doit();
    if (!wanted_) return;
    int x = 0, y = 0;
    if (!PlaceOnPlate(&x, &y)) return;
    // The button is moved only when its place has changed, and shown if an earlier Show found no
    // place.
    if (x != GetX() || y != GetY()) Posn(x, y);
    if (IsHidden()) zebButton::Show();
}

void CommentButton::DoClick() {
    if (character_) character_->MakeCommentToAI(positive_);
}

RevengeButton::RevengeButton(Character* character, zebPlane* plane) : character_(character) { plane_ = plane; }

void RevengeButton::Init() {
    zebButton::Init();
    SetView(kView);
    SetButtonDefaultCels();
    UpdateCel();
}

void RevengeButton::HandleLeftMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
    event.keyCode = kCommentClickTaken;
    // The reaction starts on the press; the release only restores the button's look.
    if (character_) character_->DoRevenge(nullptr, false);
    SetState(kPressed);
}

void RevengeButton::HandleLeftMouseUp(zebEvent& event) {
    HandledMouseUp(event);
    event.Claim();
    SetState(kNormal);
}
