#include "games/roulette/RouletteAI.h"

#include <algorithm>

#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/roulette/RouletteState.h"
#include "platform/base/DebugLog.h"

namespace {
// betLines entries.
constexpr int kRouletteLineRed = 0;
constexpr int kRouletteLineBlack = 1;
constexpr int kRouletteLineEven = 2;
constexpr int kRouletteLineOdd = 3;
constexpr int kRouletteLineNumbers = 4;

constexpr int kRouletteLow = 151, kRouletteEven = 152, kRouletteRed = 153, kRouletteBlack = 154,
              kRouletteOdd = 155, kRouletteHigh = 156, kRouletteFirstDozen = 148;

int64_t RouletteAIStakeOfNumber(int64_t m, int64_t f) { return m + (m * f) / (random(10) + 1); }
}  // namespace

int RouletteAI::GetBetClass(int bet) { return RouletteAIBetClass(bet); }

int RouletteAI::FigureBestBet(int bet) {
    CasinoPlayer* p = state_.GetCurPlayer();
    if (!p) return 0;
    CasinoSeam& seam = TheCasinoSeam();
    const int64_t m = seam.GetMinDollarBet();
    const int64_t M = seam.GetMaxDollarBet();
    const int64_t B = p->GetBankDollars();
    const int64_t k = p->streak;
    const int64_t f = p->GetCharMultiplier();
    const int64_t ceiling = std::min(M, B);
    if (m > B) return 0;
    int64_t stake;
    switch (GetBetClass(bet)) {
        case 1:
        case 6:
        case 7: stake = RouletteAIStakeOfNumber(m, f); break;
        case 10: stake = 3 * RouletteAIStakeOfNumber(m, f); break;
        case 11: stake = 4 * RouletteAIStakeOfNumber(m, f); break;
        case 8:
        case 9:
        case 12:
        case 13:
        case 14:
        case 15: {
            const int64_t a = random(5);
            const int64_t b = random(5);
            stake = (f * (m + m * a)) / (b + 1) + f * m * k;
            break;
        }
        default: stake = m; break;
    }
    if (state_.IsNoLimitTable()) stake *= random(10) + 1;
    if (state_.IsLastBettingRound() && state_.IsPlayerBehind(state_.GetCurPlayerIndex())) {
        stake = static_cast<int64_t>(static_cast<float>(stake) * p->GetLastResortMultiplier());
        if (stake > ceiling) stake = ceiling;
    }
    if (stake < m) stake = m;
    if (stake >= ceiling) stake = ceiling;
    return static_cast<int>(stake);
}

void RouletteAI::MakeTheBet(int bet, int suggested) {
    CasinoPlayer* p = state_.GetCurPlayer();
    if (!p || bet < 0 || bet >= kRouletteBets) return;
    int stake = FigureBestBet(bet);
    CasinoSeam& seam = TheCasinoSeam();
    if (suggested != 0 && suggested < p->GetBankDollars() && suggested < seam.GetMaxDollarBet() &&
        suggested > seam.GetMinDollarBet())
        stake = suggested;
    DebugString("%s: bets $%d.00 on %s [%d]\n", p->GetName(), stake,
                RouletteAIBetClassName(GetBetClass(bet)), bet);
    Money amount{stake, 0};
    state_.GetBet(bet).AddToBet(amount, 0, true);
}

void RouletteAI::Flag(int seat, int line) { state_.betLines[seat][line].flag = true; }

