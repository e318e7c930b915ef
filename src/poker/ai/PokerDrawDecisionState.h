#pragma once
// What the draw family's decisions (five-card draw and lowball) keep of each
// seat between calls within a hand. The table owns one and keeps it across
// hands; the draw deal clears every seat's evaluation before a hand.

#include <array>

class PokerDrawDecisionState {
public:
    static constexpr int kSeats = 8;

    struct Seat {
        // Betting round (0 before the draw, 1 after) of the seat's last
        // evaluation; 0 means evaluate afresh at the next decision.
        short drawRoundEvaluated = 0;
    };

    // Null for a seat outside 0-7.
    Seat* GetSeat(int seat) { return seat >= 0 && seat < kSeats ? &seats_[seat] : nullptr; }
    const Seat* GetSeat(int seat) const { return seat >= 0 && seat < kSeats ? &seats_[seat] : nullptr; }

    // The draw deal's call before each hand: every seat evaluates afresh.
    void ResetForNewHand() {
        for (Seat& s : seats_) s.drawRoundEvaluated = 0;
    }

private:
    std::array<Seat, kSeats> seats_;
};
