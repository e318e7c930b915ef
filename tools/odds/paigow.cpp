// Pai Gow: the main bet simulated at the table, the player banker's side,
// the Fortune bet over every hand. --rules wheel-low makes A-2-3-4-5 the
// lowest straight.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "OddsGame.h"
#include "games/paigow/PaiGowOdds.h"
#include "games/paigow/PaiGowTableOdds.h"

namespace {

PaiGowBonusCounts CountEveryHand() {
    // Chunks of first cards, spread over the machine's threads.
    const int threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<PaiGowBonusCounts> parts(47);
    std::vector<std::thread> workers;
    std::atomic<int> next{0};
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int first = next++; first < 47; first = next++) parts[first] = CountPaiGowBonusHands(first, first + 1);
        });
    for (std::thread& w : workers) w.join();
    PaiGowBonusCounts total;
    for (const PaiGowBonusCounts& p : parts) total.Add(p);
    return total;
}

int RunPaiGow(const OddsOptions& options) {
    bool lowSecond = true;
    if (options.rules == "wheel-low") lowSecond = false;
    else if (!options.rules.empty()) {
        std::fprintf(stderr, "paigow: unknown rules \"%s\" (wheel-low)\n", options.rules.c_str());
        return 2;
    }
    const long rounds = options.rounds > 0 ? options.rounds : 10000000;
    const PaiGowMainBetResult main = SimulatePaiGowMainBetAtTable(rounds, options.seed, lowSecond);
    PrintOddsLine("main", main.returnPercent, main.standardErrorPercent, false);
    std::printf("# main: %ld hands, win %.3f%%, push %.3f%%, loss %.3f%%\n", main.hands, 100.0 * main.wins / main.hands,
                100.0 * main.pushes / main.hands, 100.0 * main.losses / main.hands);
    const PaiGowBankerResult banker = SimulatePaiGowBanker(std::max(1L, rounds / 4), options.seed + 1);
    PrintOddsLine("banker", banker.returnPercent, banker.standardErrorPercent, false);
    PrintOddsLine("fortune", PaiGowFortuneReturnPercent(CountEveryHand()), 0.0, true);
    return 0;
}

const OddsGameRegistration registration("paigow", RunPaiGow);

}  // namespace
