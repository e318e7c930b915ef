#include "games/roulette/RouletteRules.h"

#include <algorithm>

#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"

namespace {

constexpr int64_t kRouletteBillionCents = int64_t{1000000000} * 100;
constexpr int kRouletteMultipliers[8] = {35, 17, 11, 8, 6, 5, 2, 1};
constexpr int kRouletteWheelOrder[kRoulettePockets] = {11, 7,  20, 32, 17, 5,  22, 34, 15, 3,  24, 36, 13,
                                                        1,  37, 27, 10, 25, 29, 12, 8,  19, 31, 18, 6,  21,
                                                        33, 16, 4,  23, 35, 14, 2,  0,  28, 9,  26, 30};
constexpr const char* kRouletteClassNames[16] = {"No",    "Number",     "Even",   "Odd",    "Red",    "Black",
                                                 "Zero",  "Double-zero", "Split", "Split zero", "Street", "Square",
                                                 "5 line", "6 line",     "12's",  "18's"};

// The layout row r (0 to 11) holds 3r+1, 3r+2, 3r+3.
std::vector<int> RouletteRange(int from, int to, int step) {
    std::vector<int> v;
    for (int n = from; n <= to; n += step) v.push_back(n);
    return v;
}

std::vector<int> RouletteSplitOfIndex(int first, int index, bool thirdColumn) {
    // Splits in the first two columns: per row (3r+1)-(3r+2), then below
    // row 11 (3r+1)-(3r+4) and (3r+2)-(3r+5). Touching the third column:
    // (3r+2)-(3r+3), then below row 11 (3r+3)-(3r+6).
    int i = index - first;
    for (int r = 0; r < 12; ++r) {
        const int base = 3 * r;
        if (!thirdColumn) {
            if (i == 0) return {base + 1, base + 2};
            --i;
            if (r < 11) {
                if (i == 0) return {base + 1, base + 4};
                if (i == 1) return {base + 2, base + 5};
                i -= 2;
            }
        } else {
            if (i == 0) return {base + 2, base + 3};
            --i;
            if (r < 11) {
                if (i == 0) return {base + 3, base + 6};
                --i;
            }
        }
    }
    return {};
}

}  // namespace

