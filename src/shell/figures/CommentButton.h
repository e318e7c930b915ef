#pragma once
// The small buttons on a seat's plate: a positive and a negative comment
// (the user talking to the table), or, in a product with revenge mode, the
// button that plays a slapstick reaction on a computer character.

#include "engine/controls/zebButton.h"

class Character;
class zebPlane;

class CommentButton : public zebButton {
public:
    CommentButton(Character* character, zebPlane* plane, bool positive);

    void Init() override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    // Placed where the room puts the seat's button, then shown; a seat
    // whose figure is still being made has no place yet, and the button
    // shows once it has.
    void Show() override;
    void Hide() override;
    // Keeps a shown button on its plate when the plate moves.
    void Doit() override;
    // The hot key.
    void DoClick() override;

    bool IsPositive() const { return positive_; }

private:
    // The room's place for the button; false while the seat has no plate.
    bool PlaceOnPlate(int* x, int* y);

    Character* character_;
    bool positive_;
    bool wanted_ = false;  // shown by its figure
};

class RevengeButton : public zebButton {
public:
    static constexpr int kView = 2300607;

    RevengeButton(Character* character, zebPlane* plane);

    void Init() override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;

private:
    Character* character_;
};
