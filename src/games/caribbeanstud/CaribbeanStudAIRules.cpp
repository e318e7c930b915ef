// The computer players' antes and coins.

#include "games/caribbeanstud/CaribbeanStudAIRules.h"

#include <cmath>
#include <cstdint>

#include "games/caribbeanstud/CaribbeanStudRules.h"
#include "platform/base/DebugLog.h"

namespace {

// Lower streaks than this are redrawn for the ante.
constexpr int kCsLongLosingStreak = -4;
constexpr int kCsClosingRounds = 3;

int CsToInt(double value) {
    value = std::trunc(value);
    if (value > INT32_MAX / 2) return INT32_MAX / 2;
    if (value < INT32_MIN / 2) return INT32_MIN / 2;
    return static_cast<int>(value);
}

int CsStreak(const CaribbeanStudSeatBetting& seat, const CaribbeanStudRandom& random) {
    // A long losing run is not held against the ante.
    return seat.winStreak < kCsLongLosingStreak ? -(1 + random(5)) : seat.winStreak;
}

int CsRawBet(const CaribbeanStudSeatBetting& seat, int streak, const CaribbeanStudRandom& random) {
    const int a = random(5) + 1;
    const int b = random(5) + 1;
    const int c = random(5) + 1;
    const int m = seat.charMultiplier;
    const double min = seat.minBet;
    return CsToInt(min * a * (m / b) + double(streak) * min * (m / c));
}

int CsRaiseToFive(int bet) {
    while (bet % 5 != 0) ++bet;
    return bet;
}

int CsLowerToFive(int bet) {
    while (bet % 5 != 0) --bet;
    return bet;
}

int CsClamp(int bet, int minBet, int maxBet) {
    if (bet < minBet) bet = minBet;
    if (bet > maxBet) bet = maxBet;
    return bet;
}

// Lowers by 5 until the bank covers the call; stops at zero.
int CsLowerUntilCovered(int bet, Money bank) {
    while (bet > 0 && !CaribbeanStudCanCallThisBet(bank, bet)) bet -= 5;
    return bet;
}

void CsCheckLimits(int bet, const CaribbeanStudSeatBetting& seat) {
    if (bet < seat.minBet || bet > seat.maxBet) OSAssertNamed("theBet >= minBet && theBet <= maxBet");
}

}  // namespace

bool CaribbeanStudCanCallThisBet(Money bank, int ante) { return bank.Cents() >= int64_t{ante} * 3 * 100; }

int CaribbeanStudNonTournamentAnte(const CaribbeanStudSeatBetting& seat, const CaribbeanStudRandom& random) {
    const int streak = CsStreak(seat, random);
    int bet = CsRaiseToFive(CsRawBet(seat, streak, random) / 3);
    bet = CsLowerUntilCovered(CsClamp(bet, seat.minBet, seat.maxBet), seat.bank);
    CsCheckLimits(bet, seat);
    return bet;
}

int CaribbeanStudTournamentAnte(const CaribbeanStudSeatBetting& seat, const CaribbeanStudTournamentStanding& standing,
                                const CaribbeanStudRandom& random) {
    const int64_t bank = seat.bank.dollars;
    const int streak = CsStreak(seat, random);
    if (bank < 3 * int64_t{seat.minBet}) OSAssertNamed("bank >= minBet * 3");
    const int64_t cap = seat.maxBet < bank ? seat.maxBet : bank;
    if (standing.roundsLeft <= kCsClosingRounds) {
        const int64_t high = standing.highestBank;
        const int64_t gap = high - bank;
        int64_t bet = seat.minBet;
        if (standing.roundsLeft <= 0) {
            if (bank < high && cap >= gap) bet = seat.minBet + gap;
        } else if (bank < high) {
            if (cap >= gap)
                bet = gap / (random(5) + 1);
            else if (high > 0 && double(standing.behindLeader) / double(high) >= 0.5)
                bet = cap / (random(3) + 1);
        }
        int early = CsLowerUntilCovered(CsRaiseToFive(static_cast<int>(bet)), seat.bank);
        if (early != 0) {
            CsCheckLimits(early, seat);
            return early;
        }
    }
    int bet = CsRawBet(seat, streak, random);
    if (standing.roundsLeft > standing.length * 2 / 3) bet /= 3;
    bet = CsClamp(CsLowerToFive(bet), seat.minBet, seat.maxBet);
    bet = CsLowerUntilCovered(bet, seat.bank);
    CsCheckLimits(bet, seat);
    return bet;
}

int CaribbeanStudGetBet(const CaribbeanStudSeatBetting& seat, const CaribbeanStudTournamentStanding* tournament,
                        const CaribbeanStudRandom& random) {
    return tournament ? CaribbeanStudTournamentAnte(seat, *tournament, random)
                      : CaribbeanStudNonTournamentAnte(seat, random);
}

bool CaribbeanStudComputerDropsCoin(Money bankAfterAnte, Money ante, const CaribbeanStudRandom& random) {
    if (bankAfterAnte.Cents() <= int64_t{kCaribbeanStudCoinDollars} * 100) return false;
    if (random(20) != 1) return false;
    return CaribbeanStudCanAddCoin(bankAfterAnte, ante);
}
