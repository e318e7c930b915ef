#pragma once
// How much a computer seat puts on the ante and on Pair Plus, in and out of
// tournaments. Pure: the table's limits, the seat's bank, character and
// streak, and the random source come in; whole dollars come out, 0 for no
// bet.

#include <functional>

#include "games/studtable/strategy/StudAIBetting.h"

// random(n): a number from 0 to n - 1.
using ThreeCardPokerRandom = std::function<int(int)>;

using ThreeCardPokerSeatBetting = StudSeatBetting;
using ThreeCardPokerTournamentStanding = StudTournamentStanding;

// The ante and the play bet that matches it.
bool ThreeCardPokerCanCallBet(int bankDollars, int bet);
bool ThreeCardPokerCanMakePairPlusBet(int bankDollars, int bet, int ante);
// min * (r1 + 1) * (m / (r2 + 1)) + streak * min * (m / (r3 + 1)), three draws of random(5).
int ThreeCardPokerRawBet(const ThreeCardPokerSeatBetting& seat, int streak, const ThreeCardPokerRandom& random);
int ThreeCardPokerNonTournamentAnte(const ThreeCardPokerSeatBetting& seat, const ThreeCardPokerRandom& random);
// Tournament and non-tournament Pair Plus bets are the same.
int ThreeCardPokerPairPlusBet(const ThreeCardPokerSeatBetting& seat, int ante, const ThreeCardPokerRandom& random);
int ThreeCardPokerTournamentAnte(const ThreeCardPokerSeatBetting& seat,
                                 const ThreeCardPokerTournamentStanding& standing,
                                 const ThreeCardPokerRandom& random);

struct ThreeCardPokerComputerBet {
    int ante = 0;
    int pairPlus = 0;
};
// The ante first, then Pair Plus with the ante known; tournament is
// nullptr outside a tournament.
ThreeCardPokerComputerBet ThreeCardPokerGetBet(const ThreeCardPokerSeatBetting& seat,
                                               const ThreeCardPokerTournamentStanding* tournament,
                                               const ThreeCardPokerRandom& random);
