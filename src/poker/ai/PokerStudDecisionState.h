#pragma once
// What the stud family's decisions (seven-card stud, stud high-low, five-card
// stud and the stud home games) keep of each seat between calls within a
// hand, and what they share at the table: the highest spade nobody has shown
// and the best hand the up cards allow. The table owns one and keeps it
// across hands; the stud deal resets each seat it deals in.

#include <array>

#include "poker/PokerCard.h"
#include "poker/PokerHandValue.h"

class PokerStudDecisionState {
public:
    static constexpr int kSeats = 8;

    struct Seat {
        // Cards in the stud hand at the seat's last full evaluation; -1 stale.
        short studCardsEvaluated = -1;
        // Betting round in which the seat last decided to match; -1 none.
        short lastStudMatchRound = -1;
    };

    // Null for a seat outside 0-7.
    Seat* GetSeat(int seat) { return seat >= 0 && seat < kSeats ? &seats_[seat] : nullptr; }
    const Seat* GetSeat(int seat) const { return seat >= 0 && seat < kSeats ? &seats_[seat] : nullptr; }

    // The stud deal's call for each seat it deals in.
    void ResetStudSeatForNewHand(int seat) {
        if (Seat* s = GetSeat(seat)) {
            s->studCardsEvaluated = -1;
            s->lastStudMatchRound = -1;
        }
    }

    // High-spade games: the highest spade not yet seen face up.
    PokerCard pcHighSpadeOutstanding;
    // Five-card stud: the best hand any seat's up cards can still make.
    PokerHandValue phvBestPossible;

private:
    std::array<Seat, kSeats> seats_;
};
