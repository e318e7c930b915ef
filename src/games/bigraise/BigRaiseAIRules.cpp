// The computer players' bet sizes.

#include "games/bigraise/BigRaiseAIRules.h"

#include <cmath>
#include <cstdint>

#include "platform/base/DebugLog.h"

namespace {

// Lower streaks than this are redrawn for the ante.
constexpr int kBigRaiseLongLosingStreak = -4;
constexpr int kBigRaiseClosingHands = 3;

// Drops the fraction and clamps to half the int range, which leaves room to round up by five
// without overflow.
int BigRaiseToInt(double value) {
    value = std::trunc(value);
    if (value > INT32_MAX / 2) return INT32_MAX / 2;
    if (value < INT32_MIN / 2) return INT32_MIN / 2;
    return static_cast<int>(value);
}

// min * m * (a + 1) / (b + 1) + m * streak * min / (c + 1), three draws of random(5).
int BigRaiseBase(const BigRaiseSeatBetting& seat, int streak, const BigRaiseRandom& random) {
    // Separate statements fix the order of the draws; inside one expression the compiler could
    // choose it.
    const int a = random(5);
    const int b = random(5);
    const int c = random(5);
    const double min = seat.minBet;
    const double m = seat.charMultiplier;
    // With min 10, m 1, streak -2 and draws 2, 0, 1 this is 10 * 3 / 1 - 2 * 10 / 2 = 20. A losing
    // streak can take it below zero.
    return BigRaiseToInt(min * m * (a + 1) / (b + 1) + m * streak * min / (c + 1));
}

// Into the limits, lowered by fives until the bank covers it; 0 once under the minimum.
int BigRaiseFit(int bet, const BigRaiseSeatBetting& seat) {
    // Lifts small and negative bases to the minimum before the bank is looked at. With limits 10
    // to 100 and a bank of 37, a bet of 50 steps down to 35; with a bank of 7, 10 drops to 5 and
    // the answer is 0.
    if (bet < seat.minBet) bet = seat.minBet;
    if (bet > seat.maxBet) bet = seat.maxBet;
    while (bet >= seat.minBet && seat.bankDollars < bet) bet -= 5;
    if (bet < seat.minBet) return 0;
    if (bet > seat.maxBet) OSAssertNamed("theBet <= maxBet");
    return bet;
}

int BigRaiseAnteWithStreak(const BigRaiseSeatBetting& seat, int streak, const BigRaiseRandom& random) {
    return BigRaiseFit(BigRaiseRoundUpToFive(BigRaiseBase(seat, streak, random) / 2), seat);
}

// A long losing run counts as a short one, -1 to -5.
int BigRaiseAnteStreak(const BigRaiseSeatBetting& seat, const BigRaiseRandom& random) {
    // A streak of -4 is kept; from -5 down it is redrawn, which uses one extra random number
    // before the base draws.
    return seat.winStreak < kBigRaiseLongLosingStreak ? -1 - random(5) : seat.winStreak;
}

}  // namespace

int BigRaiseRoundUpToFive(int x) {
    // For 12 the rest is 2, so 12 - 2 + 5 = 15.
    const int rest = x % 5;
    return rest == 0 ? x : x - rest + 5;
}

int BigRaiseNonTournamentAnte(const BigRaiseSeatBetting& seat, const BigRaiseRandom& random) {
    const int streak = BigRaiseAnteStreak(seat, random);
    return BigRaiseAnteWithStreak(seat, streak, random);
}

int BigRaiseTournamentAnte(const BigRaiseSeatBetting& seat, const BigRaiseTournamentStanding& standing,
                           const BigRaiseRandom& random) {
    const int streak = BigRaiseAnteStreak(seat, random);
    const int bank = seat.bankDollars;
    // The catch-up sizing needs at most three hands left and a bank behind the leader's, so the
    // gap below is always positive.
    if (standing.length - standing.hand > kBigRaiseClosingHands || bank >= standing.highestBank)
        return BigRaiseAnteWithStreak(seat, streak, random);
    const int cap = seat.maxBet < bank ? seat.maxBet : bank;
    const int gap = standing.highestBank - bank;
    int x = 0;
    // Even the largest single bet is smaller than the gap: only a seat in need of a comeback
    // stakes all, half or a third of it.
    if (cap < gap) {
        if (!standing.needComeback) return BigRaiseAnteWithStreak(seat, streak, random);
        x = cap / (random(3) + 1);
    } else if (standing.hand == standing.length) {
        // On the last hand the stake exceeds the gap by the minimum: 60 behind with a minimum of
        // 10 gives 70, before the limits.
        x = seat.minBet + gap;
    } else {
        // Earlier hands go for a whole to a fifth of the gap.
        x = gap / (random(5) + 1);
    }
    x = BigRaiseRoundUpToFive(x);
    // Integer division can leave nothing, as with a gap of 3 divided by 5; the ordinary ante is
    // used then.
    if (x <= 0) return BigRaiseAnteWithStreak(seat, streak, random);
    if (x < seat.minBet) x = seat.minBet;
    if (x > seat.maxBet) x = seat.maxBet;
    while (x >= seat.minBet && bank < x) x -= 5;
    if (x < seat.minBet || x > seat.maxBet) OSAssertNamed("tempBet >= minBet && tempBet <= maxBet");
    return x;
}

int BigRaiseBigRaiseBet(const BigRaiseSeatBetting& seat, int ante) {
    // No ante, no big raise.
    if (ante <= 0) return 0;
    // An ante of 40 asks for 120, which a table maximum of 100 cuts to 100.
    return BigRaiseFit(BigRaiseRoundUpToFive(3 * ante), seat);
}

int BigRaiseBonusBet(const BigRaiseSeatBetting& seat, const BigRaiseRandom& random) {
    // Draws of 7, 8 and 9 skip the bonus, three times in ten.
    if (random(10) > 6) return 0;
    // The streak goes in as it is, without the ante's redraw of long losing runs.
    int x = BigRaiseBase(seat, seat.winStreak, random);
    x = random(2) == 1 ? x / 3 : x / 2;
    return BigRaiseFit(BigRaiseRoundUpToFive(x), seat);
}

BigRaiseComputerBet BigRaiseGetBet(const BigRaiseSeatBetting& seat, const BigRaiseTournamentStanding* tournament,
                                   const BigRaiseRandom& random) {
    BigRaiseComputerBet bet;
    // The ante comes first because the big raise is computed from it; the bonus draws its random
    // numbers last.
    bet.ante = tournament ? BigRaiseTournamentAnte(seat, *tournament, random) : BigRaiseNonTournamentAnte(seat, random);
    bet.bigRaise = BigRaiseBigRaiseBet(seat, bet.ante);
    bet.bonus = BigRaiseBonusBet(seat, random);
    return bet;
}
