#pragma once
// A stake box of the race card, one per horse (IDs 20 to 24 for horses 0
// to 4). Only the enabled box takes typing; Tab moves the typing to the
// next box and a click to the clicked one. A box left holding "1" shows
// "2" (the smallest bet that stays) and a click leaves no "0" behind. Each
// change goes to the race card's stake texts, then the owner's refresh
// redraws the totals, the type flashing and the payouts.

#include <functional>

#include "engine/controls/zebEditBox.h"
#include "games/horseracing/HorseRacingState.h"

class HorseRacingBetEditBox : public zebEditBox {
public:
    static constexpr int kFirstBoxId = 20;
    static constexpr int kTabKey = 9;

    HorseRacingBetEditBox(HorseRacingState& state, std::function<void()> refresh)
        : state_(state), refresh_(std::move(refresh)) {}

    // A disabled box still takes the click that enables it.
    bool ShouldHandleEvent(zebEvent& event) override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleKeyPress(zebEvent& event) override;
    bool ShouldHandleKeyPress(zebEvent& event) override;
    // The enabled box is the one being typed in.
    bool HaveFocus() override { return IsEnabled() && !IsHidden(); }

    int Horse() const;

private:
    // Copies the box's text to the card, then tidies it there; true when
    // tidying changed it (the box shows the tidied text).
    bool SyncAndTidy(bool emptyZero);
    void Refresh() {
        if (refresh_) refresh_();
    }

    HorseRacingState& state_;
    std::function<void()> refresh_;
};
