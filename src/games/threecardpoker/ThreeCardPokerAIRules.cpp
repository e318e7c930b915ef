// The computer players' bet sizes.

#include "games/threecardpoker/ThreeCardPokerAIRules.h"

#include <cmath>
#include <cstdint>

#include "platform/base/DebugLog.h"

namespace {

// Lower streaks than this are redrawn for the ante.
constexpr int kTcpLongLosingStreak = -4;
constexpr int kTcpClosingHands = 3;

int TcpRoundUpToFive(int bet) {
    while (bet % 5 != 0) ++bet;
    return bet;
}

int TcpClamp(int bet, int minBet, int maxBet) {
    if (bet < minBet) bet = minBet;
    if (bet > maxBet) bet = maxBet;
    return bet;
}

int TcpToInt(double value) {
    value = std::trunc(value);
    if (value > INT32_MAX / 2) return INT32_MAX / 2;
    if (value < INT32_MIN / 2) return INT32_MIN / 2;
    return static_cast<int>(value);
}

// Clamps to the limits, lowers until the bank covers it, and gives 0 when
// that leaves it under the minimum.
int TcpFitAnte(int bet, const ThreeCardPokerSeatBetting& seat) {
    bet = TcpClamp(bet, seat.minBet, seat.maxBet);
    // Lowering stops once under the minimum: that is no ante either way.
    while (bet >= seat.minBet && !ThreeCardPokerCanCallBet(seat.bankDollars, bet)) bet -= 5;
    if (bet < seat.minBet) return 0;
    if (bet > seat.maxBet) OSAssertNamed("theBet <= maxBet");
    return bet;
}

}  // namespace

bool ThreeCardPokerCanCallBet(int bankDollars, int bet) { return int64_t{bankDollars} >= 2 * int64_t{bet}; }

bool ThreeCardPokerCanMakePairPlusBet(int bankDollars, int bet, int ante) {
    return int64_t{bankDollars} >= 2 * int64_t{ante} + bet;
}

int ThreeCardPokerRawBet(const ThreeCardPokerSeatBetting& seat, int streak, const ThreeCardPokerRandom& random) {
    const int r1 = random(5);
    const int r2 = random(5);
    const int r3 = random(5);
    const int m = seat.charMultiplier;
    const double min = seat.minBet;
    return TcpToInt(min * (r1 + 1) * (m / (r2 + 1)) + double(streak) * min * (m / (r3 + 1)));
}

int ThreeCardPokerNonTournamentAnte(const ThreeCardPokerSeatBetting& seat, const ThreeCardPokerRandom& random) {
    int streak = seat.winStreak;
    // A long losing run is not held against the ante.
    if (streak < kTcpLongLosingStreak) streak = -1 - random(5);
    const int bet = TcpRoundUpToFive(ThreeCardPokerRawBet(seat, streak, random) / 2);
    return TcpFitAnte(bet, seat);
}

int ThreeCardPokerPairPlusBet(const ThreeCardPokerSeatBetting& seat, int ante, const ThreeCardPokerRandom& random) {
    if (random(10) > 6 && ante > 0) return 0;
    const int raw = ThreeCardPokerRawBet(seat, seat.winStreak, random);
    int bet = TcpRoundUpToFive(random(2) != 1 ? raw / 2 : raw / 3);
    bet = TcpClamp(bet, seat.minBet, seat.maxBet);
    while (bet >= seat.minBet && !ThreeCardPokerCanMakePairPlusBet(seat.bankDollars, bet, ante)) bet -= 5;
    if (bet < seat.minBet) return 0;
    if (bet > seat.maxBet) OSAssertNamed("theBet <= maxBet");
    return bet;
}

int ThreeCardPokerTournamentAnte(const ThreeCardPokerSeatBetting& seat,
                                 const ThreeCardPokerTournamentStanding& standing,
                                 const ThreeCardPokerRandom& random) {
    if (standing.length - standing.hand <= kTcpClosingHands) {
        const int bank = seat.bankDollars;
        const int cap = seat.maxBet < bank ? seat.maxBet : bank;
        const int gap = standing.highestBank - bank;
        int bet = 0;
        if (gap > 0) {
            if (standing.hand == standing.length) {
                bet = cap < gap ? 0 : seat.minBet + gap;
            } else if (cap >= gap) {
                bet = gap / (random(5) + 1);
            } else if (standing.needComeback) {
                bet = cap / (random(3) + 1);
            }
        }
        bet = TcpRoundUpToFive(bet);
        if (bet != 0) {
            bet = TcpClamp(bet, seat.minBet, seat.maxBet);
            while (bet >= seat.minBet && !ThreeCardPokerCanCallBet(seat.bankDollars, bet)) bet -= 5;
            if (bet >= seat.minBet && bet <= seat.maxBet) return bet;
            // An ante the bank cannot cover is no ante: the ordinary rule decides.
            OSAssertNamed("tempBet >= minBet && tempBet <= maxBet");
        }
    }
    return ThreeCardPokerNonTournamentAnte(seat, random);
}

ThreeCardPokerComputerBet ThreeCardPokerGetBet(const ThreeCardPokerSeatBetting& seat,
                                               const ThreeCardPokerTournamentStanding* tournament,
                                               const ThreeCardPokerRandom& random) {
    ThreeCardPokerComputerBet bet;
    bet.ante = tournament ? ThreeCardPokerTournamentAnte(seat, *tournament, random)
                          : ThreeCardPokerNonTournamentAnte(seat, random);
    bet.pairPlus = ThreeCardPokerPairPlusBet(seat, bet.ante, random);
    return bet;
}