bool RouletteIsRed(int pocket) {
    static constexpr int kRed[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return std::find(std::begin(kRed), std::end(kRed), pocket) != std::end(kRed);
}

bool RouletteIsBlack(int pocket) { return pocket >= 1 && pocket <= 36 && !RouletteIsRed(pocket); }

std::vector<int> RouletteCoverage(int bet) {
    const int dz = kRouletteDoubleZero;
    std::vector<int> v;
    if (bet >= 0 && bet <= 37) v = {bet};
    else if (bet == 38) v = {0, 1};
    else if (bet == 39) v = {0, 2};
    else if (bet >= 40 && bet <= 73) v = RouletteSplitOfIndex(40, bet, false);
    else if (bet == 74) v = {2, dz};
    else if (bet == 75) v = {3, dz};
    else if (bet >= 76 && bet <= 98) v = RouletteSplitOfIndex(76, bet, true);
    else if (bet >= 99 && bet <= 110) v = RouletteRange(3 * (bet - 99) + 1, 3 * (bet - 99) + 3, 1);
    else if (bet >= 111 && bet <= 132) {
        const int r = (bet - 111) / 2;
        const int a = (bet - 111) % 2 == 0 ? 3 * r + 1 : 3 * r + 2;
        v = {a, a + 1, a + 3, a + 4};
    } else if (bet == 133) v = {0, 1, 2, 3, dz};
    else if (bet >= 134 && bet <= 144) v = RouletteRange(3 * (bet - 134) + 1, 3 * (bet - 134) + 6, 1);
    else if (bet >= 145 && bet <= 147) v = RouletteRange(bet - 144, 36, 3);
    else if (bet >= 148 && bet <= 150) v = RouletteRange(12 * (bet - 148) + 1, 12 * (bet - 148) + 12, 1);
    else if (bet == 151) v = RouletteRange(1, 18, 1);
    else if (bet == 152) v = RouletteRange(2, 36, 2);
    else if (bet == 153 || bet == 154) {
        for (int n = 1; n <= 36; ++n)
            if (RouletteIsRed(n) == (bet == 153)) v.push_back(n);
    } else if (bet == 155) v = RouletteRange(1, 35, 2);
    else if (bet == 156) v = RouletteRange(19, 36, 1);
    else if (bet == 157) v = {0, dz};
    else if (bet == 158) v = {0, 1, 2};
    else if (bet == 159) v = {0, 2, dz};
    else if (bet == 160) v = {2, 3, dz};
    std::sort(v.begin(), v.end());
    return v;
}

const RouletteWinnersTable& RouletteWinners() {
    static const RouletteWinnersTable table = [] {
        RouletteWinnersTable t;
        for (auto& row : t) row.fill(-1);
        int used[kRoulettePockets] = {};
        for (int bet = 0; bet < kRouletteBets; ++bet)
            for (int pocket : RouletteCoverage(bet))
                if (used[pocket] < kRouletteWinnersRow - 1) t[pocket][used[pocket]++] = bet;
        return t;
    }();
    return table;
}

bool RouletteBetWins(int bet, int pocket) {
    if (pocket < 0 || pocket >= kRoulettePockets) return false;
    for (int32_t b : RouletteWinners()[pocket]) {
        if (b == -1) return false;
        if (b == bet) return true;
    }
    return false;
}

int RoulettePayoutClass(int bet) {
    if (bet >= 0 && bet <= 37) return 0;
    if ((bet >= 38 && bet <= 98) || bet == 157) return 1;
    if ((bet >= 99 && bet <= 110) || (bet >= 158 && bet <= 160)) return 2;
    if (bet >= 111 && bet <= 132) return 3;
    if (bet == 133) return 4;
    if (bet >= 134 && bet <= 144) return 5;
    if (bet >= 145 && bet <= 150) return 6;
    if (bet >= 151 && bet <= 156) return 7;
    OSAssertNamed("bet >= 0 && bet < 161");
    return 7;
}

int RoulettePayoutMultiplier(int bet) { return kRouletteMultipliers[RoulettePayoutClass(bet)]; }

Money RouletteAmountBack(Money stake, int numerator, int denominator) {
    Money winnings = stake;
    winnings.ScaleRatio(numerator, denominator);
    if (winnings.Cents() > kRouletteBillionCents) winnings = MoneyFromCents(kRouletteBillionCents);
    Money total = stake + winnings;
    if (total.Cents() > kRouletteBillionCents) total = MoneyFromCents(kRouletteBillionCents);
    return total;
}

int RoulettePocketOfCel(int cel) {
    if (cel < 0 || cel >= kRouletteWheelCels) return -1;
    return kRouletteWheelOrder[cel / 3];
}

int RouletteWheelPocket(int index) {
    return index >= 0 && index < kRoulettePockets ? kRouletteWheelOrder[index] : -1;
}

int RouletteDrawStopCel() {
    int cel = random(0, kRouletteWheelCels - 1);
    while (cel % 3 != 2) cel = random(0, kRouletteWheelCels - 1);
    return cel;
}

int RouletteAIBetClass(int bet) {
    if (bet >= 1 && bet <= 36) return 1;
    if (bet == 0) return 6;
    if (bet == 37) return 7;
    if (bet >= 38 && bet <= 98) return 8;
    if (bet == 157) return 9;
    if (bet >= 99 && bet <= 110) return 10;
    if (bet >= 111 && bet <= 132) return 11;
    if (bet == 133) return 12;
    if (bet >= 134 && bet <= 144) return 13;
    if (bet >= 145 && bet <= 150) return 14;
    if (bet >= 151 && bet <= 156) return 15;
    OSAssertNamed("false");
    return 0;
}

const char* RouletteAIBetClassName(int betClass) {
    return betClass >= 0 && betClass < 16 ? kRouletteClassNames[betClass] : kRouletteClassNames[0];
}

const char* RoulettePocketName(int pocket) {
    static const auto kNames = [] {
        std::array<std::array<char, 4>, kRoulettePockets> names{};
        for (int p = 0; p < kRoulettePockets; ++p) {
            if (p == kRouletteDoubleZero) names[p] = {'0', '0', 0, 0};
            else if (p < 10) names[p] = {static_cast<char>('0' + p), 0, 0, 0};
            else names[p] = {static_cast<char>('0' + p / 10), static_cast<char>('0' + p % 10), 0, 0};
        }
        return names;
    }();
    return pocket >= 0 && pocket < kRoulettePockets ? kNames[pocket].data() : "";
}
