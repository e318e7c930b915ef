#pragma once
// One part of a seat's figure (the head or the body): a prop that passes
// the mouse to the room's character hooks.

#include "engine/core/zebView.h"

class Character;
class zebPlane;

class CharacterPart : public zebProp {
public:
    CharacterPart(Character* character, zebPlane* plane);

    void HandleEvent(zebEvent& event) override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    void HandleRightMouseDown(zebEvent& event) override;
    void HandleRightMouseUp(zebEvent& event) override;

    Character* GetCharacter() const { return character_; }

private:
    Character* character_;
};
