#include "shell/figures/CharacterPart.h"

#include "shell/rooms/Room.h"

CharacterPart::CharacterPart(Character* character, zebPlane* plane) : character_(character) { plane_ = plane; }

void CharacterPart::HandleEvent(zebEvent& event) { zebProp::HandleEvent(event); }

void CharacterPart::HandleLeftMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
    if (room) room->HandleMouseDownOnCharacter(event, character_);
}

void CharacterPart::HandleLeftMouseUp(zebEvent& event) {
    HandledMouseUp(event);
    event.Claim();
    if (room) room->HandleMouseUpOnCharacter(event, character_);
}

void CharacterPart::HandleRightMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
    if (room) room->HandleRightMouseDownOnCharacter(event, character_);
}

void CharacterPart::HandleRightMouseUp(zebEvent& event) {
    HandledMouseUp(event);
    event.Claim();
    if (room) room->HandleRightMouseUpOnCharacter(event, character_);
}
