#pragma once
// How much a computer seat puts on the ante and on Aces Up, in and out of
// tournaments. Pure: the table's limits, the seat's bank, character and
// streak, and the random source come in; whole dollars come out, 0 for no
// bet.

#include <functional>

#include "games/studtable/strategy/StudAIBetting.h"

// random(n): a number from 0 to n - 1.
using FourCardPokerRandom = std::function<int(int)>;

using FourCardPokerSeatBetting = StudSeatBetting;
using FourCardPokerTournamentStanding = StudTournamentStanding;

// The ante and a play bet of one ante.
bool FourCardPokerCanCallBet(int bankDollars, int bet);
bool FourCardPokerCanMakeAcesUpBet(int bankDollars, int bet, int ante);
// trunc(min * mult * a / b + mult * min * streak / c), a, b, c drawn 1 to 5 in that order.
int FourCardPokerRawBet(const FourCardPokerSeatBetting& seat, int streak, const FourCardPokerRandom& random);
// Up to the next multiple of five; a negative amount rounds toward zero first.
int FourCardPokerRoundUpToFive(int x);
int FourCardPokerNonTournamentAnte(const FourCardPokerSeatBetting& seat, const FourCardPokerRandom& random);
int FourCardPokerAcesUpBet(const FourCardPokerSeatBetting& seat, int ante, const FourCardPokerRandom& random);
int FourCardPokerTournamentAnte(const FourCardPokerSeatBetting& seat, const FourCardPokerTournamentStanding& standing,
                                const FourCardPokerRandom& random);

struct FourCardPokerComputerBet {
    int ante = 0;
    int acesUp = 0;
};
// The ante first, then the Aces Up with the ante known; tournament is
// nullptr outside a tournament.
FourCardPokerComputerBet FourCardPokerGetBet(const FourCardPokerSeatBetting& seat,
                                             const FourCardPokerTournamentStanding* tournament,
                                             const FourCardPokerRandom& random);
