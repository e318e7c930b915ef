#pragma once
// The exact return of Let It Ride's three bets: every three-card hand of
// one deck, then every first and second community card of the 49 cards
// left, settled by the game's own rules. Once with the advice deciding
// both bets, once with each decision taken by its exact expectation.

#include <cstdint>

struct LetItRideOddsResult {
    int64_t deals = 0;           // three-card hands x 49 x 48
    int64_t threeCardHands = 0;  // distinct hands of the seat's own cards
    // Percent of the initial stake, the three bets.
    double threeBetsReturn = 0.0;      // with the advice
    double threeBetsBestReturn = 0.0;  // every decision by its expectation
    // Bets still on the table at settlement, on average (1 to 3).
    double betsAtRisk = 0.0;
    double betsAtRiskBest = 0.0;
    // Decisions where the advice makes the better choice (or an equal one).
    int64_t firstDecisions = 0, firstDecisionsAdviceBest = 0;
    int64_t secondDecisions = 0, secondDecisionsAdviceBest = 0;
};

LetItRideOddsResult EnumerateLetItRide();
