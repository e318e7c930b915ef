#pragma once
// How much a computer seat antes, in and out of tournaments, and whether it
// drops the jackpot coin. Pure: the table's limits, the seat's bank,
// character and streak, and the random source come in; whole dollars come
// out.

#include <functional>

#include "shell/Money.h"

// random(n): a number from 0 to n - 1.
using CaribbeanStudRandom = std::function<int(int)>;

struct CaribbeanStudSeatBetting {
    int minBet = 0;
    int maxBet = 0;
    Money bank{0, 0};
    int charMultiplier = 1;
    int winStreak = 0;
};

struct CaribbeanStudTournamentStanding {
    int length = 0;       // rounds in the tournament
    int roundsLeft = 0;
    int highestBank = 0;  // dollars of the highest score
    int behindLeader = 0; // dollars this seat is behind the leader
};

// The bank covers the ante and the call of twice the ante.
bool CaribbeanStudCanCallThisBet(Money bank, int ante);
int CaribbeanStudNonTournamentAnte(const CaribbeanStudSeatBetting& seat, const CaribbeanStudRandom& random);
int CaribbeanStudTournamentAnte(const CaribbeanStudSeatBetting& seat, const CaribbeanStudTournamentStanding& standing,
                                const CaribbeanStudRandom& random);
// The ante; tournament is nullptr outside a tournament. Asked only of a
// seat whose bank covers three table minimums.
int CaribbeanStudGetBet(const CaribbeanStudSeatBetting& seat, const CaribbeanStudTournamentStanding* tournament,
                        const CaribbeanStudRandom& random);
// A computer seat's coin after its ante: one chance in 20, and only while
// the bank after the dollar still covers twice the ante.
bool CaribbeanStudComputerDropsCoin(Money bankAfterAnte, Money ante, const CaribbeanStudRandom& random);
