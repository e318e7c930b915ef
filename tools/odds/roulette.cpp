// Roulette: every kind of bet alone over the 38 pockets (exact), and a
// table of four computer players simulated through the round sequencer.

#include <cstdio>

#include "OddsGame.h"
#include "games/roulette/RouletteOdds.h"

namespace {

int RunRoulette(const OddsOptions& options) {
    if (!options.rules.empty()) {
        std::fprintf(stderr, "roulette: unknown rules \"%s\" (only the double-zero wheel)\n", options.rules.c_str());
        return 2;
    }
    for (const RouletteOddsLine& line : ComputeRouletteExactReturns())
        PrintOddsLine(line.kind.c_str(), line.returnPercent, 0.0, true);
    if (options.Wants("table")) {
        const long rounds = options.rounds > 0 ? options.rounds : 100000;
        const RouletteTableSim sim = SimulateRouletteTable(rounds, options.seed);
        PrintOddsLine("table", sim.returnPercent, sim.standardErrorPercent, false);
        std::printf("# table: %ld rounds, $%.2f staked, exact edge of those stakes %.4f%%\n", sim.rounds, sim.staked,
                    sim.expectedPercent);
    }
    return 0;
}

const OddsGameRegistration rouletteRegistration("roulette", RunRoulette);

}  // namespace
