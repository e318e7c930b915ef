// The computer players' bet sizes.

#include "games/fourcardpoker/FourCardPokerAIRules.h"

#include <cmath>
#include <cstdint>

#include "platform/base/DebugLog.h"

namespace {

// Lower streaks than this are redrawn for the ante.
constexpr int kFcpLongLosingStreak = -4;
constexpr int kFcpClosingHands = 4;

int FcpClampBet(int bet, int minBet, int maxBet) {
    if (bet < minBet) bet = minBet;
    if (bet > maxBet) bet = maxBet;
    return bet;
}

int FcpToInt(double value) {
    value = std::trunc(value);
    if (value > INT32_MAX / 2) return INT32_MAX / 2;
    if (value < INT32_MIN / 2) return INT32_MIN / 2;
    return static_cast<int>(value);
}

// Clamps to the limits, lowers until the bank covers ante and play, and
// gives 0 when that leaves it under the minimum.
int FcpFitAnte(int bet, const FourCardPokerSeatBetting& seat) {
    bet = FcpClampBet(bet, seat.minBet, seat.maxBet);
    while (bet >= seat.minBet && !FourCardPokerCanCallBet(seat.bankDollars, bet)) bet -= 5;
    if (bet < seat.minBet) return 0;
    if (bet > seat.maxBet) OSAssertNamed("theBet <= maxBet");
    return bet;
}

int FcpAnteByFormula(const FourCardPokerSeatBetting& seat, int streak, const FourCardPokerRandom& random) {
    return FcpFitAnte(FourCardPokerRoundUpToFive(FourCardPokerRawBet(seat, streak, random) / 2), seat);
}

int FcpLimitedStreak(int streak, const FourCardPokerRandom& random) {
    // A long losing run is not held against the ante.
    return streak < kFcpLongLosingStreak ? -(random(5) + 1) : streak;
}

}  // namespace

bool FourCardPokerCanCallBet(int bankDollars, int bet) { return int64_t{bankDollars} >= 2 * int64_t{bet}; }

bool FourCardPokerCanMakeAcesUpBet(int bankDollars, int bet, int ante) {
    return int64_t{bankDollars} >= 2 * int64_t{ante} + bet;
}

int FourCardPokerRawBet(const FourCardPokerSeatBetting& seat, int streak, const FourCardPokerRandom& random) {
    const int a = random(5) + 1;
    const int b = random(5) + 1;
    const int c = random(5) + 1;
    const double min = seat.minBet;
    const double mult = seat.charMultiplier;
    return FcpToInt((min * mult * a) / b + (mult * (min * streak)) / c);
}

int FourCardPokerRoundUpToFive(int x) {
    const int r = x / 5 * 5;
    return r != x ? r + 5 : x;
}

int FourCardPokerNonTournamentAnte(const FourCardPokerSeatBetting& seat, const FourCardPokerRandom& random) {
    const int streak = FcpLimitedStreak(seat.winStreak, random);
    return FcpAnteByFormula(seat, streak, random);
}

int FourCardPokerAcesUpBet(const FourCardPokerSeatBetting& seat, int ante, const FourCardPokerRandom& random) {
    if (random(10) > 6 && ante != 0) return 0;
    const int raw = FourCardPokerRawBet(seat, seat.winStreak, random);
    int bet = FourCardPokerRoundUpToFive(random(2) == 1 ? raw / 3 : raw / 2);
    bet = FcpClampBet(bet, seat.minBet, seat.maxBet);
    while (bet >= seat.minBet && !FourCardPokerCanMakeAcesUpBet(seat.bankDollars, bet, ante)) bet -= 5;
    if (bet < seat.minBet) return 0;
    if (bet > seat.maxBet) OSAssertNamed("theBet <= maxBet");
    return bet;
}

int FourCardPokerTournamentAnte(const FourCardPokerSeatBetting& seat, const FourCardPokerTournamentStanding& standing,
                                const FourCardPokerRandom& random) {
    const int streak = FcpLimitedStreak(seat.winStreak, random);
    const int bank = seat.bankDollars;
    if (standing.length - standing.hand < kFcpClosingHands && bank < standing.highestBank) {
        const int cap = seat.maxBet < bank ? seat.maxBet : bank;
        const int deficit = standing.highestBank - bank;
        int bet = 0;
        bool chosen = true;
        if (standing.hand == standing.length) {
            if (cap >= deficit) bet = seat.minBet + deficit;
        } else if (cap >= deficit) {
            bet = deficit / (random(5) + 1);
        } else if (standing.needComeback) {
            bet = cap / (random(3) + 1);
        } else {
            chosen = false;
        }
        if (chosen) {
            bet = FourCardPokerRoundUpToFive(bet);
            if (bet > 0) {
                bet = FcpClampBet(bet, seat.minBet, seat.maxBet);
                while (bet >= seat.minBet && !FourCardPokerCanCallBet(seat.bankDollars, bet)) bet -= 5;
                if (bet >= seat.minBet && bet <= seat.maxBet) return bet;
                // An ante the bank cannot cover is no ante: the ordinary rule decides.
                OSAssertNamed("tempBet >= minBet && tempBet <= maxBet");
            }
        }
    }
    return FcpAnteByFormula(seat, streak, random);
}

FourCardPokerComputerBet FourCardPokerGetBet(const FourCardPokerSeatBetting& seat,
                                             const FourCardPokerTournamentStanding* tournament,
                                             const FourCardPokerRandom& random) {
    FourCardPokerComputerBet bet;
    bet.ante = tournament ? FourCardPokerTournamentAnte(seat, *tournament, random)
                          : FourCardPokerNonTournamentAnte(seat, random);
    bet.acesUp = FourCardPokerAcesUpBet(seat, bet.ante, random);
    return bet;
}
