#pragma once
// What a computer seat puts on the ante, the big raise and the bonus, in
// and out of tournaments. Pure: the table's limits, the seat's bank,
// character and streak, and the random source come in; whole dollars come
// out, 0 for no bet.

#include <functional>

#include "games/studtable/strategy/StudAIBetting.h"

// random(n): a number from 0 to n - 1.
using BigRaiseRandom = std::function<int(int)>;

using BigRaiseSeatBetting = StudSeatBetting;
using BigRaiseTournamentStanding = StudTournamentStanding;

struct BigRaiseComputerBet {
    int ante = 0;
    int bigRaise = 0;
    int bonus = 0;
};

// Up to the next multiple of five (a multiple stays).
int BigRaiseRoundUpToFive(int x);
// The ante, then a big raise of three antes, then the bonus; tournament
// is nullptr outside a tournament.
BigRaiseComputerBet BigRaiseGetBet(const BigRaiseSeatBetting& seat, const BigRaiseTournamentStanding* tournament,
                                   const BigRaiseRandom& random);
int BigRaiseNonTournamentAnte(const BigRaiseSeatBetting& seat, const BigRaiseRandom& random);
int BigRaiseTournamentAnte(const BigRaiseSeatBetting& seat, const BigRaiseTournamentStanding& standing,
                           const BigRaiseRandom& random);
int BigRaiseBigRaiseBet(const BigRaiseSeatBetting& seat, int ante);
int BigRaiseBonusBet(const BigRaiseSeatBetting& seat, const BigRaiseRandom& random);
