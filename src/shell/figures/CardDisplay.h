#pragma once
// The sprite of one card: shows a card value in the card art the user
// chose (front and back), can be dragged, and reports presses through
// hooks that the games' own card sprites override.

#include <cstdint>

#include "cards/Card.h"
#include "engine/core/zebView.h"

class zebPlane;

class CardDisplay : public zebActor {
public:
    static constexpr int kDragPriority = 500;

    // In `plane`, or the shell's main plane when null; initialised at once
    // (hidden, face down).
    CardDisplay(int ownerNumber, zebPlane* plane);

    // A value of 0 hides the card; otherwise shows its view and cel.
    void Show() override;
    bool ShouldHandleLeftMouseDown(zebEvent& event) override;
    bool ShouldHandleRightMouseDown(zebEvent& event) override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleRightMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    void HandleRightMouseUp(zebEvent&) override {}
    void HandleMouseMove(zebEvent& event) override;

    virtual bool TimeForClickOnMe() { return false; }
    virtual void HandleRightClick() {}
    virtual void HandleDragRelease() {}
    virtual int GetCardView() { return GetCardViewFromValue(cardValue, faceDown != 0, viewOffset); }
    virtual int GetCardCel() { return GetCardCelFromValue(cardValue, viewOffset, faceDown != 0); }
    virtual int GetDragPri() { return kDragPriority; }

    // The view and cel showing `value` in the current art.
    static int GetCardViewFromValue(CardValue value, bool faceDown, int offset);
    static int GetCardCelFromValue(CardValue value, int cel, bool faceDown);

    // True from a left press on any card until a left release on one.
    static bool leftMouseDownOnAnyCard;

    CardValue cardValue = kFaceDownCard;
    int32_t ownerNumber;
    int32_t faceDown = 0;
    // Face up: added to the front's view; face down: the back's cel.
    int32_t viewOffset = 0;

    // Where the card was when a drag began.
    int32_t dragStartX = 0;
    int32_t dragStartY = 0;
    int32_t dragStartPri = 0;
};
