#pragma once
// What the draw family's decisions (five-card draw and lowball) keep of each
// seat between calls within a hand: its hand class, its plan for the betting
// round, its estimate of winning, the random factors of the hand and whether
// it stood pat or drew one card to bluff. The table owns one and keeps it
// across hands; the draw deal clears every seat's evaluation before a hand.

#include <array>

class PokerDrawDecisionState {
public:
    static constexpr int kSeats = 8;

    // Round strategies.
    enum : short {
        DECIDE_AFRESH = 1,
        CALLING_STATION = 2,  // check or call for the rest of the round
        VALUE_BET_1 = 3,      // 3 to 5: bet or raise for value, size class 1 to 3
        VALUE_BET_3 = 5,
        MONSTER = 6,      // bet and raise at every chance
        VERY_STRONG = 7,  // raise at every chance
        BLUFF_1 = 8,      // 8 to 10: bluff, size class 1 to 3
        BLUFF_3 = 10,
    };

    // Which betting round a seat last evaluated.
    enum : short { NOT_EVALUATED = 0, BEFORE_THE_DRAW = 1, AFTER_THE_DRAW = 2 };

    struct Seat {
        // Betting round of the seat's last evaluation; NOT_EVALUATED means
        // evaluate afresh at the next decision.
        short drawRoundEvaluated = NOT_EVALUATED;
        // The hand's class (draw 0-28, lowball 0-41), or a drawing class
        // (draw 29-31, lowball 42-68) when `drawingHand`.
        short handStrength = 0;
        bool drawingHand = false;
        // Chance of winning the pot, 0 and up (1 a sure win), at most 100.
        double expectationOfWinning = 0;
        short roundStrategy = DECIDE_AFRESH;
        // Above 10 the seat may bluff.
        short bluffIndex = 0;
        short evaluationBasedOnPlayersLeft = 0;
        // The hand's multiplier of the seat's expectation.
        double randomizer1 = 1;
        // The hand's multipliers of each other seat's rate of pots won without a showdown.
        std::array<double, kSeats> randomizer3 = {1, 1, 1, 1, 1, 1, 1, 1};
        // The seat stood pat (drew one card) on a weak hand to bluff; set by
        // the five-card draw discard, read by the betting after the draw.
        bool snowBluff = false;
        bool partialSnowBluff = false;
    };

    // Null for a seat outside 0-7.
    Seat* GetSeat(int seat) { return seat >= 0 && seat < kSeats ? &seats_[seat] : nullptr; }
    const Seat* GetSeat(int seat) const { return seat >= 0 && seat < kSeats ? &seats_[seat] : nullptr; }

    // The draw deal's call before each hand: every seat evaluates afresh.
    void ResetForNewHand() {
        for (Seat& s : seats_) s.drawRoundEvaluated = NOT_EVALUATED;
    }

private:
    std::array<Seat, kSeats> seats_;
};
