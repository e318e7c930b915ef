#pragma once
// How much a computer seat puts on each of its three bets, in and out of
// tournaments. Pure: the table's limits, the seat's bank, character and
// streak, and the random source come in; whole dollars come out, 0 when
// the bank cannot cover three table minimums.

#include <functional>

#include "games/studtable/strategy/StudAIBetting.h"

// random(n): a number from 0 to n - 1.
using LetItRideRandom = std::function<int(int)>;

using LetItRideSeatBetting = StudSeatBetting;

struct LetItRideTournamentStanding {
    int roundsLeft = 0;
    int highestBank = 0;   // the highest bank at the table, dollars
    int behindLeader = 0;  // how far this seat is behind the leader, dollars
};

// The bank covers the same bet three times.
bool LetItRideCanPlaceThisBet(int bankDollars, int bet);
// The streak the bet formula uses: a run below -4 counts as -1 to -5, drawn.
int LetItRideBettingStreak(int winStreak, const LetItRideRandom& random);
int LetItRideNonTournamentBet(const LetItRideSeatBetting& seat, const LetItRideRandom& random);
int LetItRideTournamentBet(const LetItRideSeatBetting& seat, const LetItRideTournamentStanding& standing,
                           const LetItRideRandom& random);
// tournament is nullptr outside a tournament.
int LetItRideGetBet(const LetItRideSeatBetting& seat, const LetItRideTournamentStanding* tournament,
                    const LetItRideRandom& random);
