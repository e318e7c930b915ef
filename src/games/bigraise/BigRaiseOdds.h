#pragma once
// The returns of Big Raise's bets, settled by the game's own rules: the
// bonus exactly over every five-card hand, the ante with its big raise
// simulated with the seat keeping bets at risk by the advice.

#include <cstdint>

struct BigRaiseBonusResult {
    int64_t hands = 0;
    int64_t winningHands = 0;
    double returnPercent = 0.0;  // of the bonus bet
};
BigRaiseBonusResult EnumerateBigRaiseBonus();

struct BigRaiseAnteRaiseResult {
    long rounds = 0;
    double returnPercent = 0.0;  // of the ante plus the big raise placed
    double standardErrorPercent = 0.0;
};
// Deals a seat two cards, the dealer three and the community three from a
// shuffled deck, seeded; the big raise is `antes` times the ante.
BigRaiseAnteRaiseResult SimulateBigRaiseAnteRaise(long rounds, int seed, int antes);
