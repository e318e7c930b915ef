#pragma once
// What a computer seat puts on the ante, the big raise and the bonus, in
// and out of tournaments. Pure: the table's limits, the seat's bank,
// character and streak, and the random source come in; whole dollars come
// out, 0 for no bet.

#include <functional>

// random(n): a number from 0 to n - 1.
using BigRaiseRandom = std::function<int(int)>;

struct BigRaiseSeatBetting {
    int minBet = 0;
    int maxBet = 0;
    int bankDollars = 0;
    int charMultiplier = 1;
    int winStreak = 0;
};

struct BigRaiseTournamentStanding {
    int length = 0;       // hands in the tournament
    int hand = 0;         // the current hand
    int highestBank = 0;  // the highest bank in the tournament
    bool needComeback = false;
};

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
