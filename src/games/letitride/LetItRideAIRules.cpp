// The computer players' bet sizes.

#include "games/letitride/LetItRideAIRules.h"

#include <cmath>
#include <cstdint>

#include "platform/base/DebugLog.h"

namespace {

constexpr int kLirLongLosingStreak = -4;
constexpr int kLirClosingRounds = 3;
constexpr int kLirBets = 3;

int LirRoundUpToFive(int bet) {
    while (bet % 5 != 0) ++bet;
    return bet;
}

int LirRoundDownToFive(int bet) {
    while (bet % 5 != 0) --bet;
    return bet;
}

int LirToInt(double value) {
    value = std::trunc(value);
    if (value > INT32_MAX / 2) return INT32_MAX / 2;
    if (value < INT32_MIN / 2) return INT32_MIN / 2;
    return static_cast<int>(value);
}

// min * a * (m / b) + streak * min * (m / c), with a, b and c drawn from
// 1 to 5 in that order and the divisions whole.
int LirRawTotal(const LetItRideSeatBetting& seat, int streak, const LetItRideRandom& random) {
    const int a = random(5) + 1;
    const int b = random(5) + 1;
    const int c = random(5) + 1;
    const int m = seat.charMultiplier;
    const double min = seat.minBet;
    return LirToInt(min * a * (m / b) + double(streak) * min * (m / c));
}

// Clamped to the limits, then lowered until the bank covers it three
// times; below the minimum is no bet at all.
int LirFitBet(int bet, const LetItRideSeatBetting& seat) {
    if (bet < seat.minBet) bet = seat.minBet;
    if (bet > seat.maxBet) bet = seat.maxBet;
    while (bet >= seat.minBet && !LetItRideCanPlaceThisBet(seat.bankDollars, bet)) bet -= 5;
    if (bet < seat.minBet || bet > seat.maxBet) {
        OSAssertNamed("theBet >= minBet && theBet <= maxBet");
        return 0;
    }
    return bet;
}

int LirCatchUpTotal(const LetItRideSeatBetting& seat, const LetItRideTournamentStanding& standing,
                    const LetItRideRandom& random) {
    const int bank = seat.bankDollars;
    const int high = standing.highestBank;
    const int cap = seat.maxBet < bank ? seat.maxBet : bank;
    const int64_t gap = int64_t{high} - bank;
    if (standing.roundsLeft <= 0) return bank < high && cap >= gap ? LirToInt(double(seat.minBet) + double(gap)) : seat.minBet;
    if (bank >= high) return seat.minBet;
    if (cap >= gap) return static_cast<int>(gap / (random(5) + 1));
    if (high > 0 && double(standing.behindLeader) / high >= 0.5) return cap / (random(3) + 1);
    return seat.minBet;
}

}  // namespace

bool LetItRideCanPlaceThisBet(int bankDollars, int bet) { return int64_t{bankDollars} >= kLirBets * int64_t{bet}; }

int LetItRideBettingStreak(int winStreak, const LetItRideRandom& random) {
    return winStreak < kLirLongLosingStreak ? -(random(5) + 1) : winStreak;
}

int LetItRideNonTournamentBet(const LetItRideSeatBetting& seat, const LetItRideRandom& random) {
    const int streak = LetItRideBettingStreak(seat.winStreak, random);
    return LirFitBet(LirRoundUpToFive(LirRawTotal(seat, streak, random) / kLirBets), seat);
}

int LetItRideTournamentBet(const LetItRideSeatBetting& seat, const LetItRideTournamentStanding& standing,
                           const LetItRideRandom& random) {
    if (int64_t{seat.bankDollars} < kLirBets * int64_t{seat.minBet}) OSAssertNamed("bank >= minBet * 3");
    if (standing.roundsLeft <= kLirClosingRounds) {
        const int bet = LirFitBet(LirRoundUpToFive(LirCatchUpTotal(seat, standing, random) / kLirBets), seat);
        if (bet != 0) return bet;
    }
    const int streak = LetItRideBettingStreak(seat.winStreak, random);
    return LirFitBet(LirRoundDownToFive(LirRawTotal(seat, streak, random) / kLirBets), seat);
}

int LetItRideGetBet(const LetItRideSeatBetting& seat, const LetItRideTournamentStanding* tournament,
                    const LetItRideRandom& random) {
    return tournament ? LetItRideTournamentBet(seat, *tournament, random) : LetItRideNonTournamentBet(seat, random);
}
