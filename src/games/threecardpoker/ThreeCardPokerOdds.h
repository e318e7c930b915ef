#pragma once
// The exact returns of Three Card Poker: every seat hand of one deck
// against every dealer hand of the 49 cards left, settled by the game's own
// rules, with the seat playing or folding by the queen-6-4 advice.

#include <cstdint>

struct ThreeCardPokerOddsResult {
    int64_t deals = 0;      // seat hands times dealer hands
    int64_t seatHands = 0;  // distinct seat hands
    // Percent of the ante (ante-play) and of the Pair Plus stake.
    double antePlayReturn = 0.0;
    double pairPlusReturn = 0.0;
    // Seat hands where the advice's choice returns at least as much as the other.
    int64_t adviceBestHands = 0;
};

ThreeCardPokerOddsResult EnumerateThreeCardPoker();
