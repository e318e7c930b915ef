#pragma once
// What the hold'em family's decisions (Texas, Omaha, Omaha high-low) keep of
// each seat between calls: its plan for the betting round, its estimate of
// winning, the counts its last evaluation gave and the random factors drawn
// on the flop. The table owns one and keeps it across hands; the deal marks a
// seat's evaluation stale so that its first decision of a hand starts afresh.

#include <array>

// Board completions an Omaha evaluation counts after the flop; the low ones
// only in high-low.
struct PokerOmahaBoardCounts {
    long noLowsPossible = 0, bestLows = 0, lesserLows = 0, missedLows = 0;
    long noTripsInWidow = 0, matchedTripsInWidow = 0, unmatchedTripsInWidow = 0;
    long noFullHousesPossible = 0, bestFullHouses = 0, lesserFullHouses = 0, missedFullHouses = 0;
    long noFlushesPossible = 0, bestFlushes = 0, lesserFlushes = 0, missedFlushes = 0;
    long noStraightsPossible = 0, bestStraights = 0, lesserStraights = 0, missedStraights = 0;
};

class PokerHoldemDecisionState {
public:
    static constexpr int kSeats = 8;
    static constexpr int kStrengthClasses = 6;

    // Round strategies.
    enum : short {
        STAY_OUT = 0,         // check if free, else fold (before the flop)
        DECIDE_AFRESH = 1,
        CALLING_STATION = 2,  // check or call, never bet
        VALUE_BET_1 = 3,      // 3 to 5: bet or raise for value, size class 1 to 3
        VALUE_BET_3 = 5,
        HOLDS_THE_NUTS = 6,
        BLUFF_1 = 10,  // 10 to 12: bluff, size class 1 to 3
        BLUFF_3 = 12,
    };

    struct Seat {
        short roundStrategy = STAY_OUT;
        // Chance of winning the pot, 0 and up (1 a sure win), at most 100.
        double expectationOfWinning = 0;
        short evaluationBasedOnPlayersLeft = 0;
        // Above 10 the seat may bluff.
        short bluffIndex = 0;
        // Widow cards at the last evaluation: -1 stale, 0 before the flop.
        short widowCardsEvaluated = -1;
        // Strength class 1-6 of the two hole cards (Texas).
        short holdemHandStrength = 0;
        double randomizer1 = 1, randomizer2 = 1;
        std::array<double, kSeats> randomizer3 = {1, 1, 1, 1, 1, 1, 1, 1};  // by opponent seat
        double randomizer4 = 1, randomizer5 = 1;
        // Opponent holdings that beat, tie, lose to the seat's hand, by
        // strength class 1-6 (index 0-5). Omaha uses index 0 (high) and 1 (low).
        std::array<long, kStrengthClasses> betterHands{}, equalHands{}, worseHands{};
        // Next widow cards that improve the seat to a straight or better,
        // improve it, improve it slightly, leave it as it is (Texas).
        std::array<long, 4> improvementCounts{};
        PokerOmahaBoardCounts board;
        // Cincinnati and criss-cross: the chances against one opponent of the
        // high hand, of the split or low half (criss-cross: the better line's
        // and each line's), and of improving to a monster; the lines that can
        // carry the high hand and whether the seat's last expectation went both ways.
        double expectationHigh = 0, expectationLow = 0;
        double expectationLowVertical = 0, expectationLowHorizontal = 0;
        double improveToMonster = 0;
        bool highHorizontalOK = false, highVerticalOK = false, goingBothWays = false;
    };

    // Null for a seat outside 0-7.
    Seat* GetSeat(int seat);
    const Seat* GetSeat(int seat) const;

    // The deal's call for each seat that takes part in a new hand.
    void ResetHoldemSeatForNewHand(int seat);

private:
    std::array<Seat, kSeats> seats_;
};
