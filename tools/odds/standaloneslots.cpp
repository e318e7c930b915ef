// The stand-alone video slots' exact returns, from their own tables and
// pay code. `odds threewishes`: each bet without the multiplier, each bet
// played every spin with it (three lamps on a fifth of the spins multiply
// the next spin's pay), and betting 1 but 3 while a multiplier shows.
// `odds roadpizza`: each bet without the pizza, and with it over a cycle of
// spins up to four 8s plus the countdown's spins (`--rules spins-N`, 1 to
// 60, 26 by default: what a full-pace countdown holds), the pizza's pay
// found by a chain over the sets of slices.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "OddsGame.h"
#include "games/standaloneslots/RoadPizzaRules.h"
#include "games/standaloneslots/ThreeWishesRules.h"

namespace {

// Pay of one spin at a bet with a multiplier (or none), averaged over the draws.
double ThreeWishesMeanPay(int bet, int multiplier) {
    double pay = 0;
    for (int s = 0; s < kThreeWishesSymbols; ++s)
        pay += static_cast<double>(kThreeWishesWinCounts[s]) / kThreeWishesDraws *
               static_cast<double>(ThreeWishesSpinPay({s, s, s}, bet, multiplier));
    return pay;
}

// The pay of a spin while a multiplier shows, averaged over the multipliers.
double ThreeWishesMultipliedPay(int bet) {
    double pay = 0;
    for (int i = 0; i < kThreeWishesMultipliers; ++i)
        pay += static_cast<double>(kThreeWishesMultiplierCounts[i]) / kThreeWishesDraws * ThreeWishesMeanPay(bet, i);
    return pay;
}

int RunThreeWishes(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "threewishes: unknown rules \"%s\"\n", options.rules.c_str());
        return 2;
    }
    // Every spin ends with a multiplier showing when it shows three lamps.
    const double lamps = static_cast<double>(kThreeWishesWinCounts[kThreeWishesMultiplierSymbol]) / kThreeWishesDraws;
    int losing = kThreeWishesDraws;
    for (int count : kThreeWishesWinCounts) losing -= count;
    std::printf("# %.2f%% of spins lose; three lamps on %.2f%% of spins\n", 100.0 * losing / kThreeWishesDraws,
                100 * lamps);
    for (int bet = 1; bet <= kThreeWishesMaxBet; ++bet) {
        const std::string name = "base-" + std::to_string(bet);
        PrintOddsLine(name.c_str(), 100 * (ThreeWishesMeanPay(bet, kThreeWishesNoMultiplier) / bet - 1), 0, true);
    }
    for (int bet = 1; bet <= kThreeWishesMaxBet; ++bet) {
        const double pay = (1 - lamps) * ThreeWishesMeanPay(bet, kThreeWishesNoMultiplier) + lamps * ThreeWishesMultipliedPay(bet);
        const std::string name = "bet-" + std::to_string(bet);
        PrintOddsLine(name.c_str(), 100 * (pay / bet - 1), 0, true);
    }
    const double stake = (1 - lamps) * 1 + lamps * kThreeWishesMaxBet;
    const double pay = (1 - lamps) * ThreeWishesMeanPay(1, kThreeWishesNoMultiplier) + lamps * ThreeWishesMultipliedPay(kThreeWishesMaxBet);
    PrintOddsLine("raise-under-multiplier", 100 * (pay / stake - 1), 0, true);
    return 0;
}

// The pizza of a set of slices (bit i: the i-th of the symbols that slice).
constexpr std::array<int, kRoadPizzaSlices> kSliceSymbols = {0, 2, 3, 4, 5, 6, 7};

RoadPizzaPizza PizzaOfSet(int set) {
    RoadPizzaPizza pizza;
    for (int i = 0; i < kRoadPizzaSlices; ++i)
        if (set & (1 << i)) pizza.Add(kSliceSymbols[i]);
    return pizza;
}

int SetOfPizza(const RoadPizzaPizza& pizza) {
    int set = 0;
    for (int k = 0; k < pizza.Count(); ++k)
        for (int i = 0; i < kRoadPizzaSlices; ++i)
            if (pizza.Slot(k) == kSliceSymbols[i]) set |= 1 << i;
    return set;
}

// The pizza's mean pay after `spins` countdown spins from an empty pizza.
double MeanPizzaPay(int spins) {
    constexpr int kSets = 1 << kRoadPizzaSlices;
    std::array<double, kSets> chance{};
    chance[0] = 1;
    for (int spin = 0; spin < spins; ++spin) {
        std::array<double, kSets> next{};
        for (int set = 0; set < kSets; ++set) {
            if (chance[set] == 0) continue;
            double stays = 1;
            for (int s = 0; s < kRoadPizzaSymbols; ++s) {
                const double p = static_cast<double>(kRoadPizzaWinCounts[s]) / kRoadPizzaDraws;
                if (s == kRoadPizzaSpoilerSymbol) {
                    next[0] += chance[set] * p;
                    stays -= p;
                } else if (s != kRoadPizzaWild && s != kRoadPizzaPizzaSymbol) {
                    RoadPizzaPizza pizza = PizzaOfSet(set);
                    pizza.Add(s);
                    next[SetOfPizza(pizza)] += chance[set] * p;
                    stays -= p;
                }
            }
            next[set] += chance[set] * stays;
        }
        chance = next;
    }
    double pay = 0;
    for (int set = 0; set < kSets; ++set) pay += chance[set] * RoadPizzaPizza::PayOf(PizzaOfSet(set).Count());
    return pay;
}

int RunRoadPizza(const OddsOptions& options) {
    int spins = 26;
    if (!options.rules.empty()) {
        const std::string prefix = "spins-";
        int n = 0;
        if (options.rules.rfind(prefix, 0) == 0) n = std::atoi(options.rules.c_str() + prefix.size());
        if (n < 1 || n > 60) {
            std::fprintf(stderr, "roadpizza: unknown rules \"%s\" (spins-1 to spins-60)\n", options.rules.c_str());
            return 2;
        }
        spins = n;
    }
    double perCredit = 0;
    for (int s = 0; s < kRoadPizzaSymbols; ++s)
        perCredit += static_cast<double>(kRoadPizzaWinCounts[s]) / kRoadPizzaDraws * kRoadPizzaWinAmounts[s];
    // Spins up to and with the four 8s that start the countdown.
    const double before = static_cast<double>(kRoadPizzaDraws) / kRoadPizzaWinCounts[kRoadPizzaPizzaSymbol];
    const double pizza = MeanPizzaPay(spins);
    std::printf("# a cycle of %.1f spins to four 8s plus %d countdown spins; the pizza pays %.4f credits on average\n",
                before, spins, pizza);
    for (int bet = 1; bet <= kRoadPizzaMaxBet; ++bet) {
        const std::string name = "base-" + std::to_string(bet);
        PrintOddsLine(name.c_str(), 100 * (perCredit - 1), 0, true);
    }
    for (int bet = 1; bet <= kRoadPizzaMaxBet; ++bet) {
        const double cycleStake = bet * (before + spins);
        const std::string name = "bet-" + std::to_string(bet);
        PrintOddsLine(name.c_str(), 100 * ((perCredit * cycleStake + pizza) / cycleStake - 1), 0, true);
    }
    return 0;
}

const OddsGameRegistration threeWishesRegistration("threewishes", RunThreeWishes);
const OddsGameRegistration roadPizzaRegistration("roadpizza", RunRoadPizza);

}  // namespace