void RouletteAI::PlaceBets(int seat) {
    CasinoPlayer* p = state_.GetPlayer(seat);
    if (!p || seat < 0 || seat >= kRouletteSeats) return;
    const int s = FigureBestBet(0);
    for (auto& entry : state_.betLines[seat]) entry.flag = false;

    if (random(100) <= 9) {
        static constexpr int kBets[4] = {kRouletteEven, kRouletteRed, kRouletteBlack, kRouletteOdd};
        static constexpr int kLines[4] = {kRouletteLineEven, kRouletteLineRed, kRouletteLineBlack, kRouletteLineOdd};
        const int n = random(4);
        MakeTheBet(kBets[n], 0);
        Flag(seat, kLines[n]);
        return;
    }
    switch (static_cast<int>(p->GetAIID())) {
        case 19: {
            const int r = random(100);
            if (r < 25) {
                MakeTheBet(kRouletteEven, 0);
                Flag(seat, kRouletteLineEven);
            } else if (r < 50) {
                MakeTheBet(kRouletteRed, 0);
                Flag(seat, kRouletteLineRed);
            } else {
                MakeTheBet(kRouletteFirstDozen, 0);
            }
            break;
        }
        case 20: {
            MakeTheBet(kRouletteEven, 0);
            int numbers[8] = {2, 4, 12, 14, 22, 24, 32, 36};
            // Four different numbers of the eight.
            for (int i = 0; i < 4; ++i) {
                const int j = i + random(8 - i);
                std::swap(numbers[i], numbers[j]);
                MakeTheBet(numbers[i], s);
            }
            Flag(seat, kRouletteLineNumbers);
            Flag(seat, kRouletteLineEven);
            break;
        }
        case 21:
            if (random(100) <= 9) {
                MakeTheBet(0, s);
                MakeTheBet(kRouletteDoubleZero, s);
            }
            if (random(2) == 0) {
                MakeTheBet(kRouletteLow, 0);
                MakeTheBet(random(18) + 1, s);
                MakeTheBet(random(18) + 1, s);
            } else {
                MakeTheBet(kRouletteHigh, 0);
                MakeTheBet(random(18) + 19, s);
                MakeTheBet(random(18) + 19, s);
            }
            Flag(seat, kRouletteLineNumbers);
            break;
        case 22:
            MakeTheBet(0, s);
            MakeTheBet(kRouletteDoubleZero, s);
            for (int i = 0; i < 4; ++i) MakeTheBet(random(11) + 99, s);
            Flag(seat, kRouletteLineNumbers);
            break;
        case 23:
        case 26: {
            const bool odd = p->GetAIID() == 23;
            MakeTheBet(odd ? kRouletteOdd : kRouletteEven, 0);
            // Counts the numbers drawn, whether or not the bank covered them:
            // a spent bank would otherwise never end the loop.
            for (int drawn = 0; drawn < 4;) {
                const int n = random(36) + 1;
                if ((n % 2 == 1) != odd) continue;
                MakeTheBet(n, s);
                ++drawn;
            }
            Flag(seat, kRouletteLineNumbers);
            Flag(seat, odd ? kRouletteLineOdd : kRouletteLineEven);
            break;
        }
        case 24:
            MakeTheBet(kRouletteEven, 0);
            for (int n : {6, 16, 26, 36}) MakeTheBet(n, s);
            Flag(seat, kRouletteLineNumbers);
            Flag(seat, kRouletteLineEven);
            break;
        case 25:
            MakeTheBet(random(3) + 148, 0);
            for (int i = 0; i < 4; ++i) {
                const int a = random(12);
                const int b = random(12);
                MakeTheBet(a + 3 * b, s);
            }
            Flag(seat, kRouletteLineNumbers);
            break;
        case 27:
            MakeTheBet(kRouletteBlack, 0);
            MakeTheBet(0, s);
            MakeTheBet(kRouletteDoubleZero, s);
            MakeTheBet(random(3) + 148, 0);
            Flag(seat, kRouletteLineBlack);
            Flag(seat, kRouletteLineNumbers);
            break;
        case 28:
            MakeTheBet(kRouletteRed, 0);
            MakeTheBet(random(21) + 111, 0);
            Flag(seat, kRouletteLineRed);
            Flag(seat, kRouletteLineNumbers);
            break;
        default: MakeTheBet(random(kRouletteBets), 0); break;
    }
}
